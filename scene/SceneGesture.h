#pragma once
// A pinch-zoom or pan gesture event on the 3D view, in view units.
#include "scene/CameraRig.h"
#include <QPointF>

struct TSceneGesture {
    enum class Kind { Zoom, Pan };
    Kind kind = Kind::Pan;
    GesturePhase phase = GesturePhase::Update;
    QPointF location;  // the gesture's point on the view
    int distance = 0;  // pinch: finger distance (grows as the fingers part)
};
