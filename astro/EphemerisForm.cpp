// The window's ephemeris steps: the shared table for ViewTime, the Moon's phase name, and the
// Sun and Moon day of the SUN tab.
#include "shell/TForm1.h"
#include "shell/view/ViewItems.h"

QString TForm1::EncyclopediaBase() const
{
    return Options.EncyclopediaBase.isEmpty() ? QString(DefaultEncyclopediaBase)
                                              : Options.EncyclopediaBase;
}

void TForm1::SetEncyclopediaLinks() { ::SetEncyclopediaLinks(OrbitalTable, EncyclopediaBase()); }

void TForm1::ComputeEphemerisStep()
{
    Obliquity = ComputeEphemeris(ViewTime, OrbitalTable);
    SunRaDeg = OrbitalTable[BodySun].RA;
    SunDecDeg = OrbitalTable[BodySun].DEC;
}

void TForm1::MoonPhaseNameStep()
{
    const TMoonPhaseName phase = MoonPhaseName(ViewTime);
    MoonPhaseText = phase.Name;
    MoonWaxing = phase.Waxing;
}

void TForm1::ComputeSunMoonDay()
{
    if (!::ComputeSunMoonDay(ViewTime, TrackPoint.Latitude, TrackPoint.Longitude, SunMoonDay)) {
        StatusLine3D->SetText(SunMoonDayFailureText);
        return;
    }
    // The chart's daylight background is renewed for another track point or after a Kp bar tap.
    if (PlaceLine3D->Text() != SunChartImage->toolTip() || (KpChartImage && KpChartImage->Tag() == 1))
        MakePerezAllsky();
    MakeSunMoonElevationplot();
}
