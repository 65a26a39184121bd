/*
 * Places, turns and zooms a camera that orbits a point. The functions change TCameraRig in place
 * and share no other state; zooming passes through ZoomedZ, which keeps z inside the limits.
 */
#include "scene/CameraRig.h"
#include "astro/TimeAngle.h"
#include <cmath>

TSpherePoint CameraPosition(const TCameraRig &rig)
{
    // Rotation about X, then about Y, of the point (0, 0, z), then the rig's position.
    const double ax = rig.dummyXAngle * DegToRad, ay = rig.dummyYAngle * DegToRad;
    const double y1 = -rig.z * std::sin(ax);
    const double z1 = rig.z * std::cos(ax);
    return {rig.rigPosition.x + z1 * std::sin(ay), rig.rigPosition.y + y1,
            rig.rigPosition.z + z1 * std::cos(ay)};
}

double ZoomedZ(double z, double step)
{
    const double next = z + step;
    return (next > CameraZFar && next < CameraZNear) ? next : z;
}

void WheelZoom(TCameraRig &rig, int delta, double zoomStep)
{
    rig.z = ZoomedZ(rig.z, delta > 0 ? zoomStep : -zoomStep);
}

double DragFactor(double z)
{
    // At z = -8 a pixel of drag turns the rig by 0.2 degrees; from z = -10 outwards the factor is
    // constant.
    return z > -10 ? std::abs(z) / 40 : 0.3;
}

void DragTurn(TCameraRig &rig, TViewPoint from, TViewPoint to)
{
    const double k = DragFactor(rig.z);
    rig.dummyXAngle -= (to.y - from.y) * k;
    rig.dummyYAngle += (to.x - from.x) * k;
}

void PinchZoom(TCameraRig &rig, TPinchState &pinch, GesturePhase phase, int distance)
{
    // Set before the distance check, so even an event without a usable distance refreshes the step
    // shared with the wheel: z = -20 gives 4 for the wheel and 0.4 for a pinch update.
    pinch.zoomStep = std::abs(rig.z) / 5;
    if (distance <= 0)
        return;
    if (phase == GesturePhase::Update) {
        const double step = pinch.zoomStep / 10;
        rig.z = ZoomedZ(rig.z, distance > pinch.lastDistance ? step : -step);
    }
    pinch.lastDistance = distance;
}

TGeoPoint GeoPointOfDirection(TSpherePoint p)
{
    // Longitude 0 lies on the -X side: atan2 gives 180 there, and the sum of 360 wraps to 0.
    double longitude = std::atan2(p.z, p.x) * RadToDeg + 180;
    if (longitude > 180)
        longitude -= 360;
    const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return {90 - ArcCosine(-p.y / r) * RadToDeg, longitude};
}

bool CameraIsClose(double z, double zoomStep)
{
    return z > -5 - 2 * zoomStep;
}
