/*
 * Checks how the text of a three-day Kp forecast becomes an issue time, 24 Kp values with their
 * start times, and a rationale. The tests start from stored products and, for the odd cases, edit
 * one detail of them, so that a row differs from a readable product only in what it names. The
 * data functions build these texts, and the matching test functions parse them and compare the
 * result. Two outcomes are kept apart throughout: a table that can't be read makes the whole
 * result unhappy, while an unreadable issue date alone does not.
 */
#include "forecast/ForecastParser.h"
#include "support/ForecastFixtures.h"

#include <QTest>

namespace {

const QString Quiet = QStringLiteral("2026-09-28-0030.txt");
const QString May2024 = QStringLiteral("2024-05-14-1230.txt");
const QString Storm = QStringLiteral("storm-2025-06-01-1230.txt");

QString Iso(TDateTime t) { return FormatIsoUtc(t); }

// Millisecond of the UT day of a start time.
int MillisecondOfDay(TDateTime t)
{
    // Rebuilt from the decoded parts so that the comparison is between whole numbers, free of the
    // rounding in a day fraction. For example, 03:00:00.010 gives 3 * 3600000 + 10 = 10800010.
    const TDecodedDateTime d = DecodeDateTime(t);
    return ((d.hour * 60 + d.minute) * 60 + d.second) * 1000 + d.millisecond;
}

QString Replaced(const QString &text, const QString &from, const QString &to)
{
    QString s = text;
    // Where assertions are on, this stops a row whose search text is no longer in the fixture;
    // without the check the row would quietly test the unedited product. The replacement below
    // changes all occurrences, not just the first.
    Q_ASSERT(s.contains(from));
    return s.replace(from, to);
}

} // namespace

class ForecastParserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realProducts_data();
    void realProducts();
    void startTimes();
    void malformedProducts_data();
    void malformedProducts();
    void layoutVariants_data();
    void layoutVariants();
    void rationale_data();
    void rationale();
};

void ForecastParserTest::realProducts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("issued");
    // The series runs day by day with eight slots of three hours, so index 5 is 15-18UT on the
    // first day, 8 is 00-03UT on the second and 23 is 21-00UT on the third. A parser that mixed up
    // rows and columns would fail on these.
    QTest::addColumn<QList<double>>("kpAt0And5And8And23");
    QTest::addColumn<QString>("rationaleStart");

    QTest::newRow("quiet, month written Sep") << Quiet << "2026-09-28T00:30:00Z"
        << QList<double>{1.67, 0.67, 1.67, 1.67} << "No G1 (Minor) or greater geomagnetic storms";
    QTest::newRow("G1 and G2 notes") << May2024 << "2024-05-14T12:30:00Z"
        << QList<double>{2.00, 4.67, 5.00, 2.33} << "G1-G2 (Minor-Moderate) geomagnetic storms";
    QTest::newRow("G3 to G5 notes") << Storm << "2025-06-01T12:30:00Z"
        << QList<double>{6.67, 7.67, 8.00, 2.33} << "G3-G5 (Strong-Extreme)";
}

void ForecastParserTest::realProducts()
{
    QFETCH(QString, file);
    QFETCH(QString, issued);
    QFETCH(QList<double>, kpAt0And5And8And23);
    QFETCH(QString, rationaleStart);

    const QString text = ForecastFixture(file);
    QVERIFY(!text.isEmpty());
    const TForecastResult r = ParseThreeDayForecast(text);
    QVERIFY(r.ThreeDayHappy);
    QCOMPARE(Iso(r.fDatetime), issued);
    const QList<double> kp{r.Kp3dx[0], r.Kp3dx[5], r.Kp3dx[8], r.Kp3dx[23]};
    QCOMPARE(kp, kpAt0And5And8And23);
    QVERIFY2(r.Rationale.startsWith(rationaleStart), qPrintable(r.Rationale));
    // The joined text must not carry a trailing blank from its last line, and it must end before
    // the next section of the product.
    QVERIFY(!r.Rationale.endsWith(' '));
    QVERIFY(!r.Rationale.contains("B. NOAA"));
    // The storm notes after a value never disturb the reading.
    if (file == Storm) {
        // Index 9 is 03-06UT on the second day. Its 9.00 is the highest Kp that is accepted; the
        // malformed rows show 9.01 being refused.
        QCOMPARE(r.Kp3dx[9], 9.00);
        QCOMPARE(r.Kp3dx[7], 8.67);
    }
}

void ForecastParserTest::startTimes()
{
    // Issued at 00:30 and at 12:30: the series starts at 00:00 of the issue day either way.
    for (const QString &file : {Quiet, May2024}) {
        const TForecastResult r = ParseThreeDayForecast(ForecastFixture(file));
        const TDateTime day = DatePart(r.fDatetime);
        for (int j = 0; j < 24; ++j) {
            // The integer division gives the day offset: entries 0 to 7 add 0, 8 to 15 add 1 and
            // 16 to 23 add 2.
            QCOMPARE(DatePart(r.Tidx[j]), day + j / 8);
            // Start times lie 10 ms after the full hour. Entry 13, for example, has slot 5 and
            // must give 10 + 5 * 3 * 3600000 = 54000010, which is 15:00:00.010.
            QCOMPARE(MillisecondOfDay(r.Tidx[j]), 10 + (j % 8) * 3 * 3600000);
        }
    }
    const TForecastResult quiet = ParseThreeDayForecast(ForecastFixture(Quiet));
    // The last entry is two days after the issue day, 28 + 2 = 30, in the slot that starts at
    // 21:00.
    QCOMPARE(DecodeDateTime(quiet.Tidx[23]).day, 30);
    QCOMPARE(DecodeDateTime(quiet.Tidx[23]).hour, 21);
}

void ForecastParserTest::malformedProducts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("happy");
    // Shows how far the parser got: empty means that no issue time was set, while a time next to
    // an unhappy result means that the date was read before the table failed.
    QTest::addColumn<QString>("issued");

    const QString quiet = ForecastFixture(Quiet);
    const QString a = QStringLiteral("A. NOAA Geomagnetic Activity Observation and Forecast");
    const QString b = QStringLiteral("B. NOAA Solar Radiation Activity Observation and Forecast");
    const QString issue = QStringLiteral(":Issued: 2026 Sep 28 0030 UTC");

    QTest::newRow("empty") << QString() << false << "";
    QTest::newRow("truncated before the B marker") << quiet.left(quiet.indexOf("03-06UT")) << false << "";
    // Puts the B marker back after the cut, so that the missing rows cause the refusal and not the
    // missing marker.
    QTest::newRow("truncated inside the table")
        << quiet.left(quiet.indexOf("09-12UT") + 20) + "\n" + b << false << "2026-09-28T00:30:00Z";
    // The placeholder keeps the two markers apart during the swap. Replacing A by B directly would
    // leave two B markers, and the second step would then turn both into A.
    QTest::newRow("markers in the wrong order")
        << Replaced(Replaced(quiet, a, "@A@"), b, a).replace("@A@", b) << false << "";
    QTest::newRow("A marker on the first line") << a + "\n" + quiet << false << "";
    // A line this short refuses the product as a whole, unlike the rows at the end of this table,
    // where the line is long enough but its date can't be read.
    QTest::newRow("second line of 9 characters") << Replaced(quiet, issue, ":Issued: ") << false << "";
    QTest::newRow("slot row missing") << Replaced(quiet, "12-15UT", "12-15 UT") << false << "2026-09-28T00:30:00Z";
    QTest::newRow("Kp cell not a number") << Replaced(quiet, "0.67         1.00", "0.6x         1.00")
                                          << false << "2026-09-28T00:30:00Z";
    // The blanks are as wide as the value they replace, so the other two columns stay where they
    // were.
    QTest::newRow("Kp cell empty") << Replaced(quiet, "21-00UT       1.67", "21-00UT           ")
                                   << false << "2026-09-28T00:30:00Z";
    // The accepted range ends at 9. The texts 1e1 and 9e99 are valid numbers to a general
    // conversion, so they check that the range holds for exponent notation too. Short texts are
    // padded on the left to four characters to keep the column width.
    for (const char *kp : {"99.99", "-1.00", "1e1", "9e99", "9.01"})
        QTest::newRow(qPrintable(QString("Kp %1").arg(kp)))
            << Replaced(quiet, "06-09UT       1.67", QString("06-09UT       %1").arg(kp, 4)) << false << "2026-09-28T00:30:00Z";
    // Rows moved against the header's dates: read by fixed columns they gave Kp 67 and 7.
    for (int shift : {3, 4})
        QTest::newRow(qPrintable(QString("rows shifted left by %1").arg(shift)))
            << QString(quiet).replace("UT       ", "UT" + QString(7 - shift, ' ')) << false << "2026-09-28T00:30:00Z";
    const QString may = ForecastFixture(May2024);
    const QString row = QStringLiteral("15-18UT       4.67 (G1)    2.33         2.67");
    // Keeps the slot name and drops three of the seven blanks after it, so a single row is out of
    // line with the header while the others still fit.
    QTest::newRow("a row shifted left by 3") << Replaced(may, row, row.left(7) + row.mid(10)) << false
                                             << "2024-05-14T12:30:00Z";
    QTest::newRow("every row shifted right by 3") << QString(may).replace("UT       ", "UT          ") << false
                                                  << "2024-05-14T12:30:00Z";
    QTest::newRow("a fourth value") << Replaced(may, row, row + "  3.00") << false << "2024-05-14T12:30:00Z";
    // The table itself is intact here, but without the dates there is nothing to check the columns
    // against.
    QTest::newRow("header without dates")
        << Replaced(may, "             May 14       May 15       May 16", "") << false << "2024-05-14T12:30:00Z";
    // From here on only the date is bad. The table still counts as read, so the result is happy
    // and the issue time stays 0.
    QTest::newRow("unknown month") << Replaced(quiet, issue, ":Issued: 2026 Sxp 28 0030 UTC") << true << "";
    QTest::newRow("day not a number") << Replaced(quiet, issue, ":Issued: 2026 Sep 2x 0030 UTC") << true << "";
    QTest::newRow("no such calendar day") << Replaced(quiet, issue, ":Issued: 2026 Sep 31 0030 UTC") << true << "";
    QTest::newRow("hour 24") << Replaced(quiet, issue, ":Issued: 2026 Sep 28 2400 UTC") << true << "";
    QTest::newRow("year 0") << Replaced(quiet, issue, ":Issued: 0000 Sep 28 0030 UTC") << true << "";
}

void ForecastParserTest::malformedProducts()
{
    QFETCH(QString, text);
    QFETCH(bool, happy);
    QFETCH(QString, issued);

    const TForecastResult r = ParseThreeDayForecast(text);
    QCOMPARE(r.ThreeDayHappy, happy);
    // Zero stands for no issue time. It is mapped to an empty text because formatting it would
    // give a real-looking date in 1899.
    QCOMPARE(r.fDatetime == 0 ? QString() : Iso(r.fDatetime), issued);
    if (happy && issued.isEmpty()) // an unreadable issue date puts the series on day 0
        QCOMPARE(Iso(r.Tidx[1]), QStringLiteral("1899-12-30T03:00:00Z"));
}

void ForecastParserTest::layoutVariants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kp0");

    const QString quiet = ForecastFixture(Quiet);
    QTest::newRow("CR LF line ends") << QString(quiet).replace("\n", "\r\n") << 1.67;
    QTest::newRow("CR line ends") << QString(quiet).replace("\n", "\r") << 1.67;
    QTest::newRow("markers in other case")
        << Replaced(quiet, "A. NOAA Geomagnetic Activity", "a. noaa GEOMAGNETIC activity") << 1.67;
    // The extra row repeats the first slot at the end of the table, so entry 0 must change from
    // 1.67 to 4.33. The next row shows that this holds only up to the B marker.
    QTest::newRow("the later of two 00-03UT rows")
        << Replaced(quiet, "21-00UT       1.67         1.67         1.67     ",
                    "21-00UT       1.67         1.67         1.67     \n00-03UT       4.33         1.67         1.67")
        << 4.33;
    QTest::newRow("a 00-03UT row after the B marker is ignored")
        << quiet + "00-03UT       9.00         9.00         9.00\n" << 1.67;
    // Columns are judged relative to the header: 13 blanks become 9 there and 7 become 3 in the
    // rows, so they still match. The malformed table moves the rows alone and expects a refusal.
    QTest::newRow("header and rows shifted left by 4 together")
        << QString(quiet).replace("             Sep 28", "         Sep 28").replace("UT       ", "UT   ") << 1.67;
    // The note takes the place of five blanks, so the value and its note fill the same nine
    // characters as before.
    QTest::newRow("storm note on the value") << Replaced(quiet, "00-03UT       1.67     ", "00-03UT       5.00 (G1)") << 5.0;
}

void ForecastParserTest::layoutVariants()
{
    QFETCH(QString, text);
    QFETCH(double, kp0);
    const TForecastResult r = ParseThreeDayForecast(text);
    QVERIFY(r.ThreeDayHappy);
    QCOMPARE(r.Kp3dx[0], kp0);
    QCOMPARE(Iso(r.fDatetime), QStringLiteral("2026-09-28T00:30:00Z"));
}

void ForecastParserTest::rationale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rationale");

    const QString quiet = ForecastFixture(Quiet);
    const QString paragraph = QStringLiteral(
        "Rationale: No G1 (Minor) or greater geomagnetic storms are expected.  No\n"
        "significant transient or recurrent solar wind features are forecast.\n");
    // Only the line break turns into one blank; the two blanks inside the first line, after
    // "expected.", stay as they are.
    QTest::newRow("two lines joined with one blank") << quiet
        << "No G1 (Minor) or greater geomagnetic storms are expected.  No significant transient or "
           "recurrent solar wind features are forecast.";
    QTest::newRow("three lines") << Replaced(quiet, paragraph, "Rationale: One\ntwo\nthree\n") << "One two three";
    // A product without a rationale is still complete and yields an empty text.
    QTest::newRow("none") << Replaced(quiet, paragraph, "") << "";
    QTest::newRow("the last label wins")
        << Replaced(quiet, paragraph, "Rationale: first\n" + paragraph.left(paragraph.indexOf('\n')) + "\n")
        << "No G1 (Minor) or greater geomagnetic storms are expected.  No";
}

void ForecastParserTest::rationale()
{
    QFETCH(QString, text);
    QFETCH(QString, rationale);
    const TForecastResult r = ParseThreeDayForecast(text);
    QVERIFY(r.ThreeDayHappy);
    QCOMPARE(r.Rationale, rationale);
}

QTEST_GUILESS_MAIN(ForecastParserTest)
#include "tst_ForecastParser.moc"
