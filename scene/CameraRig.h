#pragma once
// The camera rig that orbits the globe: DummyY (turned about Y) carries DummyX (turned about X),
// which carries CameraZ at (0, 0, z), looking at its target. Pure functions over a plain struct.
#include "aurora/Globe.h"
#include "aurora/MagneticFrame.h"

inline constexpr double CameraZNear = -5.0;   // zoom limits: z stays strictly between them
inline constexpr double CameraZFar = -100.0;
inline constexpr double CameraStartZ = -20.0;
inline constexpr double CameraViewAngle = 60.0; // degrees, vertical

struct TCameraRig {
    TSpherePoint rigPosition;  // DummyY's position (the globe's centre, or a body after a flight)
    double dummyYAngle = 0;    // DummyY.RotationAngle.Y, degrees
    double dummyXAngle = 0;    // DummyX.RotationAngle.X, degrees
    double z = CameraStartZ;   // CameraZ.Position.Z
    TSpherePoint target;       // absolute position of the camera's target
};

struct TViewPoint {
    double x = 0, y = 0;
};

// The camera's absolute scene position.
TSpherePoint CameraPosition(const TCameraRig &rig);

// z moved by step when the result lies strictly inside the zoom limits; otherwise z unchanged.
double ZoomedZ(double z, double step);

// One wheel notch: forward (delta > 0) moves closer by zoomStep.
void WheelZoom(TCameraRig &rig, int delta, double zoomStep);

// Degrees of turn per pixel of drag at camera distance z.
double DragFactor(double z);

// Turning by a drag from `from` to `to` (view units).
void DragTurn(TCameraRig &rig, TViewPoint from, TViewPoint to);

// The state of a pinch zoom between its events.
struct TPinchState {
    double zoomStep = 1;   // ZoomStep: the wheel's step too
    int lastDistance = 0;  // FLastDistance
};
enum class GesturePhase { Begin, Update, End };
// One pinch event with finger distance `distance`.
void PinchZoom(TCameraRig &rig, TPinchState &pinch, GesturePhase phase, int distance);

// The globe point in the direction of scene point p from the globe's centre.
TGeoPoint GeoPointOfDirection(TSpherePoint p);
// TrackPoint for the camera's position.
inline TGeoPoint TrackPointFromCamera(const TCameraRig &rig)
{
    return GeoPointOfDirection(CameraPosition(rig));
}

// Clicked-place marker: shown while the camera is close.
bool CameraIsClose(double z, double zoomStep);
