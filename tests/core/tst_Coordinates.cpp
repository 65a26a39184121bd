// Position texts, the flight to a site and the window kept on a screen.
#include "core/DegMinSec.h"
#include "core/SiteFlight.h"
#include "core/WindowPlacement.h"

#include <QtTest>

// Checks three calculations against tables of cases: writing a latitude and longitude as text,
// turning a place's direction into rotation angles, and moving a window rectangle onto a screen.
// Qt Test calls each function ending in _data first, then runs the function of the same name once
// per row. Values reach a test by column name, so the strings in addColumn, QFETCH and QTEST must
// agree.
class TestCoordinates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void degMinSec_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("latText");
        QTest::addColumn<QString>("lonText");
        // The sign has to end up in the letter: -0.5 has 0 whole degrees, which could not show a
        // minus.
        QTest::newRow("half a degree south, date line")
            << -0.5 << 180.0 << QString("S00°30'00\"") << QString("E180°00'00\"");
        QTest::newRow("69.5 north, west") << 69.5 << -18.25 << QString("N69°30'00\"") << QString("W18°15'00\"");
        QTest::newRow("rounding carries into minutes and degrees")
            << 70 - 0.4 / 3600 << 107.8 << QString("N70°00'00\"") << QString("E107°48'00\"");
        // The latitude ends in 59.7 seconds, which round to 60 and carry through 59 minutes to 87
        // degrees. The longitude, 29'59.6", carries into the minutes only.
        QTest::newRow("carry after a drag near the pole")
            << 86 + 59 / 60.0 + 59.7 / 3600 << -(29 + 59.6 / 60) / 60
            << QString("N87°00'00\"") << QString("W00°30'00\"");
        QTest::newRow("just below the carry") << 86 + 59 / 60.0 + 59.4 / 3600 << 0.1 / 3600
                                              << QString("N86°59'59\"") << QString("E00°00'00\"");
        // Both fractions are exact in binary: .03125 degrees is 1'52.5" and goes down to 52,
        // .09375 is 5'37.5" and goes up to 38.
        QTest::newRow("half a second rounds to even")
            << 10.03125 << 10.09375 << QString("N10°01'52\"") << QString("E10°05'38\"");
    }
    void degMinSec()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        const TLatLonString t = Convert2DegMinSec(lat, lon);
        QTEST(t.latitude, "latText");
        QTEST(t.Longitude, "lonText");
    }

    void siteFlight_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("rotX");
        QTest::addColumn<double>("rotY");
        // RotationX is the negated latitude brought into the range from 0, so 78 gives 282.
        // RotationY matches atan2(x, z) in degrees plus 180, here 90 + 180.
        QTest::newRow("78 N on +x") << 78.0 << 0.2 << 0.0 << 282.0 << 270.0;
        // Here 180 + 180 stays 360 and is not folded to 0.
        QTest::newRow("equator on -z") << 0.0 << 0.0 << -1.0 << 0.0 << 360.0;
        QTest::newRow("south on -x") << -80.7 << -0.16 << 0.0 << 80.7 << 90.0;
        QTest::newRow("b below zero wraps") << 45.0 << -0.5 << -0.5 << 315.0 << 45.0;
    }
    void siteFlight()
    {
        QFETCH(double, lat);
        QFETCH(double, x);
        QFETCH(double, z);
        const TSiteFlight f = SiteFlightTarget(lat, x, z, -25);
        QTEST(f.RotationX, "rotX");
        QTEST(f.RotationY, "rotY");
        QCOMPARE(f.CameraZ, -25.0);
    }

    void keepOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QRect main(0, 0, 1920, 1080);
        const QRect second(1920, 0, 2560, 1440);
        QTest::newRow("inside") << QRect(11, 7, 320, 542) << QList<QRect>{main} << QRect(11, 7, 320, 542);
        QTest::newRow("on the second screen")
            << QRect(3000, 500, 320, 529) << QList<QRect>{main, second} << QRect(3000, 500, 320, 529);
        // The right edge comes back to 1920, so the left one is 1920 - 320 = 1600; the top is
        // kept.
        QTest::newRow("second screen gone")
            << QRect(3000, 500, 320, 529) << QList<QRect>{main} << QRect(1600, 500, 320, 529);
        QTest::newRow("taller than the screen")
            << QRect(100, 300, 320, 1400) << QList<QRect>{main} << QRect(100, 0, 320, 1080);
        QTest::newRow("above and left")
            << QRect(-500, -40, 320, 529) << QList<QRect>{main} << QRect(0, 0, 320, 529);
        // The window covers 1800 to 2120: 120 columns on main and 200 on second, so it moves right
        // to 1920.
        QTest::newRow("across two screens: the larger share")
            << QRect(1800, 100, 320, 529) << QList<QRect>{main, second} << QRect(1920, 100, 320, 529);
        QTest::newRow("no screens") << QRect(-9, -9, 5, 5) << QList<QRect>{} << QRect(-9, -9, 5, 5);
    }
    void keepOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QTEST(KeepOnScreen(window, screens), "placed");
    }
};

QTEST_GUILESS_MAIN(TestCoordinates)
#include "tst_Coordinates.moc"
