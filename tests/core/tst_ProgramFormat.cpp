/*
 * Pins down the exact text that number and date formatting produces and which input the matching
 * parsers accept. Data tables drive the fixed-point and exponent formats, and the exponent text is
 * also parsed back to its value; parsing and dates are checked inline. No application object
 * exists, so the functions have to work without one.
 */
#include "core/ProgramFormat.h"

#include <QLocale>
#include <QTest>

class ProgramFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // German writes a decimal comma, so a formatter that followed the default locale would give
    // "3,00" and fail the tables below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 as 4,2") << 3.0 << 4 << 2 << "3.00";
        QTest::newRow("78 as 10,6") << 78.0 << 10 << 6 << "78.000000";
        QTest::newRow("more decimals rounded") << 3.14159 << 4 << 2 << "3.14";
        // p limits significant digits and d sets the decimals shown: 2.34567 becomes 2.35 at three
        // digits, then is padded to four decimals.
        QTest::newRow("significant digits cap") << 2.34567 << 3 << 4 << "2.3500";
        QTest::newRow("negative") << -1.5 << 4 << 2 << "-1.50";
        QTest::newRow("no negative zero") << -0.001 << 4 << 2 << "0.00";
        // Six integer digits exceed p = 4, so the result switches to an exponent with four
        // significant digits.
        QTest::newRow("integer part too long") << 123456.0 << 4 << 2 << "1.235E5";
        // 7.125 is exact in binary, so this is a true tie; rounding half to even would give 7.12.
        QTest::newRow("exact half away from zero") << 7.125 << 4 << 2 << "7.13";
        QTest::newRow("negative half") << -2.5 << 4 << 0 << "-3";
        QTest::newRow("carry into new digit") << 9.9999 << 4 << 2 << "10.00";
        // The digit count is judged after rounding: 9999.96 becomes 10000, five digits against p =
        // 4.
        QTest::newRow("carry beyond the field") << 9999.96 << 4 << 1 << "1E4";
        QTest::newRow("negative carry beyond the field") << -99.96 << 2 << 1 << "-1E2";
        QTest::newRow("carry filling the field") << 999.96 << 4 << 1 << "1000.0";
        // The nearest double to 9.995 lies just below it, so rounding must use the binary value,
        // not the typed decimals.
        QTest::newRow("binary below the half") << 9.995 << 4 << 2 << "9.99";
        QTest::newRow("below the last decimal") << 0.004 << 4 << 2 << "0.00";
        QTest::newRow("half of the last decimal") << 0.005 << 4 << 2 << "0.01";
        QTest::newRow("zero") << 0.0 << 4 << 2 << "0.00";
        QTest::newRow("large with decimals") << 1234.5678 << 10 << 6 << "1234.567800";
        QTest::newRow("precision below decimals") << 2.71828 << 3 << 4 << "2.7200";
    }
    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, p);
        QFETCH(int, d);
        QFETCH(QString, expected);
        QCOMPARE(FormatFixed(value, p, d), expected);
    }

    void realText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("issue time") << 44131.778010 << " 4.41317780100000E+0004";
        QTest::newRow("2.33") << 2.33 << " 2.33000000000000E+0000";
        QTest::newRow("negative small") << -0.00125 << "-1.25000000000000E-0003";
        QTest::newRow("zero") << 0.0 << " 0.00000000000000E+0000";
    }
    void realText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        const QString text = FormatRealText(value);
        QCOMPARE(text, expected);
        // Sign column, digit, point, 14 decimals, E, exponent sign and four exponent digits make
        // 23.
        QCOMPARE(text.size(), 23);
        QCOMPARE(*ParseReal(text), value);
    }

    void parsing()
    {
        QCOMPARE(ParseInteger("  42 "), 42LL);
        QCOMPARE(ParseInteger("-7"), -7LL);
        QCOMPARE(ParseInteger("+7"), 7LL);
        QVERIFY(!ParseInteger("abc"));
        // A parser that strips the plus and converts the rest would wrongly accept this as -5.
        QVERIFY(!ParseInteger("+-5"));
        QVERIFY(!ParseReal("+-5"));
        QVERIFY(!ParseInteger("4.5"));
        QVERIFY(!ParseInteger(""));
        QCOMPARE(ParseReal("3.0"), 3.0);
        QCOMPARE(ParseReal("-1e3"), -1000.0);
        QVERIFY(!ParseReal("3,5"));
        QVERIFY(!ParseReal("inf"));
        QVERIFY(!ParseReal("nan"));
        QVERIFY(!ParseReal("abc"));
        QCOMPARE(LeadingNumber("  69.5 N"), 69.5);
        // No leading number gives 0, which a caller can't tell from a real zero.
        QCOMPARE(LeadingNumber("N69"), 0.0);
        QCOMPARE(LeadingNumber("-3.25e1xyz"), -32.5);
        QCOMPARE(LeadingNumber(""), 0.0);
    }

    void dates()
    {
        // The 900 ms show that seconds are cut off, not rounded up to 04.
        const TDateTime t = EncodeDateTime(2025, 12, 25, 17, 47, 3, 900);
        QCOMPARE(FormatDate(t), QString("25.12.25"));
        QCOMPARE(FormatTime(t), QString("17:47:03"));
        QCOMPARE(FormatDateTime(t), QString("25.12.25 17:47:03"));
        QCOMPARE(FormatHourMinute(t), QString("17:47"));
        QCOMPARE(*ParseDate("10.12.1966"), EncodeDateTime(1966, 12, 10));
        QCOMPARE(*ParseDate("01.02.03"), EncodeDateTime(2003, 2, 1));
        // An impossible day is rejected instead of rolling over into March.
        QVERIFY(!ParseDate("31.02.2020"));
        QCOMPARE(MonthAbbrev.size(), 12);
        QCOMPARE(MonthAbbrev[8], QString("Sept"));
    }
};

QTEST_APPLESS_MAIN(ProgramFormatTest)
#include "tst_ProgramFormat.moc"
