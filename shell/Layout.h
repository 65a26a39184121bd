#pragma once
#include <QRectF>

// Layout factors of the window for a client area of cw x ch units (design canvas 320 x 480).
struct TLayoutFactors {
    double ScaleX = 1, ScaleY = 1, SoftScaleX = 1, SoftScaleY = 1, MenuScale = 1, WidgetScale = 1;
};

inline constexpr int DesignWidth = 320;
inline constexpr int DesignHeight = 480;
inline constexpr int TabRowHeight = 49;

// Controls and fonts grow with the window up to this factor; a larger window gets more room
// around them, not larger buttons.
inline constexpr double MaxLayoutScale = 2;

TLayoutFactors ComputeLayoutFactors(double cw, double ch);

// The sky disc's home place on a SKY stage of this size: as wide as a portrait stage, with its
// top 56 units down on the design canvas; on a landscape stage it fits the band between the
// top lines and the time row and stands in the middle, so that its whole horizon shows.
QRectF SkyDiscHome(double stageWidth, double stageHeight);
// A chart picture of the given aspect as large as fits the stage, in the middle of it; a stage
// within 5 % of the chart's aspect (the phone layout) is filled.
QRectF ChartPlace(double stageWidth, double stageHeight, double chartAspect);

// The FCST stage's room for the 3-day chart and the solar-wind panel: on a wide stage the panel
// stands beside the chart (left of the button column), otherwise under it, above the status lines.
struct TForecastPlaces {
    QRectF Chart, SolarWind;
};
TForecastPlaces ForecastPlaces(QSizeF stage, double buttonColumnWidth, double statusLinesHeight);
