// The laser's geometry: stars on the constellation sphere, the star under a click, a body
// under a click, and the beam and figure lines drawn with the globe.
#include "astro/TimeAngle.h"
#include "scene/BodyCard.h"
#include "scene/GlobeScene.h"
#include "scene/LaserShot.h"
#include <QTest>
#include <cmath>

// Feeds small hand-built inputs straight into the star, picking, beam and card-placing functions
// and compares the results with values worked out beforehand, without opening a window. The
// helpers below turn degrees into catalogue records and set up a 320 x 480 view. The star and
// click checks share one chain: a record becomes a point on the sphere, the point is projected to
// the view, and that pixel is used as the click. No state passes between the tests. The
// registration lets a whole beam input travel as one column of a test table.
Q_DECLARE_METATYPE(TLaserLineInput)

namespace {

// The scale is a diameter, so half of it is the distance of the stars from the centre.
constexpr double AsterRadius = AsterSphereScale / 2;

// Catalogue angles are whole numbers of 1e-5 degree, so RA 90.05 is stored as 9005000. Rounding
// instead of truncating keeps a product that lands just under a whole number from losing a unit.
BSCrec Star(int hd, double raDeg, double decDeg)
{
    BSCrec s;
    s.hd = hd;
    s.ar = int(std::lround(raDeg * 1e5));
    s.de = int(std::lround(decDeg * 1e5));
    return s;
}

Stars_rec Entry(const BSCrec &star)
{
    Stars_rec r;
    r.Info = star;
    return r;
}

QVector3D Vector(TSpherePoint p)
{
    return QVector3D(float(p.x), float(p.y), float(p.z));
}

// Straight-line distance between two points; with {} as the second point it is the distance from
// the origin.
double Gap(TSpherePoint a, TSpherePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The view of a camera at `eye` looking toward `target`.
SceneView ViewToward(QVector3D target, QVector3D eye = {})
{
    // The matrix carries only the position, and the viewing direction comes from the target. With
    // the default eye the camera stands at the scene origin, the centre of the constellation
    // sphere.
    QMatrix4x4 camera;
    camera.translate(eye);
    return MakeSceneView(camera, target, QSizeF(320, 480), float(CameraViewAngle));
}

} // namespace

// Qt Test runs these slots in order of declaration. A slot ending in _data is no test itself: it
// fills the table for the slot of the same name, which then runs once per row, so the two must be
// renamed together.
class LaserGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void starStandsOnTheConstellationSphere_data();
    void starStandsOnTheConstellationSphere();
    void clickPicksTheFirstStarWithinReach();
    void rayThroughABodysCentrePicksIt();
    void laserLines_data();
    void laserLines();
    void cardGrowsWithItsLines();
    void cardKeepsOffTheBodies_data();
    void cardKeepsOffTheBodies();
};

void LaserGeometryTest::starStandsOnTheConstellationSphere_data()
{
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("gmst");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    const double r = AsterRadius;
    // At declination 90 the right ascension must not matter, hence the arbitrary 37.95 and 123.
    // The pole lies toward negative y.
    QTest::newRow("celestial pole") << 37.95 << 90.0 << 123.0 << 0.0 << -r << 0.0;
    QTest::newRow("on the meridian of Greenwich") << 80.0 << 0.0 << 80.0 << -r << 0.0 << 0.0;
    // The position depends on RA minus sidereal time: 170 - 80 = 90 degrees turns the star from -x
    // to -z.
    QTest::newRow("six hours east") << 170.0 << 0.0 << 80.0 << 0.0 << 0.0 << -r;
    // Here 10 - 100 = -90, the same direction as 270, so the star lands on the side opposite the
    // previous row.
    QTest::newRow("hour angle wraps") << 10.0 << 0.0 << 100.0 << 0.0 << 0.0 << r;
}

void LaserGeometryTest::starStandsOnTheConstellationSphere()
{
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, gmst);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const TSpherePoint p = StarSpherePoint(Star(1, ra, dec), gmst, AsterRadius);
    QVERIFY2(Gap(p, {x, y, z}) < 1e-3, qPrintable(QString("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z)));
}

void LaserGeometryTest::clickPicksTheFirstStarWithinReach()
{
    const double gmst = 0;
    // Straight ahead of a camera looking at (0, 0, −1): hour angle 90°, i.e. RA 90.
    const BSCrec ahead = Star(100, 90, 0);
    const SceneView view = ViewToward(QVector3D(0, 0, -1));
    const QPointF centre = ProjectToView(view, Vector(StarSpherePoint(ahead, gmst, AsterRadius))).point;
    QVERIFY(std::abs(centre.x() - 160) < 1e-3 && std::abs(centre.y() - 240) < 1e-3);

    const TStars one = {Entry(ahead)};
    // These two clicks pin the reach between 23 and 24 pixels from the star.
    QVERIFY(PickStar(one, view, centre + QPointF(23, 0), gmst, AsterRadius));
    QVERIFY(!PickStar(one, view, centre + QPointF(24, 0), gmst, AsterRadius));
    const std::optional<TStarHit> hit = PickStar(one, view, centre, gmst, AsterRadius);
    QVERIFY(hit);
    QCOMPARE(hit->index, 0);
    QVERIFY(Gap(hit->point, {0, 0, -AsterRadius}) < 1e-3);

    // A star behind the camera projects onto the same point but cannot be hit.
    const TStars behind = {Entry(Star(200, 270, 0))};
    QVERIFY(!PickStar(behind, view, centre, gmst, AsterRadius));

    // Two stars within reach: the earlier one in the list wins, not the nearer one.
    const BSCrec near = Star(300, 90.05, 0);
    // The star at RA 90.05 is slightly off the click and the other exactly under it, so index 0
    // can only come from list order.
    const TStars both = {Entry(near), Entry(ahead)};
    QCOMPARE(PickStar(both, view, centre, gmst, AsterRadius)->index, 0);

    // A star projected just outside the view is not hit even by a click within reach.
    const QVector3D star = Vector(StarSpherePoint(ahead, gmst, AsterRadius));
    std::optional<QPointF> outside;
    // Turning the camera toward +x slides the star to the right until it passes the edge at x =
    // 320. The first suitable angle ends the search.
    for (double a = 20; a < 25 && !outside; a += 0.05) {
        const SceneView turned =
            ViewToward(QVector3D(float(std::sin(a * DegToRad)), 0, float(-std::cos(a * DegToRad))));
        const QPointF q = ProjectToView(turned, star).point;
        // The click goes to x = 319, inside the view. A star short of 340 is less than 21 pixels
        // away, within the proven reach, so a miss can only be due to the star lying outside the
        // view.
        if (q.x() > 320 && q.x() < 340) {
            outside = QPointF(319, q.y());
            QVERIFY(!PickStar(one, turned, *outside, gmst, AsterRadius));
            // Half a degree back the star is in view again, and the same click must hit it.
            QVERIFY(PickStar(one, ViewToward(QVector3D(float(std::sin((a - 0.5) * DegToRad)), 0,
                                                       float(-std::cos((a - 0.5) * DegToRad)))),
                             *outside, gmst, AsterRadius));
        }
    }
    // Without this the test would pass silently if no angle put the star just past the edge.
    QVERIFY(outside);
}

void LaserGeometryTest::rayThroughABodysCentrePicksIt()
{
    TGlobeScene scene = BuildGlobeScene({});
    const TDateTime t = EncodeDateTime(2026, 12, 31, 6);
    TOrbitalTable table;
    ComputeEphemeris(t, table);
    // The sidereal time comes in radians, while the placement takes degrees.
    const double gmst = SiderealTime(JulianDay(t)) * RadToDeg;
    ApplyPlacement(scene, PlaceBodies(table, gmst, table[BodySun].RA, table[BodySun].DEC, t));
    for (int body : {int(BodyMars), int(BodyJupiter), int(BodySaturn)}) {
        const QVector3D centre = scene.state.WorldPosition(scene.ids.bodies[size_t(body)]);
        // The eye stands 20 units from the origin on the line to the body and looks outward, so
        // the globe at the origin is not between them.
        const SceneView view = ViewToward(centre, centre.normalized() * 20);
        const QPointF at = ProjectToView(view, centre).point;
        // The node that answers is the one from the atm list, not the body's own node, so the
        // switch for picking is also set there.
        QCOMPARE(HitTest(scene.state, view, at), scene.ids.atm[size_t(body)]);
        // Picking off: the body no longer answers.
        scene.state[scene.ids.atm[size_t(body)]].hitTest = false;
        QVERIFY(HitTest(scene.state, view, at) != scene.ids.atm[size_t(body)]);
    }
}

void LaserGeometryTest::laserLines_data()
{
    QTest::addColumn<TLaserLineInput>("input");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<int>("green");

    TLaserLineInput star;
    // Later rows copy this input and change a field or two. The star and figure stay filled in, so
    // the counts show that the target kind and the switches decide what is drawn.
    star.asterShown = star.laserOn = true;
    star.target = TLaserTarget::Star;
    star.star = {AsterRadius, 0, 0};
    star.figureRadius = AsterRadius - 1;
    // Two strokes A-B-C and D-E; the unfound node F draws nothing.
    star.figure = {{1, 0, 0, true},          {2, 1000000, 0, true}, {3, 2000000, 0, true},
                   {0, 0, 0, false},         {4, 0, 1000000, true}, {5, 1000000, 1000000, true},
                   {6, 3000000, 0, false}};
    star.sceneToGlobe.scale(float(1 / GlobeScale));
    // A-B, B-C and D-E make three yellow lines. The empty fourth entry breaks the stroke between C
    // and D.
    QTest::newRow("star with its figure") << star << 1 << 3 << 0;
    TLaserLineInput hidden = star;
    hidden.asterShown = false;
    QTest::newRow("star, constellation sphere hidden") << hidden << 0 << 0 << 0;

    TLaserLineInput body = star;
    body.target = TLaserTarget::Body;
    QTest::newRow("body") << body << 0 << 0 << 1;
    TLaserLineInput bodyRocket = body;
    bodyRocket.rocketShown = true;
    QTest::newRow("body with the rocket ready: one beam") << bodyRocket << 0 << 0 << 1;
    TLaserLineInput rocket = bodyRocket;
    rocket.asterShown = false;
    // The green beam does not need the constellation sphere, unlike the red one.
    QTest::newRow("rocket ready, all lit") << rocket << 0 << 0 << 1;
    TLaserLineInput off = rocket;
    off.laserOn = false;
    QTest::newRow("rocket ready, laser off") << off << 0 << 0 << 0;
    TLaserLineInput none = star;
    none.target = TLaserTarget::None;
    QTest::newRow("no target") << none << 0 << 0 << 0;
}

void LaserGeometryTest::laserLines()
{
    QFETCH(TLaserLineInput, input);
    QFETCH(int, red);
    QFETCH(int, yellow);
    QFETCH(int, green);
    const std::vector<TMarkerLine> lines = LaserLines(input);
    const auto count = [&](std::uint32_t color) {
        return int(std::count_if(lines.begin(), lines.end(), [&](const TMarkerLine &l) { return l.color == color; }));
    };
    QCOMPARE(count(MarkerRed), red);
    QCOMPARE(count(MarkerYellow), yellow);
    QCOMPARE(count(LaserGreen), green);
    // The total must match too, so a line in some other colour fails the test.
    QCOMPARE(int(lines.size()), red + yellow + green);
    for (const TMarkerLine &l : lines) {
        if (l.color == MarkerRed) // from the centre to the star, in globe-local units
            QVERIFY(Gap(l.from, {}) < 1e-9 && Gap(l.to, {AsterRadius / GlobeScale, 0, 0}) < 1e-4);
        if (l.color == MarkerYellow) {
            QCOMPARE(l.opacity, 0.7);
            // The figure is drawn one scene unit inside the star sphere, then scaled to globe
            // units like the beam.
            QVERIFY(std::abs(std::hypot(l.to.x, l.to.y, l.to.z) - (AsterRadius - 1) / GlobeScale) < 1e-4);
        }
    }
}

void LaserGeometryTest::cardGrowsWithItsLines()
{
    TBodyCardInput card;
    card.title = "Titan";
    const QImage name = DrawBodyCard(card);
    card.rows = {"Magnitude -2.9", "RA 01h35'27\"", "DEC 8.6°", "Distance 4.61AU"};
    card.accent = QColor(0xFF, 0xA5, 0x00);
    const QImage full = DrawBodyCard(card);
    QCOMPARE(full.width(), BodyCardWidth);
    QVERIFY(full.height() > name.height() + 30);
    // Opaque panel inside, transparent outside its rounded corner; the accent dot is drawn.
    QVERIFY(qAlpha(full.pixel(BodyCardWidth / 2, full.height() / 2)) > 150);
    QCOMPARE(qAlpha(full.pixel(0, 0)), 0);
    bool accent = false;
    // High red with low blue singles out the orange accent from white or grey text, where both
    // channels are alike.
    for (int x = 0; x < 30 && !accent; ++x)
        for (int y = 0; y < 30 && !accent; ++y)
            accent = qRed(full.pixel(x, y)) > 200 && qBlue(full.pixel(x, y)) < 60;
    QVERIFY(accent);
}

// A 100 x 50 card at (100, 300) of a 320 x 480 view.
void LaserGeometryTest::cardKeepsOffTheBodies_data()
{
    QTest::addColumn<std::vector<QRectF>>("bodies");
    QTest::addColumn<std::vector<QRectF>>("elements");
    QTest::addColumn<QPointF>("place");
    const QRectF titan(150, 320, 8, 8);
    // The element overlaps the card, yet the card stays: only a covered body makes it move.
    QTest::newRow("covers nothing: stays") << std::vector<QRectF>{{10, 10, 8, 8}}
                                           << std::vector<QRectF>{{90, 290, 40, 40}} << QPointF(100, 300);
    // The moon spans y 320 to 328. Moving down takes 28 units, up 30, left 50 and right 58, so the
    // card goes to y = 328, where touching edges do not count as covering.
    QTest::newRow("covers a moon: the nearest clear place")
        << std::vector<QRectF>{titan} << std::vector<QRectF>{} << QPointF(100, 328);
    // The buttons reach down to y = 330, so 328 no longer serves and the card ends lower, at 332.
    QTest::newRow("and clear of the buttons")
        << std::vector<QRectF>{titan} << std::vector<QRectF>{{0, 200, 320, 130}} << QPointF(100, 332);
    // Elements fill the view, so no place is clear of them. They are then disregarded and the
    // result equals that of the moon alone.
    QTest::newRow("on a button rather than a body")
        << std::vector<QRectF>{titan} << std::vector<QRectF>{{0, 0, 320, 480}} << QPointF(100, 328);
    QTest::newRow("no place without a body: stays")
        << std::vector<QRectF>{{0, 0, 320, 480}} << std::vector<QRectF>{} << QPointF(100, 300);
}

void LaserGeometryTest::cardKeepsOffTheBodies()
{
    QFETCH(std::vector<QRectF>, bodies);
    QFETCH(std::vector<QRectF>, elements);
    QFETCH(QPointF, place);
    QCOMPARE(PlaceBodyCard({100, 300, 100, 50}, {0, 0, 320, 480}, bodies, elements), place);
}

QTEST_MAIN(LaserGeometryTest)
#include "tst_LaserGeometry.moc"
