#pragma once
// The FCST tab's chart: 24 three-hour Kp bars over three UT days with day and Kp axes, the G
// storm levels, the present intervals highlighted, the selected one outlined and a summary;
// and which bar a tap lands on.
#include "forecast/KpSeries.h"
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTimeZone>
#include <array>
#include <optional>
#include <vector>

// The chart's own units: its layout, bars and taps are given on this canvas.
inline constexpr int KpChartWidth = 450, KpChartHeight = 675;
// The share of the canvas, from its top, that the chart draws on; below it stays clear.
inline constexpr double KpChartDrawnShare = 0.86;

// An observed 3-hour Kp before the forecast's bars.
struct TKpObserved {
    TDateTime Start = 0;
    double Kp = 0;
};

// Slots of the observed strip: the last 24 hours.
inline constexpr int KpObservedSlots = 8;

struct TKpChartInput {
    TKpForecast Series;
    // With a strip (there is an observed product), the plot holds its slots before the forecast
    // bars; the values (at most KpObservedSlots, oldest first) fill it from its right end.
    bool ObservedStrip = false;
    std::vector<TKpObserved> Observed;
    int CurrentKpIndex = -1;       // the interval of ViewTime, outlined; -1 none
    int PresentIndex = -1;         // the interval of the present moment, -1 none
    std::array<double, 3> KpAhead{3, 3, 3};
    double KpForecastMax = 0, KpForecastMin = 0;
    int StormIntervalCount = 0;
    TDateTime ForecastIssueTime = 0;
    std::optional<QTimeZone> Zone; // the site's zone: the selected interval also in local time
    bool UtFirst = false;          // with a zone: UT before local time
};

// The selected interval's hours: "00-03UT", or in a zone "02-05 CEST (00-03UT)" ("00-03UT
// (02-05 CEST)" with UT first); each end in its own offset, so an interval across a
// daylight-saving change spans its real local hours.
QString KpIntervalText(TDateTime start, const std::optional<QTimeZone> &zone, bool utFirst = false);

// Bar of forecast entry i for a Kp, in chart units; with the observed strip before the bars.
QRectF KpBarRect(int i, double kp, bool observedStrip = false);
// Bar of slot 0 … KpObservedSlots − 1 of the observed strip.
QRectF KpObservedBarRect(int slot, double kp);

// The chart drawn for a picture of the given device pixels (its units stretched onto them;
// empty: one pixel a unit) that shows at the device pixel ratio; a null image when the canvas
// cannot begin drawing.
QImage MakeKpChartImage(const TKpChartInput &input, QSize pixels = {}, double devicePixelRatio = 1);

struct TKpChartTap {
    bool InPlot = false;     // inside the plot rectangle, right of the observed strip
    std::optional<int> Bar;  // the forecast bar strictly between whose edges the tap lies
};
// A tap at (x, y) on a view element of the given size that shows the whole chart.
TKpChartTap PickKpChart(double x, double y, double width, double height, bool observedStrip = false);

// What is spoken after a tap: " Kp is3.7at Monday 6 UT", or in a zone " Kp is3.7at Monday 8 CEST".
QString KpTapSpokenText(double kp, TDateTime viewTime, const std::optional<QTimeZone> &zone = {});
