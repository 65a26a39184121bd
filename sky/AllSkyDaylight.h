#pragma once
// The two daylight sky pictures: the band behind the day's elevation chart (the sky in the
// Sun's vertical for each moment of the day) and the fish-eye disc of the whole sky at one
// moment in the shared sky frame. Safe to draw on any thread.
#include "astro/DateTime.h"
#include "astro/Ephemeris.h"
#include <QImage>
#include <array>

inline constexpr int DaylightBandColumns = 90;  // 16-minute steps over the UT day
inline constexpr int DaylightBandRows = 30;     // view elevations 0, 3 … 87
inline constexpr int DaylightBandWidth = 320;
inline constexpr int DaylightBandHeight = 240;

struct TDaylightBandInput
{
    // The Sun at D₀ + i/90 day, i = 0 … 89.
    std::array<THorizontal, DaylightBandColumns> Sun{};
    // Elevation at the bottom edge (the chart's floor, −90 … −10); 90 is at the top.
    int ElevationFloor = -10;
};

// The Sun every 16 minutes from dayStart at a ground point; uses a table of its own.
std::array<THorizontal, DaylightBandColumns> SunOverDay(TDateTime dayStart, double latitude, double longitude);

// 320 × 240, transparent below the horizon line.
QImage DrawDaylightBand(const TDaylightBandInput &input);

struct TDaylightDiscInput
{
    double SunAzimuth = 0;
    double SunElevation = 0;
};

// 640 × 640 in the sky frame, transparent outside the horizon circle.
QImage DrawDaylightDisc(const TDaylightDiscInput &input);
