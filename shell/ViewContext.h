#pragma once
// What every picture of one moment is drawn from: the moment, its sidereal and solar time, the
// ground point under the camera, and the Sun and the Moon seen from there. Built once per tick
// (and for a moment the user chose) after the ephemeris; a moved track point places it again.
#include "astro/DateTime.h"
#include "astro/Ephemeris.h"

#include <QImage>
#include <QString>
#include <cstdint>

// A point on the globe in degrees: latitude, east longitude.
struct TLatLon {
    double Latitude = 0;
    double Longitude = 0;
};

struct TViewContext {
    TDateTime Time = 0;
    double JulianDay = 0;
    double GmstDeg = 0;     // Greenwich mean sidereal time, degrees
    double SunRaDeg = 0;    // the Sun's right ascension and declination, degrees
    double SunDecDeg = 0;
    TLatLon TrackPoint;
    double AstDeg = 0;      // apparent solar time at the track point, degrees
    THorizontal Sun;        // seen from the track point
    THorizontal Moon;
    std::uint32_t ZenithSkyColor = 0; // ARGB of the sky straight up
    double MoonPhase = 0;   // lit share, percent
    int MoonWaxing = 1;     // 1 waxing, 2 waning
    QString MoonPhaseText;
    QImage MoonSymbol;      // lit on the right while waxing; pictures turn it to face the Sun
    double MoonSymbolPhase = 0; // the lit share the symbol was drawn for
};

// The context of moment t at a track point, from a table that ComputeEphemeris filled for t. The
// Moon's symbol of the previous context is kept while its lit share moved by less than a
// thirtieth of a pixel on the symbol.
TViewContext MakeViewContext(TDateTime t, TLatLon trackPoint, const TOrbitalTable &table, const TViewContext &previous = {});
// The same moment seen from another track point: solar time, Sun, Moon and zenith colour.
void PlaceViewContext(TViewContext &context, TLatLon trackPoint, const TOrbitalTable &table);
