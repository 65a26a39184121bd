#pragma once
// The small round instruments in their 250 × 250 frame (centre (125, 125), horizon radius
// 62.5, the sky seen from below: north up, east left): the compass ring and marks, the compass rose, the artificial
// horizon, the smiling Sun, the Moon phase symbol, and two polygon helpers.
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <cstdint>

class QPainter;

namespace CompassFrame {
inline constexpr int Size = 250;
inline constexpr double Centre = 125;
inline constexpr double Radius = 62.5;
// A direction (degrees) in this frame; elevations are not clamped.
QPointF Project(double azimuth, double elevation);
} // namespace CompassFrame

// The nearest of the 16 compass points ("N", "NNE" … "NNW") to an azimuth in [0, 360).
QString CompassPoint(double azimuth);

// Every point (x, y) becomes (x cos θ + y sin θ, −x sin θ + y cos θ); θ in radians.
void RotatePolygon(QPolygonF &polygon, double theta);
void TranslatePolygon(QPolygonF &polygon, QPointF delta);

// The closed ring of 36 points on the horizon circle.
QPolygonF CompassRing();
// The eight white marks with the letters N, E, S, W just outside the ring.
void DrawCompassMarks(QPainter &painter);

// The Sun as a smiling star at centre; its twelve rays reach kp + 14 and kp + 19 pixels.
void DrawSunSymbol(QPainter &painter, QPointF centre, double kp);

struct TMoonSymbolInput {
    double Phase = 0;      // illuminated percentage
    int Waxing = 1;        // 1 waxing, 2 waning
    bool Southern = false; // observer south of the equator: the picture is mirrored
};
inline constexpr int MoonSymbolSize = 49;
// 49 × 49: a dark disc with a yellow rim and its lit part in yellow.
QImage MakeMoonSymbolImage(const TMoonSymbolInput &input);
// Draws the Moon symbol into the square of side 48 centred on centre, turned clockwise by
// turnDeg.
void DrawMoonSymbol(QPainter &painter, const QImage &symbol, QPointF centre, double turnDeg = 0);

// The clockwise turn (degrees) that points the lit side of a symbol, lit on the right or on the
// left, at the Sun in a picture of the sky seen from below; directions in degrees.
double MoonSymbolTurn(double moonAzimuth, double moonElevation, double sunAzimuth, double sunElevation,
                      bool litOnTheRight);

// The compass rose: ring, marks, a red north and a white south needle.
QImage MakeCompassImage();

struct TCompassHorizonInput {
    std::uint32_t ZenithSkyColor = 0; // ARGB
    double Roll = 0;  // radians, reading minus reference
    double Pitch = 0; // radians, already negated
};
// The artificial horizon: a disc of radius 59.5, sky above and brown ground below the tilted
// horizon line.
QImage MakeCompassHorizonImage(const TCompassHorizonInput &input);
