// The live nowcast and Bz in tonight's verdict: what moves it, what is too old or comes before
// dark, and that "good" never rests on a stale forecast. Edinburgh on a moonless November night
// under a forecast of one Kp all night, set against the need of the interval under way.
#include "tonight/TonightLive.h"

#include <QTest>
#include <cmath>

namespace {

const TGeoPoint Edinburgh{55.95, -3.19};

// The freshness is handed in and not worked out from the age, so a row can call the forecast stale
// while its time stays six hours before now.
TTonightForecast EvenForecast(double kp, TForecastFreshness state, TDateTime now)
{
    TTonightForecast forecast{state, now - 0.25, {}};
    // The whole part of a time is its day, so the 24 three-hour intervals run from midnight a day
    // before now to the end of the day after it. For 22:00 on 5 November that is 4 November 00:00
    // to 7 November 00:00.
    const TDateTime first = std::floor(now) - 1;
    // Each bound is counted from the first midnight and not added up step by step, so one interval
    // ends exactly where the next begins and no moment falls between them.
    for (int i = 0; i < 24; ++i)
        forecast.Intervals.push_back({first + i / 8.0, first + (i + 1) / 8.0, kp});
    return forecast;
}

// The need of the interval under way at this moment.
double NeedNow(TDateTime now)
{
    // A Kp of 0 will do, because only the need is read from the result and not the verdict.
    const TTonight night = ComputeTonight({Edinburgh, now, EvenForecast(0, TForecastFreshness::Fresh, now)});
    // The start belongs to an interval and the end does not, so a moment on a boundary such as
    // 21:00 matches just one.
    for (const TTonightInterval &i : night.Intervals)
        if (i.Start <= now && now < i.End)
            return i.KpNeeded.value();
    // Aborts the run: a made-up need would shift the forecast of every row without a sign.
    qFatal("no interval under way");
}

// Lies outside the percentages and Bz values in the table. It is copied unchanged, so the exact
// comparisons in the test are sound; a row with a real Bz of -100 would count as having no solar
// wind.
constexpr double None = -100;

} // namespace

class TonightLiveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void liveValuesMoveTheVerdict_data()
    {
        QTest::addColumn<QString>("utc");
        // Kept relative so that the rows do not depend on the need itself: with a need of 6, for
        // example, -0.5 would give a forecast Kp of 5.5.
        QTest::addColumn<double>("overNeed");  // forecast Kp less the need of the interval under way
        QTest::addColumn<bool>("staleForecast");
        QTest::addColumn<double>("percent");   // nowcast at the site; None: no nowcast
        QTest::addColumn<double>("nowcastAge"); // minutes
        QTest::addColumn<double>("bz");        // None: no solar wind
        QTest::addColumn<double>("southMinutes");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("reason");
        const QString night = "2024-11-05T22:00:00Z", day = "2024-11-05T12:00:00Z";
        // The baseline: two Kp short of the need and nothing live. The nowcast rows keep this
        // shortfall, so a better verdict there comes from the nowcast.
        QTest::newRow("no live values") << night << -2.0 << false << None << 0.0 << None << 0.0 << "" << "unlikely"
                                        << "stays below the need";
        QTest::newRow("nowcast 35 %: possible") << night << -2.0 << false << 35.0 << 5.0 << None << 0.0 << ""
                                                << "possible" << "Aurora nowcast 35 % here (5 min old)";
        QTest::newRow("nowcast 60 %: good") << night << -2.0 << false << 60.0 << 5.0 << None << 0.0 << "" << "good"
                                            << "aurora likely overhead now";
        // Differs from the row before only in the stale forecast, which holds the same 60 % at
        // "possible".
        QTest::newRow("nowcast 60 % on a stale forecast: possible") << night << -2.0 << true << 60.0 << 5.0 << None
                                                                    << 0.0 << "" << "possible" << "is stale";
        QTest::newRow("nowcast 20 %: no change") << night << -2.0 << false << 20.0 << 5.0 << None << 0.0 << ""
                                                 << "unlikely" << "Aurora nowcast 20 % here";
        // The same 60 % as in the "good" row, only 45 minutes old instead of 5: the value is still
        // named in the reasons but no longer moves the verdict.
        QTest::newRow("nowcast 45 min old") << night << -2.0 << false << 60.0 << 45.0 << None << 0.0 << ""
                                            << "unlikely" << "Aurora nowcast (45 min old) is too old to count";
        QTest::newRow("nowcast before dark") << day << -2.0 << false << 60.0 << 5.0 << None << 0.0 << ""
                                             << "unlikely" << "count once it is dark here";
        QTest::newRow("kept copy") << night << -2.0 << false << 35.0 << 5.0 << None << 0.0 << "kept copy"
                                   << "possible" << "(kept copy, 5 min old)";
        // Read with the two later rows at the same Bz: cutting the 45 minutes to 10, or widening
        // the gap from 0.5 to 2 Kp, each takes the lift away.
        QTest::newRow("south Bz lifts a near miss") << night << -0.5 << false << None << 0.0 << -8.0 << 45.0 << ""
                                                    << "possible" << "Solar wind Bz −8.0 nT, south for 45 min";
        QTest::newRow("south Bz lifts a thin margin") << night << 0.5 << false << None << 0.0 << -8.0 << 45.0 << ""
                                                      << "good" << "lift activity above the forecast";
        // The counterpart of the row before: the same margin of 0.5 without Bz stays at
        // "possible", so the step to "good" is the work of the south Bz.
        QTest::newRow("thin margin without Bz") << night << 0.5 << false << None << 0.0 << None << 0.0 << ""
                                                << "possible" << "only just reaches";
        QTest::newRow("south Bz, too short") << night << -0.5 << false << None << 0.0 << -8.0 << 10.0 << ""
                                             << "unlikely" << "south for 10 min";
        QTest::newRow("south Bz, far from the need") << night << -2.0 << false << None << 0.0 << -8.0 << 45.0 << ""
                                                     << "unlikely" << "lift activity";
        QTest::newRow("north Bz") << night << 0.5 << false << None << 0.0 << 3.0 << 0.0 << "" << "possible"
                                  << "Solar wind Bz +3.0 nT (5 min old)";
        QTest::newRow("south Bz on a stale forecast") << night << 0.5 << true << None << 0.0 << -8.0 << 45.0 << ""
                                                      << "possible" << "is stale";
    }
    void liveValuesMoveTheVerdict()
    {
        QFETCH(QString, utc);
        QFETCH(double, overNeed);
        QFETCH(bool, staleForecast);
        QFETCH(double, percent);
        QFETCH(double, nowcastAge);
        QFETCH(double, bz);
        QFETCH(double, southMinutes);
        QFETCH(QString, origin);
        QFETCH(QString, verdict);
        QFETCH(QString, reason);
        const TDateTime now = ParseIsoUtc(utc).value();
        // The need is always taken at 22:00, also for the noon row, so that row has the same
        // forecast Kp as the night rows and differs in the hour alone.
        const TDateTime night = ParseIsoUtc("2024-11-05T22:00:00Z").value();
        const auto state = staleForecast ? TForecastFreshness::Stale : TForecastFreshness::Fresh;
        TTonightInput input{Edinburgh, now, EvenForecast(NeedNow(night) + overNeed, state, now)};
        // Left unset for None, so the verdict sees no nowcast at all and not one of zero percent.
        // Ages turn from minutes into days: 45 / 1440 is 0.03125.
        if (percent != None)
            input.Live.Nowcast = TNowcastHere{now - nowcastAge / 1440, percent};
        // The solar wind is five minutes old in every row that has it, which is where "(5 min
        // old)" in the north Bz row comes from.
        if (bz != None)
            input.Live.Wind = TBzNow{now - 5.0 / 1440, bz, southMinutes};
        input.Live.Origin = origin;
        const TTonight tonight = ComputeTonight(input);
        // Joined into one text, so a row's expected words may stand in any of the reasons, and a
        // failure prints them all.
        const QString reasons = tonight.Reasons.join(" | ");
        QVERIFY2(VerdictName(tonight.Verdict) == verdict, qPrintable(VerdictName(tonight.Verdict) + ": " + reasons));
        QVERIFY2(reasons.contains(reason), qPrintable(reasons));
        // A verdict the live values raise has hours and a direction to show.
        if (verdict != "unlikely") {
            // A failed check returns from the test, so the next line never reads an empty Best.
            QVERIFY(tonight.Best);
            QVERIFY(tonight.Best->LookElevation > 0);
        }
    }
};

QTEST_MAIN(TonightLiveTest)
#include "tst_TonightLive.moc"
