/*
 * Gathers what the timeline needs from a computed night and paints it into an image. A scale maps
 * times to x and Kp to y, and the bars, lines and hour marks all take their places from it.
 * Painting goes from back to front, so the order of the steps decides what stays visible where
 * they overlap.
 */
#include "tonight/TonightTimeline.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Hour = 1.0 / 24;

struct TScale {
    QRectF Plot;
    double MoonBand;
    TDateTime From, To;
    double X(TDateTime t) const { return Plot.left() + (t - From) / (To - From) * Plot.width(); }
    // Kp is held to 0..9 and leaves the Moon's band free. With a plot 35 high and a band of 4, Kp
    // 9 lands at y = 4 and Kp 4.5 at 19.5.
    double Y(double kp) const { return Plot.bottom() - std::clamp(kp, 0.0, 9.0) / 9 * (Plot.height() - MoonBand); }
    QRectF Span(TDateTime a, TDateTime b, double top, double bottom) const
    {
        const double left = X(std::max(a, From)), right = X(std::min(b, To));
        // A span wholly outside From..To would turn inside out after the clipping; the max gives
        // it zero width instead.
        return {QPointF(left, top), QPointF(std::max(left, right), bottom)};
    }
};

void DrawHourMarks(QPainter &painter, const TScale &s, const TTonightTimelineInput &input, double height)
{
    const double step = (s.To - s.From) > 0.5 ? 3 * Hour : 2 * Hour;
    const double offset = input.UtcOffsetMinutes / 1440.0;
    QFont font = painter.font();
    font.setPixelSize(int(height * 0.8));
    painter.setFont(font);
    // Marks fall on multiples of the step in local time and are moved back to UTC to be placed.
    // From 17:20 UTC at +60 minutes with a 3-hour step, the first is 21:00 local, drawn at 20:00
    // UTC.
    for (double local = std::ceil((s.From + offset) / step) * step; local - offset <= s.To; local += step) {
        const double x = s.X(local - offset);
        painter.setPen(QColor(255, 255, 255, 90));
        painter.drawLine(QPointF(x, s.Plot.top()), QPointF(x, s.Plot.bottom()));
        painter.setPen(QColor(220, 228, 240));
        // Repeated adding can leave midnight a hair short of the whole day, which rounds to 24;
        // the remainder makes it 00.
        const int hour = int(std::lround((local - std::floor(local)) * 24)) % 24;
        painter.drawText(QRectF(x - height * 1.5, s.Plot.bottom(), height * 3, height), Qt::AlignCenter,
                         QString::asprintf("%02d", hour));
    }
}

} // namespace

TTonightTimelineInput TonightTimelineInput(const TTonight &night, TDateTime now, int utcOffsetMinutes)
{
    TTonightTimelineInput input;
    input.Now = now;
    input.UtcOffsetMinutes = utcOffsetMinutes;
    input.Dark = night.Dark;
    input.Intervals = night.Intervals;
    input.KpNeeded = night.KpNeeded;
    input.MoonUp = night.MoonUp;
    // The span opens early enough to hold the present moment even when dusk is many hours away.
    input.From = night.Dark ? std::min(now, night.Dark->Start - Hour) : now;
    input.To = night.Dark ? night.Dark->End + Hour : now + 1;
    return input;
}

QImage DrawTonightTimeline(const TTonightTimelineInput &input)
{
    QImage image(input.Size, QImage::Format_ARGB32_Premultiplied);
    // An empty span is refused because the scale divides by To - From.
    if (image.isNull() || !(input.To > input.From))
        return {};
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    // A third of the height for the hour marks, a tenth of the plot for the Moon along its top.
    const double labels = std::round(input.Size.height() / 3.0);
    const QRectF plot(0, 0, input.Size.width(), input.Size.height() - labels);
    const TScale s{plot, std::round(plot.height() / 10), input.From, input.To};

    painter.fillRect(s.Plot, QColor::fromRgba(TwilightColour));
    if (input.Dark)
        painter.fillRect(s.Span(input.Dark->Start, input.Dark->End, s.Plot.top(), s.Plot.bottom()),
                         QColor::fromRgba(DarkHoursColour));
    for (const TTonightInterval &i : input.Intervals) {
        const QRectF bar = s.Span(i.Start, i.End, s.Y(i.Kp), s.Plot.bottom()).adjusted(1, 0, -1, 0);
        painter.fillRect(bar, QColor::fromRgba(i.Reaches ? ReachingKpColour : ShortKpColour));
    }
    if (input.KpNeeded) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawLine(QPointF(s.Plot.left(), s.Y(*input.KpNeeded)), QPointF(s.Plot.right(), s.Y(*input.KpNeeded)));
    }
    // The strip stops one pixel above the band's lower edge, so it stays apart from a bar at Kp 9.
    for (const TDarkWindow &up : input.MoonUp)
        painter.fillRect(s.Span(up.Start, up.End, s.Plot.top(), s.Plot.top() + s.MoonBand - 1),
                         QColor::fromRgba(MoonUpColour));
    if (input.Now >= input.From && input.Now <= input.To) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(QPointF(s.X(input.Now), s.Plot.top()), QPointF(s.X(input.Now), s.Plot.bottom()));
    }
    DrawHourMarks(painter, s, input, labels);
    painter.end();
    return image;
}
