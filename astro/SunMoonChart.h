#pragma once
// The SUN tab's chart: the Sun's and the Moon's elevation over one UT day, the below-horizon
// band, the −10° darkness line, the Sun and the Moon at the selected hour and a table of that
// hour's values; and where a tap on it lands.
#include "astro/SunMoonDay.h"
#include <QImage>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <vector>

// The chart's own units: its layout, curves and taps are given on this canvas.
inline constexpr int SunChartWidth = 450, SunChartHeight = 675;
inline constexpr double SunPlotLeft = 70, SunPlotTop = 70, SunPlotWidth = 320, SunPlotHeight = 240;

struct TChartTableRow {
    QString Label, Value;
};

struct TSunMoonChartInput {
    TSunMoonDay Day;
    double CurrentKp = 3;          // the Sun's rays grow with it
    QString TrackPointText;        // the subtitle
    double SunElevation = 0;       // Sun at the selected hour, for the twilight name
    QImage MoonPicture;            // the Moon's phase picture; empty: a phase disc is drawn
    std::optional<double> MarkRow; // a pending tap's row in chart units: ring the nearer body
    std::vector<TChartTableRow> Table;
    // The site's zone: the time axis and the dark window in its local time; none: in UT.
    std::optional<QTimeZone> Zone;
};

// Chart x of hourly sample k and y of an elevation for the chart's floor.
double SunChartX(double k);
double SunChartY(double elevation, int floor);
// Degrees between elevation labels for a floor: 20 or 40.
int ElevationStep(int floor);

// The chart's date line, "14 May 2024": the UT day, or in a zone the local date at the day's midday.
QString DayText(const TDaySamples &samples, const std::optional<QTimeZone> &zone);
// The chart's darkness line: the end (T1) and start (T2) of the Sun below -10°, "--:--" for none.
QString DarknessText(const TSunMoonDay &day, const std::optional<QTimeZone> &zone);

// The chart drawn for a picture of the given device pixels (its units stretched onto them;
// empty: one pixel a unit) that shows at the device pixel ratio; a null image before the first
// day scan (highest = lowest elevation) or when the canvas cannot begin drawing.
QImage MakeSunMoonElevationImage(const TSunMoonChartInput &input, QSize pixels = {}, double devicePixelRatio = 1);

// A picture of the lit part of the Moon: percent illuminated, waxing (lit on the right) or not.
QImage MakeMoonPhaseDisc(double phasePercent, bool waxing, int sizePx);

struct TSunChartTap {
    int Row = 0;               // row of the tap in chart units
    bool InPlot = false;       // inside the plot area (the last column reaches x 395)
    std::optional<int> Hour;   // the hourly sample 0 … 24 whose column holds the tap
};
// A tap at (x, y) on a view element of the given size that shows the whole chart.
TSunChartTap PickSunChart(double x, double y, double width, double height);

enum class TChartBody { Sun, Moon };
// The body whose marker at the selected hour lies nearer to a row in chart units.
TChartBody NearerBody(const TDaySample &sample, int floor, double row);

// Global irradiance on a surface facing the Sun at sea level, W/m², for an elevation above 0.
double Irradiance(double sunElevation);
