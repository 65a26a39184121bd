/*
 * Turns calendar moments into day counts and sidereal time, and wraps, inverts and formats angles.
 * Both day counts add their own offset to the same calendar terms, and the Julian date is what the
 * sidereal time starts from. Wrapped angles in degrees can go on to the formatters, which split
 * them into hours, minutes and seconds at 15 degrees an hour.
 */
#include "astro/TimeAngle.h"

#include <cmath>

namespace {
struct CalendarTerms {
    double base; // 367 y − b + c + day
    double fraction;
};

// The integer divisions are part of the formula and must stay integer. For 2000-01-01 12:00, a =
// 0, b = 3500 and c = 30 give base 730531 and fraction 0.5, hence day number 1.5 and Julian date
// 2451545.0. Century years count as leap years here, so the count holds from March 1900 to
// February 2100.
CalendarTerms Terms(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    const int a = (d.month + 9) / 12;
    const int b = 7 * (d.year + a) / 4;
    const int c = 275 * d.month / 9;
    const double f = ((d.second / 60.0 + d.minute) / 60.0 + d.hour) / 24.0;
    return {367.0 * d.year - b + c + d.day, f};
}

struct Hms {
    unsigned h, m, s;
};

// Each part is cut off, not rounded: 96.12 degrees is 6.408 h and gives 6, 24, 28. The angle must
// not be negative, because the parts are cast to unsigned.
Hms ToHms(double deg)
{
    const double hours = deg / 15.0;
    const double minutes = (hours - std::trunc(hours)) * 60.0;
    const double seconds = (minutes - std::trunc(minutes)) * 60.0;
    return {unsigned(std::trunc(hours)), unsigned(std::trunc(minutes)), unsigned(std::trunc(seconds))};
}
}

double DayNumber(TDateTime t)
{
    const CalendarTerms k = Terms(t);
    return k.base - 730530.0 + k.fraction;
}

double JulianDay(TDateTime t)
{
    const CalendarTerms k = Terms(t);
    return k.base + 1721013.5 + k.fraction;
}

double SiderealTime(double julianDay)
{
    const double T = (julianDay - 2451545.0) / 36525.0;
    const double s = 67310.54841 + 3164400184.812866 * T + 0.093104 * T * T - 6.2e-6 * T * T * T;
    // s is in seconds of time, 240 to the degree.
    return Rev(s * DegToRad / 240.0, TwoPi);
}

// Brings x into 0 … m for a positive m: -370 with m = 360 becomes -10, then 350. A value equal to
// m is returned unchanged.
double Rev(double x, double m)
{
    if (std::fabs(x) > m)
        x -= m * std::trunc(x / m);
    if (x < 0)
        x += m;
    return x;
}

// Takes x first, the reverse of std::atan2.
double ArcTanXY(double x, double y) { return std::atan2(y, x); }

double ArcSine(double x)
{
    // The exact cases keep ±1 away from the division by zero below; beyond ±1 the square root
    // gives NaN.
    if (x == 0.0)
        return 0.0;
    if (x == 1.0)
        return M_PI / 2;
    if (x == -1.0)
        return -M_PI / 2;
    return ArcTanXY(1.0, x / std::sqrt(1.0 - x * x));
}

double ArcCosine(double x)
{
    if (x == 0.0)
        return M_PI / 2;
    if (x == 1.0)
        return 0.0;
    if (x == -1.0)
        return M_PI;
    const double a = std::atan(std::sqrt(1.0 - x * x) / x);
    // The arctangent of a negative ratio is negative; adding π moves it to the second quadrant, so
    // -0.5 gives -60 + 180 = 120 degrees.
    return x > 0 ? a : M_PI + a;
}

double ApparentSolarTime(double gmstDeg, double lonDeg, double sunRaDeg)
{
    // The Sun's local hour angle is zero at noon; the added 180 makes noon 180, which FormatHMS
    // shows as 12:00:00.
    return Rev(gmstDeg + lonDeg - sunRaDeg + 180.0, 360.0);
}

QString TwoDigits(std::uint16_t n)
{
    return n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString FormatRA(double deg)
{
    const Hms t = ToHms(deg);
    return QStringLiteral("RA ") + TwoDigits(t.h) + 'h' + TwoDigits(t.m) + '\'' + TwoDigits(t.s) + '"';
}

QString FormatHMS(double deg)
{
    const Hms t = ToHms(deg);
    return TwoDigits(t.h) + ':' + TwoDigits(t.m) + ':' + TwoDigits(t.s);
}
