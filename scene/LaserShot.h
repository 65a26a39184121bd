#pragma once
// The laser: where a catalog star stands on the constellation sphere, the
// star under a click, and the beam and constellation figure the globe draws while a star
// or a body is the laser's target.
#include "catalog/StarCatalog.h"
#include "scene/GlobeMarkers.h"
#include "scene/SceneView.h"
#include <QMatrix4x4>
#include <optional>

inline constexpr double LaserHitRadius = 24; // view units around a star's projection
inline constexpr std::uint32_t LaserGreen = 0xFF00FF00;

// The star's place on a sphere of this radius (scene units) at sidereal time gmstDeg.
TSpherePoint StarSpherePoint(const BSCrec &star, double gmstDeg, double radius);

struct TStarHit {
    int index = -1;        // in the star list
    TSpherePoint point;    // on the constellation sphere, scene units
    QPointF viewPoint;     // its projection, view units
};

// The first star of the list, in list order, whose projection lies within LaserHitRadius of
// `at`, inside the view and in front of the camera.
std::optional<TStarHit> PickStar(const TStars &stars, const SceneView &view, QPointF at,
                                 double gmstDeg, double sphereRadius);

enum class TLaserTarget { None, Star, Body };

struct TLaserLineInput {
    bool asterShown = false;  // the constellation sphere is visible
    bool laserOn = false;     // the laser switch is on
    bool rocketShown = false; // the rocket button is visible
    TLaserTarget target = TLaserTarget::None;
    TSpherePoint star;        // scene units: the star target, the body target, the beam's
    TSpherePoint body;        // origin at a body pick or a flight
    TSpherePoint origin;
    TAsterismData figure;     // the figure holding the star target
    double gmstDeg = 0;
    double figureRadius = 0;  // scene radius of the figure's points
    QMatrix4x4 sceneToGlobe;  // the globe's inverse full transformation
};

// Lines in globe-local units: a red beam from the centre to a star with its figure in
// yellow, or a green beam from the origin to a body.
std::vector<TMarkerLine> LaserLines(const TLaserLineInput &in);

bool operator==(const TMarkerLine &a, const TMarkerLine &b);
