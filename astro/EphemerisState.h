#pragma once
// The shared ephemeris table of the view's moment and the SUN tab's day. Written only by the
// astro window code.
#include "astro/Ephemeris.h"
#include "astro/SunMoonDay.h"

struct TEphemerisState {
    TOrbitalTable OrbitalTable; // the values for Cycle.ViewTime after each pass of the cycle
    double Obliquity = 0;
    TSunMoonDay SunMoonDay;     // the day of Cycle.ViewTime at Place.TrackPoint, filled on the SUN tab
};
