// The window's ephemeris steps: the shared table for Cycle.ViewTime, and the Sun and Moon day and
// chart of the SUN tab.
#include "shell/TForm1.h"
#include "shell/view/ViewItems.h"

QString TForm1::EncyclopediaBase() const
{
    return Options.EncyclopediaBase.isEmpty() ? QString(DefaultEncyclopediaBase)
                                              : Options.EncyclopediaBase;
}

void TForm1::SetEncyclopediaLinks() { ::SetEncyclopediaLinks(Ephemeris.OrbitalTable, EncyclopediaBase()); }

void TForm1::ComputeEphemerisStep()
{
    Ephemeris.Obliquity = ComputeEphemeris(Cycle.ViewTime, Ephemeris.OrbitalTable);
}

// The SUN tab's day and chart are made when the tab appears; taps on the chart redraw it.
TRefreshLayer SunChartLayer(TForm1 &form)
{
    return {"SunChart", {}, {TTab::Sun}, {}, [&form](const TViewContext &) { form.ComputeSunMoonDay(); }};
}

void TForm1::ComputeSunMoonDay()
{
    if (!::ComputeSunMoonDay(View.Time, View.TrackPoint.Latitude, View.TrackPoint.Longitude, Ephemeris.SunMoonDay)) {
        StatusLine3D->SetText(SunMoonDayFailureText);
        return;
    }
    // The chart's daylight background is renewed for another track point or after a Kp bar tap.
    if (PlaceLine3D->Text() != SunChartImage->toolTip() || (KpChartImage && KpChartImage->Tag() == 1))
        MakePerezAllsky();
    MakeSunMoonElevationplot();
}
