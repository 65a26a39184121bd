/*
 * Places single-line texts by measuring them with the painter's current font and building a box
 * around a given point. Callers set the font and pen first; the unrotated routines also draw at
 * the painter's current opacity. The rotated routine sets its own opacity and puts the painter's
 * state back afterwards.
 */
#include "astro/RotatedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// The box starts at the anchor, ends there or straddles it: an extent of 80 gives 0, -80 or -40.
double Offset(TTextAlign align, double extent)
{
    switch (align) {
    case AlignLeading: return 0;
    case AlignTrailing: return -extent;
    case AlignCentre: break;
    }
    return -extent / 2;
}

Qt::Alignment Flags(TTextAlign h, TTextAlign v)
{
    const Qt::Alignment horizontal = h == AlignLeading ? Qt::AlignLeft : h == AlignTrailing ? Qt::AlignRight : Qt::AlignHCenter;
    const Qt::Alignment vertical = v == AlignLeading ? Qt::AlignTop : v == AlignTrailing ? Qt::AlignBottom : Qt::AlignVCenter;
    return horizontal | vertical;
}

} // namespace

void DrawRotatedText(QPainter &canvas, QPointF anchor, double angle, const QString &text,
                     TTextAlign hAlign, TTextAlign vAlign)
{
    const QFontMetricsF metrics(canvas.font());
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    const QRectF box(Offset(hAlign, w), Offset(vAlign, h), w, h);
    canvas.save();
    // Moving the origin to the anchor before turning makes the text pivot there; the box is then
    // laid out along the turned axes.
    canvas.translate(anchor);
    canvas.rotate(angle * 180 / M_PI);
    canvas.setOpacity(1);
    canvas.drawText(box, int(Flags(hAlign, vAlign)) | Qt::TextSingleLine, text);
    canvas.restore();
}

void DrawCentredText(QPainter &canvas, QPointF centre, const QString &text)
{
    const QFontMetricsF metrics(canvas.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    // The box is only as wide as the measured advance, so clipping stays off for glyph parts that
    // overhang it.
    canvas.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                    Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void DrawTextFrom(QPainter &canvas, QPointF leftCentre, const QString &text)
{
    const QFontMetricsF metrics(canvas.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    canvas.drawText(QRectF(leftCentre - QPointF(0, size.height() / 2), size),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

QFont ChartFont(int pixels)
{
    QFont font;
    font.setBold(true);
    // A pixel size counts in the painter's units, whereas a point size would vary with the
    // device's resolution.
    font.setPixelSize(pixels);
    return font;
}
