/*
 * Puts the present solar wind into words and draws them above four line charts of the recent
 * hours. The words come from CurrentSolarWind, which needs a complete row from each product, while
 * the charts take the samples directly; magnetic charts can therefore have lines when the words
 * report no data. The image function cuts each series to the same time window, divides the space
 * left under the words into boxes and has each box drawn on its own vertical scale.
 */
#include "spaceweather/SolarWindPanel.h"

#include "astro/ChartCanvas.h"
#include "astro/RotatedText.h"
#include "spaceweather/LiveSpaceWeather.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor White(0xFFFFFFFF), Plot(0xFF001837);

// A value with a sign written as the minus sign, not a hyphen.
QString Signed(double value, int decimals = 0)
{
    // Rounding comes before the sign test, so −0.4 without decimals is written "0" and not "−0".
    const double rounded = decimals == 0 ? std::nearbyint(value) : value;
    const QString digits = QString::number(std::abs(rounded), 'f', decimals);
    return rounded < 0 ? QStringLiteral("−") + digits : digits;
}

struct TSeries {
    QString Name, Unit;
    QColor Colour;
    std::vector<std::pair<TDateTime, double>> Points; // oldest first, inside the window
    // Besides drawing the dashed line, this stretches the vertical scale to take in zero.
    bool ZeroLine = false;
};

// Fills a series that arrives with its labels and colour. The value function picks one optional
// field of a sample; an empty one adds no point, so the line later runs straight across the gap.
// Both ends of the window are included.
template <class TSample, class TValue>
TSeries Series(const std::vector<TSample> &samples, TDateTime from, TDateTime to, TValue value, TSeries series)
{
    for (const TSample &s : samples)
        if (const std::optional<double> v = value(s); v && s.Time >= from && s.Time <= to)
            series.Points.push_back({s.Time, *v});
    return series;
}

void DrawSeries(QPainter &p, const QRectF &box, const TSeries &series, TDateTime from, TDateTime to, int fontPixels)
{
    p.setFont(ChartFont(fontPixels));
    const QRectF plot = box.adjusted(2, fontPixels * 1.4, -2, -2);
    p.fillRect(plot, Plot);
    p.setPen(QPen(White, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    QString title = series.Name;
    // This is the newest point inside the window, which may be newer than the value in the words,
    // since those need the row's other field as well.
    if (!series.Points.empty())
        title += u' ' + Signed(series.Points.back().second) + u' ' + series.Unit;
    DrawTextFrom(p, {box.left() + 2, box.top() + fontPixels * 0.7}, title);
    const QString span = QStringLiteral("%1 h").arg(SolarWindWindowHours);
    p.setFont(ChartFont(std::max(8, fontPixels * 3 / 4)));
    DrawTextFrom(p, {plot.right() - p.fontMetrics().horizontalAdvance(span) - 2, box.top() + fontPixels * 0.7}, span);
    // An empty series still gets its frame, name and span. The return must stay ahead of the
    // scale, which reads the first point.
    if (series.Points.empty())
        return;
    double low = series.Points.front().second, high = low;
    for (const auto &[t, v] : series.Points)
        low = std::min(low, v), high = std::max(high, v);
    if (series.ZeroLine)
        low = std::min(low, 0.0), high = std::max(high, 0.0);
    // A flat series would make high equal low and divide by zero below, so the margin is at least
    // 1. Speeds from 400 to 500 get a scale of 390 to 510; a constant 5 gets 4 to 6.
    const double pad = std::max((high - low) * 0.1, 1.0);
    low -= pad, high += pad;
    // Maps time to x and value to y. Pixel rows grow downwards, so a higher value is subtracted
    // from the bottom edge.
    const auto at = [&](TDateTime t, double v) {
        return QPointF(plot.left() + (t - from) / (to - from) * plot.width(),
                       plot.bottom() - (v - low) / (high - low) * plot.height());
    };
    if (series.ZeroLine) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
        p.drawLine(at(from, 0), at(to, 0));
    }
    QPainterPath line(at(series.Points.front().first, series.Points.front().second));
    for (const auto &[t, v] : series.Points)
        line.lineTo(at(t, v));
    p.setPen(QPen(series.Colour, 1.5));
    p.drawPath(line);
}

} // namespace

QStringList SolarWindWords(const TSolarWindPanelInput &input)
{
    const std::optional<TSolarWindNow> wind = CurrentSolarWind(input.Mag, input.Plasma);
    if (!wind)
        return {QStringLiteral("No solar wind data")};
    QString field = QStringLiteral("Bz %1 nT ").arg(Signed(wind->Bz));
    // The direction follows the unrounded value: a Bz of −0.4 reads "0 nT southward".
    field += wind->Bz < 0 ? QStringLiteral("southward for ") + AgeText(wind->BzSouthMinutes) : QStringLiteral("northward");
    const QString plasma = QStringLiteral("Bt %1 nT · %2 km/s · %3 /cm³")
                               .arg(Signed(wind->Bt), Signed(wind->Speed), Signed(wind->Density, 1));
    // Measured from the older of the two newest rows, so one lagging product is enough to mark the
    // words as old.
    const double age = AgeMinutes(wind->Time, input.Now);
    if (age > SolarWindStaleMinutes)
        return {QStringLiteral("Solar wind %1 old:").arg(AgeText(age)), field, plasma};
    return {field, plasma};
}

QImage MakeSolarWindPanelImage(const TSolarWindPanelInput &input, QSize pixels, double devicePixelRatio,
                               double textScale)
{
    QImage image = ChartCanvas(pixels, devicePixelRatio, pixels);
    const QSizeF size = image.deviceIndependentSize();
    QPainter p;
    if (!BeginChartPainting(p, image, size))
        return {};
    // 13 pixels on the phone; the words and the four charts' titles keep to the panel's height.
    const int font = std::max(9, int(std::min(13 * textScale, size.height() / 9)));
    p.setFont(ChartFont(font));
    p.setPen(White);
    const QStringList words = SolarWindWords(input);
    // After the loop y stands where another line would go, and the charts start a little above it.
    // The extra line for old data therefore makes the charts shorter.
    double y = font * 0.8;
    for (const QString &line : words) {
        DrawTextFrom(p, {4, y}, line);
        y += font * 1.3;
    }
    // Times count in days, so the six hours are 6 / 24 = 0.25.
    const TDateTime to = input.Now, from = to - SolarWindWindowHours / 24;
    const TSeries charts[] = {
        Series(input.Mag.Samples, from, to, [](const TMagSample &s) { return s.Bz; },
               {QStringLiteral("Bz"), QStringLiteral("nT"), QColor(0xFFFF6060), {}, true}),
        Series(input.Mag.Samples, from, to, [](const TMagSample &s) { return s.Bt; },
               {QStringLiteral("Bt"), QStringLiteral("nT"), QColor(0xFFFFFFFF), {}}),
        Series(input.Plasma.Samples, from, to, [](const TPlasmaSample &s) { return s.Speed; },
               {QStringLiteral("Speed"), QStringLiteral("km/s"), QColor(0xFFFFD040), {}}),
        Series(input.Plasma.Samples, from, to, [](const TPlasmaSample &s) { return s.Density; },
               {QStringLiteral("Density"), QStringLiteral("/cm³"), QColor(0xFF60D0FF), {}}),
    };
    // Side by side in pairs on a wide panel, one above the other on a tall one.
    const QRectF area(0, y - font * 0.4, size.width(), size.height() - (y - font * 0.4));
    // Two columns give two rows, one column gives four. In the loop, i % columns is the column and
    // i / columns the row: with two columns, chart 2 (speed) lands in column 0, row 1, under Bz.
    const int columns = area.width() >= area.height() ? 2 : 1, rows = 4 / columns;
    const double w = area.width() / columns, h = area.height() / rows;
    for (int i = 0; i < 4; ++i)
        DrawSeries(p, QRectF(area.left() + (i % columns) * w, area.top() + (i / columns) * h, w, h).adjusted(2, 0, -2, -2),
                   charts[i], from, to, font);
    return image;
}
