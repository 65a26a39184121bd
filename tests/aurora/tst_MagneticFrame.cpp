/*
 * Converts points from the magnetic frames back to geographic coordinates and checks them against
 * the pole table the frames were built from. A test takes a TMagPoles row, builds the TMagFrames
 * and then converts an angle from the pole and a longitude around it. Poles and frames have to
 * change together, which the epoch test covers. The remaining tests deal with the frame longitude
 * of a magnetic local time and with the sites that stand on the poles.
 */
#include "astro/TimeAngle.h"
#include "aurora/MagneticFrame.h"
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// Great-circle distance in degrees.
double AngularDistance(const TGeoPoint &a, const TGeoPoint &b)
{
    const double c = std::sin(a.latitude * DegToRad) * std::sin(b.latitude * DegToRad)
                     + std::cos(a.latitude * DegToRad) * std::cos(b.latitude * DegToRad)
                           * std::cos((a.longitude - b.longitude) * DegToRad);
    // For coinciding points rounding can push the cosine slightly above 1, where acos would return
    // NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) * RadToDeg;
}

} // namespace

class TestMagneticFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs these slots by name, so a test and its _data slot must be renamed together.
    void frameOriginIsThePole_data();
    void frameOriginIsThePole();
    void conversionKeepsTheDistanceFromThePole_data();
    void conversionKeepsTheDistanceFromThePole();
    void frameLongitudeRunsEastFromThePoleMeridian();
    void pointOnTheGeographicPoleStaysANumber();
    void mltToMagLongitude_data();
    void mltToMagLongitude();
    void setMagPolesIgnoresUnknownEpochs_data();
    void setMagPolesIgnoresUnknownEpochs();
    void epochChangeWaitsForTheShownWindow();
    void poleSites();
};

void TestMagneticFrame::frameOriginIsThePole_data()
{
    QTest::addColumn<int>("epoch");
    QTest::addColumn<double>("phi");
    // At zero distance from the pole the longitude has no meaning, so each of these values must
    // lead to the same point.
    for (int epoch = 0; epoch < MagEpochCount; ++epoch)
        for (double phi : {0.0, 137.0, -90.0})
            QTest::addRow("epoch %d, phi %g", epoch, phi) << epoch << phi;
}

void TestMagneticFrame::frameOriginIsThePole()
{
    QFETCH(int, epoch);
    QFETCH(double, phi);
    const TMagPoles poles = MagPoleTable[epoch];
    const TMagFrames frames = BuildMagFrames(poles);

    const TGeoPoint north = MagToGeoNorth(frames, 0.0, phi);
    QVERIFY(std::fabs(north.latitude - poles.north.latitude) < 1e-9);
    QVERIFY(std::fabs(north.longitude - poles.north.longitude) < 1e-9);

    const TGeoPoint south = MagToGeoSouth(frames, 0.0, phi);
    // MagToGeoSouth returns southern latitudes as positive numbers, while the pole table holds
    // them as negative ones; hence the minus sign.
    QVERIFY(std::fabs(-south.latitude - poles.south.latitude) < 1e-9);
    QVERIFY(std::fabs(south.longitude - poles.south.longitude) < 1e-9);
}

void TestMagneticFrame::conversionKeepsTheDistanceFromThePole_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("phi");
    QTest::newRow("noon side") << 14.3 << 10.0;
    QTest::newRow("night side") << 26.2 << 190.0;
    QTest::newRow("across the date line") << 40.0 << 300.0;
}

void TestMagneticFrame::conversionKeepsTheDistanceFromThePole()
{
    QFETCH(double, theta);
    QFETCH(double, phi);
    const TMagPoles poles = MagPoleTable[0];
    const TMagFrames frames = BuildMagFrames(poles);

    const TGeoPoint north = MagToGeoNorth(frames, theta, phi);
    QVERIFY(std::fabs(AngularDistance(north, poles.north) - theta) < 1e-9);
    // Longitudes come back in the half-open range from -180 to 180, also for points beyond the
    // date line.
    QVERIFY(north.longitude >= -180.0 && north.longitude < 180.0);

    TGeoPoint south = MagToGeoSouth(frames, theta, phi);
    // The sign is turned back first; otherwise the distance would be measured to a point in the
    // wrong hemisphere.
    south.latitude = -south.latitude;
    QVERIFY(std::fabs(AngularDistance(south, poles.south) - theta) < 1e-9);
}

void TestMagneticFrame::frameLongitudeRunsEastFromThePoleMeridian()
{
    // Poles on the geographic axis: the frame is the geographic grid turned by the pole longitude.
    const TMagFrames frames = BuildMagFrames({{90.0, 30.0}, {-90.0, 30.0}});
    // Ten degrees from the pole is latitude 80, and 30 + 20 gives longitude 50. The southern frame
    // also counts eastwards, so it yields the same numbers.
    const TGeoPoint north = MagToGeoNorth(frames, 10.0, 20.0);
    QVERIFY(std::fabs(north.latitude - 80.0) < 1e-9);
    QVERIFY(std::fabs(north.longitude - 50.0) < 1e-9);
    const TGeoPoint south = MagToGeoSouth(frames, 10.0, 20.0);
    QVERIFY(std::fabs(south.latitude - 80.0) < 1e-9);
    QVERIFY(std::fabs(south.longitude - 50.0) < 1e-9);
}

void TestMagneticFrame::pointOnTheGeographicPoleStaysANumber()
{
    // This point lands on the geographic pole with a z component rounded just above 1.
    const TMagFrames frames = BuildMagFrames(MagPoleTable[0]);
    // The angle is the pole's own distance from the geographic pole, and longitude 180 points
    // towards it. Without a limit on z the arcsine would give NaN. Longitude is undefined at that
    // spot, so it just has to be finite.
    const TGeoPoint p = MagToGeoNorth(frames, 6.0141999980330025, 180.0);
    QCOMPARE(p.latitude, 90.0);
    QVERIFY(std::isfinite(p.longitude));
}

void TestMagneticFrame::mltToMagLongitude_data()
{
    QTest::addColumn<double>("mlt");
    QTest::addColumn<double>("noonLongitude");
    QTest::addColumn<double>("expected");
    // Sun's longitude 10° (RA − GMST), pole at −80°: magnetic noon at frame longitude 90°.
    const double noon = MagNoonLongitude(40.0, 30.0, -80.0);
    // Each hour from noon turns the longitude by 15 degrees, starting at the noon longitude.
    // Midnight is 90 - 180 = -90, wrapped to 270; hour -6 means 18:00 and gives 90 - 270 = -180,
    // wrapped to 180.
    QTest::newRow("noon") << 12.0 << noon << 90.0;
    QTest::newRow("noon a day early") << -12.0 << noon << 90.0;
    QTest::newRow("midnight") << 0.0 << noon << 270.0;
    QTest::newRow("dusk") << -6.0 << noon << 180.0;
    QTest::newRow("negative offset wraps up") << 12.0 << -200.0 << 160.0;
    // 400 - 180 = 220: the sum is what must end up within one turn, whatever the size of the noon
    // longitude.
    QTest::newRow("large offset wraps down") << 0.0 << 400.0 << 220.0;
}

void TestMagneticFrame::mltToMagLongitude()
{
    QFETCH(double, mlt);
    QFETCH(double, noonLongitude);
    QFETCH(double, expected);
    const double phi = MltToMagLongitude(mlt, noonLongitude);
    QVERIFY2(std::fabs(phi - expected) < 1e-9, qPrintable(QString::number(phi)));
}

void TestMagneticFrame::setMagPolesIgnoresUnknownEpochs_data()
{
    QTest::addColumn<int>("epoch");
    QTest::addColumn<int>("expectedRow"); // -1: unchanged
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 3 << 3;
    QTest::newRow("past the end") << 4 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void TestMagneticFrame::setMagPolesIgnoresUnknownEpochs()
{
    QFETCH(int, epoch);
    QFETCH(int, expectedRow);
    // Row 2 is not among the expected rows, so a call that wrongly kept the current poles would
    // show up for epochs 0 and 3.
    const TMagPoles current = MagPoleTable[2];
    const TMagPoles poles = SetMagPoles(epoch, current);
    const TMagPoles expected = expectedRow < 0 ? current : MagPoleTable[expectedRow];
    QCOMPARE(poles.north.latitude, expected.north.latitude);
    QCOMPARE(poles.north.longitude, expected.north.longitude);
    QCOMPARE(poles.south.latitude, expected.south.latitude);
    QCOMPARE(poles.south.longitude, expected.south.longitude);
}

void TestMagneticFrame::epochChangeWaitsForTheShownWindow()
{
    TMagPoles poles = MagPoleTable[0];
    TMagFrames frames = BuildMagFrames(poles);
    // With 0 as the first argument the change is refused: the call returns false and the poles
    // keep row 0. With 1 it goes through.
    QVERIFY(!MagEpochChange(0, 3, poles, frames));
    QCOMPARE(poles.north.latitude, MagPoleTable[0].north.latitude);

    QVERIFY(MagEpochChange(1, 3, poles, frames));
    QCOMPARE(poles.north.latitude, MagPoleTable[3].north.latitude);
    // Reading the pole back through the frames proves that they were rebuilt along with the poles.
    // Updating just the poles would leave conversions on the old epoch.
    const TGeoPoint pole = MagToGeoNorth(frames, 0.0, 0.0);
    QVERIFY(std::fabs(pole.latitude - 80.2925) < 1e-9);
    QVERIFY(std::fabs(pole.longitude + 80.8632) < 1e-9);
}

void TestMagneticFrame::poleSites()
{
    const TMagPoles poles = MagPoleTable[1];
    QCOMPARE(PoleSiteCoordinates(2, poles)->latitude, 83.5996);
    QCOMPARE(PoleSiteCoordinates(3, poles)->longitude, 125.5783);
    // Index 2 stands for the northern pole and 3 for the southern one. The indexes tried on either
    // side give an empty result, so the return value must be tested before it is dereferenced.
    QVERIFY(!PoleSiteCoordinates(0, poles));
    QVERIFY(!PoleSiteCoordinates(4, poles));
}

QTEST_GUILESS_MAIN(TestMagneticFrame)
#include "tst_MagneticFrame.moc"
