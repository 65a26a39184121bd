#pragma once
// The fish-eye frame shared by the all-sky pictures and the sky view: a 640 × 640 picture of
// the sky as seen from below, with the zenith at the centre, north up, east to the left (so
// the figures appear as in the sky and on star charts), the horizon on a circle of radius
// 640 / 2.7 and the radius linear in elevation. Elevations are not clamped: directions below
// the horizon fall outside the horizon circle.
#include <QPointF>

namespace SkyProjection {

inline constexpr int Size = 640;
inline constexpr double CentreX = Size / 2.0;
inline constexpr double CentreY = Size / 2.0;
inline constexpr double HorizonRadius = Size / 2.7;
// Under the horizon circle and its south mark: where a picture of the sky notes an assumed Kp.
inline constexpr double NoteTop = Size - 44, NoteHeight = 36;

// A direction in degrees: azimuth from north through east (0 … 360), elevation.
struct TSkyDirection
{
    double Azimuth = 0;
    double Elevation = 0;
};

// Distance from the centre of a direction at this elevation (degrees).
double Radius(double elevation);

// Pixel position of a direction (degrees).
QPointF Project(double azimuth, double elevation);

// The direction drawn at a pixel position; the centre gives azimuth 0, elevation 90.
TSkyDirection Unproject(QPointF pixel);

} // namespace SkyProjection
