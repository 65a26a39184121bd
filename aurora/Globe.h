#pragma once
// Placement of points on and around the globe. The globe is a sphere of diameter 1 scaled by
// GlobeScale; its markers and ovals use globe-local units, in which the surface lies at 0.5.
// Scene axes: Y points down on the screen, so the north pole lies toward −Y.

inline constexpr double GlobeScale = 7.0;
inline constexpr double EarthDiameterKm = 12742.0;
inline constexpr double KmScale = GlobeScale / EarthDiameterKm; // scene units per kilometre

inline constexpr double GlobeRadius = 0.5;
inline constexpr double OvalRadius = 0.515;
inline constexpr double MarkerRadius = 0.515;
inline constexpr double TrackMarkerRadius = 0.53;
inline constexpr double HorizonRadius = 0.61;

struct TSpherePoint {
    double x = 0, y = 0, z = 0;
};

// Latitude and east longitude in degrees at radius r. With (declination, hour angle, distance)
// it places a body in its hour-angle direction.
TSpherePoint PlaceOnSphere(double latitudeDeg, double longitudeDeg, double radius);
