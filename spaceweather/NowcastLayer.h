#pragma once
// The aurora nowcast as a translucent layer for the globe: an equirectangular picture of both
// hemispheres, clear where aurora is unlikely, green to yellow to red as it becomes likely.
#include "spaceweather/OvationNowcast.h"

#include <QImage>

// Probabilities below this are not drawn (the service's own map hides them as noise).
inline constexpr double NowcastLayerThreshold = 5;

// The colour of a probability in percent, alpha included (non-premultiplied).
QRgb NowcastColour(double percent);

// width × width/2 pixels; x runs east from −180° at the left edge, y south from 90° at the top.
// Each pixel takes the grid interpolated at its centre. A refused nowcast gives a clear picture.
QImage NowcastLayerTexture(const TOvationNowcast &nowcast, int width = 720);
