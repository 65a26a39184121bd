/*
 * Paints a body's card into an image and looks for a spot on the view where the card hides no
 * body. The drawing works in view units throughout and leaves the scaling to the image's pixel
 * ratio. The placing is plain geometry on rectangles, which must all share one coordinate system.
 * Neither half keeps state between calls, and a caller needs the picture's size before it can ask
 * for a place.
 */
#include "scene/BodyCard.h"
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <cmath>

namespace {

constexpr double Margin = 6;
constexpr double TitlePixels = 13;
constexpr double RowPixels = 11;
constexpr double DotSize = 9;
constexpr double PlaceStep = 4; // view units between the places tried

bool CoversAny(const QRectF &card, const std::vector<QRectF> &rects)
{
    return std::any_of(rects.begin(), rects.end(), [&](const QRectF &r) { return card.intersects(r); });
}

QFont Font(double pixels, bool bold)
{
    QFont font;
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    return font;
}

} // namespace

QImage DrawBodyCard(const TBodyCardInput &in)
{
    const QFont titleFont = Font(TitlePixels, true), rowFont = Font(RowPixels, false);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const double rowHeight = QFontMetricsF(rowFont).height();
    // Three rows give 12 + title + 3 rows + 3; a card without rows drops the gap of 3 as well.
    const double height = 2 * Margin + titleHeight + rowHeight * in.rows.size() +
                          (in.rows.isEmpty() ? 0 : Margin / 2);
    const double ratio = in.pixelRatio > 0 ? in.pixelRatio : 1;

    // Rounding up keeps the last partial pixel: a height of 61 at ratio 1.25 is 76.25, so 77
    // pixels.
    QImage image(QSize(int(std::ceil(BodyCardWidth * ratio)), int(std::ceil(height * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(10, 16, 32, 200));
    // The half-unit inset keeps the outer half of the one-unit outline inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, BodyCardWidth - 1, height - 1), 6, 6);

    p.setPen(Qt::NoPen);
    p.setBrush(in.accent);
    p.drawEllipse(QRectF(Margin, Margin + (titleHeight - DotSize) / 2, DotSize, DotSize));

    const double textLeft = Margin + DotSize + 6;
    p.setPen(Qt::white);
    p.setFont(titleFont);
    p.drawText(QRectF(textLeft, Margin, BodyCardWidth - textLeft - Margin, titleHeight),
               Qt::AlignLeft | Qt::AlignVCenter, in.title);

    p.setPen(QColor(0xCC, 0xDD, 0xFF));
    p.setFont(rowFont);
    double y = Margin + titleHeight + Margin / 2;
    for (const QString &row : in.rows) {
        p.drawText(QRectF(Margin, y, BodyCardWidth - 2 * Margin, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, row);
        y += rowHeight;
    }
    return image;
}

QPointF PlaceBodyCard(QRectF card, QRectF area, const std::vector<QRectF> &bodies,
                      const std::vector<QRectF> &elements)
{
    if (!CoversAny(card, bodies))
        return card.topLeft();
    std::optional<QPointF> clear, bodiesClear;
    // The strict comparison keeps the first of several equally near places, which is the upper
    // one, then the left one.
    const auto nearer = [&](const std::optional<QPointF> &best, QPointF p) {
        return !best || QLineF(card.topLeft(), p).length() < QLineF(card.topLeft(), *best).length();
    };
    // The whole card must fit: in an area 400 wide, x runs from 0 to 264. An area smaller than the
    // card yields no place, and the card stays put.
    for (double y = area.top(); y + card.height() <= area.bottom(); y += PlaceStep)
        for (double x = area.left(); x + card.width() <= area.right(); x += PlaceStep) {
            const QRectF place(QPointF(x, y), card.size());
            if (CoversAny(place, bodies))
                continue;
            if (nearer(bodiesClear, place.topLeft()))
                bodiesClear = place.topLeft();
            if (!CoversAny(place, elements) && nearer(clear, place.topLeft()))
                clear = place.topLeft();
        }
    // A place clear of elements wins even when one that is only clear of bodies lies nearer.
    return clear.value_or(bodiesClear.value_or(card.topLeft()));
}
