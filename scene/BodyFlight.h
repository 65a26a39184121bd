#pragma once
// Where the rocket leaves the camera at the end of a flight to a body: the tilt of DummyX
// and the camera's distance, per OrbitalTable index. DummyY always ends at 0.
#include "astro/Ephemeris.h"
#include <array>

struct TBodyFlight {
    double dummyXAngle = 0;
    double z = -15;
};

inline constexpr std::array<TBodyFlight, BodyCount> BodyFlights = {{
    {0, -30},   // Sun
    {0, -5},    // Moon
    {0, -15},   // Mercury
    {0, -10},   // Venus
    {0, -15},   // Mars
    {0, -30},   // Jupiter
    {-25, -30}, // Saturn
    {0, -15},   // Uranus
    {0, -15},   // Neptune
    {0, -15},   // Pluto
}};
