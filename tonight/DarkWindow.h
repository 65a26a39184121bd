#pragma once
// The night of a site: when the Sun is below −10° (the darkness of the SUN tab), and the Sun and
// Moon sampled through it.
#include "astro/DateTime.h"
#include "aurora/MagneticFrame.h"
#include <optional>
#include <vector>

struct TDarkWindow {
    TDateTime Start = 0, End = 0;
};

// The night in progress at t, or else the next one to begin within a day. A night that does not
// end within a day (polar night) ends a day after its start; one that began more than a day ago,
// at t. None when the Sun stays above −10° for the coming day (midnight sun, white nights).
std::optional<TDarkWindow> FindDarkWindow(const TGeoPoint &site, TDateTime t);

struct TSkySample {
    TDateTime Time = 0;
    double SunRaDeg = 0, GmstDeg = 0;
    double MoonElevation = 0; // seen from the site through the air, degrees
    double MoonIllumination = 0; // percent
};

// Samples every stepMinutes from start to end, both included.
std::vector<TSkySample> SampleSky(const TGeoPoint &site, TDateTime start, TDateTime end, double stepMinutes);
