/*
 * Renders the elevation chart on a 450 by 675 unit canvas and maps taps on it back to a row and an
 * hour. Drawing and picking share the same layout constants, so a tap finds the column that was
 * drawn. The image function sets the font before it calls the drawing helpers, because they
 * measure text with it. The helpers work on one painter and may leave pen, brush and opacity
 * changed, so later steps set what they need again. Paint order decides what covers what: band,
 * grid, curves, markers, then titles and table.
 */
#include "astro/SunMoonChart.h"

#include "astro/ChartCanvas.h"
#include "astro/RotatedText.h"
#include "astro/TimeAngle.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double PlotRight = SunPlotLeft + SunPlotWidth;
constexpr double PlotBottom = SunPlotTop + SunPlotHeight;
// The plot width is a double, so the fraction survives: 320 / 24 is about 13.33 units.
constexpr double HourWidth = SunPlotWidth / 24;
// Middle of the plot, 70 + 320 / 2, rather than of the canvas, which would be 225.
constexpr double CentreX = 230;

const QColor White(0xFFFFFFFF), Black(0xFF000000), Orange(0xFFFFA500), Yellow(0xFFFFFF00);

void Line(QPainter &p, QPointF a, QPointF b, double width, double opacity, QColor colour = White,
          Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(colour, width, style, Qt::FlatCap));
    p.setOpacity(opacity);
    p.drawLine(a, b);
}

// The leading spaces count in the label's measured width and so in its distance from the axis: 0
// gets two, 20 gets one, and -20 has its minus sign instead.
QString ElevationLabel(int e)
{
    if (e == 0)
        return QStringLiteral("  0");
    return e > 0 ? ' ' + QString::number(e) : '-' + QString::number(-e);
}

void DrawElevationAxis(QPainter &p, int floor)
{
    const int step = ElevationStep(floor);
    const QFontMetricsF metrics(p.font());
    for (int e = floor; e <= 90; ++e) {
        // The floor need not be a multiple of the step: a floor of -45 has step 40 and gets labels
        // at -40, 0, 40 and 80.
        if (e % step != 0)
            continue;
        const double y = SunChartY(e, floor);
        Line(p, {SunPlotLeft, y}, {SunPlotLeft - 5, y}, 3, 1);
        const QString label = ElevationLabel(e);
        // Centring at 0.75 of the width leaves a gap of a quarter of the label's width between its
        // right edge and the axis.
        DrawCentredText(p, {SunPlotLeft - 0.75 * metrics.horizontalAdvance(label), y}, label);
        if (e == 0)
            Line(p, {SunPlotLeft, y}, {PlotRight, y}, 4, 0.3);
        else
            Line(p, {SunPlotLeft, y}, {PlotRight, y}, 3, 0.2);
    }
}

// "hh:mm" of a moment on the chart's clock: UT, or local time in the site's zone.
QString ChartClock(TDateTime t, const std::optional<QTimeZone> &zone)
{
    if (!zone)
        return FormatTimeOfDay(t - std::floor(t));
    return ToQDateTime(t).toTimeZone(*zone).toString(QStringLiteral("HH:mm"));
}

// "LOCAL TIME (CEST = UT+2)", or "UNIVERSAL TIME (UT)".
QString TimeAxisTitle(TDateTime t, const std::optional<QTimeZone> &zone)
{
    if (!zone)
        return QStringLiteral("UNIVERSAL TIME (UT)");
    const QDateTime local = ToQDateTime(t).toTimeZone(*zone);
    const int minutes = local.offsetFromUtc() / 60;
    // The sign is taken apart from the digits so that the hours and minutes can both use the
    // absolute value: -210 minutes becomes -3:30, and -30 keeps its sign as -0:30.
    QString offset = minutes < 0 ? QStringLiteral("-") : QStringLiteral("+");
    offset += QString::number(std::abs(minutes) / 60);
    if (minutes % 60 != 0)
        offset += QStringLiteral(":%1").arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("LOCAL TIME (%1 = UT%2)").arg(zone->abbreviation(local), offset);
}

void DrawTimeAxisAndCurves(QPainter &p, const TDaySamples &samples, int floor,
                           const std::optional<QTimeZone> &zone)
{
    // Hours 0 to 24 get ticks, but only 24 segments join them, so the highest sample read is
    // number 24.
    for (int k = 0; k < 25; ++k) {
        const double x = SunChartX(k);
        if (k % 2 == 0)
            Line(p, {x, PlotBottom}, {x, PlotBottom + 5}, 3, 1);
        if (k % 6 == 0) {
            Line(p, {x, PlotBottom}, {x, PlotBottom + 10}, 3, 1);
            p.setPen(White);
            // Must stand between the two lines around it: the text takes the painter's opacity,
            // which is 1 after the tick and 0.2 after the grid line.
            DrawCentredText(p, {x, 330}, ChartClock(samples[k].Time, zone));
            Line(p, {x, PlotBottom}, {x, SunPlotTop}, 3, 0.2);
        }
        if (k < 24) {
            const double x1 = SunChartX(k + 1);
            Line(p, {x, SunChartY(samples[k].MoonElevation, floor)},
                 {x1, SunChartY(samples[k + 1].MoonElevation, floor)}, 6, 0.5, Yellow);
            Line(p, {x, SunChartY(samples[k].SunElevation, floor)},
                 {x1, SunChartY(samples[k + 1].SunElevation, floor)}, 6, 0.5, Orange);
        }
    }
}

// A twelve-pointed star that grows with Kp around a disc with a smiling face.
void DrawSun(QPainter &p, QPointF c, double kp)
{
    QPolygonF disc, star;
    for (int b = 0; b <= 360; b += 15) {
        const double a = b * M_PI / 180;
        // The remainder alternates between 0 and 5 in steps of 15 degrees, which makes the points:
        // at Kp 3 the radius switches between 12.1 and 17.1.
        const double rho = 0.7 * kp + 10 + b % 10;
        disc << QPointF(c.x() + 10 * std::sin(a), c.y() - 10 * std::cos(a));
        star << QPointF(c.x() + rho * std::sin(a), c.y() - rho * std::cos(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Orange);
    p.setOpacity(0.7);
    p.drawPolygon(star);
    p.setOpacity(1);
    p.drawPolygon(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(White, 2));
    p.setOpacity(0.9);
    p.drawPolygon(star);
    p.drawPolygon(disc);

    p.setPen(QPen(Black, 2));
    p.setOpacity(0.7);
    // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise, here
    // through the bottom of the face.
    p.drawArc(QRectF(c.x() - 5, c.y() - 5, 10, 10), -45 * 16, -120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Black);
    p.drawEllipse(QRectF(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() - 1, c.y() - 1)));
    p.drawEllipse(QRectF(QPointF(c.x() + 1, c.y() - 5), QPointF(c.x() + 5, c.y() - 1)));
    p.setBrush(Qt::NoBrush);
}

void DrawDarkness(QPainter &p, const TSunMoonDay &day, int floor, const std::optional<QTimeZone> &zone)
{
    const QFontMetricsF metrics(p.font());
    const double y10 = SunChartY(DarkElevation, floor);
    Line(p, {SunPlotLeft, y10}, {PlotRight, y10}, 3, 0.7, Orange, Qt::DotLine);
    struct TMark { const char *label; std::optional<double> time; };
    for (const TMark &mark : {TMark{"T1", day.DarkEnd}, TMark{"T2", day.DarkStart}}) {
        if (!mark.time)
            continue;
        // The time is a fraction of a day, rounded to whole seconds and then turned into hours:
        // 0.25 is 21600 s or 6 h, which gives x 150.
        const double x = SunPlotLeft + HourWidth * std::round(*mark.time * 86400) / 3600;
        Line(p, {x, SunChartY(0, floor)}, {x, PlotBottom}, 3, 0.7, Orange, Qt::DotLine);
        Line(p, {x, PlotBottom}, {x, PlotBottom - 5}, 3, 1);
        p.setPen(White);
        DrawCentredText(p, {x, PlotBottom - metrics.height()}, mark.label);
    }
    p.setPen(White);
    DrawRotatedText(p, {PlotRight + metrics.horizontalAdvance("G5"), 190}, -M_PI / 2, DarknessText(day, zone),
                    AlignCentre, AlignCentre);
}

// The values start at x 190, or a space after the widest label where one reaches further.
void DrawTable(QPainter &p, const std::vector<TChartTableRow> &rows)
{
    const QFontMetricsF metrics(p.font());
    double valueLeft = 190;
    for (const TChartTableRow &row : rows)
        valueLeft = std::max(valueLeft, SunPlotLeft + metrics.horizontalAdvance(row.Label + u' '));
    // Rows are placed by their vertical centre, 23.4 units apart; nine rows run from 422 to 609.2,
    // inside the canvas height of 675.
    double y = PlotBottom + 112;
    for (const TChartTableRow &row : rows) {
        DrawTextFrom(p, {SunPlotLeft, y}, row.Label);
        DrawTextFrom(p, {valueLeft, y}, row.Value);
        y += 1.3 * 18;
    }
}

} // namespace

// Fractional hours are allowed; hour 0 falls on 70, hour 12 on 230 and hour 24 on 390.
double SunChartX(double k)
{
    return SunPlotLeft + HourWidth * k;
}

// Canvas y grows downwards, so 90 degrees lies on the plot's top edge and the floor on its bottom
// edge. With a floor of -30 a degree takes 2 units and the horizon falls on 250. The floor must be
// below 90, or the division breaks down.
double SunChartY(double elevation, int floor)
{
    return SunPlotTop + (90 - elevation) * SunPlotHeight / (90 - floor);
}

// The integer division sets the limits: a floor of -39 gives 12 tens and step 20, while -40 gives
// 13 and step 40.
int ElevationStep(int floor)
{
    const int tens = (90 - floor) / 10;
    return tens > 12 ? 40 : tens > 6 ? 20 : 10;
}

QString DayText(const TDaySamples &samples, const std::optional<QTimeZone> &zone)
{
    // The zone can move midday UT to another date: at UT+13 it is already 01:00 on the next day.
    // The C locale keeps the month names English whatever the user's settings.
    const QDateTime midday = ToQDateTime(samples[12].Time).toTimeZone(zone.value_or(QTimeZone::utc()));
    return QLocale::c().toString(midday.date(), QStringLiteral("d MMM yyyy"));
}

QString DarknessText(const TSunMoonDay &day, const std::optional<QTimeZone> &zone)
{
    // The crossings are bare fractions of a day, so the day's start is added to get a moment that
    // the zone's rules can convert.
    const double dayStart = std::floor(day.DaySamples[0].Time);
    const auto time = [&](const std::optional<double> &t) {
        return t ? ChartClock(dayStart + *t, zone) : QStringLiteral("--:--");
    };
    return QStringLiteral("-10° @ T1 ") + time(day.DarkEnd) + " T2 " + time(day.DarkStart)
           + (zone ? ' ' + zone->abbreviation(ToQDateTime(dayStart + 0.5)) : QString());
}

QImage MakeSunMoonElevationImage(const TSunMoonChartInput &input, QSize pixels, double devicePixelRatio)
{
    const TSunMoonDay &day = input.Day;
    // Both extremes are 0 in a default day, so equality marks a day that has not been computed.
    if (day.DayMaxElevation == day.DayMinElevation)
        return {};
    const QSizeF units(SunChartWidth, SunChartHeight);
    QImage image = ChartCanvas(pixels, devicePixelRatio, units);
    QPainter p;
    if (!BeginChartPainting(p, image, units))
        return {};
    p.setFont(ChartFont(18));
    const int floor = ElevationFloor(day.DayMinElevation);

    p.setPen(Qt::NoPen);
    p.setOpacity(0.5);
    // Reaches from the horizon down to the floor and is painted first, so that the grid and curves
    // stay visible on top of it.
    p.fillRect(QRectF(QPointF(SunPlotLeft, SunChartY(0, floor)), QPointF(PlotRight, SunChartY(floor, floor))),
               QColor(0xFFA52A2A));
    p.setPen(QPen(White, 3));
    p.setOpacity(1);
    p.drawRect(QRectF(SunPlotLeft, SunPlotTop, SunPlotWidth, SunPlotHeight));
    DrawElevationAxis(p, floor);
    DrawTimeAxisAndCurves(p, day.DaySamples, floor, input.Zone);

    const int c = day.CurrentHourIndex;
    const TDaySample &selected = day.DaySamples[c];
    const QPointF sun(SunChartX(c), SunChartY(selected.SunElevation, floor));
    const QPointF moon(SunChartX(c), SunChartY(selected.MoonElevation, floor));
    if (input.MarkRow) {
        // Uses the same rule and floor as the form's spoken message, so the ringed body is the one
        // announced.
        const QPointF marked = NearerBody(selected, floor, *input.MarkRow) == TChartBody::Sun ? sun : moon;
        p.setPen(QPen(QColor(0xFFFF0000), 2));
        p.setBrush(Qt::NoBrush);
        p.setOpacity(1);
        p.drawEllipse(marked, 24, 24);
    }
    DrawSun(p, sun, input.CurrentKp);
    // DrawSun ends at opacity 0.7, which would otherwise let the curves show through the Moon.
    p.setOpacity(1);
    const QRectF moonBox(moon - QPointF(17, 17), QSizeF(34, 34));
    if (input.MoonPicture.isNull()) {
        // Twice the pixels it covers, as the drawn disc is scaled down smoothly.
        const int discPixels = int(std::ceil(2 * p.deviceTransform().mapRect(moonBox).height()));
        p.drawImage(moonBox, MakeMoonPhaseDisc(selected.MoonPhase, MoonPhaseName(selected.Time).Waxing == 1, discPixels));
    } else {
        p.drawImage(moonBox, input.MoonPicture);
    }

    // DrawSun also leaves the painter without a pen, and text drawn that way would not appear.
    p.setPen(QPen(White, 3));
    p.setBrush(White);
    DrawCentredText(p, {CentreX, 24}, QStringLiteral("Sun and Moon Elevation"));
    DrawCentredText(p, {CentreX, 358}, TimeAxisTitle(selected.Time, input.Zone));
    DrawCentredText(p, {CentreX, 50}, input.TrackPointText);
    DrawRotatedText(p, {SunPlotLeft - 2 * QFontMetricsF(p.font()).horizontalAdvance("G5"), 190}, -M_PI / 2,
                    QStringLiteral("ELEVATION (DEG.)"), AlignCentre, AlignCentre);

    // The darkness marks below are measured and drawn in this smaller font too; the larger one
    // returns for the table.
    p.setFont(ChartFont(16));
    DrawCentredText(p, {CentreX, 378}, DayText(day.DaySamples, input.Zone));
    DrawCentredText(p, {CentreX, 396}, '-' + TwilightName(input.SunElevation) + '-');
    if (day.DarkKnown)
        DrawDarkness(p, day, floor, input.Zone);

    p.setFont(ChartFont(18));
    p.setPen(White);
    p.setOpacity(1);
    DrawTable(p, input.Table);
    return image;
}

QImage MakeMoonPhaseDisc(double phasePercent, bool waxing, int sizePx)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area around the disc has to be cleared.
    image.fill(Qt::transparent);
    QPainter p;
    if (!p.begin(&image))
        return image;
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free at the rim so that the smoothed edge is not cut off.
    const double r = sizePx / 2.0 - 1;
    const QPointF c(sizePx / 2.0, sizePx / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF3A3A46));
    p.drawEllipse(c, r, r);

    // The lit half on the Sun's side, widened or narrowed by the terminator's ellipse.
    const double f = std::clamp(phasePercent / 100, 0.0, 1.0);
    QPainterPath half;
    half.moveTo(c.x(), c.y() - r);
    // Starts at the top; a negative sweep runs clockwise and so encloses the right half, a
    // positive one the left.
    half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, waxing ? -180 : 180);
    half.closeSubpath();
    QPainterPath terminator;
    terminator.addEllipse(c, r * std::abs(2 * f - 1), r);
    // The ellipse's half-width follows from the lit share: 75 % gives 0.5 r, added to the half
    // disc, and 25 % gives 0.5 r, cut out of it to leave a crescent. At 50 % it has no width, and
    // at 100 % it fills the circle.
    const QPainterPath lit = f >= 0.5 ? half.united(terminator) : half.subtracted(terminator);
    p.setBrush(QColor(0xFFF4F1E0));
    p.drawPath(lit);
    return image;
}

TSunChartTap PickSunChart(double x, double y, double width, double height)
{
    TSunChartTap tap;
    // Pixel 0 maps to unit 0 and the last pixel to unit 449, so the element must be more than one
    // pixel wide; the row below needs the same of the height.
    const double bx = std::round(x / (width - 1) * (SunChartWidth - 1));
    tap.Row = int(std::round(y / (height - 1) * (SunChartHeight - 1)));
    // The 5 extra units make hour 24 selectable, as its column starts at the plot's right edge.
    tap.InPlot = tap.Row >= SunPlotTop && tap.Row <= PlotBottom && bx >= SunPlotLeft && bx <= PlotRight + 5;
    if (!tap.InPlot)
        return tap;
    for (int i = 0; i <= 24; ++i) {
        const float x0 = float(SunPlotLeft + HourWidth * i);
        const float x1 = x0 + float(HourWidth);
        // A column runs from its hour to the next, so x 200 lies between 190 and 203.3 and gives
        // hour 9. Both limits are exclusive: on the left edge, x 70, the tap is in the plot but
        // Hour stays empty.
        if (x0 < bx && bx < x1) {
            tap.Hour = i;
            break;
        }
    }
    return tap;
}

// On a tie, as when both bodies stand at the same elevation, the Moon is chosen.
TChartBody NearerBody(const TDaySample &sample, int floor, double row)
{
    const double ys = SunChartY(sample.SunElevation, floor);
    const double ym = SunChartY(sample.MoonElevation, floor);
    return std::abs(ym - row) > std::abs(ys - row) ? TChartBody::Sun : TChartBody::Moon;
}

// The path through the air is derived from the zenith angle and then dims the sunlight: about 1042
// W/m² comes out at 90 degrees and about 842 at 30. Below about -6.08 degrees the inner power has
// a negative base and yields NaN, so callers test the elevation first.
double Irradiance(double sunElevation)
{
    const double z = 90 - sunElevation;
    const double airMass = 1 / (std::cos(z * M_PI / 180) + 0.50572 * std::pow(96.07995 - z, -1.6364));
    return 1488.3 * std::pow(0.7, std::pow(airMass, 0.678));
}
