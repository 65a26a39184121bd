// The round instruments' window side: the aurora compass of the 3D tab, the compass rose and
// the artificial horizon of the SKY tab, and the Moon symbol both use.
#include "shell/TForm1.h"

#include "astro/TimeAngle.h"
#include "core/ProgramFormat.h"
#include "shell/view/ViewItems.h"
#include "sky/Compass.h"
#include "sky/OvalIcon.h"

#include <QTabWidget>
#include <cmath>

// The aurora compass of the 3D tab follows the Sun with the ovals' refresh, not every tick.
TRefreshLayer OvalIconLayer(TForm1 &form)
{
    return {"OvalIcon", TChange::Refresh | TChange::Site | TChange::Kp | TChange::Oval, {TTab::Globe}, {},
            [&form](const TViewContext &view) { form.MakeOvalIcon(view); }};
}

void TForm1::MakeOvalIcon(const TViewContext &view)
{
    TOvalIconInput input;
    input.Latitude = view.TrackPoint.Latitude;
    input.Longitude = view.TrackPoint.Longitude;
    input.SunAzimuth = view.Sun.Azimuth;
    input.SunElevation = view.Sun.Elevation;
    input.ZenithSkyColor = view.ZenithSkyColor;
    input.CurrentKp = Forecast.Selection.CurrentKp;
    input.AssumedKp = AssumedKp;
    input.Ring = view.TrackPoint.Latitude > 0 ? OvalPointsN() : OvalPointsS();
    input.MoonAzimuth = view.Moon.Azimuth;
    input.MoonElevation = view.Moon.Elevation;
    input.MoonSymbol = view.MoonSymbol;
    input.MoonLitOnTheRight = view.MoonWaxing == 1;
    const TOvalIcon icon = MakeOvalIconImage(input);
    if (icon.Image.isNull())
        return;
    SkyCoverText->SetText("sky cover " + FormatInteger(static_cast<long long>(std::nearbyint(icon.Cover))) + "%");
    // The compass is the sky seen from below: north at the top, east on the left.
    AuroraCompass->SetAccessibleValue("looking up, N at the top, " + SkyCoverText->Text());
    AuroraCompass->SetImage(icon.Image);
}

void TForm1::MakeCompass()
{
    CompassRose->SetImage(MakeCompassImage());
}

void TForm1::MakeCompassHorizon(const TViewContext &view)
{
    const double roll = (Sky.SensorRoll - Sky.ReferenceRoll) * DegToRad;
    const double pitch = -(Sky.SensorPitch - Sky.ReferencePitch) * DegToRad;
    const std::array<double, 3> shown{double(view.ZenithSkyColor), roll, pitch};
    if (Sky.HorizonShown == shown)
        return;
    ArtificialHorizon->SetImage(MakeCompassHorizonImage({view.ZenithSkyColor, roll, pitch}));
    Sky.HorizonShown = shown;
}

void TForm1::AuroraCompassClick(QObject *)
{
    // Counted before the tab change, which may load the catalog and report it itself.
    const int stars = StarCount(Catalog.Stars);
    const int figures = AsterismCount(Catalog.Asterisms);
    ShowTab(TTab::Sky);
    if (stars > 0 && figures > 0)
        ShowStatus(FormatInteger(figures) + " Constellations with " + FormatInteger(stars) + " Stars");
}
