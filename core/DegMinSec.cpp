#include "core/DegMinSec.h"

#include <cmath>

namespace {
// At least two digits; whole numbers of any size, so no value is cut to a narrower type.
QString Digits(double n)
{
    return QString::number(n, 'f', 0).rightJustified(2, '0');
}

QString DegMinSec(QChar hemisphere, double angle)
{
    // Rounded once to whole seconds, so 59.6 s carries into the minutes and degrees.
    const double seconds = std::nearbyint(std::fabs(angle) * 3600);
    const double d = std::floor(seconds / 3600);
    const double m = std::floor((seconds - 3600 * d) / 60);
    const double s = seconds - 3600 * d - 60 * m;
    return hemisphere + Digits(d) + QChar(0x00B0) + Digits(m) + '\'' + Digits(s) + '"';
}
}

TLatLonString Convert2DegMinSec(double latitude, double longitude)
{
    return {DegMinSec(latitude >= 0 ? 'N' : 'S', latitude),
            DegMinSec(longitude >= 0 ? 'E' : 'W', longitude)};
}
