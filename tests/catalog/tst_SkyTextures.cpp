// The sky-sphere textures in resources/ against the catalog: equirectangular, right ascension
// as east longitude (RA 0h in the middle column), declination as latitude, north up.
#include "catalog/StarCatalog.h"

#include <QImage>
#include <QTest>
#include <array>
#include <cmath>

namespace {

// RA 0 and declination 0 give u = v = 0.5, which is column 1024, row 512. The clamp matters at
// declination -90, where v = 1 would give row 1024, one past the end. raDeg must not be below
// -180, since fmod keeps the sign and the column would turn negative.
QPoint Texel(double raDeg, double decDeg)
{
    const double u = std::fmod(raDeg + 180.0, 360.0) / 360.0;
    const double v = (90.0 - decDeg) / 180.0;
    return {std::min(int(u * 2048), 2047), std::min(int(v * 1024), 1023)};
}

QPoint Texel(const BSCrec &star)
{
    // The catalog stores angles in units of 1e-5 degree: Sirius at 10128708, -1671611 is 101.287,
    // -16.716 degrees and lands on column 1600, row 607.
    return Texel(star.ar / 1e5, star.de / 1e5);
}

int Brightest(const QImage &image, QPoint p)
{
    const QRgb c = image.pixel(p);
    // The strongest channel counts, so a coloured star is as bright as a white one.
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

bool IsLine(const QImage &image, QPoint p)
{
    const QRgb c = image.pixel(p);
    // Blue must clearly exceed red, which keeps white star discs from passing as lines.
    return qBlue(c) > 120 && qBlue(c) > qRed(c) + 40;
}

} // namespace

class TestSkyTextures : public QObject {
    Q_OBJECT
    QImage field;
    QImage asterism;
    TStars stars;
    TAsterisms figures;

private Q_SLOTS:
    // Runs once before the other slots. If a check fails here QtTest skips the rest, so no test
    // reads an empty image or list.
    void initTestCase()
    {
        QVERIFY(field.load(VELKARO_SOURCE_DIR "/resources/TychoII_2048x1024.png"));
        QVERIFY(asterism.load(VELKARO_SOURCE_DIR "/resources/Asterism_2048x1024.png"));
        QVERIFY(LoadStarCatalog(stars, figures));
    }

    void sizes()
    {
        QCOMPARE(field.size(), QSize(2048, 1024));
        QCOMPARE(asterism.size(), QSize(2048, 1024));
    }

    void brightStarsWhereTheyBelong_data()
    {
        QTest::addColumn<int>("hd");
        QTest::newRow("Sirius") << 48915;
        QTest::newRow("Canopus") << 45348;
        QTest::newRow("Arcturus") << 124897;
        QTest::newRow("Vega") << 172167;
        QTest::newRow("Rigel") << 34085;
        QTest::newRow("Acrux") << 108248;
        // At declination 89.26 this star falls on row 4, so the mirror check below is skipped for
        // it.
        QTest::newRow("Polaris") << 8890;
    }

    void brightStarsWhereTheyBelong()
    {
        QFETCH(int, hd);
        const Stars_rec *star = FindStar(stars, hd);
        QVERIFY(star);
        const QPoint p = Texel(star->Info);
        QVERIFY2(Brightest(field, p) >= 200, qPrintable(QString::number(Brightest(field, p))));
        QVERIFY(Brightest(asterism, p) >= 200);
        // The mirrored layout (RA growing to the left) would put nothing there; near the pole
        // a star's disc spreads along its whole row.
        if (std::abs(star->Info.de) < 6000000)
            QVERIFY(Brightest(field, QPoint(2047 - p.x(), p.y())) < 200);
    }

    // Midpoints of the longer figure segments lie on a line in the figure texture only.
    void figureLinesOnlyInTheFigureTexture()
    {
        int segments = 0, onLine = 0, darkField = 0;
        for (const AST_REC &f : figures) {
            for (size_t i = 1; i < f.Data.size(); ++i) {
                const AST_DATA &a = f.Data[i - 1], &b = f.Data[i];
                // A pen-up node has no position, so a pair that includes one is no segment.
                if (a.HD == 0 || b.HD == 0)
                    continue;
                // Adding unit vectors finds the midpoint on the great circle and works across RA
                // 0h: 359 and 1 degrees give 0, where averaging the angles would give 180.
                auto unit = [](const AST_DATA &n) {
                    const double ra = n.RA / 1e5 * M_PI / 180, dec = n.DEC / 1e5 * M_PI / 180;
                    return std::array<double, 3>{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra),
                                                 std::sin(dec)};
                };
                const auto u = unit(a), v = unit(b);
                const double x = u[0] + v[0], y = u[1] + v[1], z = u[2] + v[2];
                const double chord = std::hypot(u[0] - v[0], u[1] - v[1], u[2] - v[2]);
                if (chord < 0.05) // about 3 degrees
                    continue;
                // The sum need not be scaled to unit length, as atan2 uses ratios alone. Its
                // result runs from -180 to 180, hence the shift below.
                double ra = std::atan2(y, x) * 180 / M_PI;
                if (ra < 0)
                    ra += 360;
                const QPoint p = Texel(ra, std::atan2(z, std::hypot(x, y)) * 180 / M_PI);
                ++segments;
                onLine += IsLine(asterism, p);
                darkField += Brightest(field, p) < 60;
            }
        }
        // Without a minimum, zero segments would satisfy both percentage checks.
        QVERIFY(segments > 400);
        // Shares are used because a midpoint can fall on another star.
        QVERIFY2(onLine >= segments * 98 / 100, qPrintable(QString("%1 of %2").arg(onLine).arg(segments)));
        QVERIFY2(darkField >= segments * 95 / 100, qPrintable(QString("%1 of %2").arg(darkField).arg(segments)));
    }
};

QTEST_GUILESS_MAIN(TestSkyTextures)
#include "tst_SkyTextures.moc"
