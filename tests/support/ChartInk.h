#pragma once
// Reading a chart picture's white text back: where its ink lies, and how much of it is solid.
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTransform>
#include <functional>

// A rectangle in chart units as pixels of a picture that stretches the units onto its size.
inline QRect ChartPixels(QRectF units, QSize chartUnits, QSize picture)
{
    return QTransform::fromScale(double(picture.width()) / chartUnits.width(), double(picture.height()) / chartUnits.height())
        .mapRect(units)
        .toAlignedRect();
}

// A pixel of white text: bright, grey and mostly opaque.
inline bool IsInk(QColor c)
{
    return c.alpha() > 100 && c.red() > 120 && c.green() > 120 && c.blue() > 120;
}

// The bounding box of the text ink inside a region of the picture; empty when there is none.
inline QRect InkBox(const QImage &picture, QRect region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (IsInk(picture.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The height of the first line of white text from a picture's top; 0 when there is none.
inline int FirstLineHeight(const QImage &picture)
{
    int top = -1;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = IsInk(picture.pixelColor(x, y));
        if (ink && top < 0)
            top = y;
        if (!ink && top >= 0)
            return y - top;
    }
    return 0;
}

// The share of the ink in a region that is fully white and opaque: the strokes' core. A text
// drawn at its size keeps it; a small picture stretched up smears its strokes into grey edges.
inline double SolidShare(const QImage &picture, QRect region)
{
    int ink = 0, solid = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            ink += IsInk(c);
            solid += c.alpha() >= 250 && c.red() >= 250 && c.green() >= 250 && c.blue() >= 250;
        }
    return ink == 0 ? 0 : double(solid) / ink;
}

// Rows of picture sizes: the chart's units, the phone's element a little taller, a full HD
// window's element, and twice the units.
inline void AddChartSizeRows(QSize units)
{
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("own units") << units;
    QTest::newRow("phone element, a little taller") << QSize(320, 493);
    QTest::newRow("full HD element") << QSize(687, 1031);
    QTest::newRow("twice") << units * 2;
}

// A chart picture drawn for a number of device pixels.
using TChartPicture = std::function<QImage(QSize pixels)>;

// A text of the chart: its box in chart units and the x it is centred on.
struct TChartLabel {
    QRectF Box;
    double CentreX;
};

// What is off in a picture drawn at its size: a label not centred where it belongs, or a title
// whose ink has not grown with the picture as the own-size picture's; empty when nothing is.
inline QString SizeFault(const TChartPicture &picture, QSize units, QSize pixels, QRectF titleLine,
                         const QList<TChartLabel> &labels)
{
    const QImage image = picture(pixels);
    if (image.size() != pixels)
        return QStringLiteral("picture of %1 x %2").arg(image.width()).arg(image.height());
    const double sx = double(pixels.width()) / units.width(), sy = double(pixels.height()) / units.height();
    for (const TChartLabel &label : labels) {
        const QRect ink = InkBox(image, ChartPixels(label.Box, units, pixels));
        if (ink.isEmpty() || qAbs(QRectF(ink).center().x() - label.CentreX * sx) > 1 + 2 * sx)
            return QStringLiteral("label at %1 has its ink at %2").arg(label.CentreX).arg(QRectF(ink).center().x() / sx);
    }
    const QRect own = InkBox(picture(units), ChartPixels(titleLine, units, units));
    const QRect title = InkBox(image, ChartPixels(titleLine, units, pixels));
    if (qAbs(title.height() - own.height() * sy) > 1.5 || qAbs(title.width() - own.width() * sx) > 2 + sx)
        return QStringLiteral("title %1 x %2 from %3 x %4").arg(title.width()).arg(title.height()).arg(own.width()).arg(own.height());
    return {};
}

// Empty when the title of a large picture has strokes as solid as text drawn at its size,
// clearly more than the own-size picture stretched up; else both shares of solid ink.
inline QString BlurFault(const TChartPicture &picture, QSize units, QRectF titleLine, QSize large)
{
    const QRect region = ChartPixels(titleLine, units, large);
    const double drawn = SolidShare(picture(large), region);
    const double stretched = SolidShare(picture(units).scaled(large, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), region);
    return drawn > 0.5 && drawn > 1.5 * stretched ? QString() : QStringLiteral("%1 against %2").arg(drawn).arg(stretched);
}
