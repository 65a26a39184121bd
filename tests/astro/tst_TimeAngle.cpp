/*
 * Checks the time and angle helpers against fixed numbers: day counts and Julian days, sidereal
 * time, wrapping into a range, inverse trigonometry, text formats and calendar conversion. The
 * tests share no state and can run in any order. Angles are in degrees, except for sidereal time
 * and the inverse functions, which work in radians.
 */
#include "astro/TimeAngle.h"

#include <QTest>

class TimeAngleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeScales_data()
    {
        QTest::addColumn<TDateTime>("t");
        QTest::addColumn<double>("dayNumber");
        QTest::addColumn<double>("julianDay");
        QTest::newRow("2000-01-01 00:00") << EncodeDateTime(2000, 1, 1) << 1.0 << 2451544.5;
        QTest::newRow("2000-01-01 12:00") << EncodeDateTime(2000, 1, 1, 12) << 1.5 << 2451545.0;
        QTest::newRow("1999-12-31 00:00") << EncodeDateTime(1999, 12, 31) << 0.0 << 2451543.5;
        QTest::newRow("milliseconds dropped")
            << EncodeDateTime(2000, 1, 1, 12, 0, 0, 999) << 1.5 << 2451545.0;
        // 29 February 2024 is 8825 days after 1 January 2000. That day itself counts as 1, so
        // 06:00 gives 8826.25.
        QTest::newRow("leap day 2024") << EncodeDateTime(2024, 2, 29, 6) << 8826.25 << 2460369.75;
    }
    void timeScales()
    {
        QFETCH(TDateTime, t);
        QFETCH(double, dayNumber);
        QFETCH(double, julianDay);
        QCOMPARE(DayNumber(t), dayNumber);
        QCOMPARE(JulianDay(t), julianDay);
        // The two scales differ by a constant 2451543.5 days.
        QCOMPARE(JulianDay(t) - DayNumber(t), 1721013.5 + 730530.0);
    }

    void siderealTime()
    {
        const double theta = SiderealTime(2451545.0);
        QVERIFY(qAbs(theta * RadToDeg - 280.46061837) < 1e-6);
        // The range covers dates on both sides of 2000, so negative offsets must wrap too. The
        // uneven step varies the time of day. The upper bound is included, in line with Rev, which
        // can return the modulus itself.
        for (double jd = 2440000.0; jd < 2470000.0; jd += 1234.567) {
            const double s = SiderealTime(jd);
            QVERIFY(s >= 0.0 && s <= TwoPi);
        }
    }

    void rev_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("expected");
        QTest::newRow("negative") << -30.0 << 360.0 << 330.0;
        QTest::newRow("above") << 725.0 << 360.0 << 5.0;
        QTest::newRow("minus modulus") << -360.0 << 360.0 << 0.0;
        // The result may equal the modulus: 360 stays 360, although -360 becomes 0. Callers cannot
        // count on a value strictly below it.
        QTest::newRow("modulus kept") << 360.0 << 360.0 << 360.0;
        // One added turn is not enough here: -1090 + 4 * 360 = 350.
        QTest::newRow("far negative") << -1090.0 << 360.0 << 350.0;
    }
    void rev()
    {
        QFETCH(double, x);
        QFETCH(double, m);
        QFETCH(double, expected);
        QCOMPARE(Rev(x, m), expected);
    }

    void inverseTrigonometry()
    {
        QCOMPARE(ArcCosine(-0.5), 2 * M_PI / 3);
        QCOMPARE(ArcCosine(0.5), M_PI / 3);
        QCOMPARE(ArcCosine(0.0), M_PI / 2);
        QCOMPARE(ArcCosine(1.0), 0.0);
        QCOMPARE(ArcCosine(-1.0), M_PI);
        QCOMPARE(ArcSine(-1.0), -M_PI / 2);
        QCOMPARE(ArcSine(0.5), M_PI / 6);
        // The x argument comes first, the reverse of std::atan2, so (-1, 0) points along the
        // negative x axis and gives pi.
        QCOMPARE(ArcTanXY(-1.0, 0.0), M_PI);
        QCOMPARE(ArcTanXY(0.0, 1.0), M_PI / 2);
        // Input just outside the domain is not clamped but yields NaN, so callers have to limit
        // rounded values themselves.
        QVERIFY(std::isnan(ArcSine(1.0000001)));
        QVERIFY(std::isnan(ArcCosine(-1.0000001)));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two digits 7") << TwoDigits(7) << "07";
        QTest::newRow("two digits 0") << TwoDigits(0) << "00";
        QTest::newRow("two digits 12") << TwoDigits(12) << "12";
        QTest::newRow("two digits 123") << TwoDigits(123) << "123";
        // An hour is 15 degrees, so 0.01 degree is 2.4 seconds and the fraction is cut.
        QTest::newRow("hms cuts seconds") << FormatHMS(0.01) << "00:00:02";
        // A full turn is not wrapped back to 00:00:00.
        QTest::newRow("hms 360") << FormatHMS(360) << "24:00:00";
        QTest::newRow("ra 0") << FormatRA(0) << "RA 00h00'00\"";
        QTest::newRow("ra 90") << FormatRA(90) << "RA 06h00'00\"";
        // 83.633 / 15 is 5 h 34 min 31.9 s; rounding would show 32.
        QTest::newRow("ra 83.63") << FormatRA(83.633) << "RA 05h34'31\"";
        QTest::newRow("apparent noon") << FormatHMS(ApparentSolarTime(100, 0, 100)) << "12:00:00";
    }
    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void apparentSolarTime()
    {
        // The rows fit first + second - third + 180, wrapped to one turn: 350 + 30 - 0 + 180 = 560
        // becomes 200, and 0 - 200 + 180 = -20 becomes 340.
        QCOMPARE(ApparentSolarTime(10, 20, 30), 180.0);
        QCOMPARE(ApparentSolarTime(350, 30, 0), 200.0);
        QCOMPARE(ApparentSolarTime(0, -200, 0), 340.0);
    }

    void calendarRoundTrip()
    {
        const TDateTime t = EncodeDateTime(2026, 12, 31, 23, 59, 59, 500);
        const TDecodedDateTime d = DecodeDateTime(t);
        QCOMPARE(d.year, 2026);
        QCOMPARE(d.day, 31);
        QCOMPARE(d.second, 59);
        QCOMPARE(d.millisecond, 500);
        QCOMPARE(SecondOfDay(t), 86399);
        QCOMPARE(DatePart(t), EncodeDateTime(2026, 12, 31));
        // The half second in t is dropped from the text, not rounded into the next year.
        QCOMPARE(FormatIsoUtc(t), QString("2026-12-31T23:59:59Z"));
        QCOMPARE(*ParseIsoUtc("2000-01-01T12:00:00Z"), EncodeDateTime(2000, 1, 1, 12));
        QCOMPARE(*ParseIsoUtc("2000-01-01T12:00Z"), EncodeDateTime(2000, 1, 1, 12));
        // The closing Z is required, while the line above shows that seconds are optional.
        // Impossible dates and hour 24 give an empty result.
        QVERIFY(!ParseIsoUtc("2000-01-01T12:00:00"));
        QVERIFY(!ParseIsoUtc("2000-02-30T12:00:00Z"));
        QVERIFY(!ParseIsoUtc("2000-01-01T24:00:00Z"));
        QCOMPARE(FromQDateTime(ToQDateTime(t)), t);
        QCOMPARE(EncodeDateTime(1899, 12, 30), 0.0);
    }
};

QTEST_APPLESS_MAIN(TimeAngleTest)
#include "tst_TimeAngle.moc"
