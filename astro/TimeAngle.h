#pragma once
// Time scales and angle helpers. Angles are degrees except where noted; all routines are pure.
#include "astro/DateTime.h"
#include <QString>
#include <cstdint>

inline constexpr double DegToRad = 0.017453292519943295;
inline constexpr double RadToDeg = 57.29577951308232;
inline constexpr double TwoPi = 6.283185307179586;

double DayNumber(TDateTime t);          // days since 1999-12-31 00:00 UT
double JulianDay(TDateTime t);
double SiderealTime(double julianDay);  // GMST in radians, 0 … 2π
double Rev(double x, double m);
double ArcTanXY(double x, double y);    // radians, −π … π
double ArcSine(double x);               // radians
double ArcCosine(double x);             // radians, 0 … π
double ApparentSolarTime(double gmstDeg, double lonDeg, double sunRaDeg); // degrees 0 … 360
QString TwoDigits(std::uint16_t n);
QString FormatRA(double deg);           // RA 06h00'00"
QString FormatHMS(double deg);          // 06:00:00
