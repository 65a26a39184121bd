/*
 * Checks the ephemeris in three ways: known values for single dates, ranges over years of samples,
 * and agreement between entry points that should give the same numbers. Qt Test runs the slots in
 * order of declaration, but none relies on another; a slot ending in _data supplies rows to the
 * one it is named after. Tables start zeroed, so a field still zero after a computation shows that
 * no other value was put there.
 */
#include "astro/Ephemeris.h"
#include "astro/TimeAngle.h"

#include <QTest>
#include <cmath>

class EphemerisTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sunAtStartOf2000()
    {
        TOrbitalTable table{};
        const double obliquity = ComputeEphemeris(EncodeDateTime(2000, 1, 1), table);
        const TOrbital_Elements &sun = table[BodySun];
        // The linear formula 23.4393 − 3.563e-7 · d gives this at d = 1, so the day count must be
        // 1 at the start of 2000.
        QCOMPARE(obliquity, 23.4393 - 3.563e-7);
        // Some ten days past the December solstice, where right ascension is 270°, at about 1.1° a
        // day makes 281°.
        QVERIFY2(std::fabs(sun.RA - 281) < 0.5, qPrintable(QString::number(sun.RA)));
        QVERIFY2(std::fabs(sun.DEC + 23) < 0.2, qPrintable(QString::number(sun.DEC)));
        QCOMPARE(sun.DISTANCE, 1.0);
        // With the distance held at 1 AU the Sun's size must not change with the date: 1391400 km
        // over 149.6 million km is 0.0093 rad, about 0.533°.
        const double fov = sun.FOV;
        QVERIFY(std::fabs(fov - 0.5328) < 1e-3);
        ComputeEphemeris(EncodeDateTime(2031, 7, 4, 13, 5), table);
        QCOMPARE(table[BodySun].FOV, fov);
        QCOMPARE(table[BodySun].DISTANCE, 1.0);
    }

    void fixedValues()
    {
        TOrbitalTable table{};
        ComputeEphemeris(EncodeDateTime(2024, 5, 11), table);
        // The three arrays run in the order of the body indices, so a new or moved body has to be
        // changed in all of them.
        const QStringList names{"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
                                "Saturn", "Uranus", "Neptune", "Pluto"};
        const double diameters[] = {1391400, 3474.2, 4879.4, 12103.6, 6779,
                                    139822, 116464, 50724, 49244, 2374};
        const quint32 colors[] = {0xFFFFA500, 0xFFFFFF00, 0xFFFF9933, 0xFFF5C85F, 0xFFFF3333,
                                  0xFFFF8000, 0xFFFFB266, 0xFF66B2FF, 0xFF4573FF, 0xFFF7F666};
        for (int k = 0; k < BodyCount; ++k) {
            QCOMPARE(table[k].Name, names[k]);
            QCOMPARE(table[k].DIAMETER, diameters[k]);
            QCOMPARE(table[k].Color, colors[k]);
            QCOMPARE(BodyColor(k), colors[k]);
        }
        QCOMPARE(table[BodySun].Mv, -26.74);
        // Indices just outside 0 … BodyCount − 1 have to give opaque black.
        QCOMPARE(BodyColor(-1), 0xFF000000u);
        QCOMPARE(BodyColor(BodyCount), 0xFF000000u);
    }

    // Planets are drawn fully lit; the Sun and Pluto keep the fields nobody writes.
    void phasesAndUnwrittenFields()
    {
        TOrbitalTable table{};
        ComputeEphemeris(EncodeDateTime(2017, 3, 9, 20), table);
        for (int k = BodyMercury; k <= BodyNeptune; ++k) {
            QCOMPARE(table[k].Phase, 100.0);
            QCOMPARE(table[k].ELONG, 0.0);
            QVERIFY(table[k].M >= 0 && table[k].M <= 360);
            QVERIFY(table[k].FOV > 0);
        }
        const TOrbital_Elements &sun = table[BodySun], &pluto = table[BodyPluto];
        // Against 0.0, QCOMPARE's relative tolerance shrinks to nothing, so these pass only for an
        // exact zero.
        QCOMPARE(sun.N, 0.0);
        QCOMPARE(sun.i, 0.0);
        QCOMPARE(sun.Phase, 0.0);
        QCOMPARE(sun.ELONG, 0.0);
        for (double v : {pluto.N, pluto.i, pluto.w, pluto.a, pluto.e, pluto.M, pluto.Phase,
                         pluto.ELONG})
            QCOMPARE(v, 0.0);
        QVERIFY(pluto.DISTANCE > 28 && pluto.DISTANCE < 36);
    }

    void moonDistanceSizeAndPhaseRange()
    {
        TOrbitalTable table{};
        double minDist = 1, maxDist = 0, minFov = 1, maxFov = 0, minPhase = 100, maxPhase = 0;
        // The Moon gains about 12.2° a day on the Sun, so a step of 0.37 day is about 4.5°. That
        // is fine enough to catch phases below 0.5 % and above 99.5 %, which last while the
        // elongation is within about 8° of 0° or 180°.
        for (TDateTime t = EncodeDateTime(2020, 1, 1); t < EncodeDateTime(2026, 1, 1); t += 0.37) {
            ComputeEphemeris(t, table);
            const TOrbital_Elements &m = table[BodyMoon];
            minDist = std::min(minDist, m.DISTANCE);
            maxDist = std::max(maxDist, m.DISTANCE);
            minFov = std::min(minFov, m.FOV);
            maxFov = std::max(maxFov, m.FOV);
            minPhase = std::min(minPhase, m.Phase);
            maxPhase = std::max(maxPhase, m.Phase);
            QVERIFY(m.ELONG >= 0 && m.ELONG <= 180);
        }
        // In AU: 0.00236 is about 353000 km and 0.00274 about 410000 km. With a diameter of 3474.2
        // km they give 0.564° and 0.486°, which agrees with the size limits below.
        QVERIFY2(minDist > 0.00236 && maxDist < 0.00274,
                 qPrintable(QString("%1 … %2").arg(minDist).arg(maxDist)));
        QVERIFY2(minFov > 0.48 && maxFov < 0.57,
                 qPrintable(QString("%1 … %2").arg(minFov).arg(maxFov)));
        QVERIFY(minPhase < 0.5 && maxPhase > 99.5);
    }

    void moonPhaseFromElongation_data()
    {
        QTest::addColumn<double>("psiDeg");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("new Moon") << 0.0 << 0.0 << 0.0;
        QTest::newRow("near new Moon") << 1.0 << 0.0 << 0.01;
        // At 90° elongation the Sun's finite distance keeps the phase angle just under 90°: half
        // of 384400 / 149600000 adds about 0.13 %, giving 50.13 %.
        QTest::newRow("quadrature: a little above half") << 90.0 << 50.05 << 50.2;
        QTest::newRow("full Moon") << 180.0 << 100.0 << 100.0;
    }
    void moonPhaseFromElongation()
    {
        QFETCH(double, psiDeg);
        QFETCH(double, low);
        QFETCH(double, high);
        const double phase = MoonPhaseFromElongation(psiDeg * DegToRad);
        // New and full Moon have equal bounds, so the slack of 1e-12 leaves room for rounding.
        QVERIFY2(phase >= low - 1e-12 && phase <= high + 1e-12, qPrintable(QString::number(phase)));
    }

    // A body on the celestial equator at hour angle H.
    void horizontalFromEquatorial_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("hourAngle");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("elevation");
        // Azimuth counts from north through east. A body on the celestial equator culminates at
        // 90° less the distance of the site from the equator: 90 − 69.65 = 20.35, due south; from
        // −33.9 it stands 56.1 high, due north.
        QTest::newRow("culmination, Tromsø") << 69.65 << 0.0 << 180.0 << 20.35;
        QTest::newRow("culmination, mid-north") << 45.0 << 0.0 << 180.0 << 45.0;
        QTest::newRow("culmination, south") << -33.9 << 0.0 << 0.0 << 56.1;
        QTest::newRow("rising due east") << 50.0 << 270.0 << 90.0 << 0.0;
        QTest::newRow("setting due west") << 50.0 << 90.0 << 270.0 << 0.0;
        QTest::newRow("lower culmination") << 60.0 << 180.0 << 0.0 << -30.0;
    }
    void horizontalFromEquatorial()
    {
        QFETCH(double, latitude);
        QFETCH(double, hourAngle);
        QFETCH(double, azimuth);
        QFETCH(double, elevation);
        const TDateTime t = EncodeDateTime(2024, 3, 1, 21, 30);
        const double longitude = -105.27;
        const double gmst = SiderealTime(JulianDay(t)) * RadToDeg;
        // Hour angle is local sidereal time less right ascension, so solving for ra puts the body
        // at the wanted hour angle whatever the instant and longitude.
        const double ra = Rev(gmst + longitude - hourAngle, 360);
        const THorizontal h = HorizontalFromEquatorial(ra, 0, latitude, longitude, t);
        // The remainder lies within ±180, so 359.9999999 against an expected 0 counts as a tiny
        // error, not a full turn.
        const double azError = std::remainder(h.Azimuth - azimuth, 360.0);
        QVERIFY2(std::fabs(azError) < 1e-6, qPrintable(QString::number(h.Azimuth)));
        QVERIFY(h.Azimuth >= 0 && h.Azimuth <= 360);
        QVERIFY2(std::fabs(h.Elevation - elevation) < 1e-6, qPrintable(QString::number(h.Elevation)));
    }

    void horizontalPositionFillsTheGivenTable()
    {
        const TDateTime t = EncodeDateTime(2024, 5, 11, 0, 0);
        TOrbitalTable table{};
        const THorizontal h = HorizontalPosition(BodyMoon, 69.65, 18.96, t, table);
        TOrbitalTable reference{};
        ComputeEphemeris(t, reference);
        QCOMPARE(table[BodyMoon].RA, reference[BodyMoon].RA);
        const THorizontal expected =
            HorizontalFromEquatorial(reference[BodyMoon].RA, reference[BodyMoon].DEC, 69.65, 18.96, t);
        QCOMPARE(h.Azimuth, expected.Azimuth);
        QCOMPARE(h.Elevation, expected.Elevation);
    }

    // The narrower entry writes the Sun and the Moon exactly as the full one does and leaves
    // the other records alone.
    void sunAndMoonOnly()
    {
        // Compares with plain ==, without QCOMPARE's tolerance, and leaves out www, sR, X, Y and
        // Z1, which linksAndViewFieldsKept looks at.
        const auto same = [](const TOrbital_Elements &a, const TOrbital_Elements &b) {
            return a.Name == b.Name && a.N == b.N && a.i == b.i && a.w == b.w && a.a == b.a && a.e == b.e &&
                   a.M == b.M && a.RA == b.RA && a.DEC == b.DEC && a.DIAMETER == b.DIAMETER &&
                   a.DISTANCE == b.DISTANCE && a.FOV == b.FOV && a.Phase == b.Phase && a.ELONG == b.ELONG &&
                   a.Color == b.Color && a.Mv == b.Mv;
        };
        TOrbitalTable full{}, narrow{};
        // Marks that would be lost if the narrower entry wrote these records.
        narrow[BodyMars].RA = 123.25;
        narrow[BodyPluto].Mv = 99;
        // About 500 dates; the fraction .291 shifts the time of day by some 7 hours each step, so
        // both date and hour vary.
        for (TDateTime t = EncodeDateTime(1990, 1, 3, 5, 17); t < EncodeDateTime(2041, 1, 1); t += 37.291) {
            QCOMPARE(ComputeSunAndMoon(t, narrow), ComputeEphemeris(t, full));
            QVERIFY2(same(narrow[BodySun], full[BodySun]), qPrintable(QString::number(t)));
            QVERIFY2(same(narrow[BodyMoon], full[BodyMoon]), qPrintable(QString::number(t)));
        }
        QCOMPARE(narrow[BodyMars].RA, 123.25);
        QCOMPARE(narrow[BodyPluto].Mv, 99.0);
        QVERIFY(narrow[BodyJupiter].Name.isEmpty());
    }

    // Links and the fields of the scene and sky views survive a recomputation.
    void linksAndViewFieldsKept()
    {
        TOrbitalTable table{};
        SetEncyclopediaLinks(table);
        QCOMPARE(table[BodySun].www, QString("https://en.m.wikipedia.org/wiki/Sun"));
        QCOMPARE(table[BodyMercury].www, QString("https://en.m.wikipedia.org/wiki/Mercury_(planet)"));
        // A second call replaces the links already there; the given base changes only the part
        // before the path.
        SetEncyclopediaLinks(table, "http://127.0.0.1:8080");
        QCOMPARE(table[BodyPluto].www, QString("http://127.0.0.1:8080/wiki/Pluto"));
        table[BodyMars].sR = 12.5;
        table[BodyMars].X = 17;
        table[BodyMars].Y = -3;
        table[BodyMars].Z1 = 4.25;
        ComputeEphemeris(EncodeDateTime(2024, 5, 11), table);
        QCOMPARE(table[BodyPluto].www, QString("http://127.0.0.1:8080/wiki/Pluto"));
        QCOMPARE(table[BodyMars].sR, 12.5);
        QCOMPARE(table[BodyMars].X, 17);
        QCOMPARE(table[BodyMars].Y, -3);
        QCOMPARE(table[BodyMars].Z1, 4.25);
    }
};

// No window is used, so a core application is enough. The .moc file below is needed because a
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(EphemerisTest)
#include "tst_Ephemeris.moc"
