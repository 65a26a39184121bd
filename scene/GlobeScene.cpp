/*
 * Builds the node tree of the 3D view and then changes it in place. BuildGlobeScene adds the nodes
 * through Builder and records their indices in TGlobeNodes; the Apply, Set and Show functions
 * reach the nodes through these indices, so the tree must exist before they run. Textures enter as
 * a size plus a decoder that is called later, with a built-in picture as the fallback. The
 * camera's view is computed from the rig itself and does not read the nodes.
 */
#include "scene/GlobeScene.h"
#include "core/BuiltInFile.h"
#include "scene/SceneView.h"
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>

namespace {

QVector3D ToVector(const TSpherePoint &p)
{
    return QVector3D(float(p.x), float(p.y), float(p.z));
}

QVector3D Uniform(double s)
{
    return QVector3D(float(s), float(s), float(s));
}

QColor Argb(quint32 argb)
{
    // fromRgba keeps the alpha byte; the QColor constructor taking a QRgb would ignore it and give
    // an opaque colour.
    return QColor::fromRgba(argb);
}

SceneMaterial Plain(QColor color)
{
    SceneMaterial m;
    m.color = color;
    return m;
}

SceneMaterial Lit(QColor diffuse, QColor ambient, float shininess, const SceneTexture &texture)
{
    // Specular and emissive colours keep the defaults of SceneMaterial; callers that need others
    // set them on the result, as Moon does.
    SceneMaterial m;
    m.mode = ShadeMode::Lit;
    m.diffuse = diffuse;
    m.ambient = ambient;
    m.shininess = shininess;
    m.texture = texture;
    return m;
}

// Collects the scene while it is being built. Nodes made by Sphere share one mesh and differ in
// material, scale and position, so a change to that mesh would show on all of them.
struct Builder {
    TGlobeScene scene;
    SceneMeshPtr sphere = SphereMesh(48, 36);

    // Returns the new node's index, which serves as the parent of later nodes; a parent therefore
    // has to be added before its children, and -1 marks a node without one. Scale and position are
    // relative to the parent.
    int Add(const QString &name, int parent, SceneMeshPtr mesh, SceneMaterial material,
            double scale = 1, QVector3D position = {})
    {
        SceneNode n;
        n.name = name;
        n.parent = parent;
        n.mesh = std::move(mesh);
        n.material = std::move(material);
        n.scale = Uniform(scale);
        n.position = position;
        return scene.state.Add(std::move(n));
    }
    int Sphere(const QString &name, int parent, SceneMaterial material, double scale = 1,
               QVector3D position = {})
    {
        return Add(name, parent, sphere, std::move(material), scale, position);
    }
    int Marker(const QString &name, int parent, QColor color, double scale)
    {
        return Sphere(name, parent, Plain(color), scale);
    }
    int Moon(const QString &name, int parent, const SceneTexture &texture, QVector3D position,
             double scale)
    {
        SceneMaterial m = Lit(Qt::white, Argb(0xFF202020), 30, texture);
        m.specular = Argb(0xFF606060);
        const int id = Sphere(name, parent, m, scale, position);
        scene.state[id].hitTest = true;
        return id;
    }
    SceneNode &operator[](int id) { return scene.state[id]; }
};

// Indexed by body number, so the order must match the BodySun, BodyMoon and planet constants, and
// BodyFiles must keep the same order.
const char *const BodyNames[BodyCount] = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                                          "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

const char *const BodyFiles[BodyCount] = {"sun",     "moon",   "mercury", "venus",   "mars",
                                          "jupiter", "saturn", "uranus",  "neptune", "pluto"};

SceneMeshPtr MeshOf(const TOvalMesh &mesh)
{
    std::vector<QVector3D> positions;
    positions.reserve(mesh.vertices.size());
    for (const TMeshVertex &v : mesh.vertices)
        positions.emplace_back(v.x, v.y, v.z);
    // The indices are passed on unchanged, which is valid because the vertices were copied in
    // their original order.
    return PlainMesh(std::move(positions), mesh.indices);
}

// The planets' own materials and their moons.
std::vector<int> PlanetaryMaterialNodes(const TGlobeNodes &ids)
{
    // Starts at Mercury and so relies on the Sun and the Moon coming first in the array. The rings
    // are left out on purpose of their own emissive colour.
    std::vector<int> nodes(ids.bodies.begin() + BodyMercury, ids.bodies.end());
    nodes.insert(nodes.end(),
                 {ids.ganymede, ids.callisto, ids.europa, ids.io, ids.titan, ids.triton});
    return nodes;
}

} // namespace

TSceneTextures LoadBodyTextures(const QString &folder)
{
    TSceneTextures t;
    // Pairs each texture field with its base file name. The pointers lead into the local t, which
    // stays in place until the loop below has filled it.
    std::vector<std::pair<SceneTexture *, QString>> files;
    for (int i = 0; i < BodyCount; ++i)
        files.emplace_back(&t.bodies[size_t(i)], BodyFiles[i]);
    files.insert(files.end(), {{&t.rings, "saturn_rings_disk"}, {&t.ganymede, "ganymede"},
                               {&t.callisto, "callisto"},       {&t.europa, "europa"},
                               {&t.io, "io"},                   {&t.titan, "titan"},
                               {&t.triton, "triton"}});
    const QDir dir(folder);
    for (const auto &[texture, name] : files)
        *texture = FileTexture(dir.filePath(name + ".png"));
    return t;
}

SceneTexture FileTexture(const QString &file, const QImage &decoded)
{
    // Only the size is needed now, so the picture is not decoded here. It is taken from the
    // decoded image, then from the file, then from the built-in picture; if all three are empty
    // the texture is null.
    QSize size = decoded.size();
    if (size.isEmpty() && QFileInfo(file).isFile())
        size = QImageReader(file).size();
    // The folder is dropped for the built-in name: "/maps/moon.png" becomes ":/moon.png".
    if (size.isEmpty())
        size = QImageReader(":/" + QFileInfo(file).fileName()).size();
    if (size.isEmpty())
        return {};
    // The path is captured by value because the decoder can run long after this function has
    // returned.
    return SceneTexture(size, [file] { return DecodeTextureFile(file); }, decoded);
}

QImage DecodeTextureFile(const QString &file)
{
    // A FIFO or device in place of the file would hold the decoder (and the start) up.
    QImage image = QFileInfo(file).isFile() ? QImage(file) : QImage();
    // Reached for a missing file as well as a damaged one. Without a built-in picture the empty
    // byte array yields a null image, which the caller has to expect.
    if (image.isNull())
        image = QImage::fromData(
            ReadBuiltInFile(":/" + QFileInfo(file).fileName()).value_or(QByteArray()));
    return image;
}

QList<QImage> DecodeTextureFiles(const QStringList &files)
{
    // The result has one image per name at the same position, null images included, so callers can
    // match the two lists by index.
    return QtConcurrent::blockingMapped(files, DecodeTextureFile);
}

TGlobeScene BuildGlobeScene(const TSceneTextures &tex)
{
    Builder b;
    // A reference into the scene being built, so the indices are stored in the result as the nodes
    // are added.
    TGlobeNodes &id = b.scene.ids;

    SceneMaterial stars = Plain(Qt::white);
    stars.texture = tex.stars;
    stars.mipmaps = false;
    id.starmap = b.Sphere("Starmap", -1, stars, SkySphereScale);
    SceneMaterial figures = Plain(Qt::white);
    figures.texture = tex.asterisms;
    figures.mipmaps = false;
    id.aster = b.Sphere("Aster", -1, figures, AsterSphereScale);
    // The camera looks at these spheres from inside, so their back faces must be drawn. They write
    // no depth, as otherwise they could hide what is drawn after them.
    for (int sky : {id.starmap, id.aster}) {
        b[sky].twoSided = true;
        b[sky].background = true;
        b[sky].depthWrite = false;
    }
    b[id.aster].visible = false;

    id.sphereEarth = b.Sphere("SphereEarth", -1,
                              Lit(Qt::white, Argb(0xFF303030), 1, tex.earthDay), GlobeScale);
    SceneMaterial cities = Lit(Qt::yellow, Argb(0xFFFFA500), 30, tex.earthNight);
    cities.mode = ShadeMode::NightLights;
    cities.color = QColor(255, 246, 191); // the mean colour of the lights on the night map
    // The globe answers hit tests too, so it hides the click spheres of bodies behind it.
    b[id.sphereEarth].hitTest = true;
    // Has the same size as the globe, being its child at scale 1; it writes no depth, so it leaves
    // the globe's own depth values as they are.
    id.night = b.Sphere("Night", id.sphereEarth, cities);
    b[id.night].depthWrite = false;

    id.ball = b.Marker("Ball", id.sphereEarth, Qt::red, 0.01);
    id.mnp = b.Marker("MNP", id.sphereEarth, Qt::red, 0.01);
    id.msp = b.Marker("MSP", id.sphereEarth, Qt::red, 0.01);
    id.ball3 = b.Marker("Ball3", id.sphereEarth, Qt::yellow, 0.01);
    id.ball2 = b.Marker("Ball2", id.sphereEarth, Argb(0xFFFFA500), 0.015);
    b[id.ball2].opacity = 0.5;
    b[id.ball2].depthWrite = false;
    b[id.ball2].hitTest = true;
    id.ball4 = b.Add("Ball4", id.sphereEarth, SphereMesh(32, 24), Plain(Qt::white), 0.07);
    b[id.ball4].opacity = 0.12;
    b[id.ball4].depthWrite = false;
    id.ball5 = b.Marker("Ball5", id.sphereEarth, Argb(0xFF87CEEB), 0.01);
    b[id.ball5].visible = false;

    // The nodes start without a mesh; SetOvalMeshes supplies those of the ovals and cusps later.
    // Cusps and proton ovals are children of the oval of their hemisphere.
    const auto oval = [&](const QString &name, int parent, quint32 color, float opacity) {
        const int o = b.Add(name, parent, nullptr, Plain(Argb(color)));
        b[o].opacity = opacity;
        b[o].twoSided = true;
        b[o].depthWrite = false;
        return o;
    };
    id.ovalN = oval("OvalN", id.sphereEarth, 0xFF00FF00, 0.3f);
    id.cuspN = oval("CuspN", id.ovalN, 0xFFFF0000, 1);
    id.protonOvalN = oval("ProtonOvalN", id.ovalN, 0xFF1E90FF, 1);
    id.ovalS = oval("OvalS", id.sphereEarth, 0xFF00FF00, 0.3f);
    id.cuspS = oval("CuspS", id.ovalS, 0xFFFF0000, 1);
    id.protonOvalS = oval("ProtonOvalS", id.ovalS, 0xFF1E90FF, 1);
    b[id.protonOvalN].visible = b[id.protonOvalS].visible = false;
    // Slightly larger than the globe: at a surface radius of 0.5 the layer lies at 0.5015, which
    // keeps the two surfaces from competing for the same depth.
    id.nowcast = b.Sphere("Nowcast", id.sphereEarth, Plain(Qt::white), 1.003);
    b[id.nowcast].depthWrite = false;
    b[id.nowcast].visible = false;

    SceneMaterial sunSurface = Plain(Qt::white);
    sunSurface.texture = tex.bodies[BodySun];
    id.sun = b.Sphere("Sun", -1, sunSurface, SunSceneScale);
    b[id.sun].hitTest = true;
    id.bodies[BodySun] = id.sun;
    // The light is a root node, not a child of the Sun, so ApplyPlacement has to copy the Sun's
    // position to it.
    id.sunLight = b.Add("SunLight", -1, nullptr, {});
    b[id.sunLight].isLight = true;

    id.bodies[BodyMoon] =
        b.Sphere("Moon", -1, Lit(Qt::white, Qt::black, 30, tex.bodies[BodyMoon]));
    b[id.bodies[BodyMoon]].hitTest = true;
    // The Sun and the Moon are picked directly and have no click sphere. The -1 is not a node
    // index, so loops over atm must skip these two.
    id.atm[BodySun] = id.atm[BodyMoon] = -1;

    SceneMaterial clickTarget = Plain(Qt::transparent); // atmColor
    for (int i = BodyMercury; i < BodyCount; ++i) {
        const int planet = b.Sphere(BodyNames[i], -1,
                                    Lit(Argb(BodyColor(i)), Qt::black, 30, tex.bodies[size_t(i)]));
        // A transparent child around the planet that takes the clicks, so a small planet can still
        // be hit. It writes no depth and thus does not hide the planet or its moons.
        const int atm = b.Sphere(QString("atm") + BodyNames[i], planet, clickTarget);
        b[atm].depthWrite = false;
        b[atm].hitTest = true;
        id.bodies[size_t(i)] = planet;
        id.atm[size_t(i)] = atm;
    }
    b[id.bodies[BodyUranus]].opacity = 0.8f;

    const int jupiter = id.bodies[BodyJupiter];
    // Moon positions and scales are in units of the planet, whose radius is 0.5: a distance of
    // about 1.02 is roughly two planet radii, and the moons grow and move with the planet.
    id.ganymede = b.Moon("Canymede", jupiter, tex.ganymede, {0, -0.2f, -1}, 0.07);
    id.callisto = b.Moon("Callisto", jupiter, tex.callisto, {0, 0, 1.5f}, 0.06);
    id.europa = b.Moon("Europa", jupiter, tex.europa, {0.8f, 0, 0}, 0.05);
    id.io = b.Moon("IO", jupiter, tex.io, {-0.7f, 0, 0}, 0.05);

    const int saturn = id.bodies[BodySaturn];
    SceneMaterial ringMaterial = Lit(Qt::white, Argb(0xFF202020), 1, tex.rings);
    // ShowAllLit and ShowNormalLit do not touch the rings, so this colour stays through both.
    ringMaterial.emissive = Qt::yellow;
    id.rings = b.Add("Rings", saturn, DiskMesh(96), ringMaterial, 3);
    b[id.rings].rotation = QVector3D(26.7f, 0, 0);
    b[id.rings].twoSided = true;
    b[id.rings].depthWrite = false;
    id.titan = b.Moon("Titan", saturn, tex.titan, {0, -0.2f, -2}, 0.05);
    id.triton = b.Moon("Triton", id.bodies[BodyNeptune], tex.triton, {0, -0.2f, -1}, 0.05);

    // The order of this chain gives the orbit: turning DummyY or DummyX swings the camera around
    // the rig's position, while the camera's own z sets the distance.
    id.dummyY = b.Add("DummyY", -1, nullptr, {});
    id.dummyX = b.Add("DummyX", id.dummyY, nullptr, {});
    id.cameraZ = b.Add("CameraZ", id.dummyX, nullptr, {}, 1, {0, 0, float(CameraStartZ)});
    id.light2 = b.Add("Light2", id.cameraZ, nullptr, {});
    b[id.light2].isLight = true;
    b[id.light2].visible = false;
    // The scene is a member of b, so without the move it would be copied on return.
    return std::move(b.scene);
}

std::vector<int> BodyPickTargets(const TGlobeScene &scene)
{
    std::vector<int> targets = {scene.ids.sun, scene.ids.bodies[BodyMoon]};
    // Planets are represented by their click spheres, not by their own nodes, so a hit has to be
    // matched against atm as well as bodies.
    targets.insert(targets.end(), scene.ids.atm.begin() + BodyMercury, scene.ids.atm.end());
    return targets;
}

// Also clears the emissive colour that ShowAllLit sets. ShowAllLit copies the diffuse colour, so
// for an evenly lit view call this first and ShowAllLit afterwards.
void ColourPlanetMaterials(TGlobeScene &scene)
{
    for (int i = BodyMercury; i < BodyCount; ++i) {
        SceneMaterial &m = scene.state[scene.ids.bodies[size_t(i)]].material;
        m.ambient = Qt::black;
        m.emissive = Qt::black;
        m.diffuse = Argb(BodyColor(i));
    }
}

void ApplyPlacement(TGlobeScene &scene, const TScenePlacement &placement)
{
    const TGlobeNodes &id = scene.ids;
    for (int i = 0; i < BodyCount; ++i) {
        const TBodyPlacement &p = placement.bodies[size_t(i)];
        SceneNode &body = scene.state[id.bodies[size_t(i)]];
        body.position = ToVector(p.position);
        body.scale = Uniform(p.scale);
        // The click sphere is a child, so its scale multiplies the planet's: a planet scale of 2
        // and a click scale of 3 give 6 in the scene.
        if (i == BodySun || i == BodyMoon)
            body.rotation.setY(float(p.rotationY));
        else
            scene.state[id.atm[size_t(i)]].scale = Uniform(p.clickScale);
    }
    // Must follow the loop, which has just moved the Sun.
    scene.state[id.sunLight].position = scene.state[id.sun].position;
    // Both sky spheres get the same angle, so the figures stay on their stars.
    scene.state[id.starmap].rotation.setY(float(placement.skyRotationY));
    scene.state[id.aster].rotation.setY(float(placement.skyRotationY));
}

// Positions are written unconverted, because the markers are children of the globe and use its
// local units. The centre lines are not nodes; they go through ToSceneLines.
void ApplyMarkers(TGlobeScene &scene, const TGlobeMarkers &m)
{
    const TGlobeNodes &id = scene.ids;
    scene.state[id.ball].position = ToVector(m.ball);
    scene.state[id.mnp].position = ToVector(m.mnp);
    scene.state[id.msp].position = ToVector(m.msp);
    scene.state[id.ball3].position = ToVector(m.ball3);
    scene.state[id.ball2].position = ToVector(m.ball2);
    scene.state[id.ball4].position = ToVector(m.ball4);
    scene.state[id.ball5].visible = m.ball5Visible;
    // A hidden marker keeps its last position.
    if (m.ball5Visible)
        scene.state[id.ball5].position = ToVector(m.ball5);
}

// Writes the rig into the three nested nodes, giving the same transformation as CameraMatrix. The
// target is not stored in a node here.
void ApplyCameraRig(TGlobeScene &scene, const TCameraRig &rig)
{
    SceneNode &dummyY = scene.state[scene.ids.dummyY];
    dummyY.position = ToVector(rig.rigPosition);
    dummyY.rotation.setY(float(rig.dummyYAngle));
    scene.state[scene.ids.dummyX].rotation.setX(float(rig.dummyXAngle));
    scene.state[scene.ids.cameraZ].position = QVector3D(0, 0, float(rig.z));
}

void SetNowcastLayer(TGlobeScene &scene, const QImage &layer, bool showNowcast)
{
    // Without a picture the ovals are shown even when the nowcast is asked for, so the globe does
    // not end up with neither.
    const bool nowcast = showNowcast && !layer.isNull();
    SceneNode &node = scene.state[scene.ids.nowcast];
    // Copies of a QImage that share their data have the same key, so passing an unchanged layer
    // again causes no new upload. The texture follows the layer even while the node is hidden.
    if (node.material.texture.cacheKey() != layer.cacheKey())
        node.material.texture = layer; // a new texture is uploaded anew
    node.visible = nowcast;
    scene.state[scene.ids.ovalN].visible = !nowcast;
    scene.state[scene.ids.ovalS].visible = !nowcast;
}

// Replaces the meshes but leaves the visibility of the ovals alone, so the choice made by
// SetNowcastLayer stays in force.
void SetOvalMeshes(TGlobeScene &scene, const TOvalGeometry &geometry)
{
    scene.state[scene.ids.ovalN].mesh = MeshOf(geometry.north.oval);
    scene.state[scene.ids.cuspN].mesh = MeshOf(geometry.north.cusp);
    scene.state[scene.ids.ovalS].mesh = MeshOf(geometry.south.oval);
    scene.state[scene.ids.cuspS].mesh = MeshOf(geometry.south.cusp);
    scene.state[scene.ids.protonOvalN].visible = false;
    scene.state[scene.ids.protonOvalS].visible = false;
}

void ShowAllLit(TGlobeScene &scene, bool laserOn)
{
    const TGlobeNodes &id = scene.ids;
    scene.state[id.sphereEarth].material.emissive = Qt::white;
    scene.state[id.bodies[BodyMoon]].material.emissive = Qt::white;
    for (int node : PlanetaryMaterialNodes(id)) {
        SceneMaterial &m = scene.state[node].material;
        // Using the diffuse colour keeps each planet's tint, where white would wash it out.
        m.emissive = m.diffuse;
    }
    // ShowNormalLit does not change this node, so its visibility has to be set again elsewhere.
    if (laserOn)
        scene.state[id.aster].visible = false;
    scene.state[id.night].visible = false;
    scene.state[id.starmap].visible = false;
}

// Resets the emissive colours to black and shows the night lights and stars, whatever their state
// was before.
void ShowNormalLit(TGlobeScene &scene)
{
    const TGlobeNodes &id = scene.ids;
    scene.state[id.sphereEarth].material.emissive = Qt::black;
    scene.state[id.bodies[BodyMoon]].material.emissive = Qt::black;
    for (int node : PlanetaryMaterialNodes(id))
        scene.state[node].material.emissive = Qt::black;
    scene.state[id.night].visible = true;
    scene.state[id.starmap].visible = true;
}

SceneLineList ToSceneLines(const std::vector<TMarkerLine> &lines)
{
    SceneLineList out;
    out.reserve(lines.size());
    // End points keep the units of the input, so lines from PlaceGlobeMarkers remain globe-local
    // and need the globe's transformation when drawn.
    for (const TMarkerLine &l : lines)
        out.push_back({ToVector(l.from), ToVector(l.to), Argb(l.color), float(l.opacity)});
    return out;
}

QMatrix4x4 CameraMatrix(const TCameraRig &rig)
{
    // QMatrix4x4 multiplies each step on the right, so the last call acts on a point first: out to
    // z, turn about X, turn about Y, then move to the rig. With z = -20, a Y angle of 90, an X
    // angle of 0 and the rig at the origin, the camera is at (-20, 0, 0), as in CameraPosition.
    QMatrix4x4 m;
    m.translate(ToVector(rig.rigPosition));
    m.rotate(float(rig.dummyYAngle), 0, 1, 0);
    m.rotate(float(rig.dummyXAngle), 1, 0, 0);
    m.translate(0, 0, float(rig.z));
    return m;
}

SceneView MakeGlobeView(const TCameraRig &rig, QSizeF size)
{
    // Depends on the rig alone, so ApplyCameraRig need not run first, but rig.target must be up to
    // date.
    return MakeSceneView(CameraMatrix(rig), ToVector(rig.target), size, float(CameraViewAngle));
}
