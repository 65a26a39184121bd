// The round instruments' window side: the aurora compass of the 3D tab, the compass rose and
// the artificial horizon of the SKY tab, and the Moon symbol both use.
#include "shell/TForm1.h"

#include "astro/EphemerisSeen.h"
#include "astro/TimeAngle.h"
#include "core/ProgramFormat.h"
#include "shell/view/ViewItems.h"
#include "sky/Compass.h"
#include "sky/OvalIcon.h"
#include "sky/SkyColor.h"

#include <QTabWidget>
#include <cmath>

void TForm1::MakeMoonSymbol()
{
    // Drawn lit on the right while waxing; the pictures turn it to face the Sun.
    MoonPhaseSymbol->SetImage(MakeMoonSymbolImage({OrbitalTable[BodyMoon].Phase, MoonWaxing, false}));
}

THorizontal TForm1::SeenFromTrackPoint(int body) const
{
    return TopocentricHorizontal(OrbitalTable[body], TrackPoint.Latitude, TrackPoint.Longitude, ViewTime);
}

void TForm1::MakeOvalIcon()
{
    ComputeSunPosition();
    ZenithSkyColor = SkyColor({SunElevation, SunAzimuth, 90, 0});
    const THorizontal moon = SeenFromTrackPoint(BodyMoon);
    MakeMoonSymbol();

    TOvalIconInput input;
    input.Latitude = TrackPoint.Latitude;
    input.Longitude = TrackPoint.Longitude;
    input.SunAzimuth = SunAzimuth;
    input.SunElevation = SunElevation;
    input.ZenithSkyColor = ZenithSkyColor;
    input.CurrentKp = Forecast.Selection.CurrentKp;
    input.Ring = TrackPoint.Latitude > 0 ? OvalPointsN() : OvalPointsS();
    input.MoonAzimuth = moon.Azimuth;
    input.MoonElevation = moon.Elevation;
    input.MoonSymbol = MoonPhaseSymbol->Image();
    input.MoonLitOnTheRight = MoonWaxing == 1;
    const TOvalIcon icon = MakeOvalIconImage(input);
    if (icon.Image.isNull())
        return;
    SkyCoverText->SetText("sky cover " + FormatInteger(static_cast<long long>(std::nearbyint(icon.Cover))) + "%");
    AuroraCompass->SetImage(icon.Image);
}

void TForm1::MakeCompass()
{
    CompassRose->SetImage(MakeCompassImage());
}

void TForm1::MakeCompassHorizon()
{
    ZenithSkyColor = SkyColor({SunElevation, SunAzimuth, 90, 0});
    const double roll = (SensorRoll - ReferenceRoll) * DegToRad;
    const double pitch = -(SensorPitch - ReferencePitch) * DegToRad;
    const std::array<double, 3> shown{double(ZenithSkyColor), roll, pitch};
    if (HorizonShown == shown)
        return;
    ArtificialHorizon->SetImage(MakeCompassHorizonImage({ZenithSkyColor, roll, pitch}));
    HorizonShown = shown;
}

void TForm1::AuroraCompassClick(QObject *)
{
    // Counted before the tab change, which may load the catalog and report it itself.
    const int stars = StarCount(StarList);
    const int figures = AsterismCount(AsterismList);
    ShowTab(TTab::Sky);
    if (stars > 0 && figures > 0)
        ShowStatus(FormatInteger(figures) + " Constellations with " + FormatInteger(stars) + " Stars");
}
