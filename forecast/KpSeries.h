#pragma once
// The 3-day Kp series: 24 three-hour intervals, and the lookups that choose the interval in force.
#include "astro/DateTime.h"
#include <array>

inline constexpr int KpEntryCount = 24;

// Entry j covers [StartTime[j], StartTime[j + 1]); entry 23 has no successor.
struct TKpForecast {
    std::array<TDateTime, KpEntryCount> StartTime{};
    std::array<double, KpEntryCount> Kp{};
};

// What GetCurrentKp3Day derives from the series for the present moment.
struct TKpSelection {
    double CurrentKp = 3;
    int CurrentKpIndex = -1;
    std::array<double, 3> KpAhead{3, 3, 3};
    double KpForecastMax = 0;
    double KpForecastMin = 0;
    int StormIntervalCount = 0;
};

// Index 0 … 22 of the entry whose interval holds t, or -1.
int Find3DKpIndex(const TKpForecast &series, TDateTime t);
// Kp of that entry, 0 when none holds t.
double Find3DKp(const TKpForecast &series, TDateTime t);
// As Find3DKpIndex for the present moment, but -1 when it lies more than 180 minutes after the
// entry's start.
int Find3DKpIndexNow(const TKpForecast &series, TDateTime nowUtc);
// Takes the entry in force at nowUtc (0 … 21, so that two more follow) into the selection.
// Minimum and maximum are refreshed on every call; the rest only on success.
bool GetCurrentKp3Day(const TKpForecast &series, TDateTime nowUtc, TKpSelection &selection);
