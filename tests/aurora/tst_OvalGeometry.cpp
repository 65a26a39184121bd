/*
 * Checks the boundary points and meshes that ComputeOvalGeometry builds for both hemispheres.
 * Geometry() runs the whole chain, from coefficients through boundaries and magnetic frames to the
 * result, at one fixed Sun position, so the tests vary just Kp and the pole epoch. PlaceOnSphere
 * is tested on its own against a table of known positions, because later tests use it to turn
 * latitudes and longitudes into the positions they expect of mesh vertices.
 */
#include "astro/TimeAngle.h"
#include "aurora/Globe.h"
#include "aurora/OvalGeometry.h"
#include <QTest>
#include <cmath>

namespace {

// Right ascension minus sidereal angle gives the Sun's east longitude, here 280 - 100 = 180
// degrees, on the date line.
constexpr double SunRaDeg = 280.0;
constexpr double GmstDeg = 100.0;

// The epoch indexes MagPoleTable directly, so it must stay below MagEpochCount. The poles and the
// frames passed on have to come from the same table entry.
TOvalGeometry Geometry(double kp, int epoch = 0)
{
    const TMagPoles poles = MagPoleTable[epoch];
    return ComputeOvalGeometry(ComputeOvalBoundaries(InitOvalCoefficients(), kp), poles,
                               BuildMagFrames(poles), SunRaDeg, GmstDeg);
}

double Distance(const TMeshVertex &v, const TSpherePoint &p)
{
    return std::hypot(v.x - p.x, v.y - p.y, v.z - p.z);
}

// Lowest latitude of the equatorward boundary over the night side (18 … 06 MLT).
double NightEquatorwardLatitude(const std::vector<TOvalPoint> &points)
{
    // Samples lie a tenth of an hour apart with noon at 0 and midnight at 120, so 60 to 180 covers
    // six hours on either side of midnight. The equatorward boundary fills points 0 to 240, which
    // is why j is used without an offset. Taking the absolute latitude lets the same loop serve
    // the south.
    double lowest = 90.0;
    for (int j = 60; j <= 180; ++j)
        lowest = std::min(lowest, double(std::fabs(points[j].latitude)));
    return lowest;
}

} // namespace

class TestOvalGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeOnSphere_data();
    void placeOnSphere();
    void meshSizes();
    void quadsFollowTheBoundaryPoints();
    void pointsFollowTheMagneticFrame();
    void southernPointsLieSouth();
    void nightSideBoundaryMovesEquatorwardWithKp_data();
    void nightSideBoundaryMovesEquatorwardWithKp();
};

void TestOvalGeometry::placeOnSphere_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    // Longitude has no effect at a pole, so 123 is as good as any value. The rows fix the axes:
    // north is -Y, Greenwich is -X and 90 E is -Z.
    QTest::newRow("north pole") << 90.0 << 123.0 << 0.5 << 0.0 << -0.5 << 0.0;
    QTest::newRow("south pole") << -90.0 << 0.0 << 1.0 << 0.0 << 1.0 << 0.0;
    QTest::newRow("equator, Greenwich") << 0.0 << 0.0 << 1.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("equator, 90 E") << 0.0 << 90.0 << 1.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("equator, 90 W") << 0.0 << -90.0 << 1.0 << 0.0 << 0.0 << 1.0;
    // At radius 2 both the height and the distance from the axis are 2 * sin 45 = 1.414, and
    // longitude 180 turns x positive.
    QTest::newRow("45 N, 180") << 45.0 << 180.0 << 2.0 << std::sqrt(2.0) << -std::sqrt(2.0) << 0.0;
}

void TestOvalGeometry::placeOnSphere()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const TSpherePoint p = PlaceOnSphere(lat, lon, r);
    // A tolerance is needed because the cosine of 90 degrees comes out near 6e-17 in doubles, not
    // exactly 0.
    QVERIFY(std::fabs(p.x - x) < 1e-12);
    QVERIFY(std::fabs(p.y - y) < 1e-12);
    QVERIFY(std::fabs(p.z - z) < 1e-12);
}

void TestOvalGeometry::meshSizes()
{
    const TOvalGeometry g = Geometry(3.0);
    for (const TOvalHemisphere *h : {&g.north, &g.south}) {
        // Two boundaries of 241 samples make 482 points. The 240 steps between samples split into
        // 200 oval quads and 40 cusp quads, at 4 vertices and 6 indices per quad: 800 and 1200,
        // 160 and 240.
        QCOMPARE(h->points.size(), std::size_t(482));
        QCOMPARE(h->oval.vertices.size(), std::size_t(800));
        QCOMPARE(h->oval.indices.size(), std::size_t(1200));
        QCOMPARE(h->cusp.vertices.size(), std::size_t(160));
        QCOMPARE(h->cusp.indices.size(), std::size_t(240));
        for (std::uint32_t i : h->oval.indices)
            QVERIFY(i < 800);
        for (std::uint32_t i : h->cusp.indices)
            QVERIFY(i < 160);
    }
    QCOMPARE(g.north.oval.indices[0], 1u);
    const std::vector<std::uint32_t> secondQuad(g.north.oval.indices.begin() + 6,
                                                g.north.oval.indices.begin() + 12);
    // Quad q adds 4q to the pattern 1, 2, 3, 3, 0, 1, so the second quad reads 5, 6, 7, 7, 4, 5.
    // Its two triangles share the edge between vertices 1 and 3.
    QCOMPARE(secondQuad, (std::vector<std::uint32_t>{5, 6, 7, 7, 4, 5}));
}

void TestOvalGeometry::quadsFollowTheBoundaryPoints()
{
    const TOvalGeometry g = Geometry(4.0);
    for (const TOvalHemisphere *h : {&g.north, &g.south}) {
        // Point numbers 0 to 240 pick the equatorward boundary and 241 to 481 the poleward one.
        const auto placed = [&](int point) {
            return PlaceOnSphere(h->points[point].latitude, h->points[point].Longitude, OvalRadius);
        };
        // A quad's corners run equatorward, poleward, then poleward and equatorward again one
        // sample on. The index pattern relies on this order; swapping two corners would fold the
        // quad.
        const auto check = [&](const TOvalMesh &mesh, int quad, int sample) {
            const TMeshVertex *v = &mesh.vertices[4 * quad];
            QVERIFY(Distance(v[0], placed(sample)) < 1e-5);
            QVERIFY(Distance(v[1], placed(241 + sample)) < 1e-5);
            QVERIFY(Distance(v[2], placed(241 + sample + 1)) < 1e-5);
            QVERIFY(Distance(v[3], placed(sample + 1)) < 1e-5);
        };
        // Cusp quad 39 takes sample 239, so its far corners are points 240 and 481, the last of
        // each boundary.
        check(h->cusp, 0, 0);       // first cusp quad starts at magnetic noon
        check(h->cusp, 19, 19);
        check(h->cusp, 20, 220);    // the cusp resumes after 14 MLT
        check(h->cusp, 39, 239);    // and closes at noon
        check(h->oval, 0, 20);      // the oval starts at 10 MLT
        check(h->oval, 199, 219);   // and ends at sample 220, 14 MLT
        for (const TMeshVertex &v : h->oval.vertices)
            QVERIFY(std::fabs(std::hypot(v.x, v.y, v.z) - OvalRadius) < 1e-6);
    }
}

void TestOvalGeometry::pointsFollowTheMagneticFrame()
{
    const TMagPoles poles = MagPoleTable[0];
    const TMagFrames frames = BuildMagFrames(poles);
    const TOvalBoundaries b = ComputeOvalBoundaries(InitOvalCoefficients(), 3.0);
    const TOvalGeometry g = ComputeOvalGeometry(b, poles, frames, SunRaDeg, GmstDeg);

    // Magnetic midnight sample: frame longitude opposite the Sun.
    const double noon = MagNoonLongitude(SunRaDeg, GmstDeg, poles.north.longitude);
    // Boundary values are colatitudes, so they go in as the angle from the magnetic pole.
    const TGeoPoint expected = MagToGeoNorth(frames, b.equatorward[120], noon + 180.0);
    QVERIFY(std::fabs(g.north.points[120].latitude - expected.latitude) < 1e-4);
    QVERIFY(std::fabs(g.north.points[120].Longitude - expected.longitude) < 1e-4);

    for (const TOvalHemisphere *h : {&g.north, &g.south}) {
        // Samples 0 and 240 are both noon, and so are 241 and 481 on the poleward side; a gap here
        // would leave the ring open.
        QVERIFY(std::fabs(h->points[0].latitude - h->points[240].latitude) < 1e-4);
        QVERIFY(std::fabs(h->points[0].Longitude - h->points[240].Longitude) < 1e-4);
        QVERIFY(std::fabs(h->points[241].latitude - h->points[481].latitude) < 1e-4);
        for (const TOvalPoint &p : h->points)
            QVERIFY(p.Longitude >= -180.0f && p.Longitude <= 180.0f);
    }

    // Equatorward and poleward points of one sample share the magnetic meridian: both lie on
    // the great circle through the pole and the frame direction of that sample.
    for (int j : {0, 45, 120, 200}) {
        const double phi = MltToMagLongitude(OvalSampleMlt(j), noon);
        // A helper point on the sample's meridian, 60 degrees from the pole. Together with the
        // pole it fixes the plane of the great circle.
        const TGeoPoint far = MagToGeoNorth(frames, 60.0, phi);
        const TGeoPoint eq{g.north.points[j].latitude, g.north.points[j].Longitude};
        const TGeoPoint pw{g.north.points[241 + j].latitude, g.north.points[241 + j].Longitude};
        const auto unit = [](const TGeoPoint &p) {
            return PlaceOnSphere(p.latitude, p.longitude, 1.0);
        };
        const TSpherePoint a = unit(poles.north), c = unit(far);
        // The cross product is normal to that plane, so its dot product with a point on the great
        // circle is zero up to rounding.
        const TSpherePoint n{a.y * c.z - a.z * c.y, a.z * c.x - a.x * c.z, a.x * c.y - a.y * c.x};
        for (const TGeoPoint &p : {eq, pw}) {
            const TSpherePoint u = unit(p);
            QVERIFY(std::fabs(n.x * u.x + n.y * u.y + n.z * u.z) < 1e-5);
        }
    }
}

void TestOvalGeometry::southernPointsLieSouth()
{
    for (int epoch = 0; epoch < MagEpochCount; ++epoch) {
        // Of the Kp values used in these tests 9 spreads the oval furthest from the pole, which
        // makes it the hardest case for staying in one hemisphere.
        const TOvalGeometry g = Geometry(9.0, epoch);
        for (const TOvalPoint &p : g.south.points)
            QVERIFY(p.latitude < 0.0f);
        for (const TMeshVertex &v : g.south.oval.vertices)
            QVERIFY(v.y > 0.0f); // south lies toward +Y
        for (const TOvalPoint &p : g.north.points)
            QVERIFY(p.latitude > 0.0f);
    }
}

void TestOvalGeometry::nightSideBoundaryMovesEquatorwardWithKp_data()
{
    QTest::addColumn<bool>("south");
    QTest::newRow("north") << false;
    QTest::newRow("south") << true;
}

void TestOvalGeometry::nightSideBoundaryMovesEquatorwardWithKp()
{
    QFETCH(bool, south);
    // Returns a copy of the hemisphere. The copy lives to the end of the full expression, so its
    // points stay valid while NightEquatorwardLatitude reads them.
    const auto hemisphere = [&](const TOvalGeometry &g) { return south ? g.south : g.north; };
    const double quiet = NightEquatorwardLatitude(hemisphere(Geometry(1.0)).points);
    const double active = NightEquatorwardLatitude(hemisphere(Geometry(5.0)).points);
    // Asks for a shift of more than 3 degrees, so a boundary that barely reacts to Kp fails too.
    QVERIFY2(active < quiet - 3.0, qPrintable(QString("%1 → %2").arg(quiet).arg(active)));
}

QTEST_GUILESS_MAIN(TestOvalGeometry)
#include "tst_OvalGeometry.moc"
