// The zone of a point, and moments in a site's local time.
#include "places/Gazetteer.h"
#include "places/LocalTime.h"
#include "places/ZoneGrid.h"
#include <QTemporaryDir>
#include <QTest>

class TimeZonesTest : public QObject {
    Q_OBJECT
private slots:
    void zoneOfAPoint_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("zone");
        QTest::newRow("Tromsø") << 69.65 << 18.96 << "Europe/Oslo";
        QTest::newRow("Edinburgh") << 55.95 << -3.19 << "Europe/London";
        QTest::newRow("Hobart") << -42.88 << 147.33 << "Australia/Hobart";
        QTest::newRow("Fairbanks") << 64.84 << -147.72 << "America/Anchorage";
        // Away from land the zone follows from the longitude, 15 degrees to the hour: -40 / 15 =
        // -2.67, so three hours behind UTC. The sign in such names is reversed, hence GMT+3.
        QTest::newRow("open Atlantic") << 30.0 << -40.0 << "Etc/GMT+3";
        // -170 / 15 = -11.33, rounded to eleven hours behind UTC.
        QTest::newRow("open Pacific") << 10.0 << -170.0 << "Etc/GMT+11";
        QTest::newRow("longitude wraps") << 69.65 << 18.96 + 360 << "Europe/Oslo";
        // 95 is treated as the pole, so the answer is a zone rather than a failure.
        QTest::newRow("latitude clamped") << 95.0 << 0.0 << "Etc/GMT";
    }
    void zoneOfAPoint()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, zone);
        QCOMPARE(TimeZoneAt(latitude, longitude), zone);
    }

    void townsMostlyFallInTheirOwnZone()
    {
        // The grid is coarser than the towns' own look-ups; only towns near a border differ.
        const std::shared_ptr<const TGazetteer> held = BuiltInGazetteer();
        const TGazetteer &gazetteer = *held;
        int differ = 0;
        for (const TPlace &place : gazetteer.Places)
            differ += TimeZoneAt(place.Latitude, place.Longitude) != gazetteer.ZoneOf(place);
        // Fewer than one town in fifty may differ: with 45000 towns the limit would be 900.
        QVERIFY2(differ < int(gazetteer.Places.size()) / 50, qPrintable(QString::number(differ)));
    }

    void malformedGridAnswersUtc()
    {
        const QStringList zones{"Europe/Oslo"};
        // The length is given because the data holds zero bytes, at which a plain string
        // constructor would stop.
        QByteArray grid("VZG1\x02\x00\x01\x00\x01\x00\x00\x00\x02\x00", 14);
        QCOMPARE(ZoneAt(ParseZoneGrid(zones, grid), 10, 10), QString("Europe/Oslo"));
        // Even a good grid answers UTC when the latitude is not a number.
        QCOMPARE(ZoneAt(ParseZoneGrid(zones, grid), qQNaN(), 10), QString("Etc/UTC"));
        // The broken forms are made from the good grid, by cutting it short, changing its first
        // four bytes or replacing bytes at its end. Each must give UTC for a point where the good
        // grid gives Oslo.
        for (const QByteArray &broken : {grid.left(12), grid.left(6), QByteArray("VZG0") + grid.mid(4),
                                         grid.left(10) + QByteArray("\x05\x00\x02\x00", 4),
                                         grid.left(12) + QByteArray("\x03\x00", 2)})
            QCOMPARE(ZoneAt(ParseZoneGrid(zones, broken), 10, 10), QString("Etc/UTC"));
    }

    void localTimes_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("clock");
        QTest::newRow("Oslo summer") << "Europe/Oslo" << "2024-05-14T01:12:00Z"
                                     << "2024-05-14T03:12:00+02:00" << "03:12 CEST";
        // The clock text cuts the seconds off and does not round, so 12:00:30 shows as 12:00; the
        // ISO text keeps them.
        QTest::newRow("Oslo winter") << "Europe/Oslo" << "2024-12-21T11:00:30Z"
                                     << "2024-12-21T12:00:30+01:00" << "12:00 CET";
        // A zero offset is written as +00:00, not as Z.
        QTest::newRow("London winter, zero offset") << "Europe/London" << "2024-12-21T11:00:00Z"
                                                    << "2024-12-21T11:00:00+00:00" << "11:00 GMT";
        QTest::newRow("Hobart, next day") << "Australia/Hobart" << "2024-12-21T15:30:00Z"
                                          << "2024-12-22T02:30:00+11:00" << "02:30 AEDT";
        // Alaska changes to summer time at 11:00 UTC on this day, so one hour later the offset is
        // already -8.
        QTest::newRow("Anchorage") << "America/Anchorage" << "2024-03-10T12:00:00Z"
                                   << "2024-03-10T04:00:00-08:00" << "04:00 AKDT";
        QTest::newRow("unknown zone is UTC") << "Mars/Olympus" << "2024-03-10T12:00:00Z"
                                             << "2024-03-10T12:00:00+00:00" << "12:00 UTC";
    }
    void localTimes()
    {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        QFETCH(QString, iso);
        QFETCH(QString, clock);
        // The result is dereferenced directly, so the utc text of a row must be one that parses.
        const TDateTime t = *ParseIsoUtc(utc);
        QCOMPARE(FormatIsoLocal(t, SiteTimeZone(zone)), iso);
        QCOMPARE(FormatLocalClock(t, SiteTimeZone(zone)), clock);
    }

    void bothClocksInTheChosenOrder()
    {
        const QTimeZone hobart = SiteTimeZone("Australia/Hobart");
        // Forty seconds past the minute still give 15:30. The local time is eleven hours ahead and
        // falls on the next day, which the two dates at the end tell apart.
        const TDateTime t = *ParseIsoUtc("2024-12-21T15:30:40Z");
        QCOMPARE(FormatClockPair(t, hobart, TClockOrder::LocalFirst), QString("02:30 AEDT (15:30 UT)"));
        QCOMPARE(FormatClockPair(t, hobart, TClockOrder::UtFirst), QString("15:30 UT (02:30 AEDT)"));
        QCOMPARE(FormatFirstClock(t, hobart, TClockOrder::LocalFirst), QString("02:30 AEDT"));
        QCOMPARE(FormatFirstClock(t, hobart, TClockOrder::UtFirst), QString("15:30 UT"));
        QCOMPARE(FormatLocalDate(t, hobart), QString("22 Dec 2024"));
        QCOMPARE(FormatLocalDate(t, QTimeZone::utc()), QString("21 Dec 2024"));
    }

    void clockOrderFile()
    {
        // The folder and the file in it are removed when the test ends, so no stored order carries
        // over to another run.
        QTemporaryDir dir;
        const QString path = dir.filePath(ClockOrderFileName);
        QCOMPARE(ReadClockOrderFile(path), TClockOrder::LocalFirst); // missing
        QVERIFY(WriteClockOrderFile(path, TClockOrder::UtFirst));
        QCOMPARE(ReadClockOrderFile(path), TClockOrder::UtFirst);
        // Contents that name neither order, among them an empty file and one with a zero byte,
        // which needs its length given. They must read as LocalFirst, like a missing file.
        for (const QByteArray &odd : {QByteArray("7\r\n"), QByteArray("yes"), QByteArray(), QByteArray("\x00\xff", 2)}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(odd);
            // Closing writes the buffered bytes out, so the read below sees the new content.
            file.close();
            QCOMPARE(ReadClockOrderFile(path), TClockOrder::LocalFirst);
        }
    }
};

// Zones and times need no window, so the test runs without a display.
QTEST_GUILESS_MAIN(TimeZonesTest)
#include "tst_TimeZones.moc"
