#include "tonight/TonightLive.h"
#include "forecast/DataSource.h"
#include "spaceweather/LiveSpaceWeather.h"
#include <cmath>

// The forecast judges the whole night; the live values tell only about now, so they count only
// while the site is dark and only when at most LiveFreshMinutes old:
// - a nowcast of NowcastPossible % or more at the site makes the verdict at least "possible";
//   NowcastLikely % or more makes it "good" under a Moon that is not both bright and high;
// - Bz at StrongSouthBz or below for StrongSouthMinutes or more raises it one step: "unlikely"
//   becomes "possible" when the interval under way misses the need by less than GoodKpMargin,
//   "possible" becomes "good" when that interval reaches the need under a kind Moon;
// - "good" always needs a fresh forecast as well; live values never lower the verdict.

namespace {

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Signed(double value) { return (value > 0 ? "+" : value < 0 ? "−" : "") + Number(std::fabs(value), 1); }

bool Fresh(TDateTime observed, TDateTime now) { return std::fabs(AgeMinutes(observed, now)) <= LiveFreshMinutes; }

// "(6 min old)", "(kept copy, 6 min old)".
QString Age(const TTonightLive &live, TDateTime observed, TDateTime now)
{
    const QString age = AgeText(std::max(0.0, AgeMinutes(observed, now))) + " old";
    return " (" + (live.Origin.isEmpty() ? age : live.Origin + ", " + age) + ")";
}

bool StrongSouth(const TBzNow &wind) { return wind.Bz <= StrongSouthBz && wind.SouthMinutes >= StrongSouthMinutes; }

TVerdict AtLeast(TVerdict verdict, TVerdict floor)
{
    const auto rank = [](TVerdict v) { return v == TVerdict::Good ? 2 : v == TVerdict::Possible ? 1 : 0; };
    return rank(floor) > rank(verdict) ? floor : verdict;
}

} // namespace

TTonightLive TonightLiveFrom(const TLiveSpaceWeather &live, const TGeoPoint &site, const QString &origin)
{
    TTonightLive in;
    in.Origin = origin;
    const TOvationNowcast &nowcast = live.Nowcast.Last;
    if (nowcast.Source.Complete)
        in.Nowcast = TNowcastHere{nowcast.Observed, NowcastProbabilityAt(nowcast, site.latitude, site.longitude)};
    if (const auto wind = CurrentSolarWind(live.Mag.Last, live.Plasma.Last))
        in.Wind = TBzNow{wind->Time, wind->Bz, wind->BzSouthMinutes};
    return in;
}

void WeighLiveValues(const TTonightInput &input, TTonight &night)
{
    const TTonightLive &live = input.Live;
    const TDateTime now = input.Now;
    const bool nowcast = live.Nowcast && Fresh(live.Nowcast->Observed, now);
    const bool wind = live.Wind && Fresh(live.Wind->Time, now);
    if (live.Nowcast)
        night.Reasons << (nowcast ? "Aurora nowcast " + Number(live.Nowcast->Percent, 0) + " % here"
                                        + Age(live, live.Nowcast->Observed, now)
                                  : "Aurora nowcast" + Age(live, live.Nowcast->Observed, now) + " is too old to count");
    if (live.Wind)
        night.Reasons << (wind ? "Solar wind Bz " + Signed(live.Wind->Bz) + " nT"
                                     + (live.Wind->Bz < 0 ? ", south for " + Number(live.Wind->SouthMinutes, 0) + " min" : QString())
                                     + Age(live, live.Wind->Time, now)
                               : "Solar wind" + Age(live, live.Wind->Time, now) + " is too old to count");
    if (!nowcast && !wind)
        return;
    if (!night.Dark || now < night.Dark->Start || now >= night.Dark->End) {
        night.Reasons << "The live values count once it is dark here";
        return;
    }

    const TSkySample sky = SampleSky(input.Site, now, now, 1).front();
    const bool moonKind = sky.MoonIllumination < BrightMoonPercent || sky.MoonElevation < HighMoonElevation;
    const bool goodAllowed = moonKind && night.ForecastState == TForecastFreshness::Fresh;
    const TTonightInterval *underWay = nullptr;
    for (const TTonightInterval &i : night.Intervals)
        if (i.Start <= now && now < i.End)
            underWay = &i;

    const TVerdict before = night.Verdict;
    if (nowcast && live.Nowcast->Percent >= NowcastLikely && goodAllowed) {
        night.Verdict = TVerdict::Good;
        night.Reasons << "The nowcast sees aurora likely overhead now";
    } else if (nowcast && live.Nowcast->Percent >= NowcastPossible) {
        night.Verdict = AtLeast(night.Verdict, TVerdict::Possible);
        night.Reasons << "The nowcast sees aurora possibly in view now";
    }
    if (wind && StrongSouth(*live.Wind)) {
        if (night.Verdict == TVerdict::Possible && goodAllowed && underWay && underWay->Reaches)
            night.Verdict = TVerdict::Good;
        else if (night.Verdict == TVerdict::Unlikely && underWay && underWay->KpNeeded
                 && underWay->Kp > *underWay->KpNeeded - GoodKpMargin)
            night.Verdict = TVerdict::Possible;
        night.Reasons << "A southward Bz can lift activity above the forecast";
    }
    if (night.Verdict != before && !night.Best) {
        // Raised past the forecast: the next hour, towards the oval as strong as the need.
        const double kp = std::max(underWay ? underWay->Kp : 0.0, night.KpNeeded.value_or(HighestForecastKp));
        TBestWindow window = LookDirection(input.Oval, input.Site, kp, sky.SunRaDeg, sky.GmstDeg);
        window.Start = now;
        window.End = std::min(now + 1.0 / 24, night.Dark->End);
        night.Best = window;
    }
}
