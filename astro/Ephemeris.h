#pragma once
// Positions of the Sun, the Moon and the planets from mean orbital elements (Schlyter's
// method): geometric, geocentric, referred to the mean equinox and ecliptic of date.
#include "astro/DateTime.h"
#include <QString>
#include <QtGlobal>
#include <array>

enum BodyIndex : int {
    BodySun, BodyMoon, BodyMercury, BodyVenus, BodyMars,
    BodyJupiter, BodySaturn, BodyUranus, BodyNeptune, BodyPluto,
    BodyCount
};

struct TOrbital_Elements {
    QString Name;
    QString www;       // encyclopedia page
    double N = 0;      // longitude of the ascending node, degrees
    double i = 0;      // inclination, degrees
    double w = 0;      // argument of perihelion, degrees
    double a = 0;      // mean distance: AU, for the Moon Earth radii
    double e = 0;      // eccentricity
    double M = 0;      // mean anomaly, degrees
    double RA = 0;     // geocentric right ascension, degrees 0 … 360
    double DEC = 0;    // geocentric declination, degrees
    double DIAMETER = 0; // km
    double DISTANCE = 0; // from the Earth's centre, AU
    double FOV = 0;    // apparent angular diameter, degrees
    double Phase = 0;  // illuminated fraction, percent
    double ELONG = 0;  // elongation from the Sun, degrees (Moon only)
    double sR = 0;     // distance from the globe's centre in the 3D scene
    qint32 X = 0, Y = 0; // pixel position in the sky picture
    quint32 Color = 0; // ARGB
    double X1 = 0, Y1 = 0, Z1 = 0; // position in the 3D scene
    double Mv = 0;     // apparent visual magnitude (the Sun: fixed)
};

// Always indexed by BodyIndex. A background computation fills a table of its own.
using TOrbitalTable = std::array<TOrbital_Elements, BodyCount>;

struct THorizontal {
    double Azimuth = 0;   // degrees from north through east, 0 … 360
    double Elevation = 0; // geometric, degrees
};

inline constexpr char DefaultEncyclopediaBase[] = "https://en.m.wikipedia.org";

// Writes the ten www fields: base followed by the page path of each body.
void SetEncyclopediaLinks(TOrbitalTable &table, const QString &base = DefaultEncyclopediaBase);

// ARGB display colour of a body; opaque black for any other index.
quint32 BodyColor(int index);

// Recomputes every record of the table for the UTC moment t and returns the obliquity of
// the ecliptic in degrees. Fields owned by other views (www, sR, X, Y, X1 … Z1) are kept.
double ComputeEphemeris(TDateTime t, TOrbitalTable &table);

// ComputeEphemeris for the Sun and the Moon only: their records come out as ComputeEphemeris
// writes them, to the last bit; the other records are left as they are.
double ComputeSunAndMoon(TDateTime t, TOrbitalTable &table);

// Illuminated percentage of the Moon at elongation psi (radians, 0 … π).
double MoonPhaseFromElongation(double psi);

// Azimuth and elevation of a right ascension and declination (degrees) for an observer at
// latitude and east longitude (degrees) at the UTC moment t. No refraction, no parallax.
THorizontal HorizontalFromEquatorial(double raDeg, double decDeg, double latitude,
                                     double longitude, TDateTime t);

// Computes the ephemeris for t into table, then the horizontal position of body index.
THorizontal HorizontalPosition(int index, double latitude, double longitude, TDateTime t,
                               TOrbitalTable &table);
