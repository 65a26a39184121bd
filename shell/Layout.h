#pragma once
#include <QRectF>
#include <QSizeF>

class TTextItem;
class TViewItem;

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
// The SKY tab's site button at the top right of the sky disc as the user has zoomed it, on a stage
// with room beside the disc's home place, at most up to the button column; else under the home
// place at the stage's right edge. A disc zoomed past that place passes under the button, which
// stays on top on its backing.
void PlaceSkySiteButton(TViewItem *button, QSizeF stage, double columnWidth, QRectF disc);
// The oval legend ("◉ forecast oval ○ nowcast") as wide as its wider entry with either mark, so
// that it breaks between its entries, never inside one.
void FitLegendToEntries(TTextItem *legend);
// A chart picture of the given aspect as large as fits the stage, in the middle of it; a stage
// within 5 % of the chart's aspect (the phone layout) is filled.
QRectF ChartPlace(double stageWidth, double stageHeight, double chartAspect);

// The rows of a chart picture that hold its plot, and those that hold its table, as fractions
// of its height.
struct TChartBands {
    double PlotEnd = 1;
    double TableTop = 1, TableEnd = 1;
};
inline constexpr TChartBands SunChartBands{410.0 / 675, 410.0 / 675, 630.0 / 675};
inline constexpr TChartBands KpChartBands{410.0 / 675, 410.0 / 675, 580.0 / 675};

// Where the whole picture goes for each of its two bands on a landscape room: the plot on the
// left, the table on its right, vertically centred on it, both at one scale and as large as
// the room takes, the pair in the middle of the room.
struct TChartBesideTable {
    QRectF Chart, Table;
};
TChartBesideTable ChartBesideTable(QSizeF room, double chartAspect, TChartBands bands);

// The FCST stage's room for the 3-day chart (with its table on a landscape stage) and the
// solar-wind panel: under the chart, above the status lines, on a portrait stage; beside or under
// chart and table on a landscape one, left of the button column. The panel's room beside them
// grows with the controls' scale.
struct TForecastPlaces {
    QRectF Chart, SolarWind;
};
TForecastPlaces ForecastPlaces(QSizeF stage, double buttonColumnWidth, double statusLinesHeight, double scale = 1);
