/*
 * Computes a day's hourly positions of the Sun and Moon, then scans the day in 4-minute steps for
 * rise, set and darkness crossings. Positions pass through PositionsAt into sample arrays, and
 * Crossing interpolates between neighbouring samples for both kinds of search. A non-finite value
 * or a flat crossing throws, and ComputeSunMoonDay turns that into a false result. It fills the
 * caller's day as it goes, so a failure leaves the day partly updated.
 */
#include "astro/SunMoonDay.h"
#include "astro/Ephemeris.h"
#include "astro/EphemerisSeen.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double HorizonRefraction = 34.0 / 60; // degrees, the standard bending at the horizon

double Finite(double x)
{
    if (!std::isfinite(x))
        throw SunMoonDayFailure();
    return x;
}

double Frac(double x) { return x - std::trunc(x); }

// There are 360 steps to a day, so p 360 is 24:00 and p 361 is 24:04.
TDateTime ScanTime(TDateTime d0, int p) { return d0 + p / 360.0; }

struct TCrossing {
    double TimeOfDay;
    bool Rising;
};

// Crossing of level between two scan samples, ends included, by linear interpolation.
std::optional<TCrossing> Crossing(const TScanElevations &e, TDateTime d0, int p, double level)
{
    const double e0 = e[p], e1 = e[p + 1];
    // With both ends included, a sample exactly on the level is found in both intervals that share
    // it, at the same time.
    if (!((e0 <= level && level <= e1) || (e0 >= level && level >= e1)))
        return std::nullopt;
    const double t0 = ScanTime(d0, p), t1 = ScanTime(d0, p + 1);
    const double s = (e0 - e1) / (t0 - t1);
    // Only reached when both samples equal the level, where no single crossing time exists and the
    // division below would fail.
    if (s == 0)
        throw SunMoonDayFailure();
    const double b = e0 - s * t0;
    // Solves the line for the level: from -2 to 0 degrees, -0.833 is reached 0.58 of the way,
    // about 2 min 20 s into the interval. Frac drops the date, so a crossing at 24:02 reads as
    // 00:02.
    return TCrossing{Frac(Finite((level - b) / s)), s > 0};
}

THorizontal CheckedHorizontal(const TOrbital_Elements &body, double latitude, double longitude,
                              TDateTime t)
{
    const THorizontal h = TopocentricHorizontal(body, latitude, longitude, t);
    Finite(h.Azimuth);
    Finite(h.Elevation);
    return h;
}

struct TPositions {
    THorizontal Sun, Moon; // seen from the site, geometric
    double MoonPhase;
    double MoonRise; // the Moon's elevation at rise and set
};

// One computation of the two bodies serves both at t.
TPositions PositionsAt(TDateTime t, double latitude, double longitude, TOrbitalTable &table)
{
    // Overwrites the Sun and Moon in the caller's table, so it has to run before they are read.
    ComputeSunAndMoon(t, table);
    const TOrbital_Elements &moon = table[BodyMoon];
    return {CheckedHorizontal(table[BodySun], latitude, longitude, t),
            CheckedHorizontal(moon, latitude, longitude, t), moon.Phase, MoonRiseElevation(moon.FOV)};
}

} // namespace

double MoonRiseElevation(double moonFov)
{
    // Half the diameter puts the upper limb on the horizon instead of the centre: 0.52 degrees
    // gives about -0.83.
    return -HorizonRefraction - moonFov / 2;
}

TRiseSetTexts FindRiseSet(const TScanElevations &elevations, TDateTime d0, double threshold)
{
    TRiseSetTexts texts{QStringLiteral("-"), QStringLiteral("-")};
    bool found = false;
    for (int p = 0; p < ScanIntervals; ++p) {
        // A later crossing of the same kind replaces the earlier text; a kind that does not occur
        // keeps its dash if the other was found.
        if (const auto c = Crossing(elevations, d0, p, threshold)) {
            (c->Rising ? texts.Rise : texts.Set) = FormatTimeOfDay(c->TimeOfDay) + " UT";
            found = true;
        }
    }
    // No crossing: the body stays on the side of the threshold where the day began.
    if (!found) {
        if (elevations[0] > threshold)
            texts.Set = QStringLiteral("No set");
        else
            texts.Rise = QStringLiteral("No rise");
    }
    return texts;
}

void FindDarkCrossings(const TScanElevations &sunElevations, TDateTime d0, TSunMoonDay &day)
{
    day.DarkKnown = false;
    for (int p = 0; p < ScanIntervals; ++p) {
        if (const auto c = Crossing(sunElevations, d0, p, DarkElevation)) {
            (c->Rising ? day.DarkEnd : day.DarkStart) = c->TimeOfDay;
            day.DarkKnown = true;
        }
    }
}

bool ComputeSunMoonDay(TDateTime viewTime, double latitude, double longitude, TSunMoonDay &day)
{
    try {
        TOrbitalTable table{};
        // The extremes start at opposite ends so that the first sample replaces both.
        day.DayMaxElevation = -90;
        day.DayMinElevation = 90;
        const TDateTime d0 = DatePart(viewTime);
        for (int k = 0; k < DaySampleCount; ++k) {
            const TDateTime t = d0 + k / 24.0;
            const TPositions p = PositionsAt(t, latitude, longitude, table);
            day.DaySamples[k] = {t, p.Sun.Elevation, p.Sun.Azimuth,
                                 p.Moon.Elevation, p.Moon.Azimuth, p.MoonPhase};
            day.DayMaxElevation = std::max({day.DayMaxElevation, p.Sun.Elevation, p.Moon.Elevation});
            day.DayMinElevation = std::min({day.DayMinElevation, p.Sun.Elevation, p.Moon.Elevation});
        }

        TScanElevations sun, moon;
        // Runs one past the last interval, because 361 intervals need 362 samples.
        for (int p = 0; p <= ScanIntervals; ++p) {
            const TPositions pos = PositionsAt(ScanTime(d0, p), latitude, longitude, table);
            sun[p] = pos.Sun.Elevation;
            // The Moon's rise elevation changes with its apparent size, so it is subtracted sample
            // by sample and the search below uses a threshold of 0.
            moon[p] = pos.Moon.Elevation - pos.MoonRise;
        }
        const TRiseSetTexts sunTexts = FindRiseSet(sun, d0, SunRiseElevation);
        day.SunRiseText = sunTexts.Rise;
        day.SunSetText = sunTexts.Set;
        FindDarkCrossings(sun, d0, day);
        const TRiseSetTexts moonTexts = FindRiseSet(moon, d0, 0);
        day.MoonRiseText = moonTexts.Rise;
        day.MoonSetText = moonTexts.Set;

        // Set last, so a failed computation leaves the previously selected hour in place.
        day.CurrentHourIndex = CurrentHourIndex(viewTime);
        return true;
    } catch (const SunMoonDayFailure &) {
        return false;
    }
}
