/*
 * Converts latitude, longitude and radius to scene coordinates with Y pointing down.
 */
#include "aurora/Globe.h"
#include "astro/TimeAngle.h"
#include <cmath>

TSpherePoint PlaceOnSphere(double latitudeDeg, double longitudeDeg, double radius)
{
    const double theta = (90.0 - latitudeDeg) * DegToRad;
    // The half turn puts latitude 0, longitude 0 at (-radius, 0, 0) and longitude 90 at (0, 0,
    // -radius).
    const double phi = (longitudeDeg + 180.0) * DegToRad;
    return {radius * std::sin(theta) * std::cos(phi), -radius * std::cos(theta),
            radius * std::sin(theta) * std::sin(phi)};
}
