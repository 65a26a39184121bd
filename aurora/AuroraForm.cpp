// The window side of the aurora model: the geomagnetic frame of the epoch in use and the oval
// boundaries, points and meshes for the present Kp and moment.
#include "shell/TForm1.h"

#include "shell/view/Stage.h"

void TForm1::InitOvalCoefficients()
{
    Magnetic.OvalCoefficients = ::InitOvalCoefficients();
}

void TForm1::BuildMagFrames()
{
    Magnetic.Frames = ::BuildMagFrames(Magnetic.Poles);
}

void TForm1::SetMagPoles(int epoch)
{
    Magnetic.Poles = ::SetMagPoles(epoch, Magnetic.Poles);
}

void TForm1::TakeMagEpoch(int epoch)
{
    Magnetic.Epoch = epoch;
    SetMagPoles(epoch);
}

void TForm1::MagEpochChange(QObject *)
{
    if (!::MagEpochChange(Cycle.StartPhase, Magnetic.Epoch, Magnetic.Poles, Magnetic.Frames))
        return;
    MovePoleSites(Magnetic.Poles);
    ComboSiteBoxChange(nullptr);
    RequestRefreshStep();
    GlobeView->viewport()->update();
}

void TForm1::ChooseMagEpoch(int epoch)
{
    Magnetic.Epoch = epoch;
    MagEpochChange(nullptr);
}

void TForm1::RebuildOvals()
{
    const TOvalBoundaries boundaries = ComputeOvalBoundaries(Magnetic.OvalCoefficients, Forecast.Selection.CurrentKp);
    Magnetic.Ovals =
        ComputeOvalGeometry(boundaries, Magnetic.Poles, Magnetic.Frames, View.SunRaDeg, View.GmstDeg);
    Q_EMIT OvalGeometryChanged();
}
