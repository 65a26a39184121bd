#pragma once
// The 3D view's camera and pointer: the rig and what it looks at, the press and drag of the
// mouse, the gesture in progress and the laser's origin. Written only by the scene window code.
#include "aurora/Globe.h"
#include "scene/CameraRig.h"

#include <QPointF>

struct TCameraState {
    TCameraRig Rig;          // DummyY, DummyX and CameraZ
    int Target = -1;         // the node the camera looks at (SphereEarth at start)
    QPointF FDown, MDown;
    bool VMouseDown = false;
    bool GestureRunning = false;
    // A pan or zoom gesture runs: the sky view is not redrawn meanwhile.
    bool GestureActive = false;
    int FLastDistance = 0;
    TSpherePoint LaserOrigin;
    double ZoomStep = 1;
};
