/*
 * Turns catalogue values for one moment into positions, sizes and turns in the scene, then copies
 * the positions back into the table. PlaceBodies leaves its input unchanged and returns a complete
 * result; StorePlacement is the separate step that writes. The Sun, the Moon and the inner planets
 * each follow their own rule, while the outer planets get fixed distances and a size borrowed from
 * Mars. Directions share the same sidereal angle, so they turn together with the sky spheres.
 */
#include "scene/BodyPlacement.h"
#include "astro/TimeAngle.h"
#include <cmath>

namespace {

// Distances are shrunk 1000 times more than diameters, which are scaled by KmScale alone.
double SceneDistance(double distanceAu)
{
    return distanceAu * AuKm * KmScale * 0.001;
}

TSpherePoint HourAnglePlace(double raDeg, double decDeg, double gmstDeg, double distance)
{
    return PlaceOnSphere(decDeg, Rev(raDeg - gmstDeg, 360), distance);
}

struct InnerPlanetSize {
    int index;
    double scale, clickScale; // factors of the body's diameter in scene units
};
constexpr InnerPlanetSize InnerPlanets[] = {
    {BodyMercury, 0.8, 1.2}, {BodyVenus, 0.5, 0.4}, {BodyMars, 1.3, 1.2}};

struct OuterPlanetPlace {
    int index;
    double distance, scale; // scale as a factor of Mars's diameter in scene units
};
// The outer planets' true distances are not used; steps of 10 give each its own shell.
constexpr OuterPlanetPlace OuterPlanets[] = {{BodyJupiter, 240, 3},
                                             {BodySaturn, 250, 2},
                                             {BodyUranus, 260, 2},
                                             {BodyNeptune, 270, 2},
                                             {BodyPluto, 280, 1.5}};
constexpr double OuterClickScale = 1.1;

} // namespace

// For 1 February 06:00 this is 31.25 days * 86400 = 2700000.
double SecondOfYear(TDateTime t)
{
    const int year = DecodeDateTime(t).year;
    return (t - EncodeDateTime(year, 1, 1)) * 86400.0;
}

TScenePlacement PlaceBodies(const TOrbitalTable &table, double gmstDeg, double sunRaDeg,
                            double sunDecDeg, TDateTime viewTime)
{
    TScenePlacement out;
    out.skyRotationY = Rev(gmstDeg, 360);

    TBodyPlacement &sun = out.bodies[BodySun];
    sun.distance = SceneDistance(table[BodySun].DISTANCE);
    sun.position = HourAnglePlace(sunRaDeg, sunDecDeg, gmstDeg, sun.distance);
    sun.scale = SunSceneScale;
    // Back to days before the spin: ten days into the year turn the Sun by 137.195 degrees.
    sun.rotationY = Rev(SecondOfYear(viewTime) / 86400.0 * SunSpinDegPerDay, 360);

    TBodyPlacement &moon = out.bodies[BodyMoon];
    const TOrbital_Elements &moonElements = table[BodyMoon];
    moon.distance = MoonSceneDistance;
    moon.position = HourAnglePlace(moonElements.RA, moonElements.DEC, gmstDeg, moon.distance);
    moon.scale = moonElements.DIAMETER * KmScale;
    // The turn follows the Moon's heading around the vertical axis, so the same side keeps facing
    // the scene's centre. On the positive x axis the heading is 90 and the turn 0.
    moon.rotationY =
        Rev(std::atan2(moon.position.x, moon.position.z) * RadToDeg - 90, 360);

    for (const InnerPlanetSize &p : InnerPlanets) {
        const TOrbital_Elements &e = table[size_t(p.index)];
        TBodyPlacement &b = out.bodies[size_t(p.index)];
        const double d = e.DIAMETER * KmScale;
        b.distance = SceneDistance(e.DISTANCE);
        b.position = HourAnglePlace(e.RA, e.DEC, gmstDeg, b.distance);
        b.scale = p.scale * d;
        b.clickScale = p.clickScale * d;
    }

    const double marsSize = table[BodyMars].DIAMETER * KmScale;
    for (const OuterPlanetPlace &p : OuterPlanets) {
        const TOrbital_Elements &e = table[size_t(p.index)];
        TBodyPlacement &b = out.bodies[size_t(p.index)];
        b.distance = p.distance;
        b.position = HourAnglePlace(e.RA, e.DEC, gmstDeg, b.distance);
        b.scale = p.scale * marsSize;
        b.clickScale = OuterClickScale * marsSize;
    }
    return out;
}

// Leaves RA, DEC, DIAMETER and DISTANCE alone, so the same table can serve for the next placement.
void StorePlacement(const TScenePlacement &placement, TOrbitalTable &table)
{
    for (size_t i = 0; i < table.size(); ++i) {
        const TBodyPlacement &b = placement.bodies[i];
        table[i].sR = b.distance;
        table[i].X1 = b.position.x;
        table[i].Y1 = b.position.y;
        table[i].Z1 = b.position.z;
    }
}
