// Agreement with PyEphem reference tables (tools/ephem_reference) over 1990 … 2040.
// The reference positions are astrometric geocentric places of the mean equinox of date,
// the frame this method works in (no aberration, no nutation). Rise and set: the Sun's centre
// through −0.833°, the Moon's upper limb seen from the site through the standard horizon.
#include "astro/Ephemeris.h"
#include "astro/SunMoonDay.h"

#include <QFile>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <map>

namespace {

// Splits at each comma with no regard to quotes, so a field must not hold one; the header line is
// read and dropped. A missing file ends the program, as there would be nothing to compare.
QList<QStringList> ReadCsv(const QString &name)
{
    QFile file(QStringLiteral(VELKARO_TEST_DIR "/data/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QTextStream in(&file);
    in.readLine();
    QList<QStringList> rows;
    while (!in.atEnd())
        rows << in.readLine().split(',');
    return rows;
}

// A time that does not parse ends the program instead of being compared as some other date.
TDateTime Utc(const QString &iso)
{
    const std::optional<TDateTime> t = ParseIsoUtc(iso);
    if (!t)
        qFatal("bad time %s", qPrintable(iso));
    return *t;
}

// Great-circle separation in arcminutes.
double SeparationArcmin(double ra1, double dec1, double ra2, double dec2)
{
    const double r = 0.017453292519943295;
    const double c = std::sin(dec1 * r) * std::sin(dec2 * r)
                     + std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * r);
    // Rounding can push c just above 1 for equal places, where acos would give NaN. Dividing by r
    // gives degrees, so 0.01° becomes 0.6'.
    return std::acos(std::min(1.0, c)) / r * 60;
}

// The largest errors accepted for one body, looked up by the name in the reference row.
struct Tolerance {
    double positionArcmin;
    double distanceRelative; // negative: not compared
};

// Measured worst cases 1990 … 2040 (Sun 0.47', Moon 4.99', Mercury 0.91', Venus 1.05',
// Mars 2.94', Jupiter 1.67', Saturn 2.10', Uranus 1.67', Neptune 1.26', Pluto 0.98') with
// headroom. The Sun's distance is the fixed mean distance and is not compared.
const std::map<QString, Tolerance> Tolerances{
    {"Sun", {0.75, -1}},       {"Moon", {7.0, 0.006}},     {"Mercury", {1.5, 0.0005}},
    {"Venus", {1.5, 0.0005}},  {"Mars", {4.0, 0.0012}},    {"Jupiter", {2.5, 0.002}},
    {"Saturn", {3.0, 0.006}},  {"Uranus", {2.5, 0.0015}},  {"Neptune", {2.0, 0.0012}},
    {"Pluto", {1.5, 0.004}},
};

} // namespace

class EphemerisFidelityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For each row the table is computed at its time and the body compared with columns 2 to 4:
    // right ascension, declination and distance. The Moon's phase and elongation come from columns
    // 6 and 7. A failed check returns at once, so the summary of worst cases appears only when
    // every row passes.
    void positions()
    {
        std::map<QString, double> worstPos, worstDist;
        double worstPhase = 0, worstElong = 0;
        const QList<QStringList> rows = ReadCsv("positions.csv");
        // A reference file cut short would otherwise pass with few or no comparisons.
        QVERIFY(rows.size() > 1000);
        TOrbitalTable table{};
        for (const QStringList &row : rows) {
            ComputeEphemeris(Utc(row[0]), table);
            // The names are written by ComputeEphemeris, so this lookup has to come after it.
            const auto body = std::find_if(table.begin(), table.end(),
                                           [&](const auto &b) { return b.Name == row[1]; });
            QVERIFY2(body != table.end(), qPrintable(row[1]));
            const Tolerance tol = Tolerances.at(row[1]);
            const double sep = SeparationArcmin(body->RA, body->DEC, row[2].toDouble(),
                                                row[3].toDouble());
            worstPos[row[1]] = std::max(worstPos[row[1]], sep);
            QVERIFY2(sep <= tol.positionArcmin,
                     qPrintable(QString("%1 %2: %3'").arg(row[1], row[0]).arg(sep)));
            if (tol.distanceRelative > 0) {
                // Relative error: 1.002 against a reference of 1.000 gives 0.002.
                const double rel = std::fabs(body->DISTANCE / row[4].toDouble() - 1);
                worstDist[row[1]] = std::max(worstDist[row[1]], rel);
                QVERIFY2(rel <= tol.distanceRelative,
                         qPrintable(QString("%1 %2 distance: %3").arg(row[1], row[0]).arg(rel)));
            }
            if (row[1] == "Moon") {
                worstPhase = std::max(worstPhase, std::fabs(body->Phase - row[6].toDouble()));
                worstElong = std::max(worstElong, std::fabs(body->ELONG - row[7].toDouble()));
            }
        }
        // The Sun has no entry in worstDist; the lookup adds one of 0, so its printed distance is
        // no measurement.
        for (const auto &[name, sep] : worstPos)
            qInfo("%-8s worst position %.2f'  distance %.5f", qPrintable(name), sep,
                  worstDist[name]);
        qInfo("Moon     worst phase %.2f %%  elongation %.3f°", worstPhase, worstElong);
        QVERIFY(worstPhase < 0.5);
        QVERIFY(worstElong < 0.15);
    }

    // Times are compared on the minute texts; crossings that graze the threshold or lie at
    // the edges of the scanned window are ill-conditioned and only counted.
    void riseSet()
    {
        // The columns are site, latitude, longitude, date, body, rise, set and a flag that is 1
        // for the ill-conditioned rows. Rise and set are minutes of the day, or a text where there
        // is no time to give.
        const QList<QStringList> rows = ReadCsv("riseset.csv");
        QVERIFY(rows.size() > 200);
        std::map<QString, double> worst;
        int compared = 0, skipped = 0;
        for (const QStringList &row : rows) {
            if (row[7] == "1") {
                ++skipped;
                continue;
            }
            const double lat = row[1].toDouble(), lon = row[2].toDouble();
            TSunMoonDay day;
            QVERIFY(ComputeSunMoonDay(Utc(row[3] + "T12:00:00Z"), lat, lon, day));
            const bool sun = row[4] == "Sun";
            // Index 0 is the rise and 1 the set, matching columns 5 and 6.
            const QString texts[2] = {sun ? day.SunRiseText : day.MoonRiseText,
                                      sun ? day.SunSetText : day.MoonSetText};
            for (int k = 0; k < 2; ++k) {
                const QString &expected = row[5 + k];
                const QString where = row[0] + " " + row[3] + " " + row[4] + (k ? " set" : " rise");
                // An entry that does not start with a digit is a text and has to match exactly.
                // The field must not be empty, as front() needs a first character.
                if (!expected.front().isDigit()) {
                    QCOMPARE(texts[k], expected);
                    continue;
                }
                QVERIFY2(texts[k].endsWith(" UT"), qPrintable(where + ": " + texts[k]));
                // A text such as 06:45 UT becomes 6 · 60 + 45 = 405 minutes.
                const double ours = texts[k].left(2).toInt() * 60 + texts[k].mid(3, 2).toInt();
                double diff = std::fabs(expected.toDouble() - ours);
                // Times on either side of midnight are close: 1439 against 1 differs by 1438, and
                // 1440 − 1438 = 2.
                diff = std::min(diff, 1440 - diff);
                const QString key = row[0] + " " + row[4];
                worst[key] = std::max(worst[key], diff);
                QVERIFY2(diff <= 2, qPrintable(where + QString(": %1 min").arg(diff)));
                ++compared;
            }
        }
        for (const auto &[key, diff] : worst)
            qInfo("%-14s worst rise/set difference %.2f min", qPrintable(key), diff);
        qInfo("%d times compared, %d ill-conditioned days skipped", compared, skipped);
    }
};

QTEST_GUILESS_MAIN(EphemerisFidelityTest)
#include "tst_EphemerisFidelity.moc"
