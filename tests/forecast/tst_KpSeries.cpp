/*
 * Checks how a moment is matched to the three-hour entries of a Kp series, which entry counts as
 * the present one, and the summary drawn from it. The tests start from the same generated series,
 * where the Kp of an entry follows from its index, and shift or overwrite entries for uneven and
 * extreme cases. Slots ending in _data supply the rows for the test of the same name. No state
 * passes from one test to the next.
 */
#include "core/ProgramFormat.h"
#include "forecast/KpSeries.h"

#include <QTest>

namespace {

// Times are counted in days, so hours and milliseconds are fractions of 1.
constexpr double Hour = 1.0 / 24;
constexpr double Millisecond = 1.0 / 86400000;

// Regular series as the downloader builds it: 3-hour steps, 10 ms after the full hour,
// Kp of entry j = j / 4.
TKpForecast Series()
{
    const TDateTime day0 = EncodeDateTime(2026, 9, 28);
    TKpForecast s;
    for (int j = 0; j < KpEntryCount; ++j) {
        s.StartTime[j] = day0 + 3 * j * Hour + 10 * Millisecond;
        s.Kp[j] = j / 4.0;
    }
    return s;
}

} // namespace

class KpSeriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void intervalSearch_data();
    void intervalSearch();
    void wholeHoursHoldTheirInterval();
    void presentInterval_data();
    void presentInterval();
    void currentKpSummary();
    void currentKpKeepsSelectionOnFailure();
};

void KpSeriesTest::intervalSearch_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("kp");

    const TKpForecast s = Series();
    const TDateTime day0 = EncodeDateTime(2026, 9, 28);
    // Index -1 means that no interval holds the moment. The Kp is then 0.0, which entry 0 also
    // has, so the index has to be compared as well.
    QTest::newRow("before entry 0") << day0 - Millisecond << -1 << 0.0;
    QTest::newRow("start of entry 0") << s.StartTime[0] << 0 << 0.0;
    QTest::newRow("start of entry 5") << s.StartTime[5] << 5 << 1.25;
    // This is 11 ms before StartTime[5], so entry 4 still holds, with Kp 4 / 4 = 1.0.
    QTest::newRow("just before entry 5") << day0 + 15 * Hour - Millisecond << 4 << 1.0;
    QTest::newRow("inside entry 22") << s.StartTime[22] + Hour << 22 << 5.5;
    // An interval ends where the next entry starts. Entry 23 has no successor, so it is not found
    // even at its own start.
    QTest::newRow("start of entry 23") << s.StartTime[23] << -1 << 0.0;
    QTest::newRow("inside entry 23") << s.StartTime[23] + Hour << -1 << 0.0;
}

void KpSeriesTest::intervalSearch()
{
    QFETCH(double, t);
    QFETCH(int, index);
    QFETCH(double, kp);
    const TKpForecast s = Series();
    QCOMPARE(Find3DKpIndex(s, t), index);
    QCOMPARE(Find3DKp(s, t), kp);
}

void KpSeriesTest::wholeHoursHoldTheirInterval()
{
    // The downloaded series starts 10 ms after the hour; the stored one holds six decimals.
    const TKpForecast downloaded = Series();
    TKpForecast stored = downloaded;
    // Six decimals of a day are steps of 86.4 ms. The 10 ms offset, about 0.00000012 day, rounds
    // away, so the stored starts fall on the full hour.
    for (TDateTime &start : stored.StartTime)
        start = ParseReal(FormatFixed(start, 10, 6)).value();
    for (const TKpForecast &s : {downloaded, stored}) {
        for (int j = 0; j < KpEntryCount - 1; ++j) {
            const TDecodedDateTime d = DecodeDateTime(downloaded.StartTime[j]);
            // Dropping the milliseconds gives a moment 10 ms before the downloaded start, which
            // must belong to entry j all the same.
            const TDateTime hour = EncodeDateTime(d.year, d.month, d.day, d.hour);
            QCOMPARE(Find3DKpIndex(s, hour), j);
            // For j = 0 this expects -1, the answer for a moment before the series.
            QCOMPARE(Find3DKpIndex(s, hour - Millisecond), j - 1);
            QCOMPARE(Find3DKpIndexNow(s, hour + 3 * Hour - Millisecond), j);
        }
    }
}

void KpSeriesTest::presentInterval_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("nowIndex");
    QTest::addColumn<bool>("current");

    // A stored series may hold uneven steps: entry 3 lasts six hours here.
    TKpForecast s = Series();
    for (int j = 4; j < KpEntryCount; ++j)
        s.StartTime[j] += 3 * Hour;
    QTest::newRow("entry 0") << s.StartTime[0] + Hour << 0 << true;
    // Entry 3 starts 10 ms after 09:00, so 12:00 is just short of 180 minutes in.
    QTest::newRow("entry 3, 180 minutes in") << EncodeDateTime(2026, 9, 28, 12) << 3 << true;
    // Entry 4 starts only after 15:00, so entry 3 still holds in the series, yet it is too old to
    // count as present.
    QTest::newRow("entry 3, 181 minutes in") << s.StartTime[3] + 181.0 / 1440 << -1 << false;
    QTest::newRow("entry 21") << s.StartTime[21] + Hour << 21 << true;
    // The entry is found, but the summary fails: three values from entry 22 on would need an entry
    // 24.
    QTest::newRow("entry 22") << s.StartTime[22] + Hour << 22 << false;
    QTest::newRow("entry 23") << s.StartTime[23] + Hour << -1 << false;
    QTest::newRow("before the series") << s.StartTime[0] - Hour << -1 << false;
}

void KpSeriesTest::presentInterval()
{
    QFETCH(double, now);
    QFETCH(int, nowIndex);
    QFETCH(bool, current);
    TKpForecast s = Series();
    // The same shift as in the data slot; the expected indexes fit only this uneven series.
    for (int j = 4; j < KpEntryCount; ++j)
        s.StartTime[j] += 3 * Hour;
    QCOMPARE(Find3DKpIndexNow(s, now), nowIndex);
    TKpSelection selection;
    QCOMPARE(GetCurrentKp3Day(s, now, selection), current);
    if (current) {
        QCOMPARE(selection.CurrentKpIndex, nowIndex);
        QCOMPARE(selection.CurrentKp, s.Kp[nowIndex]);
    }
}

void KpSeriesTest::currentKpSummary()
{
    TKpForecast s = Series();
    s.Kp[23] = 7.5;  // the last entry counts for the extremes and the storm count
    s.Kp[2] = -0.5;
    TKpSelection selection;
    QVERIFY(GetCurrentKp3Day(s, s.StartTime[21] + Hour, selection));
    QCOMPARE(selection.CurrentKpIndex, 21);
    QCOMPARE(selection.CurrentKp, 5.25);
    QCOMPARE(selection.KpAhead, (std::array<double, 3>{5.25, 5.5, 7.5}));
    QCOMPARE(selection.KpForecastMin, -0.5);
    QCOMPARE(selection.KpForecastMax, 7.5);
    // Kp 5.0 itself counts as a storm; entry 19 with 4.75 does not.
    QCOMPARE(selection.StormIntervalCount, 4); // entries 20 (Kp 5.0) to 23
}

void KpSeriesTest::currentKpKeepsSelectionOnFailure()
{
    const TKpForecast s = Series();
    TKpSelection selection;
    // These differ from the 5.5, 22 and 4 that the series would give at entry 22, so an overwrite
    // would show.
    selection.CurrentKp = 6.5;
    selection.CurrentKpIndex = 4;
    selection.StormIntervalCount = 9;
    QVERIFY(!GetCurrentKp3Day(s, s.StartTime[22] + Hour, selection));
    QCOMPARE(selection.CurrentKp, 6.5);
    QCOMPARE(selection.CurrentKpIndex, 4);
    QCOMPARE(selection.StormIntervalCount, 9);
    QCOMPARE(selection.KpAhead, (std::array<double, 3>{3, 3, 3}));
    // Minimum and maximum are refreshed all the same.
    QCOMPARE(selection.KpForecastMin, 0.0);
    QCOMPARE(selection.KpForecastMax, 5.75);
}

QTEST_GUILESS_MAIN(KpSeriesTest)
#include "tst_KpSeries.moc"
