// The window side of the SUN tab's chart: its inputs, the tap on it, and what the tap speaks.
#include "shell/TForm1.h"

#include "astro/EphemerisSeen.h"
#include "astro/SunMoonChart.h"
#include "core/ProgramFormat.h"
#include "places/LocalTime.h"
#include "shell/view/ViewItems.h"

#include <QTimer>

namespace {

QString Degrees(double value)
{
    return FormatFixed(value, 4, 1);
}

// As the eye sees it: the elevation through the air.
QString Position(const THorizontal &h)
{
    return "EL " + Degrees(ApparentElevation(h.Elevation)) + "° AZ " + Degrees(h.Azimuth) + "°";
}

// "23:42 CEST (21:42 UT)" for a rise or set text "21:42 UT"; other texts as they stand.
QString LocalAndUt(const QString &utText, TDateTime dayStart, const QTimeZone &zone)
{
    const std::optional<TDateTime> moment = RiseSetMoment(utText, dayStart);
    return moment ? FormatLocalClock(*moment, zone) + " (" + utText + ")" : utText;
}

} // namespace

void TForm1::CreateSunElements()
{
    Image59->SetInteractive(true);
    connect(Image59, &TViewItem::pressed, this, [this](QPointF at, Qt::MouseButton) {
        Image59MouseDown(at.x(), at.y());
    });
}

void TForm1::MakeSunMoonElevationplot()
{
    const TSunMoonDay &day = SunMoonDay;
    if (day.DayMaxElevation == day.DayMinElevation)
        return;
    const int c = day.CurrentHourIndex;
    const TDateTime t = day.DaySamples[c].Time;

    // Positions seen from the present track point at the selected hour, on a table of their own.
    TOrbitalTable table = OrbitalTable;
    ComputeSunAndMoon(t, table);
    const THorizontal sun = TopocentricHorizontal(table[BodySun], TrackPoint.Latitude, TrackPoint.Longitude, t);
    const THorizontal moon = TopocentricHorizontal(table[BodyMoon], TrackPoint.Latitude, TrackPoint.Longitude, t);
    const double moonPhase = table[BodyMoon].Phase;

    TSunMoonChartInput input;
    input.Day = day;
    input.CurrentKp = CurrentKp;
    input.TrackPointText = Text2->Text();
    input.SunElevation = sun.Elevation;
    const QTimeZone zone = TrackPointZone();
    input.Zone = zone;
    const TDateTime dayStart = DatePart(t);
    if (const auto *moonSymbol = Element<TImageItem>("Image5"))
        input.MoonPicture = moonSymbol->Image();
    input.Table = {
        {"Period", DayPhaseName(sun.Elevation, t, day.DaySamples)},
        {"Time", FormatLocalClock(t, zone) + " (" + FormatHourMinute(t) + " UT)"},
        {"Irradiance", sun.Elevation > 0 ? FormatFixed(Irradiance(sun.Elevation), 4, 0) + " W/m²" : "-"},
        {"Sun", Position(sun)},
        {"- Rise", LocalAndUt(day.SunRiseText, dayStart, zone)},
        {"- Set", LocalAndUt(day.SunSetText, dayStart, zone)},
        {"Moon (" + FormatFixed(moonPhase, 4, 0) + "%)", Position(moon)},
        {"- Rise", LocalAndUt(day.MoonRiseText, dayStart, zone)},
        {"- Set", LocalAndUt(day.MoonSetText, dayStart, zone)},
    };

    if (const int row = Image59->Tag(); row != 0) {
        Image67->setOpacity(1);
        input.MarkRow = row;
        const TDaySample &s = day.DaySamples[c];
        if (NearerBody(s, ElevationFloor(day.DayMinElevation), row) == TChartBody::Sun)
            SpeakMessage("Sun elevation " + Degrees(ApparentElevation(s.SunElevation)) + " degrees at " +
                         FormatInteger(c) + " UT");
        else
            SpeakMessage("Moon elevation " + Degrees(ApparentElevation(s.MoonElevation)) + " degrees at " +
                         FormatInteger(c) + " UT");
        Image59->SetTag(0);
    }

    const QImage chart = MakeSunMoonElevationImage(input);
    if (chart.isNull())
        return;
    Image59->setToolTip(input.TrackPointText);
    Image59->SetImage(chart);
}

void TForm1::Image59MouseDown(double X, double Y)
{
    const TSunChartTap tap = PickSunChart(X, Y, Image59->Width(), Image59->Height());
    Image59->SetTag(tap.Row);
    if (!tap.InPlot)
        return;
    Timer1->stop();
    if (tap.Hour) {
        SunMoonDay.CurrentHourIndex = *tap.Hour;
        ViewTime = SunMoonDay.DaySamples[*tap.Hour].Time;
        SelectKpIntervalAt(ViewTime);
        UpdateDisplaysNoTimer();
        KpIndexChange();
        SetSlidersToViewTime();
    }
    MakeSunMoonElevationplot();
}
