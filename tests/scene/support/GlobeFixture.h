#pragma once
// The full globe scene for one moment, built the way the window builds it: textures from the
// source tree, bodies placed, markers and ovals set, camera aimed at a ground point.
#include "astro/TimeAngle.h"
#include "aurora/MagneticFrame.h"
#include "aurora/OvalGeometry.h"
#include "aurora/OvalModel.h"
#include "scene/GlobeScene.h"
#include <QImage>

struct GlobeMoment {
    TDateTime time = 0;
    TGeoPoint camera;      // ground point under the camera
    double cameraZ = -20;
    double kp = 3;
};

struct GlobeFixture {
    TGlobeScene scene;
    TCameraRig rig;
    TOrbitalTable table{};
    double gmstDeg = 0;
    TGlobeMarkers markers;
};

inline TSceneTextures FixtureTextures()
{
    const QString resources = QStringLiteral(VELKARO_SOURCE_DIR "/resources/");
    TSceneTextures t = LoadBodyTextures(resources + "textures");
    t.earthDay = QImage(resources + "EarthMap_2048x1024.png");
    t.earthNight = QImage(resources + "EarthMapNight_2048x1024.png");
    t.stars = QImage(resources + "TychoII_2048x1024.png");
    t.asterisms = QImage(resources + "Asterism_2048x1024.png");
    return t;
}

// Rig angles that put the camera over ground point g (the inverse of TrackPointFromCamera).
inline void AimAt(TCameraRig &rig, TGeoPoint g)
{
    rig.dummyYAngle = 90 - g.longitude;
    rig.dummyXAngle = -g.latitude;
}

inline GlobeFixture MakeGlobeFixture(const GlobeMoment &m, const TSceneTextures &textures)
{
    GlobeFixture f;
    f.scene = BuildGlobeScene(textures);
    ColourPlanetMaterials(f.scene);
    ComputeEphemeris(m.time, f.table);
    f.gmstDeg = SiderealTime(JulianDay(m.time)) * RadToDeg;
    const TOrbital_Elements &sun = f.table[BodySun];
    ApplyPlacement(f.scene, PlaceBodies(f.table, f.gmstDeg, sun.RA, sun.DEC, m.time));

    const TMagPoles poles = MagPoleTable[0];
    const TOvalBoundaries boundaries = ComputeOvalBoundaries(InitOvalCoefficients(), m.kp);
    SetOvalMeshes(f.scene, ComputeOvalGeometry(boundaries, poles, BuildMagFrames(poles), sun.RA,
                                               f.gmstDeg));

    f.rig.z = m.cameraZ;
    AimAt(f.rig, m.camera);
    ApplyCameraRig(f.scene, f.rig);

    TGlobeMarkerInput in;
    in.homeSite = m.camera;
    in.magNorthPole = poles.north;
    in.magSouthPole = poles.south;
    in.sunRaDeg = sun.RA;
    in.sunDecDeg = sun.DEC;
    in.gmstDeg = f.gmstDeg;
    in.trackPoint = TrackPointFromCamera(f.rig);
    in.cameraZ = f.rig.z;
    f.markers = PlaceGlobeMarkers(in);
    ApplyMarkers(f.scene, f.markers);
    f.scene.state[f.scene.ids.sphereEarth].renderHook =
        [lines = ToSceneLines(f.markers.lines)](SceneLineList &out) { out = lines; };
    return f;
}
