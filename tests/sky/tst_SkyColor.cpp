/*
 * Checks the sky colour model and the all-sky projection as plain functions of angles in degrees,
 * without a window. The colour tests compare fixed sample colours, then properties that hold over
 * whole ranges: the fade into night, the limit at 90° from the Sun, the dimming away from it, and
 * the value 0 as the sign of a failed colour. The projection tests check known pixels first and
 * then that Unproject undoes Project. The tests share no state, so they can run alone or in any
 * order.
 */
#include "sky/SkyColor.h"
#include "sky/SkyProjection.h"
#include <QColor>
#include <QTest>
#include <cmath>
#include <limits>

class TestSkyColor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, which runs first; the test
    // then runs once for each row.
    void knownColours_data();
    void knownColours();
    void sunBelowLowestCountsAsLowest();
    void oppositeHalfLooksLikeNinetyDegrees_data();
    void oppositeHalfLooksLikeNinetyDegrees();
    void darkerAndBluerAwayFromSun();
    void alphaIsOpaqueOrFailure();
    void nonFiniteColourIsTransparent_data();
    void nonFiniteColourIsTransparent();
    void perezFiniteAtHorizon();

    void projectionPoints_data();
    void projectionPoints();
    void projectionRoundTrip_data();
    void projectionRoundTrip();
};

void TestSkyColor::knownColours_data()
{
    QTest::addColumn<double>("sunEl");
    QTest::addColumn<double>("sunAz");
    QTest::addColumn<double>("viewEl");
    QTest::addColumn<double>("viewAz");
    QTest::addColumn<uint>("colour");
    QTest::newRow("Sun at zenith, zenith") << 90.0 << 0.0 << 90.0 << 0.0 << 0xFFCDFFFFu;
    // At the zenith the azimuth has no meaning, so other azimuths must give the very same colour
    // as the row above.
    QTest::newRow("Sun at zenith, zenith, other azimuths") << 90.0 << 123.0 << 90.0 << 301.0 << 0xFFCDFFFFu;
    QTest::newRow("Sun at 30, zenith") << 30.0 << 180.0 << 90.0 << 0.0 << 0xFF21569Eu;
    QTest::newRow("Sun at 30, at the Sun") << 30.0 << 180.0 << 30.0 << 180.0 << 0xFFFCFFFFu;
    QTest::newRow("Sun on the horizon, zenith") << 0.0 << 90.0 << 90.0 << 0.0 << 0xFF0F2A4Eu;
    QTest::newRow("Sun at -11, zenith") << -11.0 << 200.0 << 90.0 << 0.0 << 0xFF061425u;
    QTest::newRow("Sun at -18, zenith") << -18.0 << 200.0 << 90.0 << 0.0 << 0xFF050A18u;
    QTest::newRow("Sun at -30, zenith") << -30.0 << 200.0 << 90.0 << 0.0 << 0xFF050A18u;
}

void TestSkyColor::knownColours()
{
    QFETCH(double, sunEl);
    QFETCH(double, sunAz);
    QFETCH(double, viewEl);
    QFETCH(double, viewAz);
    QFETCH(uint, colour);
    // Compared as hexadecimal text so that a failure prints readable AARRGGBB values; the match
    // must still be exact to the last bit.
    QCOMPARE(QString::number(SkyColor({sunEl, sunAz, viewEl, viewAz}), 16), QString::number(colour, 16));
}

// Below −11° the −11° picture fades smoothly (no step, never brighter) to one dark night
// colour at −18°, the glow under the Sun's azimuth included.
void TestSkyColor::sunBelowLowestCountsAsLowest()
{
    // Distance of a colour from the night colour, summed over the channels.
    const auto fromNight = [](std::uint32_t c) {
        // The night colour is 0xFF050A18, that is 5, 10, 24. The −11° zenith colour 0xFF061425 is
        // 6, 20, 37, so its distance is 1 + 10 + 13 = 24.
        return std::abs(qRed(c) - 5) + std::abs(qGreen(c) - 10) + std::abs(qBlue(c) - 0x18);
    };
    for (double el = 0; el <= 90; el += 15)
        for (double az = 0; az < 360; az += 45) {
            int previous = fromNight(SkyColor({-11, 100, el, az}));
            // Steps of 0.25 are exact in binary, so the loop ends on −18 itself after 28 steps.
            for (double sun = -11.25; sun >= -18; sun -= 0.25) {
                const int now = fromNight(SkyColor({sun, 100, el, az}));
                // The first condition forbids any step away from night, the second any visible
                // jump: at most 20 summed over three channels.
                QVERIFY(now <= previous && previous - now <= 20);
                previous = now;
            }
            QCOMPARE(SkyColor({-18, 100, el, az}), 0xFF050A18u);
            QCOMPARE(SkyColor({-40, 100, el, az}), 0xFF050A18u);
        }
}

void TestSkyColor::oppositeHalfLooksLikeNinetyDegrees_data()
{
    QTest::addColumn<double>("viewEl");
    QTest::addColumn<double>("viewAz");
    // The Sun on the east horizon: any view towards north at elevation e is 90° from it.
    QTest::newRow("west, low") << 20.0 << 270.0;
    QTest::newRow("north-west, low") << 20.0 << 315.0;
    QTest::newRow("south-west, low") << 20.0 << 225.0;
    QTest::newRow("west, high") << 60.0 << 250.0;
}

void TestSkyColor::oppositeHalfLooksLikeNinetyDegrees()
{
    QFETCH(double, viewEl);
    QFETCH(double, viewAz);
    // With the Sun at elevation 0, the cosine of the angle to it is cos(elevation) · cos(azimuth
    // difference). The view at 20°, 270° is 160° away and the one at 20°, 0° is 90° away, yet both
    // must match. The elevation stays the same because the colour depends on it too.
    QCOMPARE(SkyColor({0, 90, viewEl, viewAz}), SkyColor({0, 90, viewEl, 0}));
}

void TestSkyColor::darkerAndBluerAwayFromSun()
{
    // Along the 30° circle, moving away from a Sun at 30° due south.
    const QColor atSun = QColor::fromRgba(SkyColor({30, 180, 30, 180}));
    // This view is about 51° from the Sun and the next about 76°, both under 90°, so the colours
    // must still differ.
    const QColor aside = QColor::fromRgba(SkyColor({30, 180, 30, 120}));
    const QColor across = QColor::fromRgba(SkyColor({30, 180, 30, 90}));
    QVERIFY(atSun.lightness() > aside.lightness());
    QVERIFY(aside.lightness() > across.lightness());
    // The share of blue in the channel sum, which does not change when all channels dim alike. The
    // cast avoids integer division.
    const auto blueness = [](const QColor &c) { return double(c.blue()) / (c.red() + c.green() + c.blue()); };
    QVERIFY(blueness(aside) > blueness(atSun));
    QVERIFY(blueness(across) > blueness(aside));
    // Night sky is darker than the day sky everywhere.
    for (double el = 0; el <= 90; el += 30)
        QVERIFY(QColor::fromRgba(SkyColor({-11, 0, el, 0})).lightness()
                < QColor::fromRgba(SkyColor({30, 0, el, 180})).lightness());
}

void TestSkyColor::alphaIsOpaqueOrFailure()
{
    for (double sunEl = -20; sunEl <= 90; sunEl += 7.3)
        for (double viewEl = -3; viewEl <= 90; viewEl += 0.43)
            for (double viewAz = 0; viewAz < 360; viewAz += 29) {
                // Any alpha between 0 and 255 is an error: a colour is either opaque or exactly 0,
                // and 0 is accepted only below the horizon.
                const std::uint32_t c = SkyColor({sunEl, 137, viewEl, viewAz});
                QVERIFY(c >> 24 == 0xFF || c == 0);
                if (c == 0)
                    QVERIFY2(viewEl < 0, qPrintable(QStringLiteral("failed at %1 %2").arg(viewEl).arg(viewAz)));
            }
    // Just below the horizon, where cos θ + 0.01 turns negative, exp overflows.
    QCOMPARE(SkyColor({30, 180, std::asin(-0.0100001) * 57.29577951308232, 0}), 0u);
    // At −1° the sum cos θ + 0.01 is about −0.0075, far enough from zero for exp to stay finite,
    // so the failure is confined to a narrow band.
    QCOMPARE(SkyColor({30, 180, -1.0, 0}) >> 24, 0xFFu);
}

void TestSkyColor::nonFiniteColourIsTransparent_data()
{
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const double inf = std::numeric_limits<double>::infinity();
    // Turning xyY into XYZ divides by y, so zero there gives no finite colour.
    QTest::newRow("y zero") << 0.5 << 0.3 << 0.0;
    QTest::newRow("Y infinite") << inf << 0.3 << 0.3;
    QTest::newRow("x NaN") << 0.5 << std::nan("") << 0.3;
}

void TestSkyColor::nonFiniteColourIsTransparent()
{
    QFETCH(double, Y);
    QFETCH(double, x);
    QFETCH(double, y);
    QCOMPARE(XyYToColor(Y, x, y), 0u);
}

void TestSkyColor::perezFiniteAtHorizon()
{
    // Each of the three channels has its own coefficients. The first argument is the zenith angle,
    // here the horizon, where its cosine is practically zero and a bare division by it would blow
    // up.
    for (const auto *c : {&SkyCoefficients.Y, &SkyCoefficients.x, &SkyCoefficients.y})
        for (double gamma = 0; gamma <= 1.6; gamma += 0.4)
            QVERIFY(std::isfinite(PerezDistribution(M_PI / 2, gamma, *c)));
}

void TestSkyColor::projectionPoints_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<QPointF>("pixel");
    // Pixels from zenith to horizon, about 237. The distance from the centre grows evenly with the
    // zenith angle, so 45° lies at R / 2.
    const double R = 640 / 2.7;
    QTest::newRow("zenith") << 77.0 << 90.0 << QPointF(320, 320);
    QTest::newRow("north horizon") << 0.0 << 0.0 << QPointF(320, 320 - R);
    QTest::newRow("east horizon, on the left") << 90.0 << 0.0 << QPointF(320 - R, 320);
    QTest::newRow("south horizon") << 180.0 << 0.0 << QPointF(320, 320 + R);
    QTest::newRow("west at 45") << 270.0 << 45.0 << QPointF(320 + R / 2, 320);
    // At −45° the distance is 1.5 R, about 356 pixels, so y is near 676, beyond the 640-pixel
    // edge. Project must not clamp it.
    QTest::newRow("south below the horizon leaves the picture") << 180.0 << -45.0 << QPointF(320, 320 + 1.5 * R);
}

void TestSkyColor::projectionPoints()
{
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    QFETCH(QPointF, pixel);
    const QPointF p = SkyProjection::Project(azimuth, elevation);
    // Sine and cosine leave tiny remainders where a coordinate should be exact, so the distance
    // between the points is tested.
    QVERIFY2(std::hypot(p.x() - pixel.x(), p.y() - pixel.y()) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

void TestSkyColor::projectionRoundTrip_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::newRow("north") << 0.0 << 10.0;
    QTest::newRow("north-east") << 45.0 << 30.0;
    QTest::newRow("south") << 180.0 << 0.0;
    // Unproject must answer 359.5 here and not −0.5, since the comparison does not wrap around.
    QTest::newRow("just west of north") << 359.5 << 60.0;
    QTest::newRow("below the horizon") << 250.0 << -30.0;
    // All azimuths fall on one pixel here, so only 0, the value Unproject gives for the centre,
    // can come back.
    QTest::newRow("zenith") << 0.0 << 90.0;
}

void TestSkyColor::projectionRoundTrip()
{
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    const auto d = SkyProjection::Unproject(SkyProjection::Project(azimuth, elevation));
    QVERIFY(std::abs(d.Azimuth - azimuth) < 1e-9);
    QVERIFY(std::abs(d.Elevation - elevation) < 1e-9);
}

// No application object is created, as these tests need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestSkyColor)
#include "tst_SkyColor.moc"
