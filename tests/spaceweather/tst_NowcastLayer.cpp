// The nowcast's globe layer: where each grid value lands on the picture and how it is coloured.
#include "spaceweather/NowcastLayer.h"
#include "support/SpaceWeatherFixtures.h"

#include <QTest>

class NowcastLayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colours()
    {
        QCOMPARE(qAlpha(NowcastColour(0)), 0);
        QCOMPARE(qAlpha(NowcastColour(4.9)), 0);
        QVERIFY(qAlpha(NowcastColour(5)) > 0);
        int alpha = 0;
        for (int percent = 5; percent <= 100; percent += 5) {
            QVERIFY2(qAlpha(NowcastColour(percent)) >= alpha, qPrintable(QString::number(percent)));
            alpha = qAlpha(NowcastColour(percent));
        }
        QVERIFY(qGreen(NowcastColour(10)) > qRed(NowcastColour(10)));   // faint: green
        QVERIFY(qRed(NowcastColour(100)) > qGreen(NowcastColour(100))); // likely: red
        QCOMPARE(qAlpha(NowcastColour(qQNaN())), 0);
    }

    void realProductOnBothHemispheres()
    {
        const TOvationNowcast nowcast = ReadOvationNowcast(ReadFixtureBytes(RealOvationPath));
        QVERIFY(nowcast.Source.Complete);
        const QImage layer = NowcastLayerTexture(nowcast);
        QCOMPARE(layer.size(), QSize(720, 360));
        QCOMPARE(layer.format(), QImage::Format_ARGB32);
        // Pixel centres: x = 368 is 4.25 °E, y = 41 is 69.25 °N, between grid values 24, 24, 22, 23.
        QCOMPARE(layer.pixel(368, 41), NowcastColour(23.6));
        // 39.25 °E, 67.75 °S: the southern oval's strongest part.
        QVERIFY(qAlpha(layer.pixel(438, 315)) > 0);
        // The equator and the poles' surroundings are clear.
        QCOMPARE(qAlpha(layer.pixel(360, 180)), 0);
        QCOMPARE(qAlpha(layer.pixel(0, 179)), 0);
        int north = 0, south = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                (y < 180 ? north : south) += qAlpha(layer.pixel(x, y)) > 0;
        QVERIFY2(north > 1000 && south > 1000, qPrintable(QString("%1 north, %2 south").arg(north).arg(south)));
    }

    void refusedNowcastIsClear()
    {
        const QImage layer = NowcastLayerTexture(ReadOvationNowcast("<html></html>"), 64);
        QCOMPARE(layer.size(), QSize(64, 32));
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                QCOMPARE(qAlpha(layer.pixel(x, y)), 0);
    }
};

QTEST_GUILESS_MAIN(NowcastLayerTest)
#include "tst_NowcastLayer.moc"
