/*
 * Checks the Kp scale's colours, storm texts and hemispheric power, and the dial that shows and
 * picks a Kp. The table-driven tests fix the values at the rounding limits, where a half goes to
 * the even number. A point on the dial is turned into a Kp and then back into a needle angle,
 * which ties the two conversions together. The dial and needle pictures are probed at single
 * pixels.
 */
#include "forecast/KpDial.h"
#include "forecast/KpScale.h"

#include <QTest>
#include <cmath>

class KpScaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colours_data();
    void colours();
    void stormTexts_data();
    void stormTexts();
    void hemisphericPower_data();
    void hemisphericPower();
    void dialPoint_data();
    void dialPoint();
    void indicator();
    void dialPicture();
    void needlePicture();
};

void KpScaleTest::colours_data()
{
    QTest::addColumn<double>("kp");
    QTest::addColumn<uint>("alpha");
    QTest::addColumn<uint>("colour");

    QTest::newRow("0") << 0.0 << 128u << 0x8000FF00u;
    QTest::newRow("2.5 rounds to 2: green") << 2.5 << 255u << 0xFF00FF00u;
    QTest::newRow("2.51 rounds to 3: yellow") << 2.51 << 255u << 0xFFFFFF00u;
    QTest::newRow("3.5 rounds to 4: orange") << 3.5 << 255u << 0xFFFFA500u;
    QTest::newRow("4.5 rounds to 4: orange") << 4.5 << 64u << 0x40FFA500u;
    QTest::newRow("5 orange-red") << 5.0 << 255u << 0xFFFF4500u;
    QTest::newRow("5.5 rounds to 6: red") << 5.5 << 255u << 0xFFFF0000u;
    // The alpha goes into the top byte unchanged, so even 0 is kept and gives a fully transparent
    // red.
    QTest::newRow("9.49 red") << 9.49 << 0u << 0x00FF0000u;
    QTest::newRow("-0.5 rounds to 0") << -0.5 << 128u << 0x8000FF00u;
    // Off the scale the requested alpha is ignored: 128 goes in, and opaque green comes out. The
    // same holds for 9.5, which rounds to 10, and for NaN.
    QTest::newRow("-1 off the scale") << -1.0 << 128u << 0xFF00FF00u;
    QTest::newRow("9.5 rounds to 10: off the scale") << 9.5 << 128u << 0xFF00FF00u;
    QTest::newRow("12 off the scale") << 12.0 << 128u << 0xFF00FF00u;
    QTest::newRow("NaN") << std::nan("") << 128u << 0xFF00FF00u;
}

void KpScaleTest::colours()
{
    QFETCH(double, kp);
    QFETCH(uint, alpha);
    QFETCH(uint, colour);
    QCOMPARE(KPColor(kp, std::uint8_t(alpha)), colour);
}

void KpScaleTest::stormTexts_data()
{
    QTest::addColumn<double>("kp");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0.0 << "Quiet to low geomagnetic conditions";
    QTest::newRow("3.5 rounds to 4") << 3.5 << "Normal geomagnetic conditions";
    QTest::newRow("4.5 rounds to 4") << 4.5 << "Normal geomagnetic conditions";
    // The text goes by the rounded Kp, so 4.99 already counts as 5. KpIndicatorFor holds the storm
    // text back until Kp itself reaches 5, as the indicator test shows.
    QTest::newRow("4.99") << 4.99 << "(G1) Minor geomagnetic storm ";
    QTest::newRow("5") << 5.0 << "(G1) Minor geomagnetic storm ";
    QTest::newRow("5.5 rounds to 6") << 5.5 << "(G2) Moderate geomagetic storm ";
    QTest::newRow("7") << 7.0 << "(G3) Strong geomagnetic storm ";
    QTest::newRow("8.5 rounds to 8") << 8.5 << "(G4) Severe geomagnetic storm ";
    QTest::newRow("9") << 9.0 << "(G5) Extreme geomagnetic storm ";
    QTest::newRow("10") << 10.0 << "";
    QTest::newRow("-1") << -1.0 << "";
}

void KpScaleTest::stormTexts()
{
    QFETCH(double, kp);
    QFETCH(QString, text);
    QCOMPARE(StormLevelText(kp), text);
}

void KpScaleTest::hemisphericPower_data()
{
    QTest::addColumn<double>("kp");
    QTest::addColumn<double>("gigawatts");
    QTest::newRow("2.33") << 2.33 << 27.0;
    QTest::newRow("5") << 5.0 << 69.0;
    QTest::newRow("6, upper branch") << 6.0 << 99.0;
    QTest::newRow("9") << 9.0 << 345.0;
}

void KpScaleTest::hemisphericPower()
{
    QFETCH(double, kp);
    QFETCH(double, gigawatts);
    // Compared in whole gigawatts, so the table doesn't pin the decimals of the formula.
    QCOMPARE(std::nearbyint(HemisphericPowerFromKp(kp)), gigawatts);
}

void KpScaleTest::dialPoint_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("kp"); // -1: ignored

    // A dial of 120 × 100 units, centre (60, 50).
    QTest::newRow("far left of the ring") << 10.0 << 50.0 << 0.0;
    // Kp runs clockwise from the left at 20 degrees a unit: straight above is 90 degrees, and 90 /
    // 20 = 4.5.
    QTest::newRow("straight above") << 60.0 << 20.0 << 4.5;
    QTest::newRow("far right") << 110.0 << 50.0 << 9.0;
    // 45 degrees right of the top is 135 degrees from the left, and 135 / 20 = 6.75. The point is
    // 20 units from the centre.
    QTest::newRow("45 degrees right") << 60 + 20 / std::sqrt(2.0) << 50 - 20 / std::sqrt(2.0) << 6.75;
    // The next rows hold the limits of the distance from the centre: 5 units still choose a Kp and
    // 4 don't; 50 do, as in the first row, and 51 don't.
    QTest::newRow("5 units above") << 60.0 << 45.0 << 4.5;
    QTest::newRow("4 units above") << 60.0 << 46.0 << -1.0;
    QTest::newRow("51 units to the left") << 9.0 << 50.0 << -1.0;
    // About 20 units from the centre, a distance that is accepted above it, so being below the
    // centre line is what rules this point out.
    QTest::newRow("below the centre line") << 40.0 << 51.0 << -1.0;
}

void KpScaleTest::dialPoint()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, kp);
    const std::optional<double> chosen = KpFromDialPoint(x, y, 120, 100);
    if (kp < 0) {
        QVERIFY(!chosen);
    } else {
        // Must come before the value is read: a failed QVERIFY leaves the function, so an empty
        // optional is never dereferenced.
        QVERIFY(chosen);
        QVERIFY2(std::abs(*chosen - kp) < 1e-5, qPrintable(QString::number(*chosen)));
        // The needle must point back to where the tap was: Kp 6.75 gives 6.75 * 20 - 90 = 45
        // degrees right of upright.
        QVERIFY(std::abs(KpNeedleAngle(*chosen) - (kp * 20 - 90)) < 1e-4);
    }
}

void KpScaleTest::indicator()
{
    const TKpIndicator quiet = KpIndicatorFor(3.67);
    QCOMPARE(quiet.KpText, QStringLiteral("Kp = 3.7"));
    QCOMPARE(quiet.StormText, QString());
    QCOMPARE(KpNeedleAngle(0), -90.0);
    QCOMPARE(KpNeedleAngle(4.5), 0.0);
    QCOMPARE(KpNeedleAngle(9), 90.0);
    QCOMPARE(KpIndicatorFor(4.99).StormText, QString()); // rounds to G1, but is below 5
    QCOMPARE(KpIndicatorFor(5).StormText, QStringLiteral("(G1) Minor geomagnetic storm "));
    QCOMPARE(KpSpokenText(3.67), QStringLiteral("Kp 3.7"));
}

void KpScaleTest::dialPicture()
{
    const QImage dial = MakeKpDialImage({200});
    QCOMPARE(dial.size(), QSize(200, 200));
    // Ring radius 30 … 48 units of 100; probe the middle of the ring at Kp 0.5, 4.5 and 8.5.
    auto at = [&](double kp) {
        // Kp 0 lies at 180 degrees and Kp 9 at 0; the sine is subtracted because y grows
        // downwards. At 200 pixels a unit is 2 pixels, so radius 78 is 39 units, the middle of the
        // ring.
        const double angle = (180 - kp * 20) * M_PI / 180;
        return dial.pixelColor(int(100 + 78 * std::cos(angle)), int(100 - 78 * std::sin(angle)));
    };
    QCOMPARE(at(0.5).rgba(), 0xFF00FF00u);
    // The dial's band from 3 to 4 is yellow, while KPColor rounds 3.5 to 4 and gives orange, so
    // the two can't be swapped here.
    QCOMPARE(at(3.5).rgba(), 0xFFFFFF00u);
    QCOMPARE(at(4.5).rgba(), 0xFFFFA500u);
    QCOMPARE(at(8.5).rgba(), 0xFFFF0000u);
    QCOMPARE(dial.pixelColor(100, 100).alpha(), 0);    // centre
    QCOMPARE(dial.pixelColor(100, 180).alpha(), 0);    // lower half
    // 40 pixels are 20 units, less than the ring's inner radius of 30.
    QCOMPARE(dial.pixelColor(100, 100 - 40).alpha(), 0); // inside the ring
}

void KpScaleTest::needlePicture()
{
    const QImage needle = MakeKpNeedleImage({200});
    QCOMPARE(needle.size(), QSize(200, 200));
    // The picture holds the needle at rest, pointing up; the probes at the same distance below and
    // to the left must be empty.
    QCOMPARE(needle.pixelColor(100, 40).alpha(), 255); // upright from the centre
    QCOMPARE(needle.pixelColor(100, 160).alpha(), 0);
    QCOMPARE(needle.pixelColor(40, 100).alpha(), 0);
}

QTEST_GUILESS_MAIN(KpScaleTest)
#include "tst_KpScale.moc"
