/*
 * Answers how strong a Kp must be for a site to see the oval. The site is placed in its
 * hemisphere's magnetic frame, its magnetic local time picks the oval's two edges, and the
 * elevation of the nearer edge is tested against LowestUsefulElevation. KpNeededAtMlt repeats that
 * test over rising Kp. Callers that already have the Sun's right ascension and sidereal time can
 * skip the ephemeris by using the overload that takes them.
 */
#include "tonight/KpNeeded.h"
#include "astro/Ephemeris.h"
#include "astro/TimeAngle.h"
#include "sky/AllSkyOval.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double ScanStep = 0.05;
constexpr double Resolution = 0.001;

const TMatrix3 &FrameOf(const TMagFrames &frames, bool north) { return north ? frames.north : frames.south; }

bool Visible(const TOvalSetting &setting, const TGeoPoint &site, double mlt, double kp)
{
    return NearestEdgeElevation(setting, site, mlt, kp) >= LowestUsefulElevation;
}

} // namespace

TMagSite SiteInFrame(const TMagFrames &frames, const TGeoPoint &site)
{
    // A site exactly on the equator counts as southern; LookDirection makes the same choice and
    // must stay in step.
    const bool north = site.latitude > 0;
    // The southern frame works on the mirrored latitude; the frame matrix is a rotation, so its
    // transpose carries geographic directions into the frame.
    const double lat = (north ? site.latitude : -site.latitude) * DegToRad;
    const double lon = site.longitude * DegToRad;
    const std::array<double, 3> w = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
    const TMatrix3 &m = FrameOf(frames, north);
    std::array<double, 3> v{};
    for (int c = 0; c < 3; ++c)
        v[c] = m[0][c] * w[0] + m[1][c] * w[1] + m[2][c] * w[2];
    // Rounding can push v[2] slightly past 1 near the pole, where the arc cosine is undefined,
    // hence the clamp.
    return {north, ArcCosine(std::clamp(v[2], -1.0, 1.0)) * RadToDeg, Rev(ArcTanXY(v[0], v[1]) * RadToDeg, 360)};
}

// A site on the noon meridian has a difference of 0, giving -12, which wraps to 12 h; one on the
// opposite side has 180, giving 12 - 12 = 0, midnight.
double SiteMagneticLocalTime(const TOvalSetting &setting, const TGeoPoint &site, double sunRaDeg, double gmstDeg)
{
    const TMagSite s = SiteInFrame(setting.Frames, site);
    const double poleLongitude = s.North ? setting.Poles.north.longitude : setting.Poles.south.longitude;
    // Inverse of MltToMagLongitude: φ = 15·t + 180 + noon.
    return Rev((s.Phi - MagNoonLongitude(sunRaDeg, gmstDeg, poleLongitude)) / 15.0 - 12.0, 24);
}

double SiteMagneticLocalTime(const TOvalSetting &setting, const TGeoPoint &site, TDateTime t)
{
    TOrbitalTable table;
    ComputeEphemeris(t, table);
    return SiteMagneticLocalTime(setting, site, table[BodySun].RA, SiderealTime(JulianDay(t)) * RadToDeg);
}

double NearestEdgeElevation(const TOvalSetting &setting, const TGeoPoint &site, double mlt, double kp)
{
    const TMagSite s = SiteInFrame(setting.Frames, site);
    const TOvalParameters p = ComputeOvalParameters(setting.Coefficients, kp);
    const double equatorward = OvalColatitude(p.equatorward, mlt);
    const double poleward = OvalColatitude(p.poleward, mlt);
    // Theta counts from the pole, so the equatorward edge has the larger value. With edges at 18
    // and 25, a site at 20 is under the oval, one at 32 looks to 25 and one at 12 looks to 18.
    if (s.Theta >= poleward && s.Theta <= equatorward)
        return 90;
    const double edge = s.Theta > equatorward ? equatorward : poleward;
    TGeoPoint point = s.North ? MagToGeoNorth(setting.Frames, edge, s.Phi) : MagToGeoSouth(setting.Frames, edge, s.Phi);
    // The southern frame works on mirrored latitudes, so the sign is turned back before the point
    // is compared with the real site.
    if (!s.North)
        point.latitude = -point.latitude;
    return OvalPointDirection(site.latitude, site.longitude, point.latitude, point.longitude).Elevation;
}

std::optional<double> KpNeededAtMlt(const TOvalSetting &setting, const TGeoPoint &site, double mlt)
{
    // Testing Kp 0 apart also establishes that the first scan step starts from a Kp that is not
    // enough.
    if (Visible(setting, site, mlt, 0))
        return 0.0;
    // Scanning upward finds the lowest crossing without assuming that visibility, once gained,
    // lasts for all higher Kp. The tolerance keeps the step at 9 in the loop despite the rounding
    // summed up over 180 additions.
    for (double kp = ScanStep; kp <= HighestForecastKp + 1e-9; kp += ScanStep) {
        if (!Visible(setting, site, mlt, kp))
            continue;
        double low = kp - ScanStep, high = kp;
        // The edge is too low at low and high enough at high throughout. Six halvings bring 0.05
        // below 0.001, and returning high gives a Kp that passed the test.
        while (high - low > Resolution) {
            const double mid = (low + high) / 2;
            (Visible(setting, site, mlt, mid) ? high : low) = mid;
        }
        return high;
    }
    return std::nullopt;
}

std::optional<double> KpNeeded(const TOvalSetting &setting, const TGeoPoint &site, TDateTime t)
{
    return KpNeededAtMlt(setting, site, SiteMagneticLocalTime(setting, site, t));
}
