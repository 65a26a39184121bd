/*
 * Judges the coming or current night at a site and explains the verdict in text lines.
 * ComputeTonight finds the dark window, samples the sky over what is left of it, assesses the
 * forecast intervals that overlap it and passes the result to Decide. Decide picks the best
 * interval, adds the reasons and sets the window and verdict; WeighLiveValues then gets the
 * finished night. The samples are shared by these steps, so Sun and Moon are computed once per
 * moment. The order in which reasons are appended is the order the user reads, also in the alert's
 * body.
 */
#include "tonight/Tonight.h"
#include "tonight/TonightLive.h"
#include "aurora/OvalGeometry.h"
#include "sky/AllSkyOval.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double SampleMinutes = 10;
// Coarser than the sky samples because a single need can take up to 180 Kp steps plus the
// refinement.
constexpr double NeedStepMinutes = 30;

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString HourText(TDateTime t) { return QString::asprintf("%02d", DecodeDateTime(t).hour); }

// Minutes are not shown, and an end at midnight reads 00, as in 21–00 UT.
QString HoursText(TDateTime start, TDateTime end) { return HourText(start) + u'–' + HourText(end) + " UT"; }

// Needs a non-empty sky, which SampleSky guarantees with its sample at the end. Of two equally
// near samples the earlier one wins.
const TSkySample &NearestSample(const std::vector<TSkySample> &sky, TDateTime t)
{
    return *std::min_element(sky.begin(), sky.end(), [t](const TSkySample &a, const TSkySample &b) {
        return std::fabs(a.Time - t) < std::fabs(b.Time - t);
    });
}

// Need and Moon of one interval over the part of it inside [from, to].
TTonightInterval Assess(const TTonightInput &input, const TKpInterval &k, TDateTime from, TDateTime to,
                        const std::vector<TSkySample> &sky)
{
    TTonightInterval interval{k.Start, k.End, k.Kp};
    const TDateTime a = std::max(from, k.Start), b = std::min(to, k.End);
    // A full 3-hour interval gives 6 steps and 7 moments; one cut to 45 minutes by dusk gives 2
    // steps, 22.5 minutes apart. At least one step is taken, so both ends are tested and the
    // division below is never by zero.
    const int steps = std::max(1, int(std::ceil((b - a) * 1440 / NeedStepMinutes)));
    for (int i = 0; i <= steps; ++i) {
        const TSkySample &s = NearestSample(sky, a + (b - a) * i / steps);
        const double mlt = SiteMagneticLocalTime(input.Oval, input.Site, s.SunRaDeg, s.GmstDeg);
        const auto need = KpNeededAtMlt(input.Oval, input.Site, mlt);
        // Keeps the lowest need of the tested moments and, on a tie, the earliest. The sample's
        // own time is stored, so Decide finds that same sample again.
        if (need && (!interval.KpNeeded || *need < *interval.KpNeeded)) {
            interval.KpNeeded = need;
            interval.EasiestMoment = s.Time;
        }
    }
    for (const TSkySample &s : sky)
        if (s.Time >= a && s.Time <= b)
            interval.MoonHighest = std::max(interval.MoonHighest, s.MoonElevation);
    interval.Reaches = interval.KpNeeded && k.Kp >= *interval.KpNeeded;
    return interval;
}

// An interval with no need counts as needing Kp 10, so even a forecast of 9 has a margin of -1 and
// ranks below one that reaches its need.
double Margin(const TTonightInterval &i) { return i.Kp - i.KpNeeded.value_or(HighestForecastKp + 1); }

bool MoonSpoils(double illumination, const TTonightInterval &i)
{
    // Both conditions must hold: a bright Moon that stays low does not lower the grade, nor does a
    // high but thin one.
    return illumination >= BrightMoonPercent && i.MoonHighest >= HighMoonElevation;
}

// 2 reaches with margin under a kind Moon, 1 reaches, 0 does not.
int Grade(double illumination, const TTonightInterval &i)
{
    if (!i.Reaches)
        return 0;
    return Margin(i) >= GoodKpMargin && !MoonSpoils(illumination, i) ? 2 : 1;
}

// The Moon over the dark hours ahead, and how high it stands in the interval that counts.
QString MoonReason(const TTonight &night, double highest)
{
    const QString phase = "Moon " + Number(night.MoonIllumination, 0) + " %";
    if (night.MoonUpHours <= 0)
        return phase + " and set";
    if (highest >= HighMoonElevation)
        return phase + ", up to " + Number(highest, 0) + "° high";
    // The hours cover all the dark time ahead while highest belongs to one interval, so the Moon
    // may be low or down there and still be up for hours; the duration is given instead of a
    // height.
    return phase + ", up " + Number(night.MoonUpHours, 1) + " h";
}

// The early returns below leave Verdict at the default of TTonight and Best unset, with a reason
// saying why.
void Decide(const TTonightInput &input, const std::vector<TSkySample> &sky, TTonight &night)
{
    const auto &intervals = night.Intervals;
    if (night.ForecastState == TForecastFreshness::Missing) {
        night.Reasons << "No Kp forecast: tonight cannot be judged";
        return;
    }
    // A stale forecast is still judged, but the check for Fresh at the end limits it to possible.
    // The issue time must be present in this state.
    if (night.ForecastState == TForecastFreshness::Stale)
        night.Reasons << "Forecast issued " + FormatIsoUtc(*night.ForecastIssued) + " is stale";
    if (intervals.empty()) {
        night.Reasons << "The forecast does not reach tonight";
        return;
    }
    // Reached with at least one interval, so a missing need here means that none of the assessed
    // ones can show the oval up to Kp 9.
    if (!night.KpNeeded) {
        night.Reasons << "The oval stays below the horizon here even at Kp 9";
        return;
    }
    // The best interval: the highest grade, then the widest margin, then the earliest.
    const double moon = night.MoonIllumination;
    // The grade outweighs the margin: an interval under a high, bright Moon with Kp 8 against a
    // need of 4 has grade 1 and loses to a grade 2 interval with a smaller margin. max_element
    // returns the first of equals, so earliest holds as long as the intervals are in time order.
    const auto best = std::max_element(intervals.begin(), intervals.end(), [moon](const auto &a, const auto &b) {
        return std::pair(Grade(moon, a), Margin(a)) < std::pair(Grade(moon, b), Margin(b));
    });
    // The best interval may have no need of its own; the night's need, checked above, then stands
    // in.
    night.Reasons << "Kp " + Number(best->Kp, 2) + " forecast " + HoursText(best->Start, best->End) + "; "
                         + Number(best->KpNeeded.value_or(*night.KpNeeded), 1) + " needed here";
    night.Reasons << MoonReason(night, best->MoonHighest);
    if (!best->Reaches) {
        night.Reasons << "The forecast Kp stays below the need tonight";
        return;
    }

    // The run of reaching intervals around the best one, within the dark hours ahead.
    auto first = best, last = best;
    // Neighbours are taken by their place in the list. With 18–21, 21–24 and 00–03 all reaching
    // and the middle one best, the run is 18–03; if it is now 20:10 in a night that ends at 05:00,
    // the window becomes 20:10 to 03:00.
    while (first != intervals.begin() && std::prev(first)->Reaches)
        --first;
    while (std::next(last) != intervals.end() && std::next(last)->Reaches)
        ++last;
    const TDateTime from = std::max(night.Dark->Start, input.Now);
    const TSkySample &s = NearestSample(sky, best->EasiestMoment);
    // Fills in the direction alone, for the easiest moment of the best interval; the times of the
    // window are set afterwards.
    TBestWindow window = LookDirection(input.Oval, input.Site, best->Kp, s.SunRaDeg, s.GmstDeg);
    window.Start = std::max(first->Start, from);
    window.End = std::min(last->End, night.Dark->End);
    night.Best = window;

    if (MoonSpoils(moon, *best))
        night.Reasons << "The bright Moon washes out faint aurora";
    if (Margin(*best) < GoodKpMargin)
        night.Reasons << "The forecast Kp only just reaches the need";
    // Good takes a sufficient margin, no spoiling Moon and a fresh forecast together; an interval
    // that reaches its need but misses one of these gives possible.
    const bool good = Grade(moon, *best) == 2 && night.ForecastState == TForecastFreshness::Fresh;
    night.Verdict = good ? TVerdict::Good : TVerdict::Possible;
}

} // namespace

QString VerdictName(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Good:
        return QStringLiteral("good");
    case TVerdict::Possible:
        return QStringLiteral("possible");
    case TVerdict::Unlikely:
        return QStringLiteral("unlikely");
    // Leaves the switch for the shared return, which also serves a value outside the enum. Having
    // no default lets compilers warn when a new verdict is not handled.
    case TVerdict::NoDarkSky:
        break;
    }
    return QStringLiteral("no_dark_sky");
}

// Searches the whole ring for its highest point in any direction, whereas NearestEdgeElevation
// stays on the site's magnetic meridian, so the two elevations can differ. Start and End of the
// result are left to the caller.
TBestWindow LookDirection(const TOvalSetting &oval, const TGeoPoint &site, double kp, double sunRaDeg, double gmstDeg)
{
    const TOvalGeometry geometry = ComputeOvalGeometry(ComputeOvalBoundaries(oval.Coefficients, kp), oval.Poles,
                                                       oval.Frames, sunRaDeg, gmstDeg);
    const auto &ring = site.latitude > 0 ? geometry.north.points : geometry.south.points;
    TBestWindow look;
    // The lowest possible elevation, so the first ring point above it is taken even when the whole
    // oval is below the horizon.
    look.LookElevation = -90;
    for (const TOvalPoint &p : ring) {
        const auto d = OvalPointDirection(site.latitude, site.longitude, p.latitude, p.Longitude);
        if (d.Elevation > look.LookElevation) {
            look.LookElevation = d.Elevation;
            look.LookAzimuth = d.Azimuth;
        }
    }
    return look;
}

TTonight ComputeTonight(const TTonightInput &input)
{
    TTonight night;
    night.ForecastState = input.Forecast.State;
    night.ForecastIssued = input.Forecast.Issued;
    night.Dark = FindDarkWindow(input.Site, input.Now);
    if (!night.Dark) {
        night.Verdict = TVerdict::NoDarkSky;
        // Equal start and end yield exactly one sample, enough for the Moon's phase.
        night.MoonIllumination = SampleSky(input.Site, input.Now, input.Now, SampleMinutes).front().MoonIllumination;
        night.Reasons << "No dark sky: the Sun stays above −10° tonight";
        return night;
    }
    // Hours of the night that have already passed count neither for the Moon nor for the forecast.
    const TDateTime from = std::max(night.Dark->Start, input.Now), to = night.Dark->End;
    const std::vector<TSkySample> sky = SampleSky(input.Site, from, to, SampleMinutes);
    night.MoonIllumination = NearestSample(sky, (from + to) / 2).MoonIllumination;
    for (std::size_t i = 1; i < sky.size(); ++i) {
        // A step counts when the Moon is up at both its ends. Elevations of -1, 2, 5, 3 and -2 at
        // 10-minute spacing give two steps, or 0.33 h, in a single span.
        if (sky[i - 1].MoonElevation <= 0 || sky[i].MoonElevation <= 0)
            continue;
        night.MoonUpHours += (sky[i].Time - sky[i - 1].Time) * 24;
        // Comparing the times exactly is sound because both come from the same stored sample; a
        // gap means the Moon was down in between and starts a new span.
        if (night.MoonUp.empty() || night.MoonUp.back().End != sky[i - 1].Time)
            night.MoonUp.push_back({sky[i - 1].Time, sky[i].Time});
        else
            night.MoonUp.back().End = sky[i].Time;
    }

    for (const TKpInterval &k : input.Forecast.Intervals) {
        // Intervals that merely touch the dark hours are skipped, so Assess receives a part longer
        // than zero.
        if (k.End <= from || k.Start >= to)
            continue;
        night.Intervals.push_back(Assess(input, k, from, to, sky));
        const auto &need = night.Intervals.back().KpNeeded;
        if (need && (!night.KpNeeded || *need < *night.KpNeeded))
            night.KpNeeded = need;
    }
    if (night.Intervals.empty()) // the need still tells how strong a storm has to be
        night.KpNeeded = KpNeeded(input.Oval, input.Site, (from + to) / 2);
    // Decide reads the intervals, the lowest need and the Moon's figures, so it has to come after
    // they are complete.
    Decide(input, sky, night);
    WeighLiveValues(input, night);
    return night;
}
