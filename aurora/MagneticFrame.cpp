/*
 * Carries points given relative to a geomagnetic pole to geographic coordinates. An epoch selects
 * a pair of poles, the poles give one rotation matrix per hemisphere, and the matrices convert
 * angular distance and frame longitude. The frames do not follow the poles by themselves and have
 * to be rebuilt after each change of them. Magnetic local time enters through the noon longitude,
 * which turns it into the frame longitude the conversions take.
 */
#include "aurora/MagneticFrame.h"
#include "astro/TimeAngle.h"
#include <algorithm>
#include <cmath>

// Indexed by epoch. Row 0 has the same numbers as the starting Poles in TMagneticState, whose
// Epoch starts at 0.
const std::array<TMagPoles, MagEpochCount> MagPoleTable = {{
    {{83.9858, -84.5341}, {-74.4459, 125.2976}},
    {{83.5996, -84.6887}, {-74.4319, 125.5783}},
    {{82.7058, -84.294}, {-74.2806, 126.0043}},
    {{80.2925, -80.8632}, {-74.1872, 126.4015}},
}};

namespace {

// Rotation by b about y, then by a about z (radians).
TMatrix3 FrameMatrix(double a, double b)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // The third column is where the frame's pole (0, 0, 1) lands: the direction with longitude a
    // and colatitude b.
    return {{{ca * cb, -sa, ca * sb}, {sa * cb, ca, sa * sb}, {-sb, 0.0, cb}}};
}

TGeoPoint MagToGeo(const TMatrix3 &m, double thetaDeg, double phiDeg)
{
    const double theta = thetaDeg * DegToRad, phi = phiDeg * DegToRad;
    const std::array<double, 3> v = {std::sin(theta) * std::cos(phi),
                                     std::sin(theta) * std::sin(phi), std::cos(theta)};
    std::array<double, 3> w{};
    for (int r = 0; r < 3; ++r)
        w[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    // Rounding can push a unit vector's component just past ±1.
    const double latitude = 90.0 - ArcCosine(std::clamp(w[2], -1.0, 1.0)) * RadToDeg;
    double longitude = ArcTanXY(w[0], w[1]) * RadToDeg;
    // The arctangent can return exactly 180, which becomes -180 so that each meridian has one
    // value.
    if (longitude >= 180.0)
        longitude -= 360.0;
    return {latitude, longitude};
}

} // namespace

TMagPoles SetMagPoles(int epoch, const TMagPoles &current)
{
    if (epoch < 0 || epoch >= MagEpochCount)
        return current;
    return MagPoleTable[epoch];
}

// The southern angle is measured from the north pole after mirroring: latitude -74.4459 gives 90 -
// 74.4459 = 15.5541 degrees. That is why southern results come out with positive latitude.
TMagFrames BuildMagFrames(const TMagPoles &poles)
{
    return {FrameMatrix(poles.north.longitude * DegToRad, (90.0 - poles.north.latitude) * DegToRad),
            FrameMatrix(poles.south.longitude * DegToRad, (90.0 + poles.south.latitude) * DegToRad)};
}

TGeoPoint MagToGeoNorth(const TMagFrames &frames, double thetaDeg, double phiDeg)
{
    return MagToGeo(frames.north, thetaDeg, phiDeg);
}

TGeoPoint MagToGeoSouth(const TMagFrames &frames, double thetaDeg, double phiDeg)
{
    return MagToGeo(frames.south, thetaDeg, phiDeg);
}

double MagNoonLongitude(double sunRaDeg, double gmstDeg, double poleLongitudeDeg)
{
    // Not wrapped here; MltToMagLongitude reduces the sum it enters.
    return sunRaDeg - gmstDeg - poleLongitudeDeg;
}

double MltToMagLongitude(double mltHours, double noonLongitudeDeg)
{
    // 12 h gives 180 + 180, a full turn, and so lands on the noon longitude itself. With noon at
    // -30, 6 h gives 90 + 180 - 30 = 240.
    double phi = (mltHours * TwoPi / 24.0 + TwoPi / 2.0) * RadToDeg + noonLongitudeDeg;
    phi -= 360.0 * std::trunc(phi / 360.0);
    if (phi < 0.0)
        phi += 360.0;
    return phi;
}

bool MagEpochChange(int startPhase, int epoch, TMagPoles &poles, TMagFrames &frames)
{
    if (startPhase <= 0)
        return false;
    // The poles come first because the frames are built from them. An epoch outside the table
    // keeps the poles but still returns true.
    poles = SetMagPoles(epoch, poles);
    frames = BuildMagFrames(poles);
    return true;
}

std::optional<TGeoPoint> PoleSiteCoordinates(int siteIndex, const TMagPoles &poles)
{
    if (siteIndex == 2)
        return poles.north;
    if (siteIndex == 3)
        return poles.south;
    return std::nullopt;
}
