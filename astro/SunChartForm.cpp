// The window side of the SUN tab's chart: its inputs, the tap on it, and what the tap speaks.
#include "shell/TForm1.h"

#include "astro/EphemerisSeen.h"
#include "astro/SunMoonChart.h"
#include "core/ProgramFormat.h"
#include "places/LocalTime.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QTimer>

namespace {

QString Degrees(double value)
{
    return FormatFixed(value, 4, 1);
}

// The device pixels of a view element as the stage shows it.
QSize ShownPixels(const TViewItem &item, double devicePixelRatio)
{
    return (item.Size() * item.scale() * devicePixelRatio).toSize();
}

// As the eye sees it: the elevation through the air.
QString Position(const THorizontal &h)
{
    return "EL " + Degrees(ApparentElevation(h.Elevation)) + "° AZ " + Degrees(h.Azimuth) + "°";
}

// "23:42 CEST (21:42 UT)" for a rise or set text "21:42 UT"; other texts as they stand.
QString LocalAndUt(const QString &utText, TDateTime dayStart, const QTimeZone &zone, TClockOrder order)
{
    const std::optional<TDateTime> moment = RiseSetMoment(utText, dayStart);
    return moment ? FormatClockPair(*moment, zone, order) : utText;
}

// The chart's date, its table and its darkness line as rows for a screen reader; a "- Rise"
// row is named for the body above it.
TAccessibleTable SunTableForReaders(const TSunMoonChartInput &input)
{
    TAccessibleTable table;
    table.Cells.append({"Date", DayText(input.Day.DaySamples, input.Zone)});
    QString body;
    for (const TChartTableRow &row : input.Table) {
        if (!row.Label.startsWith("- "))
            body = row.Label.section(' ', 0, 0);
        table.Cells.append({row.Label.startsWith("- ") ? body + ' ' + row.Label.mid(2).toLower() : row.Label, row.Value});
    }
    if (input.Day.DarkKnown)
        table.Cells.append({"Darkness", DarknessText(input.Day, input.Zone)});
    for (const auto &cell : table.Cells)
        table.RowNames.append(cell.first);
    table.ColumnNames = {"Sun and Moon"};
    return table;
}

} // namespace

void TForm1::CreateSunElements()
{
    SunChartImage->SetInteractive(true);
    connect(SunChartImage, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) {
        SunChartImageMouseDown(at.x(), at.y());
    });
    // After the stage's layout (connected before) has given the chart its new size.
    connect(Stage(TTab::Sun), &TStage::resized, this, [this] {
        if (!SunChartImage->Image().isNull() && SunChartImage->Image().size() != ShownPixels(*SunChartImage, devicePixelRatioF()))
            MakeSunMoonElevationplot();
    });
}

void TForm1::MakeSunMoonElevationplot()
{
    const TSunMoonDay &day = Ephemeris.SunMoonDay;
    if (day.DayMaxElevation == day.DayMinElevation)
        return;
    const int c = day.CurrentHourIndex;
    const TDateTime t = day.DaySamples[c].Time;

    // Positions seen from the present track point at the selected hour, on a table of their own.
    TOrbitalTable table = Ephemeris.OrbitalTable;
    ComputeSunAndMoon(t, table);
    const THorizontal sun = TopocentricHorizontal(table[BodySun], Place.TrackPoint.Latitude, Place.TrackPoint.Longitude, t);
    const THorizontal moon = TopocentricHorizontal(table[BodyMoon], Place.TrackPoint.Latitude, Place.TrackPoint.Longitude, t);
    const double moonPhase = table[BodyMoon].Phase;

    TSunMoonChartInput input;
    input.Day = day;
    input.CurrentKp = Forecast.Selection.CurrentKp;
    input.TrackPointText = PlaceLine3D->Text();
    input.SunElevation = sun.Elevation;
    const QTimeZone zone = TrackPointZone();
    // The axis and the dark window in the clock that comes first.
    if (ClockOrder == TClockOrder::LocalFirst)
        input.Zone = zone;
    const TDateTime dayStart = DatePart(t);
    input.MoonPicture = View.MoonSymbol;
    input.Table = {
        {"Period", DayPhaseName(sun.Elevation, t, day.DaySamples)},
        {"Time", FormatClockPair(t, zone, ClockOrder)},
        {"Irradiance", sun.Elevation > 0 ? FormatFixed(Irradiance(sun.Elevation), 4, 0) + " W/m²" : "-"},
        {"Sun", Position(sun)},
        {"- Rise", LocalAndUt(day.SunRiseText, dayStart, zone, ClockOrder)},
        {"- Set", LocalAndUt(day.SunSetText, dayStart, zone, ClockOrder)},
        {"Moon (" + FormatFixed(moonPhase, 4, 0) + "%)", Position(moon)},
        {"- Rise", LocalAndUt(day.MoonRiseText, dayStart, zone, ClockOrder)},
        {"- Set", LocalAndUt(day.MoonSetText, dayStart, zone, ClockOrder)},
    };

    if (const int row = SunChartImage->Tag(); row != 0) {
        WeatherMapButton->setOpacity(1);
        input.MarkRow = row;
        const TDaySample &s = day.DaySamples[c];
        const QString at = " degrees at " + FormatFirstClock(s.Time, zone, ClockOrder);
        if (NearerBody(s, ElevationFloor(day.DayMinElevation), row) == TChartBody::Sun)
            SpeakMessage("Sun elevation " + Degrees(ApparentElevation(s.SunElevation)) + at);
        else
            SpeakMessage("Moon elevation " + Degrees(ApparentElevation(s.MoonElevation)) + at);
        SunChartImage->SetTag(0);
    }

    SunChartImage->SetAccessibleTable(SunTableForReaders(input));
    const QImage chart = MakeSunMoonElevationImage(input, ShownPixels(*SunChartImage, devicePixelRatioF()), devicePixelRatioF());
    if (chart.isNull())
        return;
    SunChartImage->setToolTip(input.TrackPointText);
    SunChartImage->SetImage(chart);
}

void TForm1::SunChartImageMouseDown(double X, double Y)
{
    const TSunChartTap tap = PickSunChart(X, Y, SunChartImage->Width(), SunChartImage->Height());
    SunChartImage->SetTag(tap.Row);
    if (!tap.InPlot)
        return;
    TickTimer->stop();
    if (tap.Hour) {
        Ephemeris.SunMoonDay.CurrentHourIndex = *tap.Hour;
        ChooseViewTime(Ephemeris.SunMoonDay.DaySamples[*tap.Hour].Time);
        SelectKpIntervalAt(Cycle.ViewTime);
        UpdateDisplaysNoTimer();
        KpIndexChange();
        SetSlidersToViewTime();
    }
    MakeSunMoonElevationplot();
}
