/*
 * Paints the round instruments and holds the polar geometry they share. CompassFrame::Project
 * turns a direction into a pixel through OnCircle, and the ring, the marks and the Moon's turn are
 * built on that mapping. The Make functions return a fresh image, while the Draw functions work on
 * the caller's painter. Apart from DrawMoonSymbol, the drawing helpers leave their changed
 * opacity, pen, brush or font behind, so whatever paints next must set its own.
 */
#include "sky/Compass.h"

#include "astro/TimeAngle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Orange = 0xFFFFA500;
constexpr QRgb Brown = 0xFFA52A2A;

// As seen from below: north up, east to the left.
QPointF OnCircle(QPointF centre, double radius, double azimuthDeg)
{
    const double a = azimuthDeg * DegToRad;
    // Screen y grows downwards, so north subtracts from y. With centre (125, 125) and radius 62.5,
    // azimuth 0 gives (125, 62.5) and azimuth 90 gives (62.5, 125).
    return {centre.x() - radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QImage TransparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before translucent painting.
    image.fill(Qt::transparent);
    return image;
}

void BeginHighQuality(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void FillPolygon(QPainter &painter, const QPolygonF &polygon, QColor colour, double opacity)
{
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

void OutlinePolygon(QPainter &painter, const QPolygonF &polygon, QColor colour, double width, double opacity)
{
    painter.setOpacity(opacity);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
}

} // namespace

QPointF CompassFrame::Project(double azimuth, double elevation)
{
    // The distance from the centre falls linearly with elevation: 62.5 at 0°, 31.25 at 45°, 0 at
    // 90°. A negative elevation lands outside the circle, −1° at about 63.2.
    return OnCircle({Centre, Centre}, Radius * (1 - elevation / 90), azimuth);
}

QString CompassPoint(double azimuth)
{
    static const char *const points[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // The remainder folds the last half sector back to north: 350 / 22.5 rounds to 16, which
    // becomes 0. A negative azimuth could give a negative index, so it must be reduced first.
    return points[int(std::lround(azimuth / 22.5)) % 16];
}

void RotatePolygon(QPolygonF &polygon, double theta)
{
    // A quarter turn takes (1, 0) to (0, −1): clockwise with y upwards, anticlockwise with y
    // downwards. Both coordinates are computed before p is assigned, so the new y still uses the
    // old x.
    const double c = std::cos(theta), s = std::sin(theta);
    for (QPointF &p : polygon)
        p = {p.x() * c + p.y() * s, -p.x() * s + p.y() * c};
}

void TranslatePolygon(QPolygonF &polygon, QPointF delta)
{
    polygon.translate(delta);
}

QPolygonF CompassRing()
{
    // The first vertex is not repeated at the end; drawPolygon joins 350° back to 0°.
    QPolygonF ring;
    for (int a = 0; a < 360; a += 10)
        ring << CompassFrame::Project(a, 0);
    return ring;
}

void DrawCompassMarks(QPainter &painter)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(28);
    // The font stays on the painter, and MakeCompassImage measures it afterwards to place the
    // needles.
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double tw = metrics.horizontalAdvance("W");
    const double th = metrics.height();
    const double longMark = std::hypot(tw, th) / 4;
    const QPointF centre(CompassFrame::Centre, CompassFrame::Centre);
    painter.setOpacity(1);
    for (int a = 0; a < 360; a += 45) {
        const bool cardinal = a % 90 == 0;
        const double length = cardinal ? longMark : longMark / 1.5;
        painter.setPen(QPen(QColor::fromRgba(White), 6));
        painter.drawLine(OnCircle(centre, CompassFrame::Radius, a), OnCircle(centre, CompassFrame::Radius + length, a));
        if (cardinal) {
            // The letter is centred three mark lengths outside the circle; a / 90 turns 0, 90, 180
            // and 270 into the index of its letter.
            const QPointF p = OnCircle(centre, CompassFrame::Radius + 3 * length, a);
            painter.drawText(QRectF(p.x() - tw, p.y() - th, 2 * tw, 2 * th), Qt::AlignCenter | Qt::TextDontClip,
                             QString("NESW"[a / 90]));
        }
    }
}

void DrawSunSymbol(QPainter &painter, QPointF centre, double kp)
{
    QPolygonF inner, outer;
    for (int a = 0; a <= 360; a += 15) {
        inner << OnCircle(centre, 14, a);
        // As a steps by 15, a % 10 alternates between 0 and 5, which makes the rays. For kp 3 the
        // radius swings between 17 and 22.
        outer << OnCircle(centre, kp + 14 + a % 10, a);
    }
    FillPolygon(painter, outer, QColor::fromRgba(Orange), 0.7);
    FillPolygon(painter, inner, QColor::fromRgba(Orange), 1);
    OutlinePolygon(painter, outer, QColor::fromRgba(White), 2, 0.9);
    OutlinePolygon(painter, inner, QColor::fromRgba(White), 2, 0.9);

    painter.setOpacity(0.7);
    painter.setPen(QPen(QColor::fromRgba(Black), 2));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles anticlockwise: 45° clockwise from +x, sweeping 120° clockwise.
    painter.drawArc(QRectF(centre.x() - 7, centre.y() - 7, 14, 14), -45 * 16, -120 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(Black));
    painter.drawEllipse(QRectF(centre.x() - 6, centre.y() - 6, 4, 4));
    painter.drawEllipse(QRectF(centre.x() + 2, centre.y() - 6, 4, 4));
}

QImage MakeMoonSymbolImage(const TMoonSymbolInput &input)
{
    QImage image = TransparentImage(MoonSymbolSize);
    const double k = input.Phase / 100;
    const double c = MoonSymbolSize / 2.0;
    const double r = MoonSymbolSize / 2.0 * 0.6;
    // Signed half-width of the ellipse that bounds the lit part. With r = 14.7, a Phase of 25
    // gives 7.35, 50 gives 0 (a straight edge) and 75 gives −7.35.
    double t = 2 * r * std::abs(k - 0.5);
    if (k > 0.5)
        t = -t;
    {
        QPainter painter(&image);
        BeginHighQuality(painter);
        const QRectF disc(c - r, c - r, 2 * r, 2 * r);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(Black));
        painter.setOpacity(0.5);
        painter.drawEllipse(disc);
        painter.setOpacity(1);
        painter.setPen(QPen(QColor::fromRgba(Yellow), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc);

        // Left half of the disc from the top down, back up along the half-ellipse: it bulges
        // left for t > 0 (a crescent) and right for t < 0 (more than half lit).
        QPainterPath lit;
        lit.moveTo(c, c - r);
        lit.arcTo(disc, 90, 180);
        lit.arcTo(QRectF(c - std::abs(t), c - r, 2 * std::abs(t), 2 * r), 270, t > 0 ? -180 : 180);
        lit.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(Yellow));
        painter.drawPath(lit);
    }
    // The lit part was drawn on the left. Waxing flips it to the right and a southern observer
    // flips it once more, so a waxing Moon in the south is lit on the left again.
    if (input.Waxing == 1)
        image = image.mirrored(true, false);
    if (input.Southern)
        image = image.mirrored(true, false);
    return image;
}

void DrawMoonSymbol(QPainter &painter, const QImage &symbol, QPointF centre, double turnDeg)
{
    // Saving the state keeps the shift and turn from affecting what the caller paints next.
    painter.save();
    painter.setOpacity(1);
    painter.translate(centre);
    painter.rotate(turnDeg);
    painter.drawImage(QRectF(-24, -24, 48, 48), symbol);
    painter.restore();
}

double MoonSymbolTurn(double moonAzimuth, double moonElevation, double sunAzimuth, double sunElevation,
                      bool litOnTheRight)
{
    // Unit vectors north, east, up; a step of one degree from the Moon along the great circle
    // to the Sun gives the direction of the lit limb in the picture.
    const auto unit = [](double az, double el) {
        const double a = az * DegToRad, e = el * DegToRad;
        return std::array<double, 3>{std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
    };
    const auto m = unit(moonAzimuth, moonElevation), s = unit(sunAzimuth, sunElevation);
    const double along = m[0] * s[0] + m[1] * s[1] + m[2] * s[2];
    // The part of the Sun's direction at right angles to the Moon's. It vanishes when the two
    // coincide or stand opposite; no direction is defined then, and the turn is 0.
    std::array<double, 3> t{s[0] - along * m[0], s[1] - along * m[1], s[2] - along * m[2]};
    const double length = std::hypot(t[0], t[1], t[2]);
    if (length < 1e-9)
        return 0;
    const double step = DegToRad;
    std::array<double, 3> p;
    for (int k = 0; k < 3; ++k)
        p[k] = m[k] * std::cos(step) + t[k] / length * std::sin(step);
    // Rounding may push p[2] just past 1, where asin has no value. A negative azimuth does no
    // harm, as Project only takes its sine and cosine.
    const double az = std::atan2(p[1], p[0]) * RadToDeg, el = std::asin(std::clamp(p[2], -1.0, 1.0)) * RadToDeg;
    const QPointF d = CompassFrame::Project(az, el) - CompassFrame::Project(moonAzimuth, moonElevation);
    // With y downwards, atan2 gives a clockwise angle from the right. Moon due south at 30° and
    // Sun due west at 0° give about 0, so a symbol lit on the right hardly turns and one lit on
    // the left turns by about −180.
    return std::atan2(d.y(), d.x()) * RadToDeg - (litOnTheRight ? 0 : 180);
}

QImage MakeCompassImage()
{
    QImage image = TransparentImage(CompassFrame::Size);
    QPainter painter(&image);
    BeginHighQuality(painter);
    const QPolygonF ring = CompassRing();
    OutlinePolygon(painter, ring, QColor::fromRgba(White), 6, 1);
    DrawCompassMarks(painter);
    // Painted again to cover the inner ends of the marks, which start on the circle.
    OutlinePolygon(painter, ring, QColor::fromRgba(White), 6, 1);

    // Relies on the font DrawCompassMarks has set. Each needle starts half a text height from the
    // centre.
    const double th = QFontMetricsF(painter.font()).height();
    const double c = CompassFrame::Centre;
    FillPolygon(painter, QPolygonF({{c - 12, c - th / 2}, {c, c - 22 - th / 2}, {c + 12, c - th / 2}}),
                QColor::fromRgba(Red), 1);
    FillPolygon(painter, QPolygonF({{c - 12, c + th / 2}, {c, c + 22 + th / 2}, {c + 12, c + th / 2}}),
                QColor::fromRgba(White), 1);
    return image;
}

QImage MakeCompassHorizonImage(const TCompassHorizonInput &input)
{
    constexpr double radius = 59.5;
    const double c = CompassFrame::Centre;
    // Pitch as a height on the disc: 45° puts the line at 29.75 of 59.5, and beyond 90° the whole
    // rim counts as ground.
    const double horizonLine = input.Pitch * 57.29577951308232 / 90 * radius;
    QPolygonF ground, sky;
    for (int b = 0; b < 360; ++b) {
        const double a = b * DegToRad;
        QPolygonF u{{QPointF(radius * std::sin(a), radius * std::cos(a))}};
        // Taken before the roll. Only the copy tested against the horizon line is rotated, so the
        // disc stays in place while the split tilts.
        const QPointF screen(c + u[0].x(), c - u[0].y());
        RotatePolygon(u, input.Roll);
        (horizonLine >= u[0].y() ? ground : sky) << screen;
    }
    // Closes each side by overwriting its last point with its first. The size test also spares an
    // empty side, which has no first point.
    for (QPolygonF *list : {&ground, &sky})
        if (list->size() > 4)
            list->back() = list->front();

    QImage image = TransparentImage(CompassFrame::Size);
    QPainter painter(&image);
    BeginHighQuality(painter);
    FillPolygon(painter, ground, QColor::fromRgba(Brown), 0.6);
    OutlinePolygon(painter, ground, QColor::fromRgba(Brown), 8, 0.8);
    const QColor skyColour = QColor::fromRgba(input.ZenithSkyColor);
    FillPolygon(painter, sky, skyColour, 0.8);
    OutlinePolygon(painter, sky, skyColour, 8, 0.5);
    return image;
}
