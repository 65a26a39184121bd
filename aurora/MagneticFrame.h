#pragma once
// Geomagnetic frames of the two hemispheres. A point in a frame is given by its angular distance
// θ from the frame's pole and its frame longitude φ, both in degrees.
#include <array>
#include <optional>

struct TGeoPoint {
    double latitude = 0;  // degrees, positive north
    double longitude = 0; // degrees, positive east
};

struct TMagPoles {
    TGeoPoint north;
    TGeoPoint south;
};

inline constexpr int MagEpochCount = 4;
extern const std::array<TMagPoles, MagEpochCount> MagPoleTable;

using TMatrix3 = std::array<std::array<double, 3>, 3>;

// Rotations that carry each frame's pole (0, 0, 1) to its geographic direction; the southern
// frame is mirrored in the equator.
struct TMagFrames {
    TMatrix3 north{};
    TMatrix3 south{};
};

// The poles of an epoch; an index outside the table leaves the given poles as they are.
TMagPoles SetMagPoles(int epoch, const TMagPoles &current);
TMagFrames BuildMagFrames(const TMagPoles &poles);

// Northern frame to geographic degrees, longitude in −180 … <180.
TGeoPoint MagToGeoNorth(const TMagFrames &frames, double thetaDeg, double phiDeg);
// Southern frame to geographic degrees with the latitude mirrored: the caller negates it.
TGeoPoint MagToGeoSouth(const TMagFrames &frames, double thetaDeg, double phiDeg);

// Frame longitude under the Sun (magnetic noon): the Sun's longitude less the pole's longitude.
double MagNoonLongitude(double sunRaDeg, double gmstDeg, double poleLongitudeDeg);
// Frame longitude (0 … <360) of magnetic local time t (hours) for a hemisphere whose magnetic
// noon lies at noonLongitudeDeg.
double MltToMagLongitude(double mltHours, double noonLongitudeDeg);

// Applies a new epoch at run time, once the window has been shown (startPhase > 0); returns
// whether it did. The caller then moves the pole sites and refreshes the views.
bool MagEpochChange(int startPhase, int epoch, TMagPoles &poles, TMagFrames &frames);
// Coordinates a site of the given kind index takes from the poles: 2 the north pole, 3 the south.
std::optional<TGeoPoint> PoleSiteCoordinates(int siteIndex, const TMagPoles &poles);
