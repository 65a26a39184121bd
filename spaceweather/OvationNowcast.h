#pragma once
// The OVATION 30-minute aurora nowcast: the probability of visible aurora overhead on a
// 1° grid of the whole Earth.
#include "spaceweather/ProductSource.h"

#include <vector>

inline constexpr int NowcastLongitudes = 360; // 0 … 359 °E
inline constexpr int NowcastLatitudes = 181;  // −90 … 90 °N
inline constexpr int NowcastPoints = NowcastLongitudes * NowcastLatitudes;

struct TOvationNowcast {
    TSourceStatus Source; // Source.Time is the observation time
    TDateTime Observed = 0;
    TDateTime Forecast = 0; // the observation plus the solar wind's travel time from L1
    // Percent, longitude-major: index = longitude * NowcastLatitudes + (latitude + 90).
    std::vector<float> Probability;
};

// Refuses anything but a complete grid: every point exactly once, percentages 0 … 100.
TOvationNowcast ReadOvationNowcast(const QByteArray &json);

// The value of the nearest grid point; the longitude is taken modulo 360.
double NowcastProbabilityAt(const TOvationNowcast &nowcast, double latitude, double longitude);

// The largest probability north (latitude > 0) or south (latitude < 0) of the equator.
double NowcastMaxProbability(const TOvationNowcast &nowcast, bool north);
