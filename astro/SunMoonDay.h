#pragma once
// The Sun and the Moon over one UT day at one ground point, as seen from there: hourly positions,
// rise and set times, the −10° darkness crossings, and the names of twilight, day phases and
// Moon phases.
#include "astro/DateTime.h"
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

struct TDaySample {
    TDateTime Time = 0;
    double SunElevation = 0, SunAzimuth = 0; // seen from the site, geometric (no refraction)
    double MoonElevation = 0, MoonAzimuth = 0;
    double MoonPhase = 0; // percent illuminated
};

inline constexpr int DaySampleCount = 26; // 00:00 … 25:00, hourly
using TDaySamples = std::array<TDaySample, DaySampleCount>;

// Elevations every 4 minutes from 00:00 to 24:04 UT.
inline constexpr int ScanIntervals = 361;
using TScanElevations = std::array<double, ScanIntervals + 1>;

inline constexpr double SunRiseElevation = -0.833;
inline constexpr double DarkElevation = -10;

// Elevation of the Moon's centre seen from the site (geometric) when its upper limb stands on
// the horizon through the standard atmosphere; moonFov is its angular diameter in degrees.
double MoonRiseElevation(double moonFov);

struct TSunMoonDay {
    TDaySamples DaySamples{};
    double DayMaxElevation = 0, DayMinElevation = 0;
    QString SunRiseText, SunSetText, MoonRiseText, MoonSetText;
    // Times of day (0 … 1) of the Sun passing −10° going down and going up; each keeps its
    // value from an earlier day when the scan finds no crossing of its kind.
    std::optional<double> DarkStart, DarkEnd;
    bool DarkKnown = false;
    int CurrentHourIndex = 0;
};

inline constexpr char SunMoonDayFailureText[] = "Failed to Calculate Moon Sun Elevation";

// Thrown by the scans on an arithmetic failure (a non-finite elevation, a zero slope).
struct SunMoonDayFailure : std::runtime_error {
    SunMoonDayFailure() : std::runtime_error(SunMoonDayFailureText) {}
};

// Fills day for the UT day of viewTime at latitude / east longitude (degrees). Returns false
// after an arithmetic failure; the values written until then stay and the caller shows
// SunMoonDayFailureText.
bool ComputeSunMoonDay(TDateTime viewTime, double latitude, double longitude, TSunMoonDay &day);

struct TRiseSetTexts {
    QString Rise, Set; // "hh:mm UT", "-", "No rise" or "No set"
};

// Last upward and downward crossing of threshold in a scan of the day starting at d0; without
// any, "No set" when the scan starts above threshold, else "No rise". Throws SunMoonDayFailure.
TRiseSetTexts FindRiseSet(const TScanElevations &elevations, TDateTime d0, double threshold);

// Updates DarkStart / DarkEnd / DarkKnown of day from the Sun's scan. Throws SunMoonDayFailure.
void FindDarkCrossings(const TScanElevations &sunElevations, TDateTime d0, TSunMoonDay &day);

// Lowest elevation of the chart, whole degrees, −90 … −10.
int ElevationFloor(double dayMinElevation);

// Hourly sample nearest to the time of day of viewTime, 0 … 24.
int CurrentHourIndex(TDateTime viewTime);

// "hh:mm" of a time of day (fraction 0 … 1), seconds cut.
QString FormatTimeOfDay(double fraction);

QString TwilightName(double sunElevation);
QString DayPhaseName(double sunElevation, TDateTime t, const TDaySamples &samples);

struct TMoonPhaseName {
    QString Name;
    int Waxing = 1; // 1 waxing, 2 waning
    double Age = 0; // days since the last new Moon
};
TMoonPhaseName MoonPhaseName(TDateTime t);
