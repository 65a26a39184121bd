#pragma once
// The markers on the globe and their centre lines, recomputed for every frame of the globe:
// the selected site, the magnetic poles, the subsolar point, the track point with its horizon
// disk and the last clicked place. Globe-local units (the surface lies at radius 0.5).
#include "aurora/Globe.h"
#include "scene/CameraRig.h"
#include <cstdint>
#include <vector>

struct TMarkerLine {
    TSpherePoint from, to;
    std::uint32_t color = 0xFFFF0000; // ARGB
    double opacity = 1;
};

struct TGlobeMarkerInput {
    TGeoPoint homeSite;
    TGeoPoint magNorthPole, magSouthPole;
    double sunRaDeg = 0, sunDecDeg = 0, gmstDeg = 0;
    TGeoPoint trackPoint;
    TGeoPoint clickedPlace;
    double cameraZ = CameraStartZ;
    double zoomStep = 1;
};

struct TGlobeMarkers {
    TSpherePoint ball, mnp, msp, ball3; // site, magnetic poles, subsolar point
    TSpherePoint ball2, ball4;          // track marker and horizon disk
    TSpherePoint ball5;                 // clicked place
    bool ball5Visible = false;
    std::vector<TMarkerLine> lines;
};

inline constexpr std::uint32_t MarkerRed = 0xFFFF0000;
inline constexpr std::uint32_t MarkerYellow = 0xFFFFFF00;
inline constexpr std::uint32_t MarkerSkyBlue = 0xFF87CEEB;

TGlobeMarkers PlaceGlobeMarkers(const TGlobeMarkerInput &in);

// How far the Sun and the sky may turn before a drawn frame's subsolar marker is redrawn:
// 12 s of the Earth's turn, a fraction of a pixel at the closest zoom.
inline constexpr double MarkerDriftDeg = 0.05;

// Whether a frame drawn for a still shows b's markers: the places alike, and the Sun and the
// sky within MarkerDriftDeg.
bool MarkersLookAlike(const TGlobeMarkerInput &a, const TGlobeMarkerInput &b);

// The point of the globe with the Sun in its zenith.
TGeoPoint SubsolarPoint(double sunRaDeg, double sunDecDeg, double gmstDeg);
