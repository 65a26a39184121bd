/*
 * Turns geographic points into marker positions and centre lines on the globe. The result depends
 * on the input alone, so MarkersLookAlike can compare two inputs without placing anything.
 */
#include "scene/GlobeMarkers.h"
#include "astro/TimeAngle.h"

#include <cmath>

namespace {

TSpherePoint Place(TGeoPoint p, double radius)
{
    return PlaceOnSphere(p.latitude, p.longitude, radius);
}

bool Same(TGeoPoint a, TGeoPoint b)
{
    return a.latitude == b.latitude && a.longitude == b.longitude;
}

} // namespace

TGeoPoint SubsolarPoint(double sunRaDeg, double sunDecDeg, double gmstDeg)
{
    // The Sun stands overhead where the latitude equals its declination; the longitude is its
    // right ascension less the sidereal angle at Greenwich, wrapped to one turn.
    return {sunDecDeg, Rev(sunRaDeg - gmstDeg, 360)};
}

bool MarkersLookAlike(const TGlobeMarkerInput &a, const TGlobeMarkerInput &b)
{
    // Differences are taken the short way round the circle: 359.99 and 0.01 count as 0.02 apart,
    // not 359.98.
    const auto near = [](double x, double y) { return std::abs(Rev(x - y + 180, 360) - 180) < MarkerDriftDeg; };
    return Same(a.homeSite, b.homeSite) && Same(a.magNorthPole, b.magNorthPole) &&
           Same(a.magSouthPole, b.magSouthPole) && near(a.sunRaDeg, b.sunRaDeg) &&
           near(a.sunDecDeg, b.sunDecDeg) && near(a.gmstDeg, b.gmstDeg) &&
           Same(a.trackPoint, b.trackPoint) && Same(a.clickedPlace, b.clickedPlace) &&
           a.cameraZ == b.cameraZ && a.zoomStep == b.zoomStep;
}

TGlobeMarkers PlaceGlobeMarkers(const TGlobeMarkerInput &in)
{
    TGlobeMarkers m;
    const TSpherePoint centre;
    m.ball = Place(in.homeSite, MarkerRadius);
    m.mnp = Place(in.magNorthPole, MarkerRadius);
    m.msp = Place(in.magSouthPole, MarkerRadius);
    m.ball3 = Place(SubsolarPoint(in.sunRaDeg, in.sunDecDeg, in.gmstDeg), MarkerRadius);
    m.lines = {{centre, m.ball, MarkerRed},
               {centre, m.mnp, MarkerRed},
               {centre, m.msp, MarkerRed},
               {centre, m.ball3, MarkerYellow}};
    // Both lie in the direction of the track point, each at its own radius, and get no centre
    // line.
    m.ball2 = Place(in.trackPoint, TrackMarkerRadius);
    m.ball4 = Place(in.trackPoint, HorizonRadius);
    // While the flag is false, ball5 keeps its default position and has no line, so test the flag
    // before using it.
    m.ball5Visible = CameraIsClose(in.cameraZ, in.zoomStep);
    if (m.ball5Visible) {
        m.ball5 = Place(in.clickedPlace, MarkerRadius);
        m.lines.push_back({centre, m.ball5, MarkerSkyBlue});
    }
    return m;
}
