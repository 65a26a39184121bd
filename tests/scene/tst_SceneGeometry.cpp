// Placement of bodies and markers, the camera rig's zoom and turn, and picking geometry.
#include "astro/TimeAngle.h"
#include "scene/BodyPlacement.h"
#include "scene/CameraRig.h"
#include "scene/GlobeMarkers.h"
#include "scene/GlobeScene.h"
#include "scene/SceneView.h"
#include <QTest>
#include <cmath>

namespace {

double Length(TSpherePoint p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

// Difference of two longitudes in −180 … 180.
double LongitudeGap(double a, double b)
{
    // std::remainder picks the nearest multiple of 360, so two places either side of the date line
    // come out close: 179.5 − (−179.5) = 359 becomes −1. The sign survives, so callers take the
    // absolute value.
    return std::remainder(a - b, 360.0);
}

// Each call returns a table of its own, which a test may overwrite without disturbing another one.
TOrbitalTable EphemerisAt(TDateTime t)
{
    TOrbitalTable table;
    ComputeEphemeris(t, table);
    return table;
}

// SiderealTime gives radians; the placement and marker functions used below take this angle in
// degrees, as they do RA and Dec.
double GmstDeg(TDateTime t)
{
    return SiderealTime(JulianDay(t)) * RadToDeg;
}

} // namespace

// Each slot stands alone and builds its own table, rig or scene. A slot whose name ends in _data
// fills the rows for its namesake, which Qt Test then runs once per row. Model values are held to
// tight tolerances (1e-6 to 1e-12), while anything that passes through QVector3D or a matrix is in
// floats and gets 1e-3 to 1e-4.
class SceneGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trackPointInvertsPlaceOnSphere_data();
    void trackPointInvertsPlaceOnSphere();
    void sunStandsAbout82UnitsAway();
    void subsolarMarkerAtLocalNoon();
    void moonKeepsOneFaceToGlobe();
    void skySphereTurnsStarsToTheirHourAngle();
    void clickedPlaceShownOnlyWhileClose_data();
    void clickedPlaceShownOnlyWhileClose();
    void zoomLimits_data();
    void zoomLimits();
    void wheelNotchBeforeAndAfterPinch();
    void pinchMovesTwoPercentPerEvent();
    void dragTurnsByDistanceFactor_data();
    void dragTurnsByDistanceFactor();
    void rigAnglesMoveTheTrackPoint();
    void projectionAndHitTest();
    void sphereMipLevelFollowsTexelsPerPixel_data();
    void sphereMipLevelFollowsTexelsPerPixel();
    void treeOpacityAndVisibility();
};

// Both hemispheres and both sides of the date line are covered. The rows stop short of ±180, where
// one meridian has two valid values and the plain subtraction in the test could see a gap of 360.
void SceneGeometryTest::trackPointInvertsPlaceOnSphere_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("Tromsø") << 69.65 << 18.96;
    QTest::newRow("Punta Arenas") << -53.16 << -70.91;
    QTest::newRow("date line east") << 10.0 << 179.5;
    QTest::newRow("date line west") << -10.0 << -179.5;
    QTest::newRow("Greenwich") << 51.48 << 0.0;
}

void SceneGeometryTest::trackPointInvertsPlaceOnSphere()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    // The radius must drop out: the inverse looks at the direction alone, so a point inside the
    // globe, on its surface or far out gives the same latitude and longitude.
    for (double r : {0.5, 3.5, 20.0}) {
        const TGeoPoint g = GeoPointOfDirection(PlaceOnSphere(lat, lon, r));
        QVERIFY2(std::abs(g.latitude - lat) < 1e-9, qPrintable(QString::number(g.latitude)));
        QVERIFY2(std::abs(g.longitude - lon) < 1e-9, qPrintable(QString::number(g.longitude)));
    }
}

void SceneGeometryTest::sunStandsAbout82UnitsAway()
{
    TOrbitalTable table = EphemerisAt(EncodeDateTime(2026, 12, 31, 6));
    // Overwriting the computed value keeps the expected 82.18 from depending on the date's own
    // figure.
    table[BodySun].DISTANCE = 1;
    const TScenePlacement p = PlaceBodies(table, 100, table[BodySun].RA, table[BodySun].DEC,
                                          EncodeDateTime(2026, 12, 31, 6));
    const TBodyPlacement &sun = p.bodies[BodySun];
    QVERIFY(std::abs(sun.distance - 82.18) < 0.01);
    // The sidereal angle of 100° turns the position but must not change its length.
    QVERIFY(std::abs(Length(sun.position) - sun.distance) < 1e-9);
    QCOMPARE(sun.scale, 10.0);

    // The placement is a separate result; the table holds sR and X1 from it only after this call,
    // so the comparisons with the table have to follow.
    StorePlacement(p, table);
    QCOMPARE(table[BodySun].sR, sun.distance);
    QCOMPARE(table[BodySun].X1, sun.position.x);
    QCOMPARE(table[BodyMoon].sR, 10.0);
    // The Moon at its true size next to the globe; outer planets at their fixed distances.
    QVERIFY(std::abs(p.bodies[BodyMoon].scale - 3474.2 * 7 / 12742) < 1e-9);
    // Sizes are scaled so that 12742 km span 7 units, the globe's diameter. That gives the Moon
    // 3474.2 × 7 / 12742 ≈ 1.909, Saturn about 7.448 and the click scale of Venus about 2.660.
    QVERIFY(std::abs(Length(p.bodies[BodySaturn].position) - 250) < 1e-9);
    QVERIFY(std::abs(p.bodies[BodySaturn].scale - 2 * 6779 * 7 / 12742.0) < 1e-9);
    QVERIFY(std::abs(p.bodies[BodyVenus].clickScale - 0.4 * 12103.6 * 7 / 12742) < 1e-9);

    // The Sun turns 13.7195° a day from the start of the year.
    const auto spin = [&](TDateTime t) {
        // The angles are passed as zero and the table stays the same, so the time is all that
        // differs between calls.
        return PlaceBodies(table, 0, 0, 0, t).bodies[BodySun].rotationY;
    };
    QVERIFY(std::abs(spin(EncodeDateTime(2026, 1, 1))) < 1e-9);
    // Noon on 2 January is 1.5 days into the year: 1.5 × 13.7195 = 20.57925°. Fractions of a day
    // count, not just whole days.
    QVERIFY(std::abs(spin(EncodeDateTime(2026, 1, 2, 12)) - 1.5 * 13.7195) < 1e-6);
    // After 31 days the turn is 425.3045°, which has to come back wrapped as 65.3045°.
    QVERIFY(std::abs(spin(EncodeDateTime(2026, 2, 1)) - Rev(31 * 13.7195, 360)) < 1e-6);
}

void SceneGeometryTest::subsolarMarkerAtLocalNoon()
{
    // Find the minute of 2026-06-21 when the apparent solar time at longitude 0 is 12:00.
    TDateTime noon = 0;
    // Larger than any possible gap, so the first minute tried is always taken and noon is never
    // left at 0.
    double best = 1e9;
    // Apparent noon drifts against clock noon by some minutes over the year, hence a search rather
    // than a fixed 12:00. In one minute the Earth turns 0.25°, so the best minute is at most about
    // 0.125° off, which the 0.3° tolerance below allows for.
    for (int minute = 11 * 60; minute <= 13 * 60; ++minute) {
        const TDateTime t = EncodeDateTime(2026, 6, 21) + minute / 1440.0;
        const TOrbitalTable e = EphemerisAt(t);
        // Solar time is an angle here, with 180° for noon. Within an hour or so of noon it stays
        // far from the wrap at 0/360, so a plain difference is enough.
        const double gap = std::abs(ApparentSolarTime(GmstDeg(t), 0, e[BodySun].RA) - 180);
        if (gap < best) {
            best = gap;
            noon = t;
        }
    }
    const TOrbitalTable e = EphemerisAt(noon);
    TGlobeMarkerInput in;
    in.sunRaDeg = e[BodySun].RA;
    in.sunDecDeg = e[BodySun].DEC;
    in.gmstDeg = GmstDeg(noon);
    const TGeoPoint subsolar = GeoPointOfDirection(PlaceGlobeMarkers(in).ball3);
    QVERIFY2(std::abs(LongitudeGap(subsolar.longitude, 0)) < 0.3,
             qPrintable(QString::number(subsolar.longitude)));
    // The globe is a plain sphere, so the marker's latitude equals the Sun's declination with no
    // correction for flattening. Near the June solstice that is about 23.44°.
    QVERIFY(std::abs(subsolar.latitude - e[BodySun].DEC) < 1e-9);
    QVERIFY(std::abs(subsolar.latitude - 23.44) < 0.05);

    // The Sun itself stands over the same point.
    const TScenePlacement p = PlaceBodies(e, in.gmstDeg, in.sunRaDeg, in.sunDecDeg, noon);
    const TGeoPoint under = GeoPointOfDirection(p.bodies[BodySun].position);
    // The marker and the body are placed by two separate functions; this ties them together, so a
    // change to the sign or zero of longitude in one of them shows up here.
    QVERIFY(std::abs(LongitudeGap(under.longitude, subsolar.longitude)) < 1e-9);
}

void SceneGeometryTest::moonKeepsOneFaceToGlobe()
{
    TGlobeScene scene = BuildGlobeScene({});
    TOrbitalTable table = EphemerisAt(EncodeDateTime(2026, 12, 31, 6));
    for (double gmst : {0.0, 77.0, 200.0, 311.0}) {
        // The same scene is placed again for each angle, so ApplyPlacement must replace the former
        // rotation; turns that added up would fail from the second non-zero angle on.
        ApplyPlacement(scene, PlaceBodies(table, gmst, table[BodySun].RA, table[BodySun].DEC,
                                          EncodeDateTime(2026, 12, 31, 6)));
        const QMatrix4x4 moon = scene.state.WorldMatrix(scene.ids.bodies[BodyMoon]);
        // Centre of the map (selenographic 0, 0) faces the globe's centre.
        const TSpherePoint nearSide = PlaceOnSphere(0, 0, 0.5);
        // Subtracting the mapped origin removes the Moon's own position and leaves only the
        // direction in which the near side points.
        const QVector3D outward =
            moon.map(QVector3D(float(nearSide.x), float(nearSide.y), float(nearSide.z))) -
            moon.map(QVector3D());
        // The globe's centre is the world origin, so the way to it is the Moon's position negated.
        const QVector3D towardGlobe = -moon.map(QVector3D());
        const float cosine = QVector3D::dotProduct(outward.normalized(), towardGlobe.normalized());
        // A cosine of 0.98 allows the near side to point up to about 11.5° away from the globe.
        QVERIFY2(cosine > 0.98, qPrintable(QString::number(cosine)));
    }
}

void SceneGeometryTest::skySphereTurnsStarsToTheirHourAngle()
{
    // A star drawn at (RA, Dec) on the sky texture appears in its hour-angle direction.
    TGlobeScene scene = BuildGlobeScene({});
    const double gmst = 123.4, ra = 88.8, dec = 7.4;
    // Zeroed entries will do, since only the sky sphere's rotation is read afterwards.
    TOrbitalTable table{};
    ApplyPlacement(scene, PlaceBodies(table, gmst, 0, 0, 0));
    // On the sky texture right ascension takes the place of longitude and declination that of
    // latitude.
    const TSpherePoint local = PlaceOnSphere(dec, ra, 0.5);
    const QVector3D world = scene.state.WorldMatrix(scene.ids.starmap)
                                .map(QVector3D(float(local.x), float(local.y), float(local.z)));
    // The mapped point is used as a direction as it is, which holds only while the sky sphere is
    // centred on the globe.
    const TGeoPoint seen = GeoPointOfDirection({world.x(), world.y(), world.z()});
    QVERIFY(std::abs(seen.latitude - dec) < 1e-3);
    // Expected is 88.8 − 123.4 = −34.6°: as sidereal time grows, the star moves west.
    QVERIFY(std::abs(LongitudeGap(seen.longitude, ra - gmst)) < 1e-3);
}

// The limit itself is excluded: at step 1 the place shows at −6 but no longer at −7. A larger zoom
// step moves the limit outwards, so that −8 shows at step 2.
void SceneGeometryTest::clickedPlaceShownOnlyWhileClose_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("zoomStep");
    QTest::addColumn<bool>("visible");
    QTest::newRow("z -6") << -6.0 << 1.0 << true;
    QTest::newRow("z -8") << -8.0 << 1.0 << false;
    QTest::newRow("z -7 on the limit") << -7.0 << 1.0 << false;
    QTest::newRow("z -8 after pinch step 2") << -8.0 << 2.0 << true;
}

void SceneGeometryTest::clickedPlaceShownOnlyWhileClose()
{
    QFETCH(double, z);
    QFETCH(double, zoomStep);
    QFETCH(bool, visible);
    TGlobeMarkerInput in;
    in.cameraZ = z;
    in.zoomStep = zoomStep;
    in.clickedPlace = {60, 25};
    const TGlobeMarkers m = PlaceGlobeMarkers(in);
    QCOMPARE(m.ball5Visible, visible);
    const bool skyBlueLine =
        std::any_of(m.lines.begin(), m.lines.end(),
                    [](const TMarkerLine &l) { return l.color == MarkerSkyBlue; });
    QCOMPARE(skyBlueLine, visible);
    // The marker and its line come and go together; the other four lines stay whatever the
    // camera's distance.
    QCOMPARE(m.lines.size(), size_t(visible ? 5 : 4));
}

void SceneGeometryTest::zoomLimits_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::newRow("in from -5.5 refused") << -5.5 << 1.0 << -5.5;
    QTest::newRow("out from -99.5 refused") << -99.5 << -1.0 << -99.5;
    QTest::newRow("in to exactly -5 refused") << -6.0 << 1.0 << -6.0;
    QTest::newRow("out to exactly -100 refused") << -99.0 << -1.0 << -99.0;
    QTest::newRow("in from -20") << -20.0 << 1.0 << -19.0;
    QTest::newRow("out from -20") << -20.0 << -4.0 << -24.0;
}

void SceneGeometryTest::zoomLimits()
{
    QFETCH(double, z);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(ZoomedZ(z, step), expected);
}

void SceneGeometryTest::wheelNotchBeforeAndAfterPinch()
{
    TCameraRig rig;
    TPinchState pinch;
    // One wheel notch is 120. With the initial step of 1 it takes the rig from its starting z of
    // −20 to −19.
    WheelZoom(rig, 120, pinch.zoomStep);
    QCOMPARE(rig.z, -19.0);

    rig.z = -20;
    // The begin event raises the step from 1 to 4 at this distance, and the wheel keeps using that
    // step afterwards. Hence the notches below move by 4 and not by 1.
    PinchZoom(rig, pinch, GesturePhase::Begin, 150);
    QCOMPARE(pinch.zoomStep, 4.0);
    QCOMPARE(rig.z, -20.0); // the begin event does not move the camera
    WheelZoom(rig, 120, pinch.zoomStep);
    QCOMPARE(rig.z, -16.0);
    WheelZoom(rig, -120, pinch.zoomStep);
    QCOMPARE(rig.z, -20.0);
}

void SceneGeometryTest::pinchMovesTwoPercentPerEvent()
{
    TCameraRig rig;
    TPinchState pinch;
    PinchZoom(rig, pinch, GesturePhase::Begin, 100);
    // Only the direction of the change against the last distance counts, not its size: 120 after
    // 100 moves in by a fiftieth of the distance, −20 + 20/50 = −19.6.
    PinchZoom(rig, pinch, GesturePhase::Update, 120); // fingers apart: closer
    QCOMPARE(rig.z, -19.6);
    PinchZoom(rig, pinch, GesturePhase::Update, 0); // no distance: only the step follows z
    QCOMPARE(rig.z, -19.6);
    // The zero must not be stored. Otherwise the next event, 110, would count as fingers moving
    // apart and bring the camera closer instead of farther.
    QCOMPARE(pinch.lastDistance, 120);
    PinchZoom(rig, pinch, GesturePhase::Update, 110); // together: farther
    // The fiftieth is taken of the current z, so going out from −19.6 ends at −19.992 and not back
    // at −20.
    QVERIFY(std::abs(rig.z - (-19.6 - 19.6 / 50)) < 1e-12);
    PinchZoom(rig, pinch, GesturePhase::End, 200);
    QVERIFY(std::abs(rig.z - (-19.6 - 19.6 / 50)) < 1e-12);
    // The end event leaves the camera alone but still records its distance.
    QCOMPARE(pinch.lastDistance, 200);
}

// Degrees for a drag of 10 pixels: 0.3° a pixel at −20 and at −10, and half that at −6. The factor
// is not proportional to the distance, so a row on each side of the change is needed.
void SceneGeometryTest::dragTurnsByDistanceFactor_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("degrees");
    QTest::newRow("z -20") << -20.0 << 3.0;
    QTest::newRow("z -10") << -10.0 << 3.0;
    QTest::newRow("z -6") << -6.0 << 1.5;
}

void SceneGeometryTest::dragTurnsByDistanceFactor()
{
    QFETCH(double, z);
    QFETCH(double, degrees);
    TCameraRig rig;
    rig.z = z;
    DragTurn(rig, {100, 200}, {110, 200});
    QVERIFY(std::abs(rig.dummyYAngle - degrees) < 1e-12);
    QCOMPARE(rig.dummyXAngle, 0.0);
    // The x coordinate is unchanged here, so this drag acts on the other angle alone; 10 pixels
    // down give minus the row's degrees.
    DragTurn(rig, {110, 200}, {110, 210}); // down: DummyX turns back
    QVERIFY(std::abs(rig.dummyXAngle + degrees) < 1e-12);
}

void SceneGeometryTest::rigAnglesMoveTheTrackPoint()
{
    TCameraRig rig;
    // At rest the camera stands over longitude 90 on the equator. From there longitude is 90 −
    // dummyYAngle and latitude is −dummyXAngle, so 30 and −40 give 60° E, 40° N.
    QVERIFY(std::abs(TrackPointFromCamera(rig).longitude - 90) < 1e-9);
    QVERIFY(std::abs(TrackPointFromCamera(rig).latitude) < 1e-9);
    // Dragging right pulls the globe along: the camera sees points farther west.
    rig.dummyYAngle = 30;
    rig.dummyXAngle = -40; // dragged down: the camera rises over the north
    const TGeoPoint g = TrackPointFromCamera(rig);
    QVERIFY(std::abs(g.longitude - 60) < 1e-9);
    QVERIFY(std::abs(g.latitude - 40) < 1e-9);

    // The scene's camera node and the view agree with the model.
    TGlobeScene scene = BuildGlobeScene({});
    // An offset rig makes the comparison stricter: the model, the scene node and the view each
    // have to add the rig's position as well as its turns. It is set after the track point checks,
    // which assume a rig at the centre.
    rig.rigPosition = {1, 2, 3};
    ApplyCameraRig(scene, rig);
    const TSpherePoint p = CameraPosition(rig);
    const QVector3D model(float(p.x), float(p.y), float(p.z));
    QVERIFY((scene.state.WorldPosition(scene.ids.cameraZ) - model).length() < 1e-4f);
    QVERIFY((MakeGlobeView(rig, QSizeF(100, 100)).eye - model).length() < 1e-4f);
}

void SceneGeometryTest::sphereMipLevelFollowsTexelsPerPixel_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("level");
    // A 90° view 480 pixels tall shows 240 pixels per unit at unit distance; a sphere of radius
    // 1 with a map 2048 texels around has 326 texels per unit.
    QTest::newRow("eye inside") << 0.5f << 480 << 0;
    QTest::newRow("close: magnified") << 1.5f << 480 << 0;
    QTest::newRow("1.4 texels a pixel") << 2.0f << 480 << 0;
    QTest::newRow("2.7 texels a pixel") << 3.0f << 480 << 1;
    QTest::newRow("10.9 texels a pixel") << 9.0f << 480 << 3;
    QTest::newRow("twice the pixels") << 9.0f << 960 << 2;
    QTest::newRow("far") << 1001.0f << 480 << 10;
}

void SceneGeometryTest::sphereMipLevelFollowsTexelsPerPixel()
{
    QFETCH(float, distance);
    QFETCH(int, height);
    QFETCH(int, level);
    SceneView view;
    view.projection.perspective(90, 1, SceneNearPlane, SceneFarPlane);
    // The distance runs from the eye to the sphere's centre, and the nearest surface point,
    // distance − 1, decides. At 9 that is 8 × 326 / 240 ≈ 10.9 texels a pixel, and the whole part
    // of log2 gives level 3. One texel a pixel or fewer, or an eye inside, gives level 0, the full
    // map.
    QCOMPARE(SphereMipLevel(view, height, 2048, 1, distance), level);
}

void SceneGeometryTest::projectionAndHitTest()
{
    TGlobeScene scene = BuildGlobeScene({});
    const TDateTime t = EncodeDateTime(2026, 12, 31, 6);
    const TOrbitalTable table = EphemerisAt(t);
    ApplyPlacement(scene, PlaceBodies(table, GmstDeg(t), table[BodySun].RA, table[BodySun].DEC, t));
    TCameraRig rig;
    ApplyCameraRig(scene, rig);
    const QSizeF size(320, 480);
    const SceneView view = MakeGlobeView(rig, size);

    const ViewProjection centre = ProjectToView(view, QVector3D());
    QVERIFY(centre.inFront);
    QVERIFY(std::abs(centre.point.x() - 160) < 1e-3 && std::abs(centre.point.y() - 240) < 1e-3);
    // North (−Y) is up on the screen, longitude 0 (−X) on the left.
    QVERIFY(ProjectToView(view, QVector3D(0, -3.5f, 0)).point.y() < 240);
    QVERIFY(ProjectToView(view, QVector3D(-3.5f, 0, 0)).point.x() < 160);
    // The resting camera is at z −20 and looks towards +z, so a point at −40 lies behind it.
    QVERIFY(!ProjectToView(view, QVector3D(0, 0, -40)).inFront);

    // The track marker answers a click where it is projected, the globe around it.
    SceneNode &ball2 = scene.state[scene.ids.ball2];
    // Longitude 90 on the equator is right under the resting camera, which puts the marker in
    // front of the globe in the middle of the view.
    const TSpherePoint under = PlaceOnSphere(0, 90, TrackMarkerRadius);
    ball2.position = QVector3D(float(under.x), float(under.y), float(under.z));
    const QPointF at = ProjectToView(view, scene.state.WorldPosition(scene.ids.ball2)).point;
    QCOMPARE(HitTest(scene.state, view, at), scene.ids.ball2);
    QCOMPARE(HitTest(scene.state, view, at + QPointF(30, 0)), scene.ids.sphereEarth);
    // A ray that meets nothing returns −1, which is no node's index.
    QCOMPARE(HitTest(scene.state, view, QPointF(5, 5)), -1);
    // A hidden node must not catch clicks, so the same point now reaches the globe. The marker
    // stays hidden for the checks below, where it would lie on the same ray.
    ball2.visible = false;
    QCOMPARE(HitTest(scene.state, view, at), scene.ids.sphereEarth);

    // A nearer hit sphere wins over a farther one on the same ray.
    SceneView moonView = view;
    SceneNode &moon = scene.state[scene.ids.bodies[BodyMoon]];
    // Between the eye at −20 and the globe at 0, while the Sun at +80 is beyond it; the three
    // centres lie on the ray through the middle of the view.
    moon.position = QVector3D(0, 0, -12);
    moon.scale = QVector3D(1, 1, 1);
    SceneNode &sun = scene.state[scene.ids.sun];
    sun.position = QVector3D(0, 0, 80);
    QCOMPARE(HitTest(scene.state, moonView, QPointF(160, 240)), scene.ids.bodies[BodyMoon]);
    // Without it the globe answers: it hides the Sun behind it.
    moon.visible = false;
    QCOMPARE(HitTest(scene.state, moonView, QPointF(160, 240)), scene.ids.sphereEarth);
}

void SceneGeometryTest::treeOpacityAndVisibility()
{
    TGlobeScene scene = BuildGlobeScene({});
    QVERIFY(std::abs(scene.state.EffectiveOpacity(scene.ids.cuspN) - 0.3f) < 1e-6f);
    QVERIFY(scene.state.IsShown(scene.ids.cuspN));
    // Only the parent's own flag is cleared; cuspN must vanish with it, because IsShown takes the
    // nodes above into account.
    scene.state[scene.ids.ovalN].visible = false;
    QVERIFY(!scene.state.IsShown(scene.ids.cuspN));
    QVERIFY(!scene.state.IsShown(scene.ids.protonOvalS));

    // Self-lit surfaces need no light: the globe's map shows at full brightness through white and
    // a body shows its own colour. The night side and the stars are hidden in this mode.
    ShowAllLit(scene, true);
    QVERIFY(!scene.state.IsShown(scene.ids.night) && !scene.state.IsShown(scene.ids.starmap));
    QCOMPARE(scene.state[scene.ids.sphereEarth].material.emissive, QColor(Qt::white));
    QCOMPARE(scene.state[scene.ids.bodies[BodyMars]].material.emissive,
             QColor::fromRgba(BodyColor(BodyMars)));
    // Called on the scene just changed, so it has to undo the other mode: hidden nodes return and
    // the emissive colour goes back to black.
    ShowNormalLit(scene);
    QVERIFY(scene.state.IsShown(scene.ids.night) && scene.state.IsShown(scene.ids.starmap));
    QCOMPARE(scene.state[scene.ids.titan].material.emissive, QColor(Qt::black));
}

// Runs under a QCoreApplication, without a display. A test that needs a widget or a pixmap cannot
// be added here.
QTEST_GUILESS_MAIN(SceneGeometryTest)
#include "tst_SceneGeometry.moc"
