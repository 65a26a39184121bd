#pragma once
// The status-line caption of a solar-system body hit by the laser.
#include "astro/Ephemeris.h"

#include <QString>

// Name, magnitude, right ascension, declination, and the Moon's phase or another body's
// distance: "Mars m+1.2 RA 05h34'31\" DEC 23.4° 1.52AU".
QString BodyTargetCaption(const TOrbital_Elements &body, int index);
