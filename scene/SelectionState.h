#pragma once
// What the user picked and where the laser points. Written only by the laser window code;
// the sky view and the settings change it through the window's selection operations.
#include "catalog/StarCatalog.h"

#include <QString>

// A laser target point in scene units and its caption.
struct TLidar {
    float X = 0, Y = 0, Z = 0;
    QString target;
};

struct TSelectionState {
    int LaserTargetKind = -1; // -1 nothing, 1 a star (LaserStarHd), 2 a body (LaserBody)
    int LaserStarHd = -1;
    int SelectedBody = -1;
    int LaserBody = 0;
    TLidar LIDAR;  // on the constellation sphere
    TLidar LIDAR2; // at a body
    TAsterismData SelectedAsterismData; // the figure holding the star last picked
};
