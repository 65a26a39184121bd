/*
 * Finds a site's night by stepping through the Sun's elevation and then samples Sun and Moon
 * across a span of time. FindDarkWindow uses NextChange for both ends: backward for the start of a
 * night in progress, forward for dusk and dawn. Times are in days, so steps given in minutes are
 * divided by 1440.
 */
#include "tonight/DarkWindow.h"
#include "astro/Ephemeris.h"
#include "astro/EphemerisSeen.h"
#include "astro/SunMoonDay.h"
#include "astro/TimeAngle.h"
#include <cmath>

namespace {

constexpr double ScanStep = 4.0 / 1440; // the SUN tab's scan step
// 360 steps of 4 minutes make 1440 minutes; a change of ScanStep needs a matching change here.
constexpr int ScanSteps = 360;          // one day
constexpr double OneSecond = 1.0 / 86400;

double SunElevation(const TGeoPoint &site, TDateTime t)
{
    TOrbitalTable table;
    return HorizontalPosition(BodySun, site.latitude, site.longitude, t, table).Elevation;
}

bool Dark(const TGeoPoint &site, TDateTime t) { return SunElevation(site, t) < DarkElevation; }

// First scan step from t in direction (±1) where darkness differs from that at t, refined to a
// second; none within a day.
std::optional<TDateTime> NextChange(const TGeoPoint &site, TDateTime t, int direction)
{
    const bool darkAtT = Dark(site, t);
    TDateTime before = t;
    for (int i = 1; i <= ScanSteps; ++i) {
        const TDateTime after = t + direction * i * ScanStep;
        if (Dark(site, after) == darkAtT) {
            before = after;
            continue;
        }
        TDateTime a = before, b = after; // darkAtT holds at a, not at b
        // Halving a 4-minute step, 240 seconds, gets below one second after 8 rounds.
        while (std::fabs(b - a) > OneSecond) {
            const TDateTime mid = (a + b) / 2;
            (Dark(site, mid) == darkAtT ? a : b) = mid;
        }
        // Both directions return the later side of the change: a night's start is therefore
        // already dark and its end already light.
        return direction > 0 ? b : a;
    }
    return std::nullopt;
}

} // namespace

std::optional<TDarkWindow> FindDarkWindow(const TGeoPoint &site, TDateTime t)
{
    TDateTime start = t;
    if (Dark(site, t)) {
        start = NextChange(site, t, -1).value_or(t);
    } else {
        const auto dusk = NextChange(site, t, +1);
        if (!dusk)
            return std::nullopt;
        start = *dusk;
    }
    // Scans from a moment that is dark, either t or the dusk just found, so the next change is the
    // end of the night. From a light moment it would find dusk again.
    const TDateTime end = NextChange(site, std::max(start, t), +1).value_or(start + 1);
    return TDarkWindow{start, end};
}

std::vector<TSkySample> SampleSky(const TGeoPoint &site, TDateTime start, TDateTime end, double stepMinutes)
{
    std::vector<TSkySample> samples;
    const double step = stepMinutes / 1440;
    // The small subtraction keeps rounding from adding a step: 8 hours at 10 minutes is 48 steps
    // and 49 samples, even if the quotient comes out a hair above 48. With start equal to end the
    // count is 0, which gives one sample.
    const int count = int(std::ceil((end - start) / step - 1e-9));
    TOrbitalTable table;
    for (int i = 0; i <= count; ++i) {
        // The last sample is pinned to end, so the final gap may be shorter than the others.
        const TDateTime time = i == count ? end : start + i * step;
        ComputeSunAndMoon(time, table);
        const TOrbital_Elements &moon = table[BodyMoon];
        const double moonElevation = TopocentricHorizontal(moon, site.latitude, site.longitude, time).Elevation;
        samples.push_back({time, table[BodySun].RA, SiderealTime(JulianDay(time)) * RadToDeg,
                           ApparentElevation(moonElevation), moon.Phase});
    }
    return samples;
}
