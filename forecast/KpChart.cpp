/*
 * Draws the Kp chart in fixed chart units and turns a tap back into a bar number. MakeKpChartImage
 * paints in layers: background, observed strip, day marks and bars, frame, titles, axis, then the
 * selection with its summary. The bar rectangles serve both the drawing and PickKpChart, so a
 * change of layout moves the tap areas with the bars. The helpers share one painter and leave
 * their pen, brush and opacity set on it, so a step that needs other values must set them itself,
 * and the order of the layers matters.
 */
#include "forecast/KpChart.h"

#include "astro/ChartCanvas.h"
#include "astro/RotatedText.h"
#include "astro/TimeAngle.h"
#include "core/ProgramFormat.h"
#include "forecast/KpScale.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace {

// The plot runs from y = 70 down to 310 and holds Kp 0 to 10, so one Kp is 24 units high.
// DrawKpAxis has that 24 and the y of its title written out, so they must change together with
// Height and Top.
constexpr double Left = 70, Top = 70, Width = 320, Height = 240;
constexpr double Right = Left + Width, Bottom = Top + Height;
// Slots of the plot: the forecast's 24 bars, after the observed strip when there is one.
double SlotWidth(bool observedStrip)
{
    // Without the strip a slot is 320 / 24 = 13.33 units wide; with it 320 / 32 = 10, so that
    // observed and forecast bars share one width.
    return Width / (KpEntryCount + (observedStrip ? KpObservedSlots : 0));
}

double ForecastLeft(bool observedStrip)
{
    // With the strip the forecast starts at 70 + 8 * 10 = 150, without it at the plot's left edge.
    return Left + (observedStrip ? KpObservedSlots * SlotWidth(true) : 0);
}
constexpr double CentreX = 230;

const QColor White(0xFFFFFFFF), Black(0xFF000000);

// The opacity stays on the painter afterwards, so text or fills that follow a faint line have to
// set it back to 1.
void Line(QPainter &p, QPointF a, QPointF b, QColor colour, double width, double opacity)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setOpacity(opacity);
    p.drawLine(a, b);
}

void Bar(QPainter &p, const QRectF &bar, double kp, std::uint8_t alpha)
{
    p.setOpacity(1);
    p.setPen(QPen(Black, 2));
    p.setBrush(QColor::fromRgba(KPColor(kp, alpha)));
    p.drawRect(bar);
}

// Observed bars are hatched, under a legend over the strip.
void DrawObserved(QPainter &p, const TKpChartInput &in)
{
    const double right = ForecastLeft(true);
    p.setOpacity(1);
    p.fillRect(QRectF(Left, Top, right - Left, Height), QColor(0xFF0C2A4A));
    // The newest values win when there are more than the strip holds, and fewer are pushed to its
    // right end: 5 values give first = 3 and fill slots 3 to 7, next to the forecast.
    const std::size_t count = std::min<std::size_t>(in.Observed.size(), KpObservedSlots);
    const int first = KpObservedSlots - int(count);
    for (std::size_t k = 0; k < count; ++k) {
        const TKpObserved &value = in.Observed[in.Observed.size() - count + k];
        const QRectF bar = KpObservedBarRect(first + int(k), value.Kp);
        Bar(p, bar, value.Kp, 200);
        p.setPen(Qt::NoPen);
        // A pattern brush paints only its lines, so the Kp colour laid down by Bar shows through
        // between them.
        p.setBrush(QBrush(White, Qt::BDiagPattern));
        p.drawRect(bar);
    }
    Line(p, {right, Top}, {right, Bottom}, White, 2, 0.8);
    p.setOpacity(1);
    p.setPen(White);
    p.setFont(ChartFont(13));
    DrawCentredText(p, {(Left + right) / 2, Top + 12}, QStringLiteral("observed"));
    // Back to the chart's common size, since the later layers write with the current font and
    // DrawKpAxis also measures it to place its labels.
    p.setFont(ChartFont(18));
}

QString DateText(TDateTime t, const QString &format)
{
    // The C locale keeps day and month names in English whatever the system's language.
    return QLocale::c().toString(ToQDateTime(t), format);
}

QString Rounded(double value)
{
    // Under the default rounding mode nearbyint sends halves to the even neighbour, as RoundedKp
    // does: 2.5 gives 2, where llround alone would give 3.
    return FormatInteger(std::llround(std::nearbyint(value)));
}

void DrawDaysAndBars(QPainter &p, const TKpForecast &series, bool observedStrip)
{
    // 24 bars have 25 edges, so the loop runs one past the last entry; edge 24 gets marks and a
    // label but no bar.
    for (int e = 0; e <= 24; ++e) {
        const double x = ForecastLeft(observedStrip) + e * SlotWidth(observedStrip);
        if (e % 2 == 0)
            Line(p, {x, Bottom}, {x, Bottom + 5}, White, 3, 1);
        if (e % 8 == 0) {
            Line(p, {x, Bottom}, {x, Bottom + 10}, White, 3, 1);
            // Edge 24 has no entry of its own. In a series that starts at 0 h the last entry
            // starts at 21 h, and half a day more is 9 h on the following day, which gives that
            // day's name.
            const TDateTime day = e < 24 ? series.StartTime[e] : series.StartTime[23] + 0.5;
            p.setPen(White);
            DrawCentredText(p, {x, 330}, DateText(day, "ddd"));
            Line(p, {x, Bottom}, {x, Top}, White, 3, 0.2);
        }
        if (e < 24)
            Bar(p, KpBarRect(e, series.Kp[e], observedStrip), series.Kp[e], 128);
    }
}

// The storm levels stand at the left of the forecast bars.
void DrawKpAxis(QPainter &p, bool observedStrip)
{
    const QFontMetricsF metrics(p.font());
    for (int k = 0; k <= 10; ++k) {
        const double y = Bottom - 24 * k;
        Line(p, {Left, y}, {Left - 5, y}, White, 3, 1);
        if (k % 2 == 0) {
            const QString number = QString::number(k);
            p.setPen(White);
            p.setOpacity(1);
            DrawCentredText(p, {Left - 1.5 * metrics.horizontalAdvance(number), y}, number);
            Line(p, {Left, y}, {Right, y}, White, 3, 0.2);
        }
        if (k == 5)
            Line(p, {Left, y}, {Right, y}, QColor(0xFFFF0000), 3, 0.8);
        if (k >= 5 && k <= 9) {
            // The G scale starts at Kp 5: k = 5 gives G1 and k = 9 gives G5.
            const QString level = 'G' + QString::number(k - 4);
            p.setPen(White);
            p.setOpacity(1);
            DrawCentredText(p, {ForecastLeft(observedStrip) + metrics.horizontalAdvance(level), y}, level);
        }
    }
    // The last grid line, at Kp 10, leaves the opacity at 0.2, which would fade the title. Its y
    // of 190 is the middle of the plot, (70 + 310) / 2.
    p.setOpacity(1);
    DrawRotatedText(p, {Left - 2 * metrics.horizontalAdvance("10"), 190}, -M_PI / 2,
                    QStringLiteral("Kp INDEX"), AlignCentre, AlignCentre);
}

// c must be a valid entry, which the caller checks. The date, hours, Kp and hemispheric power
// belong to the selected interval, while the other rows come from the input and stay the same
// whichever bar is chosen.
void DrawSelection(QPainter &p, const TKpChartInput &in, int c)
{
    const double kp = in.Series.Kp[c];
    const TDateTime start = in.Series.StartTime[c];
    p.setPen(White);
    p.setOpacity(1);
    p.setFont(ChartFont(16));
    const QDateTime localStart = ToQDateTime(start).toTimeZone(in.Zone.value_or(QTimeZone::utc()));
    DrawCentredText(p, {CentreX, 378}, QLocale::c().toString(localStart.date(), "d MMM yyyy"));
    DrawCentredText(p, {CentreX, 396}, KpIntervalText(start, in.Zone, in.UtFirst) + " Kp=" + FormatFixed(kp, 15, 2));

    p.setFont(ChartFont(18));
    const TDecodedDateTime issued = DecodeDateTime(in.ForecastIssueTime);
    const QString issuedUt = TwoDigits(issued.hour) + ':' + TwoDigits(issued.minute);
    const QDateTime issuedLocal = ToQDateTime(in.ForecastIssueTime).toTimeZone(in.Zone.value_or(QTimeZone::utc()));
    const std::pair<QString, QString> rows[] = {
        {"Hemispherical Power", Rounded(HemisphericPowerFromKp(kp)) + " GW"},
        {"Time issued", in.Zone && !in.UtFirst ? issuedLocal.toString("HH:mm ") + in.Zone->abbreviation(issuedLocal)
                                               : issuedUt + " UT"},
        {"Kp Now", Rounded(in.KpAhead[0])},
        {"Maximum Kp", Rounded(in.KpForecastMax)},
        {"Minimum  Kp", Rounded(in.KpForecastMin)},
        {"Number of storms", FormatInteger(in.StormIntervalCount)},
        {"Storm hours", FormatInteger(in.StormIntervalCount * 3)},
    };
    double y = 422;
    for (const auto &[label, value] : rows) {
        DrawTextFrom(p, {Left, y}, label);
        DrawTextFrom(p, {300, y}, value);
        y += 18 * 1.3;
    }

    // The present interval and the next two, opaque; none when the present lies outside.
    if (in.PresentIndex >= 0)
        for (int i = in.PresentIndex + 2; i >= in.PresentIndex; --i)
            if (i < KpEntryCount)
                Bar(p, KpBarRect(i, in.Series.Kp[i], in.ObservedStrip), in.Series.Kp[i], 255);

    // Without this the outline would be filled with the brush of the bar drawn last and hide the
    // selected bar.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kp <= 3 ? 0xFFFF0000 : 0xFFFFFF00), 3));
    p.drawRect(KpBarRect(c, kp, in.ObservedStrip));
}

} // namespace

QString KpIntervalText(TDateTime start, const std::optional<QTimeZone> &zone, bool utFirst)
{
    const TDateTime end = start + 3.0 / 24;
    // The end is decoded as a moment of its own, so the hour wraps at midnight: a start at 21 h
    // gives "21-00UT".
    const QString ut = TwoDigits(DecodeDateTime(start).hour) + '-' + TwoDigits(DecodeDateTime(end).hour) + "UT";
    if (!zone)
        return ut;
    const QDateTime from = ToQDateTime(start).toTimeZone(*zone), to = ToQDateTime(end).toTimeZone(*zone);
    // The abbreviation is the one in force at the interval's end, so across a daylight-saving
    // change the text names the new offset.
    const QString local = from.toString("HH") + '-' + to.toString("HH") + ' ' + zone->abbreviation(to);
    return utFirst ? ut + " (" + local + ')' : local + " (" + ut + ')';
}

QRectF KpBarRect(int i, double kp, bool observedStrip)
{
    const double x = ForecastLeft(observedStrip) + i * SlotWidth(observedStrip);
    // The height is kp * 24: Kp 5 has its top at 310 - 120 = 190, on the red storm line of the
    // axis.
    return QRectF(QPointF(x, Bottom - kp * Height / 10), QPointF(x + SlotWidth(observedStrip), Bottom));
}

QRectF KpObservedBarRect(int slot, double kp)
{
    const double x = Left + slot * SlotWidth(true);
    return QRectF(QPointF(x, Bottom - kp * Height / 10), QPointF(x + SlotWidth(true), Bottom));
}

QImage MakeKpChartImage(const TKpChartInput &input, QSize pixels, double devicePixelRatio)
{
    const QSizeF units(KpChartWidth, KpChartHeight);
    QImage image = ChartCanvas(pixels, devicePixelRatio, units);
    QPainter p;
    if (!BeginChartPainting(p, image, units))
        return {};
    p.setFont(ChartFont(18));
    p.fillRect(QRectF(Left, Top, Width, Height), QColor(0xFF001837));

    if (input.ObservedStrip)
        DrawObserved(p, input);
    DrawDaysAndBars(p, input.Series, input.ObservedStrip);
    // The day line at the last edge leaves the opacity at 0.2, and the last bar leaves its brush,
    // which would tint the whole plot when the frame is drawn.
    p.setOpacity(1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(White, 3));
    p.drawRect(QRectF(Left, Top, Width, Height));

    p.setPen(White);
    DrawCentredText(p, {CentreX, 24}, QStringLiteral("NOAA-SWPC Activity Report"));
    DrawCentredText(p, {CentreX, 358}, QStringLiteral("UNIVERSAL TIME (UT)"));
    DrawCentredText(p, {CentreX, 50}, "Day one: " + DateText(input.Series.StartTime[0], "ddd d MMM yyyy"));
    DrawKpAxis(p, input.ObservedStrip);

    // With no interval selected the outline, the summary and the opaque present bars are all left
    // out, as DrawSelection draws them.
    if (input.CurrentKpIndex >= 0 && input.CurrentKpIndex < KpEntryCount)
        DrawSelection(p, input, input.CurrentKpIndex);
    return image;
}

TKpChartTap PickKpChart(double x, double y, double width, double height, bool observedStrip)
{
    TKpChartTap tap;
    // The last pixel maps to the last unit: on an element 320 wide, x = 319 gives 449. Rounding
    // makes px a whole unit. Width and height must be greater than 1.
    const double px = std::round(x / (width - 1) * (KpChartWidth - 1));
    const double py = std::round(y / (height - 1) * (KpChartHeight - 1));
    tap.InPlot = py >= Top && py <= Bottom && px >= ForecastLeft(observedStrip) && px <= Right;
    if (!tap.InPlot)
        return tap;
    for (int i = 0; i < KpEntryCount; ++i) {
        // Only the left and right edges count, so Kp 0 will do and a tap above a low bar still
        // picks it. A tap right on an edge, such as px = 160 with the strip, is in the plot but
        // has no bar.
        const QRectF bar = KpBarRect(i, 0, observedStrip);
        if (bar.left() < px && px < bar.right()) {
            tap.Bar = i;
            break;
        }
    }
    return tap;
}

QString KpTapSpokenText(double kp, TDateTime viewTime, const std::optional<QTimeZone> &zone)
{
    const QDateTime t = ToQDateTime(viewTime).toTimeZone(zone.value_or(QTimeZone::utc()));
    return " Kp is" + FormatFixed(kp, 15, 1) + "at " + QLocale::c().toString(t, "dddd") + ' '
        + QString::number(t.time().hour()) + ' ' + (zone ? zone->abbreviation(t) : QStringLiteral("UT"));
}
