#pragma once
// The solar-system bodies as an observer sees them: from a site on the Earth's surface rather
// than from its centre (parallax, large only for the Moon), bent by the air near the horizon,
// and at the brightness their distances and phase give.
#include "astro/Ephemeris.h"

struct TEquatorial {
    double RA = 0;  // degrees 0 … 360
    double DEC = 0; // degrees
};

// The place of a body at distanceAu from the Earth's centre seen from a site at sea level at
// latitude (degrees) under the local sidereal time (degrees).
TEquatorial TopocentricPlace(double raDeg, double decDeg, double distanceAu, double latitude,
                             double localSiderealDeg);

// Azimuth and elevation of a body of the table seen from a site at sea level; geometric
// elevation (no refraction). Stars (distance 0) keep their place.
THorizontal TopocentricHorizontal(const TOrbital_Elements &body, double latitude, double longitude,
                                  TDateTime t);

// Elevation as seen through the standard atmosphere (10 °C, 1010 hPa) for a geometric
// elevation in degrees. Below −1° the object is out of sight and nothing is added.
double ApparentElevation(double elevation);

// Angle Sun–body–Earth in degrees (the Moon's from its illuminated fraction); 0 for the Sun.
double PhaseAngle(int index, const TOrbitalTable &table);

// Apparent visual magnitude of body index from the distances and phase angle in a table
// ComputeEphemeris has filled: the planets by the formulas of Mallama & Hilton (2018) used by
// the Astronomical Almanac, Saturn with the tilt of its rings; the Moon from its phase.
// The Sun keeps its fixed value.
double ApparentMagnitude(int index, const TOrbitalTable &table);
