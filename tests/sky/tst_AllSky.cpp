/*
 * Draws the daylight disc, the daylight band and the oval picture, then checks single pixels of
 * them. Disc and oval are 640×640 with the zenith at the centre, so a test turns a direction into
 * a pixel with SkyProjection::Project and reads the colour there. The band is 320×240 with time
 * running across and elevation down, so its tests work out rows and columns directly. The
 * remaining tests check the numbers beneath the pictures: the Sun over a day, the opacity and the
 * direction to a point. The test class has no fields, so the tests don't depend on their order.
 */
#include "sky/AllSkyDaylight.h"
#include "sky/AllSkyOval.h"
#include "sky/SkyColor.h"
#include <QColor>
#include <QTest>
#include <cmath>

namespace {

// About 237 pixels, the radius of the horizon circle around (320, 320). Tests allow a few pixels
// beyond it for smoothed edges.
const double R = 640 / 2.7;

QColor Pixel(const QImage &image, QPointF p)
{
    return QColor::fromRgba(image.pixel(p.toPoint()));
}

// Neighbouring anti-aliased cells leave their shared edges a hair short of opaque.
bool Opaque(QRgb pixel)
{
    return qAlpha(pixel) >= 250;
}

// Allows one step per channel for rounding in the blending; alpha is ignored, so callers check
// opacity separately.
bool SameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
        && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// Counts pixels with any alpha at all, measured from pixel centres. The centre (320, 320) is
// fixed, so it suits only the 640×640 pictures. A negative radius counts every painted pixel, as
// no distance is below zero.
int PaintedOutside(const QImage &image, double radius)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - 320, y + 0.5 - 320) > radius && qAlpha(image.pixel(x, y)) != 0)
                ++painted;
    return painted;
}

// A ring whose equatorward boundary circles (lat0, lon0) at `outer` degrees and whose poleward
// boundary at `inner` degrees; sample k lies at bearing 1.5 k from north.
std::vector<TOvalPoint> RingAround(double lat0, double lon0, double outer, double inner)
{
    // The equatorward boundary fills the first OvalSampleCount places and the poleward one
    // follows, with the same k at the same bearing in both.
    std::vector<TOvalPoint> ring(OvalPointCount);
    for (int k = 0; k < OvalSampleCount; ++k) {
        const double b = 1.5 * k * M_PI / 180;
        // Degrees of longitude shrink towards the poles, so they are stretched to keep the ring
        // round. At 65° the factor is about 2.37, and 2° eastward becomes 4.7° of longitude. This
        // flat reckoning suits small rings away from the poles.
        const double scale = 1 / std::cos(lat0 * M_PI / 180);
        ring[k] = {float(lat0 + outer * std::cos(b)), float(lon0 + outer * std::sin(b) * scale)};
        ring[OvalSampleCount + k] = {float(lat0 + inner * std::cos(b)), float(lon0 + inner * std::sin(b) * scale)};
    }
    return ring;
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which Qt Test then runs
// once per row.
class TestAllSky : public QObject
{
    Q_OBJECT

private slots:
    void discBrightestTowardsSun();
    void discPaintedOnlyInsideHorizon_data();
    void discPaintedOnlyInsideHorizon();
    void discNightIsDarkBlue();
    void bandEndsAtHorizonLine_data();
    void bandEndsAtHorizonLine();
    void bandPolarNightUniform();
    void bandBrightWhereSunStands();
    void sunOverDayFollowsTheDay();

    void opacityFollowsSun_data();
    void opacityFollowsSun();
    void pointOverheadAtCentre();
    void ovalDrawnGreenWithRedCusps();
    void ringChoiceByHemisphere_data();
    void ringChoiceByHemisphere();
    void farObserverGetsTransparentPicture();
    void pointsBelowHorizonPinnedToCircle();
};

void TestAllSky::discBrightestTowardsSun()
{
    const QImage disc = DrawDaylightDisc({135, 30});
    QCOMPARE(disc.size(), QSize(640, 640));
    // The extra 1.5° puts each probe in the middle of a 3° cell, so rounding to a pixel doesn't
    // land on an edge between cells. Azimuth 316.5 is exactly opposite the first probe.
    const QColor atSun = Pixel(disc, SkyProjection::Project(136.5, 31.5));
    const QColor zenith = Pixel(disc, SkyProjection::Project(0, 80));
    const QColor opposite = Pixel(disc, SkyProjection::Project(316.5, 31.5));
    QVERIFY(atSun.lightness() > 230);
    QVERIFY(atSun.lightness() > zenith.lightness() + 60);
    QVERIFY(zenith.lightness() > opposite.lightness() - 20);
    QVERIFY(opposite.blue() > opposite.red());
    // The cell's colour is the model's colour for its corner direction.
    QCOMPARE(disc.pixel(SkyProjection::Project(1.5 + 90, 46.5).toPoint()), SkyColor({30, 135, 45, 90}));
}

void TestAllSky::discPaintedOnlyInsideHorizon_data()
{
    QTest::addColumn<double>("sunElevation");
    QTest::newRow("day") << 40.0;
    QTest::newRow("night") << -30.0;
}

void TestAllSky::discPaintedOnlyInsideHorizon()
{
    QFETCH(double, sunElevation);
    const QImage disc = DrawDaylightDisc({200, sunElevation});
    QCOMPARE(PaintedOutside(disc, R + 1.5), 0);
    // Elevation 1 is just inside the horizon. Steps of 7° don't keep pace with the 3° cells, so
    // the probes fall at varying places within them.
    for (double a = 0; a < 360; a += 7)
        QVERIFY(Opaque(disc.pixel(SkyProjection::Project(a, 1).toPoint())));
    QVERIFY(Opaque(disc.pixel(320, 320))); // the folded top row covers the zenith
}

void TestAllSky::discNightIsDarkBlue()
{
    const QImage disc = DrawDaylightDisc({10, -25});
    for (double a = 0; a < 360; a += 45)
        for (double e = 2; e < 90; e += 20) {
            const QColor c = Pixel(disc, SkyProjection::Project(a + 1.5, e));
            QVERIFY(c.lightness() < 60);
            // Away from the afterglow near the Sun's horizon the night sky is blue.
            QVERIFY(e < 30 || c.blue() > c.red());
        }
    QCOMPARE(disc.pixel(320, 320), 0xFF050A18u); // true night: the Sun 25° down
}

void TestAllSky::bandEndsAtHorizonLine_data()
{
    QTest::addColumn<int>("floor");
    // The 240 rows run from elevation 90 down to the floor, so the horizon lies at 240 · 90 / (90
    // − floor): a floor of −30 gives 21600 / 120 = 180.
    QTest::addColumn<int>("horizonY");
    QTest::newRow("floor -10") << -10 << 216;
    QTest::newRow("floor -90") << -90 << 120;
    QTest::newRow("floor -30") << -30 << 180;
}

void TestAllSky::bandEndsAtHorizonLine()
{
    QFETCH(int, floor);
    QFETCH(int, horizonY);
    TDaylightBandInput input;
    input.Sun.fill({180, 20});
    input.ElevationFloor = floor;
    const QImage band = DrawDaylightBand(input);
    QCOMPARE(band.size(), QSize(320, 240));
    for (int x = 0; x < 320; x += 13) {
        QVERIFY(Opaque(band.pixel(x, 0)));
        // The rows right at the horizon are left out, since smoothing may leave them partly
        // transparent.
        QVERIFY(Opaque(band.pixel(x, horizonY - 2)));
        QCOMPARE(qAlpha(band.pixel(x, horizonY + 1)), 0);
        QCOMPARE(qAlpha(band.pixel(x, 239)), 0);
    }
}

void TestAllSky::bandPolarNightUniform()
{
    TDaylightBandInput input;
    // The Sun goes round the compass and sinks from −20° to about −29°, yet each row must keep one
    // colour across the whole width: in deep night neither azimuth nor depth may show.
    for (int i = 0; i < DaylightBandColumns; ++i)
        input.Sun[i] = {4.0 * i, -20 - 0.1 * i};
    const QImage band = DrawDaylightBand(input);
    for (int y = 4; y < 210; y += 24) {
        const QRgb first = band.pixel(4, y);
        const QColor c = QColor::fromRgba(first);
        QVERIFY(c.lightness() < 60);
        // Below row 150, nearer the horizon, only darkness is asked for, not blueness.
        QVERIFY(y > 150 || (c.blue() > c.red() && c.blue() > 0x10)); // dark blue, not black
        for (int x = 4; x < 320; x += 17) {
            QVERIFY(Opaque(band.pixel(x, y)));
            QVERIFY(SameColour(band.pixel(x, y), first));
        }
    }
}

void TestAllSky::bandBrightWhereSunStands()
{
    TDaylightBandInput input;
    input.Sun.fill({180, -20});
    input.Sun[45] = {180, 45};
    const QImage band = DrawDaylightBand(input);
    // The middle of column 45 of 90 is x = 161. With 100° over 240 rows, elevation 46.5 is row
    // 104. Twenty pixels to the left is column 39, where the Sun is still at −20°, so light must
    // not spread between columns.
    const int x = int(320 * 45.5 / 90);
    const int ySun = int((90 - 46.5) * 240 / 100);
    QVERIFY(QColor::fromRgba(band.pixel(x, ySun)).lightness() > 200);
    QVERIFY(QColor::fromRgba(band.pixel(x - 20, ySun)).lightness() < 60);
}

void TestAllSky::sunOverDayFollowsTheDay()
{
    // 21 June 2026 at 60° N, 25° E: the Sun is highest near 10:20 UT, in the south.
    const TDateTime day = 46194;
    const auto sun = SunOverDay(day, 60, 25);
    int highest = 0;
    for (int i = 1; i < DaylightBandColumns; ++i)
        if (sun[i].Elevation > sun[highest].Elevation)
            highest = i;
    // Columns are 16 minutes apart, and 620 minutes is 10:20. The slack of 20 minutes is a little
    // over one column.
    QVERIFY2(std::abs(highest * 16 - 620) <= 20, qPrintable(QString::number(highest * 16)));
    // Noon height is 90 − 60 + 23.4, the last being the Sun's declination at the solstice.
    QVERIFY(std::abs(sun[highest].Elevation - 53.4) < 1);
    QVERIFY(std::abs(sun[highest].Azimuth - 180) < 5);
}

void TestAllSky::opacityFollowsSun_data()
{
    QTest::addColumn<double>("sunElevation");
    QTest::addColumn<double>("opacity");
    QTest::newRow("day") << 30.0 << 0.1;
    QTest::newRow("horizon") << 0.0 << 0.1;
    // Halfway between 0° and −6°, so halfway between 0.1 and 0.4. Beyond those two elevations the
    // value stays level.
    QTest::newRow("civil twilight") << -3.0 << 0.25;
    QTest::newRow("-6") << -6.0 << 0.4;
    QTest::newRow("night") << -20.0 << 0.4;
}

void TestAllSky::opacityFollowsSun()
{
    QFETCH(double, sunElevation);
    QFETCH(double, opacity);
    QVERIFY(std::abs(OvalOpacityForSun(sunElevation) - opacity) < 1e-12);
}

void TestAllSky::pointOverheadAtCentre()
{
    // A point straight above the observer must land at the zenith, in both hemispheres and at
    // either sign of longitude.
    for (const auto &[lat, lon] : {std::pair{65.0, 25.0}, std::pair{-45.0, 170.0}, std::pair{30.0, -100.0}}) {
        const auto d = OvalPointDirection(lat, lon, lat, lon);
        const QPointF p = SkyProjection::Project(d.Azimuth, d.Elevation);
        QVERIFY2(std::hypot(p.x() - 320, p.y() - 320) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    }
    // A point 5° further north is seen low in the north, one further east in the east.
    const auto north = OvalPointDirection(60, 10, 65, 10);
    // Due north may come out just on either side of the 0/360 seam.
    QVERIFY(north.Azimuth < 1 || north.Azimuth > 359);
    // Holds only if the point lies above the ground: on the surface, a point 5° away would be 2.5°
    // below the horizon.
    QVERIFY(north.Elevation > 3 && north.Elevation < 12);
    const auto east = OvalPointDirection(60, 10, 60, 15);
    QVERIFY(std::abs(east.Azimuth - 90) < 5);
}

void TestAllSky::ovalDrawnGreenWithRedCusps()
{
    // Bearing 1.5 k: the cusps are the samples towards north (0 … 19, 221 … 240).
    const auto ring = RingAround(65, 20, 2, 1);
    const QImage oval = DrawOvalSky({65, 20, ring, ring});
    QCOMPARE(oval.size(), QSize(640, 640));
    // The observer stands at the ring's centre, inside the 1° inner boundary, so the zenith stays
    // clear.
    QCOMPARE(qAlpha(oval.pixel(320, 320)), 0);
    // Probes 1.5° out, midway between the boundaries, with the same longitude stretch as
    // RingAround so that bearings match its samples. Bearing 10 falls between samples 6 and 7,
    // within the cusp; bearing 180 is sample 120, well outside it.
    const auto at = [&](double bearing) {
        const auto d = OvalPointDirection(65, 20, 65 + 1.5 * std::cos(bearing * M_PI / 180),
                                          20 + 1.5 * std::sin(bearing * M_PI / 180) / std::cos(65 * M_PI / 180));
        return oval.pixel(SkyProjection::Project(d.Azimuth, d.Elevation).toPoint());
    };
    QCOMPARE(at(180), 0xFF008000u);
    QCOMPARE(at(90), 0xFF008000u);
    QCOMPARE(at(10), 0xFFFF0000u);
    QCOMPARE(at(350), 0xFFFF0000u);
    QCOMPARE(PaintedOutside(oval, R + 3), 0);
}

void TestAllSky::ringChoiceByHemisphere_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<bool>("southUsed");
    QTest::newRow("equator counts as south") << 0.0 << true;
    QTest::newRow("just north") << 0.001 << false;
    QTest::newRow("south") << -0.5 << true;
}

void TestAllSky::ringChoiceByHemisphere()
{
    QFETCH(double, latitude);
    QFETCH(bool, southUsed);
    const auto overhead = RingAround(0, 0, 3, 1);
    const auto far = RingAround(70, 180, 3, 1);
    // The northern ring is passed first and the southern second. The far ring is out of sight from
    // here, so the picture shows paint at the probe only if the overhead ring was chosen.
    const QImage southPicture = DrawOvalSky({latitude, 0, far, overhead});
    const QImage northPicture = DrawOvalSky({latitude, 0, overhead, far});
    // Two degrees south is mid-band, and the observer moves by at most half a degree between rows,
    // so the probe stays on the band.
    const QPointF onBand = SkyProjection::Project(180, OvalPointDirection(0, 0, -2, 0).Elevation);
    QCOMPARE(qAlpha(southPicture.pixel(onBand.toPoint())) == 255, southUsed);
    QCOMPARE(qAlpha(northPicture.pixel(onBand.toPoint())) == 255, !southUsed);
}

void TestAllSky::farObserverGetsTransparentPicture()
{
    const auto ring = RingAround(72, 0, 8, 4);
    // The ring's nearest edge is at 64° N, 44° away and below the horizon. The result is still a
    // real image, only fully transparent.
    const QImage image = DrawOvalSky({20, 0, ring, ring});
    QVERIFY(!image.isNull());
    QCOMPARE(PaintedOutside(image, -1), 0);
    // A ring of the wrong size draws nothing either.
    const std::vector<TOvalPoint> shortRing(ring.begin(), ring.begin() + 481);
    // The observer now stands at the ring's centre, where a full ring would be in view, so only
    // the wrong size can explain the empty picture.
    QCOMPARE(PaintedOutside(DrawOvalSky({72, 0, shortRing, shortRing}), -1), 0);
}

void TestAllSky::pointsBelowHorizonPinnedToCircle()
{
    // A ring around the pole seen from 62° N: its far side is below the horizon.
    std::vector<TOvalPoint> ring(OvalPointCount);
    for (int k = 0; k < OvalSampleCount; ++k) {
        // The longitudes run from −180 to 180, so the last sample meets the first and the ring
        // closes.
        ring[k] = {67.0f, float(-180 + 1.5 * k)};
        ring[OvalSampleCount + k] = {75.0f, float(-180 + 1.5 * k)};
    }
    const QImage image = DrawOvalSky({62, 0, ring, ring});
    // Points below the horizon would project outside the circle; paint out there would mean they
    // had not been held at its edge.
    QCOMPARE(PaintedOutside(image, R + 3), 0);
    QVERIFY(Opaque(image.pixel(320, int(320 - R + 4)))); // clipped at the northern horizon
    // At 62° N the observer is south of the 67° boundary, outside the ring, so nothing may cover
    // the zenith.
    QCOMPARE(qAlpha(image.pixel(320, 320)), 0);
}

QTEST_MAIN(TestAllSky)
#include "tst_AllSky.moc"
