// The Kp pictures when no forecast holds the moment: the Kp dial, the aurora compass, the
// all-sky oval and the sky view say plainly that their Kp is assumed, and which; with a forecast
// they carry no note and are drawn as before.
#include "forecast/AssumedKpNote.h"
#include "forecast/KpDial.h"
#include "sky/AllSkyOval.h"
#include "sky/OvalIcon.h"
#include "sky/SkyView.h"

#include <QTest>
#include <functional>

namespace {

using TDraw = std::function<QImage(std::optional<double>)>;

// Pixels of the note's amber inside the box.
int AmberPixels(const QImage &image, const QRect &box)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = argb.pixel(x, y);
            n += qAlpha(p) > 200 && qRed(p) > 220 && std::abs(qGreen(p) - 0xB0) < 30 && qBlue(p) < 110;
        }
    return n;
}

QImage WithoutRows(QImage image, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), 0);
    return image;
}

} // namespace

class AssumedKpPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void text() { QCOMPARE(AssumedKpText(3), QString("assumed Kp 3.0")); }

    void pictureSaysItsKpIsAssumed_data()
    {
        QTest::addColumn<TDraw>("draw");
        QTest::addColumn<QRect>("note");   // where the note stands in the picture
        QTest::addColumn<bool>("restSame"); // the picture outside the note is unchanged

        QTest::newRow("Kp dial") << TDraw([](std::optional<double> kp) {
            TKpDialPicture dial{200};
            dial.AssumedKp = kp;
            return MakeKpDialImage(dial);
        }) << QRect(0, 142, 200, 20) << false;

        std::vector<TOvalPoint> ring(OvalPointCount, TOvalPoint{70, 0});
        QTest::newRow("aurora compass") << TDraw([ring](std::optional<double> kp) {
            TOvalIconInput input;
            input.Latitude = 60;
            input.ZenithSkyColor = 0xFF203040;
            input.SunElevation = -20;
            input.MoonElevation = -20;
            input.Ring = ring;
            input.AssumedKp = kp;
            return MakeOvalIconImage(input).Image;
        }) << QRect(0, 220, 250, 26) << true;

        QTest::newRow("all-sky oval") << TDraw([ring](std::optional<double> kp) {
            return DrawOvalSky({60, 0, ring, ring, kp});
        }) << QRect(0, 596, 640, 36) << true;

        QTest::newRow("sky view") << TDraw([](std::optional<double> kp) {
            TSkyViewInput input;
            input.Latitude = 60;
            input.SunElevation = -20;
            input.MoonElevation = -20;
            input.AssumedKp = kp;
            return MakeSkyViewPicture(input).Image;
        }) << QRect(0, 596, 640, 36) << true;
    }
    void pictureSaysItsKpIsAssumed()
    {
        QFETCH(TDraw, draw);
        QFETCH(QRect, note);
        QFETCH(bool, restSame);
        const QImage current = draw(std::nullopt), assumed = draw(3.0), stormy = draw(7.3);
        QCOMPARE(AmberPixels(current, note), 0);
        QVERIFY2(AmberPixels(assumed, note) > 60, qPrintable(QString::number(AmberPixels(assumed, note))));
        QVERIFY(assumed != stormy); // the note names the Kp
        if (restSame)
            QCOMPARE(WithoutRows(assumed, note.top(), note.bottom()), WithoutRows(current, note.top(), note.bottom()));
        else
            QVERIFY(assumed != current);
    }
};

QTEST_MAIN(AssumedKpPicturesTest)
#include "tst_AssumedKpPictures.moc"
