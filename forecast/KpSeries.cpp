/*
 * Finds the interval of a Kp series that holds a moment and derives the present selection from it.
 * Find3DKpIndex does the search; the two functions for the present moment also refuse an entry
 * that started too long ago, which matters when the starts have a gap between them.
 */
#include "forecast/KpSeries.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MaxMinutesAfterStart = 180;
constexpr double StormKp = 5;

// Moments in whole milliseconds. Interval starts are whole minutes: a downloaded series starts
// 10 ms after the hour and a stored one is rounded to its six decimals, so each start is taken
// at its nearest minute.
long long Milliseconds(TDateTime t) { return std::llround(t * 86400000.0); }
long long IntervalStart(const TKpForecast &series, int index)
{
    return std::llround(series.StartTime[index] * 1440.0) * 60000;
}

bool TooLongAfterStart(const TKpForecast &series, int index, TDateTime t)
{
    // Exactly 180 minutes still passes; one millisecond more does not.
    return Milliseconds(t) - IntervalStart(series, index) > MaxMinutesAfterStart * 60000;
}

} // namespace

int Find3DKpIndex(const TKpForecast &series, TDateTime t)
{
    int found = -1;
    const long long ms = Milliseconds(t);
    // Stops before the last entry, which has no successor to end it, so a moment from its start on
    // gives -1.
    for (int i = 0; i < KpEntryCount - 1; ++i) {
        if (IntervalStart(series, i) <= ms && ms < IntervalStart(series, i + 1))
            found = i;
    }
    return found;
}

double Find3DKp(const TKpForecast &series, TDateTime t)
{
    const int i = Find3DKpIndex(series, t);
    return i < 0 ? 0 : series.Kp[i];
}

int Find3DKpIndexNow(const TKpForecast &series, TDateTime nowUtc)
{
    const int i = Find3DKpIndex(series, nowUtc);
    return i < 0 || TooLongAfterStart(series, i, nowUtc) ? -1 : i;
}

bool GetCurrentKp3Day(const TKpForecast &series, TDateTime nowUtc, TKpSelection &selection)
{
    const auto &kp = series.Kp;
    // Seeded with the last entry, which the loop below leaves out, so all 24 values count.
    selection.KpForecastMin = kp[KpEntryCount - 1];
    selection.KpForecastMax = kp[KpEntryCount - 1];
    for (int i = 0; i < KpEntryCount - 1; ++i) {
        selection.KpForecastMin = std::min(selection.KpForecastMin, kp[i]);
        selection.KpForecastMax = std::max(selection.KpForecastMax, kp[i]);
    }
    const int storms = int(std::count_if(kp.begin(), kp.end(), [](double v) { return v >= StormKp; }));

    const int i = Find3DKpIndex(series, nowUtc);
    // Index 21 is the last with two entries after it for KpAhead. On failure the earlier selection
    // stays, apart from minimum and maximum.
    if (i < 0 || TooLongAfterStart(series, i, nowUtc) || i > KpEntryCount - 3)
        return false;
    selection.KpAhead = {kp[i], kp[i + 1], kp[i + 2]};
    selection.CurrentKpIndex = i;
    selection.StormIntervalCount = storms;
    selection.CurrentKp = kp[i];
    return true;
}
