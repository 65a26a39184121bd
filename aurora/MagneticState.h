#pragma once
// The window's geomagnetic state: the epoch in use, its poles and frames, the oval model's
// coefficients and the ovals of the last rebuild. Written only by the aurora window code.
#include "aurora/MagneticFrame.h"
#include "aurora/OvalGeometry.h"
#include "aurora/OvalModel.h"

struct TMagneticState {
    int Epoch = 0;
    TMagPoles Poles{{83.9858, -84.5341}, {-74.4459, 125.2976}};
    TOvalCoefficients OvalCoefficients{};
    TMagFrames Frames;
    // Points and the meshes OvalN, CuspN, OvalS, CuspS of the last rebuild; empty before it.
    TOvalGeometry Ovals;
};
