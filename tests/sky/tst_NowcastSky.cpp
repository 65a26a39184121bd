// The nowcast's share of the sky: the cells at or over the threshold, seen from the observer
// at the emission height, in the sky frame.
#include "sky/NowcastSky.h"
#include "sky/SkyProjection.h"

#include <QTest>
#include <functional>

namespace {

TOvationNowcast Grid(const std::function<float(int, int)> &percent)
{
    TOvationNowcast nowcast;
    nowcast.Source.Complete = true;
    nowcast.Probability.resize(NowcastPoints);
    for (int lon = 0; lon < NowcastLongitudes; ++lon)
        for (int lat = -90; lat <= 90; ++lat)
            nowcast.Probability[std::size_t(lon * NowcastLatitudes + lat + 90)] = percent(lon, lat);
    return nowcast;
}

bool Green(QColor c)
{
    return c.alpha() == 255 && c.green() > 100 && c.red() < 40 && c.blue() < 40;
}

int GreenPixels(const QImage &sky)
{
    int count = 0;
    for (int y = 0; y < sky.height(); y += 2)
        for (int x = 0; x < sky.width(); x += 2)
            count += Green(sky.pixelColor(x, y));
    return count;
}

QColor At(const QImage &sky, double azimuth, double elevation)
{
    return sky.pixelColor(SkyProjection::Project(azimuth, elevation).toPoint());
}

} // namespace

class NowcastSkyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A band of 68 … 72 °N at 40 %: overhead at 70 °N (not low in the sky), low in the north seen from 62 °N, under
    // the horizon from 50 °N; below the threshold, nothing.
    void theBandWhereItStands()
    {
        const TOvationNowcast band = Grid([](int, int lat) { return lat >= 68 && lat <= 72 ? 40.f : 0.f; });
        const QImage overhead = DrawNowcastSky({70, 19, &band});
        QCOMPARE(overhead.size(), QSize(SkyProjection::Size, SkyProjection::Size));
        QVERIFY(Green(At(overhead, 0, 89)));
        QVERIFY(!Green(At(overhead, 0, 12)) && !Green(At(overhead, 180, 12)));

        const QImage south = DrawNowcastSky({62, 19, &band});
        QVERIFY(Green(At(south, 0, 4)));
        QVERIFY(!Green(At(south, 0, 20)) && !Green(At(south, 180, 4)));

        QCOMPARE(GreenPixels(DrawNowcastSky({50, 19, &band})), 0);
        const TOvationNowcast faint = Grid([](int, int lat) { return lat >= 68 && lat <= 72 ? 9.f : 0.f; });
        QCOMPARE(GreenPixels(DrawNowcastSky({70, 19, &faint})), 0);
    }

    // Cells across the 0° meridian and the southern oval are found too; no grid, a clear picture.
    void meridianSouthAndNoGrid()
    {
        const TOvationNowcast patch = Grid([](int lon, int lat) { return (lon <= 2 || lon >= 357) && std::abs(lat) == 65 ? 80.f : 0.f; });
        QVERIFY(Green(At(DrawNowcastSky({65, 359.5, &patch}), 0, 89)));
        QVERIFY(Green(At(DrawNowcastSky({-65, 1, &patch}), 0, 89)));
        TOvationNowcast refused;
        QCOMPARE(GreenPixels(DrawNowcastSky({65, 0, &refused})), 0);
        QCOMPARE(GreenPixels(DrawNowcastSky({65, 0, nullptr})), 0);
    }
};

QTEST_MAIN(NowcastSkyTest)
#include "tst_NowcastSky.moc"
