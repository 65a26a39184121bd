// The round instruments: oval cover of the aurora compass, the compass rose's needles and
// letters, the artificial horizon, the Moon symbol, and the polygon helpers.
#include "astro/TimeAngle.h"
#include "sky/Compass.h"
#include "sky/OvalIcon.h"

#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

constexpr QRgb Orange = 0xFFFFA500;
constexpr QRgb Yellow = 0xFFFFFF00;

// Pixels of the premultiplied pictures compared as plain ARGB.
bool Near(QRgb pixel, QRgb colour, int tolerance = 40)
{
    pixel = qUnpremultiply(pixel);
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance && qAlpha(pixel) > 150;
}

// A ring of 482 points around an observer at (60, 0): the equatorward boundary 25° away in every
// direction (below the horizon, so pinned to it), the poleward one straight overhead.
std::vector<TOvalPoint> RingOverhead()
{
    std::vector<TOvalPoint> ring(OvalPointCount);
    for (int k = 0; k < OvalPointCount / 2; ++k) {
        const double a = 360.0 * k / (OvalPointCount / 2 - 1) * DegToRad;
        ring[k] = {float(60 + 25 * std::cos(a)), float(50 * std::sin(a))};
        ring[OvalPointCount / 2 + k] = {60, 0};
    }
    return ring;
}

TOvalIconInput IconInput()
{
    TOvalIconInput input;
    input.Latitude = 60;
    input.SunElevation = -20;
    input.MoonElevation = -20;
    input.ZenithSkyColor = 0xFF102040;
    return input;
}

} // namespace

class CompassTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countColorPixels()
    {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(0xFF008000);
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, 0, 0xFFFF0000);
        image.setPixel(5, 5, 0xFF008001);
        QCOMPARE(CountColorPixels(image, 0xFF008000, 0xFFFF0000), 99);
        QCOMPARE(CountColorPixels(image, 0xFFFF0000, 0xFFFF0000), 10);
        QCOMPARE(CountColorPixels(QImage(), 0xFF008000, 0xFFFF0000), 0);
    }

    void ovalCover_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<bool>("withRing");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("the whole sky in the oval") << 60.0 << true << 85.0 << 99.9;
        QTest::newRow("far from the oval") << 20.0 << true << 0.0 << 0.0;
        QTest::newRow("no ring yet") << 60.0 << false << 0.0 << 0.0;
    }

    void ovalCover()
    {
        QFETCH(double, latitude);
        QFETCH(bool, withRing);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const std::vector<TOvalPoint> ring = RingOverhead();
        TOvalIconInput input = IconInput();
        input.Latitude = latitude;
        if (withRing)
            input.Ring = ring;
        const TOvalIcon icon = MakeOvalIconImage(input);
        QCOMPARE(icon.Image.size(), QSize(250, 250));
        QVERIFY2(icon.Cover >= lowest && icon.Cover <= highest, qPrintable(QString::number(icon.Cover)));
        // High in the south: the oval's green, or the zenith sky colour.
        const QRgb high = icon.Image.pixel(125, 150);
        if (lowest > 0)
            QCOMPARE(high, 0xFF008000);
        else
            QVERIFY(Near(high, 0xFF102040, 3) && std::abs(qAlpha(high) - 204) <= 1); // at opacity 0.8
    }

    void sunAndMoonOnTheIcon()
    {
        TOvalIconInput input = IconInput();
        input.SunAzimuth = 90;
        input.SunElevation = 30;
        input.CurrentKp = 9;
        const QImage withSun = MakeOvalIconImage(input).Image;
        const QPointF sun = CompassFrame::Project(90, 30);
        QVERIFY(Near(withSun.pixel((sun + QPointF(0, 11)).toPoint()), Orange));
        input.SunElevation = -1;
        QVERIFY(!Near(MakeOvalIconImage(input).Image.pixel((CompassFrame::Project(90, -1) + QPointF(0, 11)).toPoint()), Orange));
    }

    void roseNeedlesAndLetters()
    {
        const QImage rose = MakeCompassImage();
        QCOMPARE(rose.size(), QSize(250, 250));
        // Red needle above the centre, white below; the centre itself is clear.
        QVERIFY(Near(rose.pixel(125, 90), 0xFFFF0000));
        QVERIFY(Near(rose.pixel(125, 160), 0xFFFFFFFF));
        QCOMPARE(qAlpha(rose.pixel(125, 125)), 0);
        // The "N" stands above the ring, nothing at the same distance left of it but the "W".
        const auto inked = [&](QRect box) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    n += qAlpha(rose.pixel(x, y)) > 128;
            return n;
        };
        QVERIFY(inked({113, 10, 24, 30}) > 30);   // N
        QVERIFY(inked({210, 113, 30, 24}) > 30);  // E
        QVERIFY(inked({113, 210, 24, 30}) > 30);  // S
        QVERIFY(inked({10, 113, 30, 24}) > 30);   // W
        QCOMPARE(inked({200, 20, 24, 24}), 0);    // no letter at north-east
    }

    void artificialHorizon_data()
    {
        QTest::addColumn<double>("roll");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QPoint>("skyPoint");
        QTest::addColumn<QPoint>("groundPoint");
        QTest::newRow("level") << 0.0 << 0.0 << QPoint(125, 80) << QPoint(125, 170);
        QTest::newRow("rolled a quarter turn") << M_PI / 2 << 0.0 << QPoint(80, 125) << QPoint(170, 125);
        QTest::newRow("nose down") << 0.0 << 45 * DegToRad << QPoint(125, 80) << QPoint(125, 110);
    }

    void artificialHorizon()
    {
        QFETCH(double, roll);
        QFETCH(double, pitch);
        QFETCH(QPoint, skyPoint);
        QFETCH(QPoint, groundPoint);
        const QImage image = MakeCompassHorizonImage({0xFF2060C0, roll, pitch});
        const QRgb sky = image.pixel(skyPoint), ground = image.pixel(groundPoint);
        QVERIFY(qBlue(sky) > qRed(sky));
        QVERIFY(qRed(ground) > qBlue(ground));
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    }

    void moonSymbol_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<int>("waxing");
        QTest::addColumn<bool>("southern");
        QTest::addColumn<bool>("leftLit");
        QTest::addColumn<bool>("rightLit");
        QTest::newRow("first quarter, north") << 50.0 << 1 << false << false << true;
        QTest::newRow("first quarter, south") << 50.0 << 1 << true << true << false;
        QTest::newRow("last quarter, north") << 50.0 << 2 << false << true << false;
        QTest::newRow("new") << 0.0 << 1 << false << false << false;
        QTest::newRow("full") << 100.0 << 2 << false << true << true;
        QTest::newRow("waxing crescent") << 20.0 << 1 << false << false << true;
    }

    void moonSymbol()
    {
        QFETCH(double, phase);
        QFETCH(int, waxing);
        QFETCH(bool, southern);
        QFETCH(bool, leftLit);
        QFETCH(bool, rightLit);
        const QImage moon = MakeMoonSymbolImage({phase, waxing, southern});
        QCOMPARE(moon.size(), QSize(49, 49));
        QCOMPARE(Near(moon.pixel(14, 24), Yellow), leftLit);
        QCOMPARE(Near(moon.pixel(34, 24), Yellow), rightLit);
        QCOMPARE(qAlpha(moon.pixel(1, 1)), 0);
    }

    // The symbol turns so that its lit side faces the Sun in the sky seen from below (west on
    // the right): turn clockwise in degrees, 0 for a symbol lit on the right facing right.
    void moonSymbolFacesTheSun_data()
    {
        QTest::addColumn<double>("sunAzimuth");
        QTest::addColumn<double>("sunElevation");
        QTest::addColumn<bool>("litOnTheRight");
        QTest::addColumn<double>("turn");
        // The Moon due south at 20°.
        QTest::newRow("evening, Sun west") << 270.0 << 20.0 << true << 0.0;
        QTest::newRow("morning, Sun east") << 90.0 << 20.0 << false << 0.0;
        QTest::newRow("Sun high above") << 180.0 << 80.0 << true << -90.0;
        QTest::newRow("Sun below") << 180.0 << -30.0 << false << -90.0;
    }

    void moonSymbolFacesTheSun()
    {
        QFETCH(double, sunAzimuth);
        QFETCH(double, sunElevation);
        QFETCH(bool, litOnTheRight);
        QFETCH(double, turn);
        const double got = MoonSymbolTurn(180, 20, sunAzimuth, sunElevation, litOnTheRight);
        // The great circle to a Sun beside the Moon first climbs a little: about 15° off level.
        QVERIFY2(std::abs(std::remainder(got - turn, 360.0)) < 20, qPrintable(QString::number(got)));
    }

    void rotateAndTranslate()
    {
        QPolygonF p{{0, -10}};
        RotatePolygon(p, -M_PI / 2); // the up-pointing tip turned to azimuth 90: right
        QVERIFY(std::abs(p[0].x() - 10) < 1e-12 && std::abs(p[0].y()) < 1e-12);
        TranslatePolygon(p, {5, 7});
        QVERIFY(std::abs(p[0].x() - 15) < 1e-12 && std::abs(p[0].y() - 7) < 1e-12);
    }
};

QTEST_MAIN(CompassTest)
#include "tst_Compass.moc"
