// The bodies as seen from a site, against PyEphem's topocentric apparent places, refraction
// and magnitudes (tools/ephem_reference, seen.csv): three sites over 2000 … 2040.
#include "astro/EphemerisSeen.h"

#include <QFile>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <map>

namespace {

struct TSeenRow {
    double lat, lon;
    TDateTime t;
    int body;
    double az, alt, altRefracted, mag;
};

std::vector<TSeenRow> ReadSeen()
{
    QFile file(QStringLiteral(VELKARO_TEST_DIR "/data/seen.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QTextStream in(&file);
    in.readLine();
    const QStringList names{"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    std::vector<TSeenRow> rows;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(',');
        rows.push_back({f[1].toDouble(), f[2].toDouble(), *ParseIsoUtc(f[3]), int(names.indexOf(f[4])),
                        f[5].toDouble(), f[6].toDouble(), f[7].toDouble(), f[8].toDouble()});
    }
    return rows;
}

// Great-circle separation of two directions (azimuth and elevation, or RA and DEC) in arcminutes.
double SeparationArcmin(double az1, double alt1, double az2, double alt2)
{
    const double r = 0.017453292519943295;
    const double c = std::sin(alt1 * r) * std::sin(alt2 * r) + std::cos(alt1 * r) * std::cos(alt2 * r) * std::cos((az1 - az2) * r);
    return std::acos(std::min(1.0, c)) / r * 60;
}

} // namespace

class EphemerisSeenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Moon's parallax reaches a degree; seen from the site it must agree as well as the
    // geocentric place does in the fidelity test, and far better than the geocentric one.
    void topocentricPlaces()
    {
        const std::vector<TSeenRow> rows = ReadSeen();
        QVERIFY(rows.size() > 4000);
        // Worst cases of the mean-element method (fidelity test) with headroom.
        const double tolerance[BodyCount] = {0.9, 7.0, 1.5, 1.5, 4.0, 2.5, 3.0, 2.5, 2.0, 1.5};
        double worst[BodyCount] = {}, worstGeocentricMoon = 0;
        TOrbitalTable table{};
        for (const TSeenRow &row : rows) {
            ComputeEphemeris(row.t, table);
            const THorizontal seen = TopocentricHorizontal(table[row.body], row.lat, row.lon, row.t);
            const double sep = SeparationArcmin(seen.Azimuth, seen.Elevation, row.az, row.alt);
            worst[row.body] = std::max(worst[row.body], sep);
            QVERIFY2(sep <= tolerance[row.body], qPrintable(QString("body %1 at %2: %3'").arg(row.body).arg(row.t).arg(sep)));
            if (row.body == BodyMoon) {
                const TOrbital_Elements &moon = table[BodyMoon];
                const THorizontal centre = HorizontalFromEquatorial(moon.RA, moon.DEC, row.lat, row.lon, row.t);
                worstGeocentricMoon = std::max(worstGeocentricMoon, SeparationArcmin(centre.Azimuth, centre.Elevation, row.az, row.alt));
            }
        }
        for (int k = 0; k < BodyCount; ++k)
            qInfo("body %d worst topocentric separation %.2f'", k, worst[k]);
        qInfo("Moon from the Earth's centre: worst %.1f'", worstGeocentricMoon);
        QVERIFY(worstGeocentricMoon > 40);
    }

    // Refraction against PyEphem's for the same geometric elevation, from 1° below the
    // horizon (where the bending is largest) up.
    void refraction()
    {
        double worst = 0;
        int compared = 0;
        for (const TSeenRow &row : ReadSeen()) {
            if (row.alt < -1 || row.alt > 80)
                continue;
            const double theirs = (row.altRefracted - row.alt) * 60;
            const double ours = (ApparentElevation(row.alt) - row.alt) * 60;
            worst = std::max(worst, std::fabs(ours - theirs));
            QVERIFY2(std::fabs(ours - theirs) < 2.5, qPrintable(QString("at %1°: %2' against %3'").arg(row.alt).arg(ours).arg(theirs)));
            ++compared;
        }
        qInfo("%d elevations, worst refraction difference %.2f'", compared, worst);
        QVERIFY(compared > 1000);
        QCOMPARE(ApparentElevation(-2), -2.0);
        QVERIFY(std::fabs(ApparentElevation(0) - 0.48) < 0.03); // the classic 29' at the horizon
    }

    // Compared where a planet can be seen, 15° or more from the Sun: PyEphem keeps older phase
    // laws whose fits end in the Sun's glare (Mercury near both conjunctions). Its Moon law
    // is its own (0.6 mag brighter than Allen's at a phase angle of 28°), so the Moon is
    // checked against Allen's values instead. Mercury and Venus differ by up to 0.35 and
    // 0.43 at phase angles of 100° to 110° (PyEphem's older laws against the Almanac's of 2018).
    void magnitudes()
    {
        double worst[BodyCount] = {};
        int compared = 0, skipped = 0;
        TOrbitalTable table{};
        for (const TSeenRow &row : ReadSeen()) {
            if (row.body == BodySun)
                continue;
            ComputeEphemeris(row.t, table);
            const TOrbital_Elements &sun = table[BodySun], &body = table[row.body];
            const bool seen = row.body != BodyMoon && SeparationArcmin(sun.RA, sun.DEC, body.RA, body.DEC) >= 15 * 60;
            if (!seen) {
                ++skipped;
                continue;
            }
            const double diff = std::fabs(table[row.body].Mv - row.mag);
            worst[row.body] = std::max(worst[row.body], diff);
            QVERIFY2(diff <= (row.body == BodyMercury || row.body == BodyVenus ? 0.45 : 0.3), qPrintable(QString("body %1 at %2 (phase angle %5°): %3 against %4")
                                                 .arg(row.body).arg(row.t).arg(table[row.body].Mv).arg(row.mag)
                                                 .arg(PhaseAngle(row.body, table))));
            ++compared;
        }
        for (int k = BodyMoon; k < BodyCount; ++k)
            qInfo("body %d worst magnitude difference %.2f", k, worst[k]);
        qInfo("%d magnitudes compared, %d near the Sun only counted", compared, skipped);
        QVERIFY(compared > 3000);

        // Mars at its 2026 solar conjunction is faint, not the fixed −2.9 of old.
        ComputeEphemeris(EncodeDateTime(2026, 1, 9), table);
        QVERIFY(table[BodyMars].Mv > 1 && table[BodyMars].Mv < 1.5);
        // At the mean distance a full Moon is about −12.7 and a half Moon about −10.0 (Allen).
        table[BodyMoon].DISTANCE = 0.00257;
        table[BodyMoon].Phase = 100;
        QVERIFY(std::fabs(ApparentMagnitude(BodyMoon, table) + 12.7) < 0.1);
        table[BodyMoon].Phase = 50;
        QVERIFY(std::fabs(ApparentMagnitude(BodyMoon, table) + 10.0) < 0.3);
    }
};

QTEST_GUILESS_MAIN(EphemerisSeenTest)
#include "tst_EphemerisSeen.moc"
