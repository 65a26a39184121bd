#pragma once
// The aurora nowcast as an observer sees it overhead: every grid cell whose probability reaches
// the threshold, lifted to the emission height and drawn in the shared sky frame like the oval
// (grey edge, green fill) on a transparent picture.
#include "spaceweather/OvationNowcast.h"

#include <QImage>

inline constexpr double NowcastSkyThreshold = 10; // percent

struct TNowcastSkyInput {
    double Latitude = 0; // observer, degrees
    double Longitude = 0;
    const TOvationNowcast *Nowcast = nullptr;
};

// 640 × 640; fully transparent without a complete nowcast or when no such cell stands above the
// horizon. A null image when the picture cannot be painted.
QImage DrawNowcastSky(const TNowcastSkyInput &input);
