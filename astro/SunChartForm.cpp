// The window side of the SUN tab's chart: its inputs, the tap on it, and what the tap speaks.
#include "shell/TForm1.h"

#include "astro/SunMoonChart.h"
#include "shell/core/ProgramFormat.h"
#include "shell/view/ViewItems.h"

#include <QTimer>

namespace {

QString Degrees(double value)
{
    return FormatFixed(value, 4, 1);
}

QString Position(const THorizontal &h)
{
    return "EL " + Degrees(h.Elevation) + "° AZ " + Degrees(h.Azimuth) + "°";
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

    // Positions at the selected hour for the present track point, on a table of their own.
    TOrbitalTable table = OrbitalTable;
    const THorizontal sun = HorizontalPosition(BodySun, TrackPoint.Latitude, TrackPoint.Longitude, t, table);
    const THorizontal moon = HorizontalPosition(BodyMoon, TrackPoint.Latitude, TrackPoint.Longitude, t, table);
    const double moonPhase = table[BodyMoon].Phase;

    TSunMoonChartInput input;
    input.Day = day;
    input.CurrentKp = CurrentKp;
    input.TrackPointText = Text2->Text();
    input.SunElevation = sun.Elevation;
    if (const auto *moonSymbol = Element<TImageItem>("Image5"))
        input.MoonPicture = moonSymbol->Image();
    input.Table = {
        {"Period", DayPhaseName(sun.Elevation, t, day.DaySamples)},
        {"Time", FormatTime(t) + " UT"},
        {"Irradiance", sun.Elevation > 0 ? FormatFixed(Irradiance(sun.Elevation), 4, 0) + " W/m²" : "-"},
        {"Sun", Position(sun)},
        {"- Rise", day.SunRiseText},
        {"- Set", day.SunSetText},
        {"Moon (" + FormatFixed(moonPhase, 4, 0) + "%)", Position(moon)},
        {"- Rise", day.MoonRiseText},
        {"- Set", day.MoonSetText},
    };

    if (const int row = Image59->Tag(); row != 0) {
        Image67->setOpacity(1);
        input.MarkRow = row;
        const TDaySample &s = day.DaySamples[c];
        if (NearerBody(s, ElevationFloor(day.DayMinElevation), row) == TChartBody::Sun)
            SpeakMessage("Sun elevation " + Degrees(s.SunElevation) + " degrees at " + FormatInteger(c) + " UT");
        else
            SpeakMessage("Moon elevation " + Degrees(s.MoonElevation) + " degrees at " + FormatInteger(c) + " UT");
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
    Timer1->stop();
    const TSunChartTap tap = PickSunChart(X, Y, Image59->Width(), Image59->Height());
    Image59->SetTag(tap.Row);
    if (!tap.InPlot)
        return;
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
