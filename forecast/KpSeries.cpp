#include "forecast/KpSeries.h"

#include <algorithm>

namespace {

constexpr double MaxMinutesAfterStart = 180;
constexpr double StormKp = 5;

bool TooLongAfterStart(const TKpForecast &series, int index, TDateTime t)
{
    return (t - series.StartTime[index]) * 1440 > MaxMinutesAfterStart;
}

} // namespace

int Find3DKpIndex(const TKpForecast &series, TDateTime t)
{
    int found = -1;
    for (int i = 0; i < KpEntryCount - 1; ++i) {
        if (series.StartTime[i] <= t && t < series.StartTime[i + 1])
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
    selection.KpForecastMin = kp[KpEntryCount - 1];
    selection.KpForecastMax = kp[KpEntryCount - 1];
    for (int i = 0; i < KpEntryCount - 1; ++i) {
        selection.KpForecastMin = std::min(selection.KpForecastMin, kp[i]);
        selection.KpForecastMax = std::max(selection.KpForecastMax, kp[i]);
    }
    const int storms = int(std::count_if(kp.begin(), kp.end(), [](double v) { return v >= StormKp; }));

    const int i = Find3DKpIndex(series, nowUtc);
    if (i < 0 || TooLongAfterStart(series, i, nowUtc) || i > KpEntryCount - 3)
        return false;
    selection.KpAhead = {kp[i], kp[i + 1], kp[i + 2]};
    selection.CurrentKpIndex = i;
    selection.StormIntervalCount = storms;
    selection.CurrentKp = kp[i];
    return true;
}
