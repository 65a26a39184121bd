/*
 * Draws a round button picture: a disc with a white outline and one glyph on top.
 * DrawButtonPicture sets up a 96-unit square with the origin in its centre and y pointing down,
 * and the glyph code works in these units, so one set of coordinates serves every pixel size. Pen
 * and brush are shared painter state that passes from step to step.
 */
#include "shell/view/ButtonArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Outlines the body with the pen DrawGlyph has set. It ends at x = 4, which leaves the right side
// for the arcs or the cross, and the brush is cleared again for what follows.
void DrawSpeaker(QPainter &p)
{
    QPainterPath body;
    body.moveTo(-22, -8);
    body.lineTo(-10, -8);
    body.lineTo(4, -22);
    body.lineTo(4, 22);
    body.lineTo(-10, 8);
    body.lineTo(-22, 8);
    body.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
}

void DrawGlyph(QPainter &p, TButtonGlyph glyph)
{
    // The default for all glyphs. A case that needs another pen or brush sets it after its
    // ordinary strokes, since nothing restores it within the case.
    const QPen line(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case TButtonGlyph::Home: {
        QPainterPath house;
        house.moveTo(-22, 0);
        house.lineTo(0, -22);
        house.lineTo(22, 0);
        // A second moveTo starts a separate open line, so the walls are not joined to the roof.
        // The door ends at 6 + 14 = 20, on the floor line.
        house.moveTo(-15, -6);
        house.lineTo(-15, 20);
        house.lineTo(15, 20);
        house.lineTo(15, -6);
        p.drawPath(house);
        p.drawRect(QRectF(-5, 6, 10, 14));
        break;
    }
    case TButtonGlyph::Link:
        p.drawEllipse(QPointF(0, 0), 22, 22);
        // The narrow ellipse and the line across turn the circle into a globe.
        p.drawEllipse(QRectF(-10, -22, 20, 44));
        p.drawLine(QPointF(-22, 0), QPointF(22, 0));
        break;
    case TButtonGlyph::ZoomIn:
        p.drawLine(QPointF(0, -20), QPointF(0, 20));
        // The plus is this upright stroke and the level one of ZoomOut, so the missing break is
        // needed.
        [[fallthrough]];
    case TButtonGlyph::ZoomOut:
        p.drawLine(QPointF(-20, 0), QPointF(20, 0));
        break;
    case TButtonGlyph::Laser:
        p.drawEllipse(QPointF(0, 0), 12, 12);
        p.drawLine(QPointF(0, -24), QPointF(0, -16));
        p.drawLine(QPointF(0, 24), QPointF(0, 16));
        p.drawLine(QPointF(-24, 0), QPointF(-16, 0));
        p.drawLine(QPointF(24, 0), QPointF(16, 0));
        p.setPen(QPen(QColor(0xFF40FF60), 6, Qt::SolidLine, Qt::RoundCap));
        // A single point drawn with a round cap shows as a dot as wide as the pen, 6 units.
        p.drawPoint(QPointF(0, 0));
        break;
    case TButtonGlyph::Rocket: {
        QPainterPath rocket;
        rocket.moveTo(0, -26);
        rocket.cubicTo(12, -14, 10, 6, 8, 14);
        rocket.lineTo(-8, 14);
        // Mirrors the first curve from the base back to the nose, so a change to one side needs
        // the same change with x negated here.
        rocket.cubicTo(-10, 6, -12, -14, 0, -26);
        p.drawPath(rocket);
        p.drawLine(QPointF(-8, 6), QPointF(-16, 18));
        p.drawLine(QPointF(8, 6), QPointF(16, 18));
        p.setPen(QPen(QColor(0xFFFFA040), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 20), QPointF(0, 26));
        break;
    }
    case TButtonGlyph::SoundOn:
        DrawSpeaker(p);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from -45 to 45 degrees and bulges to the right. The two arcs reach x = 20 and
        // x = 34.
        p.drawArc(QRectF(-8, -14, 28, 28), -45 * 16, 90 * 16);
        p.drawArc(QRectF(-14, -24, 48, 48), -45 * 16, 90 * 16);
        break;
    case TButtonGlyph::SoundOff:
        DrawSpeaker(p);
        p.drawLine(QPointF(10, -10), QPointF(26, 10));
        p.drawLine(QPointF(26, -10), QPointF(10, 10));
        break;
    case TButtonGlyph::Now:
        p.drawEllipse(QPointF(0, 0), 22, 22);
        p.drawLine(QPointF(0, 0), QPointF(0, -14));
        p.drawLine(QPointF(0, 0), QPointF(10, 6));
        break;
    case TButtonGlyph::Quiz: {
        QFont font;
        // The size is in the 96-unit system, so the letter grows with the picture.
        font.setPixelSize(50);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(-30, -30, 60, 60), Qt::AlignCenter, "?");
        break;
    }
    case TButtonGlyph::Ticker:
        p.drawLine(QPointF(-18, -14), QPointF(18, -14));
        p.drawLine(QPointF(-18, 0), QPointF(18, 0));
        p.drawLine(QPointF(-18, 14), QPointF(6, 14));
        break;
    case TButtonGlyph::Reset: {
        // Starts at 60 degrees and runs 300 anticlockwise, ending at three o'clock. The arrowhead
        // sits there and points up into the gap.
        p.drawArc(QRectF(-20, -20, 40, 40), 60 * 16, 300 * 16);
        QPainterPath head;
        head.moveTo(20, -11);
        head.lineTo(11, 3);
        head.lineTo(29, 3);
        head.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawPath(head);
        break;
    }
    case TButtonGlyph::Lines: {
        const QPointF stars[] = {{-20, 14}, {-8, -4}, {8, 2}, {20, -16}};
        p.setPen(QPen(Qt::white, 3));
        p.drawPolyline(stars, 4);
        // The dots come after the line so that they cover its corners.
        p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF &s : stars)
            p.drawPoint(s);
        break;
    }
    case TButtonGlyph::Weather: {
        QPainterPath cloud;
        // The parts overlap; the default odd-even rule would leave holes there. The outer ellipses
        // and the rectangle all end at y = 18, which gives the cloud a flat base.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QRectF(-24, -2, 22, 20));
        cloud.addEllipse(QRectF(-12, -16, 28, 28));
        cloud.addEllipse(QRectF(4, -4, 22, 22));
        cloud.addRect(QRectF(-13, 6, 28, 12));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawPath(cloud.simplified());
        break;
    }
    case TButtonGlyph::Forecast:
        // The bars share the base y = 20 and differ only in their tops.
        p.drawLine(QPointF(-20, 20), QPointF(-20, 4));
        p.drawLine(QPointF(-7, 20), QPointF(-7, -6));
        p.drawLine(QPointF(7, 20), QPointF(7, -18));
        p.drawLine(QPointF(20, 20), QPointF(20, -2));
        break;
    }
}

} // namespace

QImage DrawButtonPicture(TButtonGlyph glyph, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting; the corners
    // outside the disc stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shift comes before the scale so that it counts in pixels. For 48 pixels the origin lands
    // at 24 and one unit is half a pixel.
    p.translate(pixels / 2.0, pixels / 2.0);
    p.scale(pixels / 96.0, pixels / 96.0);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(0xC0182238));
    // Radius 45 plus half the 3-unit pen reaches 46.5, just inside the 48 units to the edge.
    p.drawEllipse(QPointF(0, 0), 45, 45);
    DrawGlyph(p, glyph);
    return image;
}
