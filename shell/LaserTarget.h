#pragma once
// The status-line caption of a solar-system body: its card, and the laser target line that
// keeps the card fresh.
#include "astro/Ephemeris.h"

#include <QString>

// Name, magnitude, right ascension, declination, and the Moon's phase or another body's
// distance: "Mars m+1.2 RA 05h34'31\" DEC 23.4° 1.52AU".
QString BodyTargetCaption(const TOrbital_Elements &body, int index);
// The magnitude with 1 decimal, "+" when positive: "+1.2", "-26.7", "0.0".
QString MagnitudeText(double mv);
// The Moon's phase "27.1%", or another body's distance "4.61AU".
QString CaptionTail(const TOrbital_Elements &body, int index);
