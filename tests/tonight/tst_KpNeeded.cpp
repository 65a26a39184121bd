// "Kp needed here" against the independent evaluation in tools/kp_needed (its table), and the
// magnetic local time of a site against the oval geometry the globe and the all-sky picture use.
#include "astro/Ephemeris.h"
#include "astro/TimeAngle.h"
#include "aurora/OvalGeometry.h"
#include "tonight/KpNeeded.h"

#include <QFile>
#include <QTest>

class KpNeededTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesTheIndependentEvaluation_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("mlt");
        QTest::addColumn<QString>("expected");
        QFile file(VELKARO_SOURCE_DIR "/tools/kp_needed/kp_needed_table.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            if (line.startsWith('#') || line.isEmpty())
                continue;
            const QStringList f = line.split(' ');
            QTest::addRow("%s %s MLT", qPrintable(f[0]), qPrintable(f[3]))
                << f[1].toDouble() << f[2].toDouble() << f[3].toDouble() << f[4];
        }
    }
    void matchesTheIndependentEvaluation()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, mlt);
        QFETCH(QString, expected);
        const auto need = KpNeededAtMlt(TOvalSetting{}, {latitude, longitude}, mlt);
        if (expected == "none") {
            QVERIFY2(!need, qPrintable(QString::number(need.value_or(-1))));
            return;
        }
        QVERIFY(need);
        // The table scans in steps of 0.001; the model bisects to the same resolution.
        QVERIFY2(std::fabs(*need - expected.toDouble()) <= 0.002, qPrintable(QString::number(*need)));
    }

    // At the need, the edge stands 5° high; just below it, lower.
    void theNeedIsWhereTheEdgeReachesFiveDegrees()
    {
        const TOvalSetting setting;
        const TGeoPoint hobart{-42.88, 147.33};
        const double need = KpNeededAtMlt(setting, hobart, 0.0).value();
        QVERIFY(NearestEdgeElevation(setting, hobart, 0.0, need) >= LowestUsefulElevation);
        QVERIFY(NearestEdgeElevation(setting, hobart, 0.0, need - 0.01) < LowestUsefulElevation);
        QCOMPARE(NearestEdgeElevation(setting, {69.65, 18.96}, 0.0, 5), 90.0); // Tromsø under a Kp 5 oval
    }

    // The site's magnetic local time is the one at which the oval geometry puts its meridian:
    // the equatorward ring point of that sample lies on the site's frame longitude.
    void siteMltAgreesWithTheOvalGeometry_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Edinburgh") << 55.95 << -3.19;
        QTest::newRow("Hobart") << -42.88 << 147.33;
        QTest::newRow("Fairbanks") << 64.84 << -147.72;
    }
    void siteMltAgreesWithTheOvalGeometry()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const TOvalSetting setting;
        const TDateTime t = EncodeDateTime(2024, 5, 14, 23, 0);
        TOrbitalTable table;
        ComputeEphemeris(t, table);
        const double ra = table[BodySun].RA, gmst = SiderealTime(JulianDay(t)) * RadToDeg;
        const TGeoPoint site{latitude, longitude};
        const double mlt = SiteMagneticLocalTime(setting, site, ra, gmst);
        QCOMPARE(mlt, SiteMagneticLocalTime(setting, site, t));
        // The sample nearest that MLT (sample j at 12 − j / 10 hours).
        const int j = int(std::lround((12 - (mlt > 12 ? mlt - 24 : mlt)) * 10));
        const TOvalGeometry g = ComputeOvalGeometry(ComputeOvalBoundaries(setting.Coefficients, 3), setting.Poles,
                                                    setting.Frames, ra, gmst);
        const TOvalPoint p = (latitude > 0 ? g.north : g.south).points[j];
        const TMagSite ringPoint = SiteInFrame(setting.Frames, {p.latitude, p.Longitude});
        const TMagSite s = SiteInFrame(setting.Frames, site);
        const double dPhi = std::remainder(ringPoint.Phi - s.Phi, 360.0);
        QVERIFY2(std::fabs(dPhi) <= 0.8, qPrintable(QString::number(dPhi))); // half a sample is 0.75°
    }
};

QTEST_GUILESS_MAIN(KpNeededTest)
#include "tst_KpNeeded.moc"
