/*
 * Turns latitude and scene point into wrapped camera angles: latitude 69.5 gives RotationX 290.5,
 * latitude -30 gives 30.
 */
#include "core/SiteFlight.h"

#include "astro/TimeAngle.h"

#include <cmath>

TSiteFlight SiteFlightTarget(double latitude, double sceneX, double sceneZ, double viewAltitude)
{
    double a = 360 - latitude;
    a -= 360 * std::trunc(a / 360);
    if (a < 0)
        a += 360;
    double b = std::atan2(sceneZ, sceneX) * RadToDeg + 90;
    if (b < 0)
        b += 360;
    return {a, 360 - b, viewAltitude};
}
