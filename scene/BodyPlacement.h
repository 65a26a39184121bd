#pragma once
// Where the Sun, the Moon, the planets and the sky spheres stand in the Earth-fixed scene
// for one moment: each body in its hour-angle direction (right ascension less Greenwich
// sidereal time), at a scaled distance.
#include "astro/Ephemeris.h"
#include "aurora/Globe.h"
#include <array>

inline constexpr double AuKm = 149597870.7;
inline constexpr double SunSceneScale = 10;
inline constexpr double MoonSceneDistance = 10;
inline constexpr double SunSpinDegPerDay = 13.7195;

struct TBodyPlacement {
    TSpherePoint position; // scene units
    double distance = 0;   // sR
    double scale = 1;      // all three axes
    double clickScale = 1; // the planet's click sphere, in the planet's own units
    double rotationY = 0;  // degrees
};

struct TScenePlacement {
    std::array<TBodyPlacement, BodyCount> bodies{};
    double skyRotationY = 0; // Starmap and Aster
};

// table: RA, DEC, DIAMETER, DISTANCE of every body; the Sun's position comes from
// sunRaDeg / sunDecDeg. viewTime gives the Sun's spin.
TScenePlacement PlaceBodies(const TOrbitalTable &table, double gmstDeg, double sunRaDeg,
                            double sunDecDeg, TDateTime viewTime);

// Writes sR and X1, Y1, Z1 of every body.
void StorePlacement(const TScenePlacement &placement, TOrbitalTable &table);

// Seconds since 1 January 00:00 of t's year.
double SecondOfYear(TDateTime t);
