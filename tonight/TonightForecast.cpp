/*
 * Turns a Kp forecast from a parsed product, stored entries or a plain series into one list of
 * three-hour intervals with an issue time and a freshness. Each source is checked or read in its
 * own way, then all end in Build, which settles the state. A result without intervals stays
 * missing and carries no issue time.
 */
#include "tonight/TonightForecast.h"
#include "forecast/ForecastFreshness.h"
#include <cmath>

namespace {

constexpr double IntervalDays = 3.0 / 24;

// Interval starts carry a few milliseconds past the hour; the night works in whole minutes.
TDateTime ToMinute(TDateTime t) { return std::round(t * 1440) / 1440; }

TKpInterval Interval(TDateTime start, double kp)
{
    // The end is counted from the rounded start: 02:59:59.996 becomes 03:00, and the interval ends
    // at 06:00.
    return {ToMinute(start), ToMinute(start) + IntervalDays, kp};
}

TTonightForecast Build(std::vector<TKpInterval> intervals, TDateTime issued, TDateTime now)
{
    if (intervals.empty())
        return {};
    // Any answer but UseStored keeps the intervals and marks them stale.
    const bool fresh = DecideForecastCheck(now, issued) == TForecastCheck::UseStored;
    return {fresh ? TForecastFreshness::Fresh : TForecastFreshness::Stale, issued, std::move(intervals)};
}

} // namespace

QString ForecastFreshnessName(TForecastFreshness state)
{
    switch (state) {
    case TForecastFreshness::Fresh:
        return QStringLiteral("fresh");
    case TForecastFreshness::Stale:
        return QStringLiteral("stale");
    case TForecastFreshness::Missing:
        break;
    }
    return QStringLiteral("missing");
}

TTonightForecast ForecastFromProduct(const TForecastResult &product, TDateTime now)
{
    // A zero issue time is refused here because the series is passed on below as valid.
    if (!product.ThreeDayHappy || product.fDatetime == 0)
        return {};
    TKpForecast series;
    series.StartTime = product.Tidx;
    series.Kp = product.Kp3dx;
    return ForecastFromSeries(series, true, product.fDatetime, now);
}

TTonightForecast ForecastFromStored(const TForecastRead &stored, TDateTime issued, TDateTime now)
{
    std::vector<TKpInterval> intervals;
    for (int j = 0; j < stored.Count; ++j)
        intervals.push_back(Interval(stored.Entries[j].StartTime, stored.Entries[j].Kp));
    return Build(std::move(intervals), issued, now);
}

TTonightForecast ForecastFromSeries(const TKpForecast &series, bool valid, TDateTime issued, TDateTime now)
{
    if (!valid)
        return {};
    std::vector<TKpInterval> intervals;
    for (int j = 0; j < KpEntryCount; ++j)
        intervals.push_back(Interval(series.StartTime[j], series.Kp[j]));
    return Build(std::move(intervals), issued, now);
}
