#pragma once
// The auroral oval as an observer sees it overhead: the ring of the observer's hemisphere,
// lifted to the emission height, drawn in the shared sky frame (green oval, red dayside cusps)
// on a transparent picture.
#include "aurora/OvalGeometry.h"
#include "sky/SkyProjection.h"
#include <QImage>
#include <QPolygonF>
#include <functional>
#include <optional>
#include <span>

inline constexpr double ObserverRadiusKm = 6371;
inline constexpr double EmissionRadiusKm = 6481; // 110 km above the observer's sphere

// Opacity of the oval layer for a Sun elevation: 0.1 by day, 0.4 darker than −6°, linear between.
double OvalOpacityForSun(double sunElevation);

// Direction from an observer on the 6371 km ellipsoid to a ring point on the 6481 km one
// (degrees, geodetic latitude and east longitude). Elevation is not clamped.
SkyProjection::TSkyDirection OvalPointDirection(double observerLatitude, double observerLongitude,
                                                double pointLatitude, double pointLongitude);

// The ring seen from an observer, each point mapped by project(azimuth, elevation) with
// elevations below the horizon pinned to 0: the main oval (samples 19 … 221) and the two
// dayside cusps (0 … 19 and 221 … 240), each the equatorward boundary out and the poleward one
// back, closed. Empty polygons unless the ring holds 482 points.
struct TOvalSkyPolygons
{
    QPolygonF Oval, Cusp1, Cusp2;
    bool AboveHorizon = false; // some point stands above the horizon
};
TOvalSkyPolygons OvalSkyPolygons(double observerLatitude, double observerLongitude,
                                 std::span<const TOvalPoint> ring,
                                 const std::function<QPointF(double, double)> &project);

struct TOvalSkyInput
{
    double Latitude = 0;  // observer; > 0 uses the northern ring, otherwise the southern
    double Longitude = 0;
    // Equatorward boundary points 0 … 240, poleward 241 … 481.
    std::span<const TOvalPoint> North;
    std::span<const TOvalPoint> South;
    std::optional<double> AssumedKp; // no forecast holds the moment: noted under the horizon circle
};

// 640 × 640; fully transparent when no ring point stands above the horizon or the ring does not
// hold 482 points. A null image when the picture cannot be painted.
QImage DrawOvalSky(const TOvalSkyInput &input);
