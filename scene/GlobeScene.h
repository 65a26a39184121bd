#pragma once
// The 3D tab's scene: the Earth-fixed globe with its markers and ovals, the Sun and its light,
// the Moon, the planets with their click spheres and moons, the two sky spheres and the
// camera rig. Indices of the named nodes are kept in TGlobeNodes.
#include "astro/Ephemeris.h"
#include "aurora/OvalGeometry.h"
#include "scene/BodyPlacement.h"
#include "scene/CameraRig.h"
#include "scene/GlobeMarkers.h"
#include "scene/SceneView.h"
#include <array>

struct TSceneTextures {
    SceneTexture earthDay, earthNight, stars, asterisms;
    std::array<SceneTexture, BodyCount> bodies; // Sun … Pluto
    SceneTexture rings, ganymede, callisto, europa, io, titan, triton;
};

// The bodies' own textures from a folder holding sun.png … triton.png and
// saturn_rings_disk.png (":/textures" in the program), each decoded when first drawn; missing
// files stay null.
TSceneTextures LoadBodyTextures(const QString &folder);

// A texture of a picture file, decoded as DecodeTextureFile does when first drawn and again
// after a renderer let it go; `decoded` is the file's picture when it is at hand. Null when
// neither the file nor its built-in picture can be read.
SceneTexture FileTexture(const QString &file, const QImage &decoded = {});

// A picture file; a damaged file gives the built-in picture of its name (":/" + file name),
// or a null image when there is none.
QImage DecodeTextureFile(const QString &file);
// Picture files decoded side by side, in order, while the caller waits: never call it on a
// thread of the global pool.
QList<QImage> DecodeTextureFiles(const QStringList &files);

struct TGlobeNodes {
    int sphereEarth, night;
    int ball, mnp, msp, ball3, ball2, ball4, ball5;
    int ovalN, cuspN, protonOvalN, ovalS, cuspS, protonOvalS;
    int sun, sunLight, starmap, aster;
    std::array<int, BodyCount> bodies;    // Sun, Moon and the planets (index by BodyIndex)
    std::array<int, BodyCount> atm;       // click spheres of the planets; −1 for Sun and Moon
    int ganymede, callisto, europa, io, rings, titan, triton;
    int dummyY, dummyX, cameraZ, light2;
    int nowcast; // the aurora nowcast layer just above the globe's surface
};

struct TGlobeScene {
    SceneState state;
    TGlobeNodes ids{};
};

inline constexpr float SkySphereScale = 600;
inline constexpr float AsterSphereScale = 601;

TGlobeScene BuildGlobeScene(const TSceneTextures &textures);

// The Sun, the Moon and the planets' click spheres: the targets of body picking.
std::vector<int> BodyPickTargets(const TGlobeScene &scene);

// Planet materials: opaque black ambient, no emissive colour, diffuse the body colour.
void ColourPlanetMaterials(TGlobeScene &scene);

void ApplyPlacement(TGlobeScene &scene, const TScenePlacement &placement);
void ApplyMarkers(TGlobeScene &scene, const TGlobeMarkers &markers);
void ApplyCameraRig(TGlobeScene &scene, const TCameraRig &rig);

// The oval and cusp meshes of both hemispheres (globe-local units); the proton ovals are hidden.
void SetOvalMeshes(TGlobeScene &scene, const TOvalGeometry &geometry);

// The globe shows either the forecast ovals or the nowcast layer (an equirectangular picture,
// see NowcastLayerTexture); without a layer picture it shows the ovals.
void SetNowcastLayer(TGlobeScene &scene, const QImage &layer, bool showNowcast);

// All bodies evenly lit (emissive), sky and night lights hidden; and back.
void ShowAllLit(TGlobeScene &scene, bool laserOn);
void ShowNormalLit(TGlobeScene &scene);

SceneLineList ToSceneLines(const std::vector<TMarkerLine> &lines);

// The absolute transformation of CameraZ on the rig.
QMatrix4x4 CameraMatrix(const TCameraRig &rig);
SceneView MakeGlobeView(const TCameraRig &rig, QSizeF size);
