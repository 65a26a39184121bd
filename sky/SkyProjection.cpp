/*
 * Converts sky directions to picture positions and back through polar coordinates about the
 * picture's centre.
 */
#include "sky/SkyProjection.h"
#include "astro/TimeAngle.h"
#include <cmath>

namespace SkyProjection {

double Radius(double elevation)
{
    return HorizonRadius * (1 - elevation / 90);
}

QPointF Project(double azimuth, double elevation)
{
    const double r = Radius(elevation);
    const double a = azimuth * DegToRad;
    // Both offsets are subtracted: azimuth 0 goes up, since y grows downward, and azimuth 90 goes
    // left.
    return {CentreX - r * std::sin(a), CentreY - r * std::cos(a)};
}

TSkyDirection Unproject(QPointF pixel)
{
    const double dx = CentreX - pixel.x();
    const double dy = CentreY - pixel.y();
    const double r = std::hypot(dx, dy);
    const double azimuth = r > 0 ? Rev(std::atan2(dx, dy) * RadToDeg, 360) : 0;
    return {azimuth, 90 * (1 - r / HorizonRadius)};
}

} // namespace SkyProjection
