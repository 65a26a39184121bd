/*
 * Feeds hand-made elevation curves and real dates to the day calculations for Sun and Moon and
 * compares the resulting texts, indexes and names with values worked out beforehand. Scan samples
 * a curve over the minutes of a day, so the minute at which a crossing must be found follows from
 * the formula. HourlySunElevations does the same per hour for the day phase names, which depend on
 * whether the Sun is rising or falling. Two tests run the whole computation through
 * ComputeSunMoonDay and check what it leaves in a TSunMoonDay.
 */
#include "astro/SunMoonDay.h"

#include <QTest>
#include <cmath>
#include <functional>

namespace {

// TDateTime counts days as a floating-point number, so this is a midnight and Day0 + k / 24.0 is k
// hours later.
const TDateTime Day0 = EncodeDateTime(2024, 3, 20);

// Elevations of a 4-minute scan from a function of the minute of the day.
TScanElevations Scan(const std::function<double(double)> &elevationAtMinute)
{
    TScanElevations e;
    // The length comes from the type. It has to reach past minute 1440, because one row below
    // expects a crossing at minute 1442.5, between the samples at 1440 and 1444.
    for (int p = 0; p < static_cast<int>(e.size()); ++p)
        e[p] = elevationAtMinute(4.0 * p);
    return e;
}

TDaySamples HourlySunElevations(const std::function<double(int)> &elevationAtHour)
{
    // The braces give the Moon fields a defined value, since the loop sets just the time and the
    // Sun's elevation.
    TDaySamples samples{};
    for (int k = 0; k < DaySampleCount; ++k) {
        samples[k].Time = Day0 + k / 24.0;
        samples[k].SunElevation = elevationAtHour(k);
    }
    return samples;
}

} // namespace

class SunMoonDayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void riseSetScan_data()
    {
        QTest::addColumn<TScanElevations>("elevations");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("set");
        // Without any crossing the level decides the texts: above the threshold all day the
        // missing event is the set, below it all day the missing event is the rise. The other text
        // is then a plain dash.
        QTest::newRow("polar day") << Scan([](double) { return 5.0; }) << SunRiseElevation
                                   << "-" << "No set";
        QTest::newRow("polar night") << Scan([](double) { return -20.0; }) << SunRiseElevation
                                     << "No rise" << "-";
        // Above the rise altitude all day is a polar day, even below the horizon.
        QTest::newRow("between -0.833 and 0, never crossing")
            << Scan([](double) { return -0.5; }) << SunRiseElevation << "-" << "No set";
        // The curve starts at -0.5 and, just after minute 1440, dips to about -0.67 at minute
        // 1444. Both stay above -0.833, so the end of the scan must not produce a set.
        QTest::newRow("between -0.833 and 0 at midnight, up to 20")
            << Scan([](double m) { return -0.5 + 20 * std::sin(m / 1440 * M_PI); })
            << SunRiseElevation << "-" << "No set";
        // Rises at 01:02 and 13:02, sets at 07:02 and 19:02: the last of each kind stays.
        QTest::newRow("twice each, last kept")
            << Scan([](double m) { return 10 * std::sin((m - 62.5) / 360 * M_PI); }) << 0.0
            << "13:02 UT" << "19:02 UT";
        // The crossing at minute 1442.5 belongs to the next day, and its text wraps round to
        // 00:02. A lone rise leaves the set text as a dash, not "No set".
        QTest::newRow("only crossing in the last interval")
            << Scan([](double m) { return (m - 1442.5) / 10; }) << 0.0 << "00:02 UT" << "-";
        // The line reaches -0.833 at minute 600 - 83.3 = 516.7, which is 08:36. Using the horizon
        // instead would give minute 600, or 10:00.
        QTest::newRow("sunrise threshold, not the horizon")
            << Scan([](double m) { return (m - 600) / 100; }) << SunRiseElevation
            << "08:36 UT" << "-";
        // Minute 307 is 05:07 exactly. The interpolated time is a fraction of a day and may round
        // to just below the minute, so cutting it without any tolerance could print 05:06.
        QTest::newRow("crossing on a whole minute")
            << Scan([](double m) { return (m - 307) / 10; }) << 0.0 << "05:07 UT" << "-";
        // The counterpart of the row above: the tolerance must stay under one second, because a
        // crossing at 05:06:59 still has to print 05:06.
        QTest::newRow("crossing a second before the minute")
            << Scan([](double m) { return (m - 307 + 1 / 60.0) / 10; }) << 0.0 << "05:06 UT" << "-";
    }
    void riseSetScan()
    {
        QFETCH(TScanElevations, elevations);
        QFETCH(double, threshold);
        QFETCH(QString, rise);
        QFETCH(QString, set);
        const TRiseSetTexts texts = FindRiseSet(elevations, Day0, threshold);
        QCOMPARE(texts.Rise, rise);
        QCOMPARE(texts.Set, set);
    }

    void zeroSlopeAtThresholdFails()
    {
        TScanElevations e = Scan([](double) { return 3.0; });
        // Two neighbouring samples lying exactly on the threshold leave no slope to interpolate
        // along. The scan has to report this by throwing, not by returning a time.
        e[100] = e[101] = 0;
        QVERIFY_THROWS_EXCEPTION(SunMoonDayFailure, FindRiseSet(e, Day0, 0));
    }

    // One TSunMoonDay is passed through three scans in a row, so each step checks what the
    // previous one left behind. The order of the steps matters.
    void darkCrossingsKeepEarlierValues()
    {
        TSunMoonDay day;
        // The curve passes -10 where the cosine is zero: upwards at minute 360, or 0.25 of the
        // day, and downwards at minute 1080, or 0.75. The dark limit tested here is therefore -10
        // degrees. The tolerance of 1e-3 day is about a minute and a half.
        FindDarkCrossings(Scan([](double m) { return -10 - 20 * std::cos(m / 720 * M_PI); }),
                          Day0, day);
        QVERIFY(day.DarkKnown);
        QVERIFY(day.DarkEnd && std::fabs(*day.DarkEnd - 0.25) < 1e-3);
        QVERIFY(day.DarkStart && std::fabs(*day.DarkStart - 0.75) < 1e-3);

        // This line rises through -10 at minute 200 and never falls back. The end of darkness is
        // replaced, while its start keeps the 0.75 of the first scan.
        FindDarkCrossings(Scan([](double m) { return -12 + m / 100; }), Day0, day);
        QVERIFY(day.DarkKnown);
        QVERIFY(std::fabs(*day.DarkEnd - 200.0 / 1440) < 1e-3);
        QVERIFY(std::fabs(*day.DarkStart - 0.75) < 1e-3);

        // With no crossing at all the flag goes false, but the old times stay in place. A reader
        // of DarkStart or DarkEnd must look at DarkKnown first, as a filled value may come from an
        // earlier scan.
        FindDarkCrossings(Scan([](double) { return 30.0; }), Day0, day);
        QVERIFY(!day.DarkKnown);
        QVERIFY(std::fabs(*day.DarkStart - 0.75) < 1e-3);
    }

    void polarNightAndMidnightSun_data()
    {
        QTest::addColumn<TDateTime>("viewTime");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("sunRise");
        QTest::addColumn<QString>("sunSet");
        QTest::addColumn<bool>("darkKnown");
        QTest::addColumn<int>("hourIndex");
        // At noon the Sun stands near 90 - 69.65 - 23.44 = -3.1 degrees: too low for a sunrise,
        // yet above the dark limit of -10. Dark crossings therefore exist on a day without
        // sunrise.
        QTest::newRow("polar night") << EncodeDateTime(2024, 12, 21, 12) << 69.65 << 18.96
                                     << "No rise" << "-" << true << 12;
        // The lowest Sun is near 69.65 + 23.44 - 90 = 3.1 degrees, so neither the sunrise altitude
        // nor the dark limit is crossed. The time 20:31 is past the half hour and rounds up to
        // index 21.
        QTest::newRow("midnight Sun") << EncodeDateTime(2025, 6, 21, 20, 31) << 69.65 << 18.96
                                      << "-" << "No set" << false << 21;
        // The Sun at −0.5° at 00 UT, up to 23° at noon, never below −0.833°.
        QTest::newRow("polar day, Sun below the horizon at midnight")
            << EncodeDateTime(2026, 4, 19, 12) << 78.0 << 15.0 << "-" << "No set" << false << 12;
    }
    void polarNightAndMidnightSun()
    {
        QFETCH(TDateTime, viewTime);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, sunRise);
        QFETCH(QString, sunSet);
        QFETCH(bool, darkKnown);
        QFETCH(int, hourIndex);
        TSunMoonDay day;
        QVERIFY(ComputeSunMoonDay(viewTime, latitude, longitude, day));
        QCOMPARE(day.SunRiseText, sunRise);
        QCOMPARE(day.SunSetText, sunSet);
        QCOMPARE(day.DarkKnown, darkKnown);
        QCOMPARE(day.CurrentHourIndex, hourIndex);
        QCOMPARE(day.DaySamples[0].Time, DatePart(viewTime));
        // The hourly table starts at midnight of the viewed date, whatever the time of day, and
        // runs into the next date: sample 25 is 01:00 there.
        QCOMPARE(day.DaySamples[25].Time, DatePart(viewTime) + 25 / 24.0);
        // The start values are the opposite ends of the elevation range, so the first sample
        // replaces both. Sun and Moon share one minimum and one maximum.
        double lowest = 90, highest = -90;
        for (const TDaySample &s : day.DaySamples) {
            lowest = std::min({lowest, s.SunElevation, s.MoonElevation});
            highest = std::max({highest, s.SunElevation, s.MoonElevation});
            QVERIFY(s.MoonPhase >= 0 && s.MoonPhase <= 100);
        }
        QCOMPARE(day.DayMinElevation, lowest);
        QCOMPARE(day.DayMaxElevation, highest);
        // The Moon's times are not pinned here; each text just has to take one of the forms a rise
        // or set can have.
        for (const QString &text : {day.MoonRiseText, day.MoonSetText})
            QVERIFY2(text == "-" || text == "No rise" || text == "No set" || text.endsWith(" UT"),
                     qPrintable(text));
    }

    void failureEndsTheComputation()
    {
        TSunMoonDay day;
        day.SunRiseText = "05:47 UT";
        // A latitude that is not a number makes the computation return false. The sunrise text set
        // beforehand must survive, so a failed run does not wipe what was there.
        QVERIFY(!ComputeSunMoonDay(EncodeDateTime(2024, 12, 21, 12), std::nan(""), 18.96, day));
        QCOMPARE(QString(SunMoonDayFailureText), QString("Failed to Calculate Moon Sun Elevation"));
        QCOMPARE(day.SunRiseText, QString("05:47 UT"));
    }

    void elevationFloor_data()
    {
        QTest::addColumn<double>("dayMin");
        QTest::addColumn<int>("floor");
        // In these rows the floor is a multiple of 10 below the day's minimum, and it stays
        // between -90 and -10 even where the minimum is very low or above the horizon.
        QTest::newRow("-20") << -20.0 << -40;
        QTest::newRow("-6") << -6.0 << -10;
        QTest::newRow("-7, half to even") << -7.0 << -20;
        QTest::newRow("-70, raised to -90") << -70.0 << -90;
        QTest::newRow("+5") << 5.0 << -10;
        QTest::newRow("+10, zero set to -10") << 10.0 << -10;
    }
    void elevationFloor()
    {
        QFETCH(double, dayMin);
        QFETCH(int, floor);
        QCOMPARE(ElevationFloor(dayMin), floor);
    }

    void currentHourIndex_data()
    {
        QTest::addColumn<TDateTime>("t");
        QTest::addColumn<int>("index");
        QTest::newRow("00:29") << EncodeDateTime(2024, 1, 2, 0, 29) << 0;
        // Ties go to the even hour: 0.5 gives 0 here, and 1.5 gives 2 in the next row. Rounding
        // halves upwards would give 1 here.
        QTest::newRow("00:30 half to even") << EncodeDateTime(2024, 1, 2, 0, 30) << 0;
        QTest::newRow("01:30 half to even") << EncodeDateTime(2024, 1, 2, 1, 30) << 2;
        QTest::newRow("seconds ignored") << EncodeDateTime(2024, 1, 2, 7, 29, 59) << 7;
        // Index 24 is midnight of the next day. It is a valid index because the hourly table goes
        // on past 23.
        QTest::newRow("23:59") << EncodeDateTime(2024, 1, 2, 23, 59) << 24;
    }
    void currentHourIndex()
    {
        QFETCH(TDateTime, t);
        QFETCH(int, index);
        QCOMPARE(CurrentHourIndex(t), index);
    }

    void twilightName_data()
    {
        QTest::addColumn<double>("e");
        QTest::addColumn<QString>("name");
        // Each limit belongs to the brighter side: 0 is still day and -18 is still astronomical
        // twilight. Comparisons with a value that is not a number are false, hence its own result
        // in the last row.
        QTest::newRow("0") << 0.0 << "Day";
        QTest::newRow("-0.01") << -0.01 << "Civil Twilight";
        QTest::newRow("-6") << -6.0 << "Civil Twilight";
        QTest::newRow("-12") << -12.0 << "Nautical Twilight";
        QTest::newRow("-18") << -18.0 << "Astronomical Twilight";
        QTest::newRow("-18.01") << -18.01 << "Night";
        QTest::newRow("not a number") << std::nan("") << "NA";
    }
    void twilightName()
    {
        QFETCH(double, e);
        QFETCH(QString, name);
        QCOMPARE(TwilightName(e), name);
    }

    void dayPhaseName_data()
    {
        QTest::addColumn<double>("e");
        QTest::addColumn<TDateTime>("t");
        QTest::addColumn<QString>("name");
        // These times fall between hourly samples: 05:30 lies on the rising part, from -15 to -10,
        // and 19:30 on the falling part, from -10 to -15. The time supplies the direction; the
        // elevation is passed separately and need not match the samples.
        const TDateTime morning = Day0 + 5.5 / 24, evening = Day0 + 19.5 / 24;
        QTest::newRow("6 is golden hour") << 6.0 << morning << "Golden hour";
        QTest::newRow("above 6") << 6.01 << morning << "Daytime";
        QTest::newRow("-4 is blue hour") << -4.0 << morning << "Blue hour";
        QTest::newRow("just above -4") << -3.99 << morning << "Golden hour";
        QTest::newRow("-6 is blue hour") << -6.0 << morning << "Blue hour";
        QTest::newRow("-18 rising") << -18.0 << morning << "Dawn";
        QTest::newRow("-18 falling") << -18.0 << evening << "Dusk";
        // Dawn and dusk differ only in direction. Samples 12 and 13 are both 20, so there is none,
        // and the name stays empty, as it does for a time outside the table.
        QTest::newRow("level elevation") << -10.0 << Day0 + 12.5 / 24 << "";
        QTest::newRow("outside the day") << -10.0 << Day0 + 2 << "";
        QTest::newRow("below -18") << -18.01 << morning << "Nighttime";
        QTest::newRow("not a number") << std::nan("") << morning << "";
    }
    void dayPhaseName()
    {
        QFETCH(double, e);
        QFETCH(TDateTime, t);
        QFETCH(QString, name);
        // Rising until 12:00, level until 13:00, falling afterwards.
        const TDaySamples samples = HourlySunElevations(
            [](int k) { return k <= 12 ? -40.0 + 5 * k : k == 13 ? 20.0 : 20.0 - 5 * (k - 13); });
        QCOMPARE(DayPhaseName(e, t, samples), name);
    }

    void moonPhaseName_data()
    {
        const TDateTime n0 = EncodeDateTime(2000, 1, 6, 18, 14);
        const double c = 29.5305888531, second = 1 / 86400.0;
        QTest::addColumn<TDateTime>("t");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("waxing");
        QTest::newRow("reference new Moon") << n0 << "New" << 1;
        // The "New" window spans the seam of the month. One second before the reference the age is
        // almost a whole month, so the name is the same but the half is already the waning one, 2.
        QTest::newRow("a second before it") << n0 - second << "New" << 2;
        QTest::newRow("three days old") << n0 + 3 << "Waxing Crescent" << 1;
        QTest::newRow("first quarter") << n0 + c / 4 << "First Quarter" << 1;
        QTest::newRow("just before half a month") << n0 + c / 2 - second << "Full" << 1;
        QTest::newRow("just after half a month") << n0 + c / 2 + second << "Full" << 2;
        QTest::newRow("third quarter") << n0 + 3 * c / 4 << "Third Quarter" << 2;
        QTest::newRow("waning crescent") << n0 + c - 3 << "Waning Crescent" << 2;
    }
    void moonPhaseName()
    {
        QFETCH(TDateTime, t);
        QFETCH(QString, name);
        QFETCH(int, waxing);
        const TMoonPhaseName phase = MoonPhaseName(t);
        QCOMPARE(phase.Name, name);
        QCOMPARE(phase.Waxing, waxing);
    }

    void referenceNewMoonHasAgeZero()
    {
        QCOMPARE(MoonPhaseName(EncodeDateTime(2000, 1, 6, 18, 14)).Age, 0.0);
    }

    // Real new and full Moons fall inside the ±1 day windows of the mean month.
    void moonPhaseNamesOfKnownDates()
    {
        // This is 300 mean months after the reference less about 0.17 day, so the age is near
        // 29.36 days and the window before the seam has to catch it.
        QCOMPARE(MoonPhaseName(EncodeDateTime(2024, 4, 8, 18, 21)).Name, QString("New"));
        QCOMPARE(MoonPhaseName(EncodeDateTime(2024, 4, 23, 23, 49)).Name, QString("Full"));
        // This date lies about 52 months before the reference, so the elapsed time is negative and
        // must be folded into a positive age.
        QCOMPARE(MoonPhaseName(EncodeDateTime(1995, 10, 24, 4, 36)).Name, QString("New"));
        QCOMPARE(MoonPhaseName(EncodeDateTime(2038, 12, 26, 1, 2)).Name, QString("New"));
    }
};

QTEST_GUILESS_MAIN(SunMoonDayTest)
#include "tst_SunMoonDay.moc"
