/*
 * Pins the oval model to reference numbers, following its steps from Kp to activity, to shape
 * parameters and to the three boundary curves. The tests build their coefficients afresh and share
 * no state. The last test checks what must hold all around the clock: closed curves, plausible
 * colatitudes, and a poleward edge that stays nearer the pole than the equatorward one.
 */
#include "aurora/OvalModel.h"
#include <QTest>
#include <cmath>

namespace {
constexpr int Noon = 0;
constexpr int Midnight = 120;
} // namespace

class TestOvalModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void activityFromKp_data();
    void activityFromKp();
    void shapeParametersAtKp3();
    void boundaries_data();
    void boundaries();
    void boundariesCloseAroundTheClock_data();
    void boundariesCloseAroundTheClock();
};

void TestOvalModel::activityFromKp_data()
{
    QTest::addColumn<double>("kp");
    QTest::addColumn<double>("al");
    QTest::addColumn<double>("x");
    // In these rows x is the base-10 logarithm of al, for example log10(171.9) = 2.2353 at Kp 3.
    QTest::newRow("Kp 0") << 0.0 << 18.0 << 1.2553;
    QTest::newRow("Kp 3") << 3.0 << 171.9 << 2.2353;
    QTest::newRow("Kp 5") << 5.0 << 386.5 << 2.5871;
    QTest::newRow("Kp 9") << 9.0 << 652.5 << 2.8146;
    // A fractional Kp must go into the formula as it is; rounding it to 2 first would miss the
    // expected al.
    QTest::newRow("Kp 2.33 unrounded") << 2.33 << 111.7084 << 2.0481;
}

void TestOvalModel::activityFromKp()
{
    QFETCH(double, kp);
    QFETCH(double, al);
    QFETCH(double, x);
    QVERIFY(std::fabs(KpToAL(kp) - al) < 1e-4);
    const TOvalParameters p = ComputeOvalParameters(InitOvalCoefficients(), kp);
    QVERIFY(std::fabs(p.al - al) < 1e-4);
    QVERIFY2(std::fabs(p.x - x) < 1e-4, qPrintable(QString::number(p.x)));
}

void TestOvalModel::shapeParametersAtKp3()
{
    const TOvalParameters p = ComputeOvalParameters(InitOvalCoefficients(), 3.0);
    // Element 0 lies close to the mean of the noon and midnight colatitudes tested below: (14.29 +
    // 18.11) / 2 = 16.20 for the poleward boundary.
    QVERIFY(std::fabs(p.poleward[0] - 16.19) < 0.01);
    QVERIFY(std::fabs(p.equatorward[0] - 21.35) < 0.01);
    for (int i : {1, 3, 5})
        QVERIFY(std::fabs(p.poleward[i]) < 1.5);
}

void TestOvalModel::boundaries_data()
{
    QTest::addColumn<double>("kp");
    QTest::addColumn<int>("boundary"); // 0 poleward, 1 equatorward, 2 diffuse
    QTest::addColumn<int>("sample");
    QTest::addColumn<double>("colatitude");
    // Colatitude is measured from the pole, so larger values lie nearer the equator. Midnight
    // exceeds noon because the oval reaches further down on the night side.
    QTest::newRow("Kp 3 poleward noon") << 3.0 << 0 << Noon << 14.29;
    QTest::newRow("Kp 3 equatorward noon") << 3.0 << 1 << Noon << 16.66;
    QTest::newRow("Kp 3 poleward midnight") << 3.0 << 0 << Midnight << 18.11;
    QTest::newRow("Kp 3 equatorward midnight") << 3.0 << 1 << Midnight << 26.23;
    QTest::newRow("Kp 3 diffuse midnight") << 3.0 << 2 << Midnight << 28.86;
    QTest::newRow("Kp 0 equatorward noon") << 0.0 << 1 << Noon << 14.16;
    QTest::newRow("Kp 0 equatorward midnight") << 0.0 << 1 << Midnight << 20.10;
    QTest::newRow("Kp 9 equatorward noon") << 9.0 << 1 << Noon << 20.39;
    QTest::newRow("Kp 9 equatorward midnight") << 9.0 << 1 << Midnight << 30.32;
}

void TestOvalModel::boundaries()
{
    QFETCH(double, kp);
    QFETCH(int, boundary);
    QFETCH(int, sample);
    QFETCH(double, colatitude);
    const TOvalBoundaries b = ComputeOvalBoundaries(InitOvalCoefficients(), kp);
    // The order must match the codes in the boundary column: 0 poleward, 1 equatorward, 2 diffuse.
    const TOvalBoundary *arrays[] = {&b.poleward, &b.equatorward, &b.diffuse};
    const double value = (*arrays[boundary])[sample];
    QVERIFY2(std::fabs(value - colatitude) < 0.01, qPrintable(QString::number(value)));
}

void TestOvalModel::boundariesCloseAroundTheClock_data()
{
    QTest::addColumn<double>("kp");
    for (double kp : {0.0, 3.0, 9.0})
        QTest::addRow("Kp %g", kp) << kp;
}

void TestOvalModel::boundariesCloseAroundTheClock()
{
    QFETCH(double, kp);
    const TOvalBoundaries b = ComputeOvalBoundaries(InitOvalCoefficients(), kp);
    for (const TOvalBoundary *a : {&b.poleward, &b.equatorward, &b.diffuse}) {
        // Sample 240 is noon again, one full turn after sample 0, so the two may differ by
        // rounding alone.
        QVERIFY(std::fabs((*a)[240] - (*a)[0]) < 1e-9);
        for (int j = 0; j < OvalSampleCount; ++j)
            QVERIFY((*a)[j] > 5.0 && (*a)[j] < 45.0);
    }
    // Were the two edges to meet or cross, the strip between them would have no width or turn
    // inside out.
    for (int j = 0; j < OvalSampleCount; ++j)
        QVERIFY(b.poleward[j] < b.equatorward[j]);
}

QTEST_GUILESS_MAIN(TestOvalModel)
#include "tst_OvalModel.moc"
