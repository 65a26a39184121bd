/*
 * Splits the magnitude of an angle into degrees, minutes and seconds and moves its sign into the
 * hemisphere letter, with zero counting as N and E.
 */
#include "shell/core/DegMinSec.h"

#include "astro/TimeAngle.h"

#include <cmath>

namespace {
QString DegMinSec(QChar hemisphere, double angle)
{
    const double v = std::fabs(angle);
    const double d = std::trunc(v);
    const double fraction = v - d;
    // For 69.51 the fraction is 1836 seconds, which gives 30 minutes and leaves 36 seconds.
    const double m = std::trunc(fraction * 3600 / 60);
    const double s = fraction * 3600 - 60 * m;
    return hemisphere + TwoDigits(std::uint16_t(d)) + QChar(0x00B0) + TwoDigits(std::uint16_t(m)) +
           '\'' + TwoDigits(std::uint16_t(std::nearbyint(s))) + '"';
}
}

TLatLonString Convert2DegMinSec(double latitude, double longitude)
{
    return {DegMinSec(latitude >= 0 ? 'N' : 'S', latitude),
            DegMinSec(longitude >= 0 ? 'E' : 'W', longitude)};
}
