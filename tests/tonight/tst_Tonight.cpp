// Tonight's verdict on real forecast products and ones written from them (tests/tonight/data).
#include "support/TonightProducts.h"
#include "tonight/Tonight.h"
#include "tonight/TonightTimeline.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

namespace {

// Azimuth a lies in the arc from → to, clockwise.
bool InArc(double a, double from, double to) { return std::fmod(a - from + 720, 360) <= std::fmod(to - from + 720, 360); }

} // namespace

class TonightTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void verdicts_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("reaching"); // intervals that reach the need
        QTest::addColumn<QString>("reason"); // part of some reason
        const double edinburghLat = 55.95, edinburghLon = -3.19;
        QTest::newRow("storm night, mid-latitude") << edinburghLat << edinburghLon << "2024-05-14T18:00:00Z"
                                                   << "2024-05-14-1230.txt" << "good" << "fresh" << 2
                                                   << "Kp 5.00 forecast 00–03 UT; 3.5 needed here";
        QTest::newRow("the same night, after midnight") << edinburghLat << edinburghLon << "2024-05-15T01:00:00Z"
                                                        << "2024-05-14-1230.txt" << "possible" << "stale" << 1
                                                        << "2024-05-14T12:30:00Z is stale"; // half a day old
        QTest::newRow("the same night in the midnight sun") << 78.22 << 15.65 << "2024-05-14T18:00:00Z"
                                                            << "2024-05-14-1230.txt" << "no_dark_sky" << "fresh" << 0
                                                            << "the Sun stays above −10°";
        QTest::newRow("storm under a full Moon") << edinburghLat << edinburghLon << "2024-10-17T15:00:00Z"
                                                 << "storm-full-moon-2024-10-17.txt" << "possible" << "fresh" << 3
                                                 << "The bright Moon washes out faint aurora";
        QTest::newRow("quiet night") << edinburghLat << edinburghLon << "2026-09-28T12:00:00Z" << "2026-09-28-0030.txt"
                                     << "unlikely" << "fresh" << 0 << "stays below the need";
        QTest::newRow("southern site, storm") << -42.88 << 147.33 << "2024-05-14T06:00:00Z" << "2024-05-14-1230.txt"
                                              << "good" << "fresh" << 2 << "needed here";
        QTest::newRow("under the oval, polar night") << 69.65 << 18.96 << "2026-12-30T12:00:00Z"
                                                     << "quiet-2026-12-30.txt" << "good" << "fresh" << 7
                                                     << "0.0 needed here";
        QTest::newRow("stale forecast") << edinburghLat << edinburghLon << "2024-05-14T18:00:00Z"
                                        << "storm-issued-0030.txt" << "possible" << "stale" << 2 << "is stale";
        QTest::newRow("forecast ended before tonight") << edinburghLat << edinburghLon << "2024-05-18T12:00:00Z"
                                                       << "2024-05-14-1230.txt" << "unlikely" << "stale" << 0
                                                       << "does not reach tonight";
        QTest::newRow("no forecast") << edinburghLat << edinburghLon << "2024-05-14T18:00:00Z" << ""
                                     << "unlikely" << "missing" << 0 << "No Kp forecast";
        QTest::newRow("too far from the pole") << 1.35 << 103.82 << "2024-05-14T06:00:00Z" << "2024-05-14-1230.txt"
                                               << "unlikely" << "fresh" << 0 << "even at Kp 9";
    }
    void verdicts()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, utc);
        QFETCH(QString, product);
        QFETCH(QString, verdict);
        QFETCH(QString, state);
        QFETCH(int, reaching);
        QFETCH(QString, reason);
        const TDateTime now = ParseIsoUtc(utc).value();
        const TGeoPoint site{latitude, longitude};
        const TTonight night = ComputeTonight({site, now, Product(product, now)});

        QCOMPARE(VerdictName(night.Verdict), verdict);
        QCOMPARE(ForecastFreshnessName(night.ForecastState), state);
        QVERIFY2(night.Reasons.join(" | ").contains(reason), qPrintable(night.Reasons.join(" | ")));
        QCOMPARE(int(std::count_if(night.Intervals.begin(), night.Intervals.end(), [](auto &i) { return i.Reaches; })),
                 reaching);
        if (verdict == "no_dark_sky") {
            QVERIFY(!night.Dark && !night.KpNeeded && !night.Best && night.Intervals.empty());
            return;
        }
        QVERIFY(night.Dark && night.Dark->End > now && night.Dark->End > night.Dark->Start);
        const TDateTime from = std::max(night.Dark->Start, now);
        for (const TTonightInterval &i : night.Intervals)
            QVERIFY(i.End > from && i.Start < night.Dark->End);
        QCOMPARE(bool(night.Best), verdict == "good" || verdict == "possible");
        if (!night.Best)
            return;
        QVERIFY(night.Best->Start >= from && night.Best->End <= night.Dark->End);
        QVERIFY(night.Best->LookElevation >= LowestUsefulElevation);
        // Look poleward: north in the north, south in the south, unless the oval is overhead.
        if (night.Best->LookElevation < 45)
            QVERIFY2(latitude > 0 ? InArc(night.Best->LookAzimuth, 270, 90) : InArc(night.Best->LookAzimuth, 90, 270),
                     qPrintable(QString::number(night.Best->LookAzimuth)));
    }

    // The dark window of a night in progress started before now; a midnight-sun day has none,
    // a polar night is dark for the whole coming day.
    void darkWindows()
    {
        const TGeoPoint edinburgh{55.95, -3.19};
        const TDateTime midnight = EncodeDateTime(2024, 5, 15, 0, 0);
        const auto now = FindDarkWindow(edinburgh, midnight).value();
        QVERIFY(now.Start < midnight && now.End > midnight);
        const auto evening = FindDarkWindow(edinburgh, EncodeDateTime(2024, 5, 14, 12, 0)).value();
        QCOMPARE(FormatIsoUtc(evening.Start), FormatIsoUtc(now.Start));
        QVERIFY(!FindDarkWindow({78.22, 15.65}, EncodeDateTime(2024, 6, 21, 0, 0)));
        const TDateTime winter = EncodeDateTime(2024, 12, 21, 12, 0);
        const auto polar = FindDarkWindow({78.22, 15.65}, winter).value();
        QCOMPARE(polar.Start, winter);
        QCOMPARE(polar.End, winter + 1);
    }

    // The Moon's altitude the verdict weighs is the one seen from the site through the air,
    // against PyEphem's topocentric refracted altitudes (tests/astro/data/seen.csv); from the
    // Earth's centre it would be up to a degree too high.
    void moonAltitudeSeenFromTheSite()
    {
        QFile file(QStringLiteral(VELKARO_SOURCE_DIR "/tests/astro/data/seen.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.readLine();
        double worst = 0;
        int compared = 0;
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(',');
            if (f[4] != "Moon" || f[6].toDouble() < -1)
                continue;
            const TDateTime t = *ParseIsoUtc(f[3]);
            const double ours = SampleSky({f[1].toDouble(), f[2].toDouble()}, t, t, 10).front().MoonElevation;
            const double diff = std::fabs(ours - f[7].toDouble()) * 60;
            worst = std::max(worst, diff);
            QVERIFY2(diff < 9, qPrintable(f.join(' ') + QString(": %1").arg(ours)));
            ++compared;
        }
        qInfo("%d Moon altitudes, worst difference %.2f'", compared, worst);
        QVERIFY(compared > 200);
    }

    // The timeline of a made-up night 18–06 UT drawn over 12 hours from 17 UT: twilight, the
    // dark hours, a reaching and a short Kp bar, the Moon along the top, no picture for no span.
    void timelinePicture()
    {
        const TDateTime day = EncodeDateTime(2026, 12, 30);
        const double h = 1.0 / 24;
        TTonightTimelineInput input;
        input.Size = {240, 60}; // 20 pixels an hour, a plot of 40 rows over 20 of hour marks
        input.From = day + 17 * h;
        input.To = day + 29 * h;
        input.Now = input.From;
        input.Dark = TDarkWindow{day + 18 * h, day + 30 * h};
        input.Intervals = {{day + 21 * h, day + 24 * h, 6, 3, day + 22 * h, -90, true},
                           {day + 24 * h, day + 27 * h, 2, 3, day + 25 * h, -90, false}};
        input.KpNeeded = 3;
        input.MoonUp = {{day + 18 * h, day + 20 * h}};
        const QImage image = DrawTonightTimeline(input);
        QCOMPARE(image.size(), QSize(240, 60));
        const auto at = [&](int x, int y) { return image.pixel(x, y); };
        QCOMPARE(at(10, 20), TwilightColour);           // 17:30
        QCOMPARE(at(50, 20), DarkHoursColour);          // 19:30, below the Moon band
        QCOMPARE(at(50, 1), MoonUpColour);              // 19:30, the Moon up
        QCOMPARE(at(90, 1), DarkHoursColour);           // 21:30, the Moon down
        QCOMPARE(at(110, 35), ReachingKpColour);        // 22:30, Kp 6
        QCOMPARE(at(110, 14), DarkHoursColour);         // above the Kp 6 bar
        QCOMPARE(at(170, 37), ShortKpColour);           // 01:30, Kp 2
        QCOMPARE(at(170, 30), DarkHoursColour);         // above the Kp 2 bar
        input.To = input.From;
        QVERIFY(DrawTonightTimeline(input).isNull());
    }
};

QTEST_MAIN(TonightTest)
#include "tst_Tonight.moc"
