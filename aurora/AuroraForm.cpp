// The window side of the aurora model: the geomagnetic frame of the epoch in use and the oval
// boundaries, points and meshes for the present Kp and moment.
#include "shell/TForm1.h"

#include "shell/view/Stage.h"

void TForm1::InitOvalCoefficients()
{
    OvalCoefficients = ::InitOvalCoefficients();
}

void TForm1::BuildMagFrames()
{
    MagFrames = ::BuildMagFrames(MagPoles());
}

TMagPoles TForm1::MagPoles() const
{
    return {MagNorthPole, MagSouthPole};
}

void TForm1::SetMagPoles(int epoch)
{
    const TMagPoles poles = ::SetMagPoles(epoch, MagPoles());
    MagNorthPole = poles.north;
    MagSouthPole = poles.south;
}

void TForm1::MagEpochChange(QObject *)
{
    TMagPoles poles = MagPoles();
    if (!::MagEpochChange(StartPhase, MagEpoch, poles, MagFrames))
        return;
    MagNorthPole = poles.north;
    MagSouthPole = poles.south;
    for (Station_rec &site : Sites)
        if (const std::optional<TGeoPoint> pole = PoleSiteCoordinates(site.Index, poles)) {
            site.latitude = pole->latitude;
            site.Longitude = pole->longitude;
        }
    ComboSiteBoxChange(nullptr);
    RefreshTickCount = 15;
    GlobeView->viewport()->update();
}

void TForm1::RebuildOvals()
{
    const TOvalBoundaries boundaries = ComputeOvalBoundaries(OvalCoefficients, Forecast.Selection.CurrentKp);
    OvalGeometry = ComputeOvalGeometry(boundaries, MagPoles(), MagFrames, View.SunRaDeg, View.GmstDeg);
    Q_EMIT OvalGeometryChanged();
}
