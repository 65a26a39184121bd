// Tonight's alerts: the decision over its small state, the settings file, and the notifier on a
// real session bus of the test's own with a small notification service registered on it.
#include "support/TonightProducts.h"
#include "tonight/AlertNotifier.h"
#include "tonight/AlertSettingsFile.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// The freedesktop notification service as a desktop offers it, recording each call.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList Summaries, Bodies, Apps;
public Q_SLOTS:
    // D-Bus matches a call by its argument types, so the unused parameters have to stay:
    // QStringList travels as an array of strings and QVariantMap as a string-to-variant map.
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        Apps << app;
        Summaries << summary;
        Bodies << body;
        // The id is the number of calls so far, so the first notification gets 1 and no call gets
        // 0.
        return uint(Summaries.size());
    }
};

// Records when the alerts decided to send, then passes the alert on.
class RecordingNotifier final : public TAlertNotifier {
public:
    explicit RecordingNotifier(TAlertNotifier &next) : m_next(next) {}
    QList<TDateTime> SentAt;
    // The test sets this before a Check whose sending time it wants to read, because Notify is
    // given no time of its own.
    TDateTime Now = 0;
    void Notify(const TAlert &alert) override
    {
        SentAt << Now;
        m_next.Notify(alert);
    }

private:
    // Held by reference, so the wrapped notifier has to outlive this one.
    TAlertNotifier &m_next;
};

TTonight NightAt(const TGeoPoint &site, TDateTime now, const TTonightForecast &forecast)
{
    return ComputeTonight({site, now, forecast});
}

int LocalMinute(TDateTime t, const QTimeZone &zone)
{
    // The conversion goes through the zone's own rules, so in December 06:00 UTC gives 07:00 in
    // Oslo, which is minute 420.
    const QTime time = ToQDateTime(t).toTimeZone(zone).time();
    return time.hour() * 60 + time.minute();
}

TTonight GoodNight(TDateTime start, TDateTime end)
{
    TTonight night;
    night.Dark = TDarkWindow{start, end};
    night.Verdict = TVerdict::Good;
    // Times count in days, so 0.125 makes this one three-hour interval, with a Kp of 5.0 that the
    // threshold check in decisions() relies on.
    night.Intervals = {{start, start + 0.125, 5.0}};
    night.Reasons = {"Kp 5.00 forecast 21–00 UT; 3.5 needed here"};
    return night;
}

} // namespace

class TonightAlertsTest : public QObject {
    Q_OBJECT
private:
    // Declared before the daemon and so destroyed after it: the folder holding the bus socket
    // outlasts the process that listens on it.
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;

private Q_SLOTS:
    void initTestCase()
    {
        // With --nofork the daemon stays the child process that cleanupTestCase can terminate, and
        // --print-address=1 writes the address to standard output, where readLine picks it up.
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                       "--address=unix:path=" + m_folder.filePath("bus")});
        QVERIFY2(m_daemon.waitForReadyRead(10000), "dbus-daemon did not start");
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // Only the start is compared, since the daemon may append further fields, such as its
        // guid, to the address it was given.
        QVERIFY(m_address.startsWith("unix:path="));
    }
    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    void quietHoursMayCrossMidnight_data()
    {
        // All three numbers are minutes of the local day: 1380 is 23:00 and 420 is 07:00. The rows
        // fix the start as inside the quiet hours and the end as outside them, and an equal start
        // and end as no quiet hours at all.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("23–07 at 23:00") << 1380 << 420 << 1380 << true;
        QTest::newRow("23–07 at 00:30") << 1380 << 420 << 30 << true;
        QTest::newRow("23–07 at 07:00") << 1380 << 420 << 420 << false;
        QTest::newRow("23–07 at 22:59") << 1380 << 420 << 1379 << false;
        QTest::newRow("13–15 at 14:00") << 780 << 900 << 840 << true;
        QTest::newRow("13–15 at 16:00") << 780 << 900 << 960 << false;
        QTest::newRow("none") << 0 << 0 << 0 << false;
    }
    void quietHoursMayCrossMidnight()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, minute);
        QFETCH(bool, quiet);
        TAlertSettings settings;
        settings.QuietStart = start;
        settings.QuietEnd = end;
        QCOMPARE(InQuietHours(settings, minute), quiet);
    }

    // Once per night and site; a new night or another site alerts again; off means off; a Kp
    // threshold alerts without a good verdict; a delayed alert whose night has passed is dropped.
    void decisions()
    {
        TAlertSettings settings;
        settings.Enabled = true;
        // Dawn falls 16 h 48 min after dusk, at 07:48 the next day, so dusk + 0.1 (17:24, minute
        // 1044) is still the same night.
        const TDateTime dusk = EncodeDateTime(2026, 12, 30, 15, 0), dawn = dusk + 0.7;
        const TTonight night = GoodNight(dusk, dawn);
        TAlertState state;
        // The four calls share one state and depend on their order: each alert that goes out is
        // remembered there and decides what the next call may do.
        QVERIFY(DecideAlert(settings, dusk, 900, "Tromsø", night, state));
        QVERIFY(!DecideAlert(settings, dusk + 0.1, 1044, "Tromsø", night, state));
        QVERIFY(DecideAlert(settings, dusk + 0.1, 1044, "Kiruna", night, state));
        QVERIFY(DecideAlert(settings, dusk + 1, 900, "Kiruna", GoodNight(dusk + 1, dawn + 1), state));

        TTonight possible = night;
        possible.Verdict = TVerdict::Possible;
        TAlertState fresh;
        QVERIFY(!DecideAlert(settings, dusk, 900, "Tromsø", possible, fresh));
        // The interval's Kp is exactly 5.0, so reaching the threshold is enough. The same state is
        // used again, which shows that the refusal just before left nothing behind that blocks an
        // alert.
        settings.KpThreshold = 5;
        const auto byKp = DecideAlert(settings, dusk, 900, "Tromsø", possible, fresh);
        QVERIFY(byKp && byKp->Title.startsWith("Kp 5.00 forecast tonight"));
        settings.Enabled = false;
        TAlertState off;
        QVERIFY(!DecideAlert(settings, dusk, 900, "Tromsø", night, off));

        // Quiet from 23:00 to 07:00. The night is good again, so only the quiet hours stand in the
        // way of the alert.
        settings = {true, 0, 1380, 420};
        TAlertState delayed;
        // The minute is passed separately from the time, so 1400 (23:20) puts the call in the
        // quiet hours although dusk itself is at 15:00. The alert is held as pending, not lost.
        QVERIFY(!DecideAlert(settings, dusk, 1400, "Tromsø", night, delayed));
        QVERIFY(delayed.Pending);
        QVERIFY(!DecideAlert(settings, dawn, 400, "Tromsø", night, delayed)); // the night is over
        QVERIFY(!delayed.Pending);
        // Minute 430 is 07:10, past the quiet hours, so a pending alert that had survived the end
        // of the night would show itself here.
        QVERIFY(!DecideAlert(settings, dawn + 0.01, 430, "Tromsø", night, delayed));
    }

    void settingsFileKeepsSettingsAndTheLastAlert()
    {
        const QString path = m_folder.filePath(AlertSettingsFileName);
        // No file exists yet: the read reports failure and still hands back usable settings, with
        // alerts off.
        QVERIFY(ReadAlertSettingsFile(path).Failed);
        QVERIFY(!ReadAlertSettingsFile(path).Settings.Enabled);
        const TAlertSettings settings{true, 6.5, 1380, 420, true};
        const TAlertState state{"Tromsø", 46022.25, {}};
        QVERIFY(WriteAlertSettingsFile(path, settings, state));
        const TAlertSettingsRead read = ReadAlertSettingsFile(path);
        QVERIFY(!read.Failed);
        QCOMPARE(read.Settings.KpThreshold, 6.5);
        QCOMPARE(read.Settings.QuietStart, 1380);
        QCOMPARE(read.Settings.QuietEnd, 420);
        QVERIFY(read.Settings.Enabled && read.Settings.StayInTray);
        QCOMPARE(read.State.SentSite, QString("Tromsø"));
        QCOMPARE(read.State.SentNightEnd, 46022.25);
        // Writing replaces the state too, so the empty one clears the site saved above.
        QVERIFY(WriteAlertSettingsFile(path, settings, {}));
        QVERIFY(!ReadAlertSettingsFile(path).Failed); // no alert sent yet: an empty site line

        QFile broken(path);
        // WriteOnly truncates, so nothing of the valid file remains behind the two broken lines.
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("1\r\nsix\r\n");
        broken.close();
        const TAlertSettingsRead bad = ReadAlertSettingsFile(path);
        QVERIFY(bad.Failed && !bad.Settings.Enabled);
    }

    // A good polar night at Tromsø seen first at 23:10 local, quiet hours 23:00–07:00: the
    // notification arrives once, at 07:00 local, driven through the clock the checks are given.
    void alertArrivesOnceWhenTheQuietHoursEnd()
    {
        // Service and client use separately named connections, because connectToBus returns the
        // existing connection when a name is used twice.
        QDBusConnection serviceBus = QDBusConnection::connectToBus(m_address, "notifications-service");
        QVERIFY(serviceBus.isConnected());
        FakeNotifications service;
        QVERIFY(serviceBus.registerObject(NotificationPath, &service, QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is registered, so whoever finds the service on the
        // bus also finds its object.
        QVERIFY(serviceBus.registerService(NotificationService));

        int fallbacks = 0;
        TDesktopNotifier desktop([&fallbacks](const TAlert &) { ++fallbacks; },
                                 QDBusConnection::connectToBus(m_address, "alerts-client"));
        RecordingNotifier notifier(desktop);
        // A folder of its own keeps this test away from the settings file that the previous test
        // leaves broken in m_folder.
        QTemporaryDir folder;
        const QString path = folder.filePath(AlertSettingsFileName);
        TTonightAlerts alerts(path, notifier);
        alerts.SetSettings({true, 0, 23 * 60, 7 * 60});

        const TGeoPoint tromso{69.65, 18.96};
        const QTimeZone oslo("Europe/Oslo");
        const TDateTime first = EncodeDateTime(2026, 12, 30, 22, 10);
        const TTonightForecast forecast = Product("quiet-2026-12-30.txt", first);
        // Ten-minute steps: the 47th after 22:10 UTC is 06:00 UTC, or 07:00 in Oslo, and the loop
        // runs an hour beyond it so that a second alert would be caught.
        for (TDateTime t = first; t <= EncodeDateTime(2026, 12, 31, 7, 0); t += 10.0 / 1440) {
            notifier.Now = t;
            const TTonight night = NightAt(tromso, t, forecast);
            // The night has to be good from the first check, otherwise a late alert could come
            // from a late verdict and not from the quiet hours.
            if (t == first)
                QCOMPARE(night.Verdict, TVerdict::Good);
            alerts.Check(t, LocalMinute(t, oslo), "Tromsø", night);
        }
        QCOMPARE(notifier.SentAt.size(), 1);
        QCOMPARE(FormatIsoUtc(notifier.SentAt[0]), QString("2026-12-31T06:00:00Z")); // 07:00 in Oslo
        // The service lives in this thread, so its slot runs only while events are processed. The
        // retrying compare does that, whereas SentAt is filled by a direct call and needs no wait.
        QTRY_COMPARE(service.Summaries.size(), 1);
        QCOMPARE(service.Summaries[0], QString("Aurora likely tonight at Tromsø"));
        QVERIFY(service.Bodies[0].contains("needed here"));
        QCOMPARE(service.Apps[0], QString("Velkaro Skyfarer"));
        QCOMPARE(fallbacks, 0);
        QCOMPARE(ReadAlertSettingsFile(path).State.SentSite, QString("Tromsø")); // kept over a restart

        // A second object on the same file stands for a restart: what it knows of the sent alert
        // comes from that file alone.
        TTonightAlerts restarted(path, notifier);
        // 06:30 UTC is 07:30 in Oslo, so the quiet hours cannot be what holds the alert back here.
        const TDateTime later = EncodeDateTime(2026, 12, 31, 6, 30); // the same night, after the quiet hours
        restarted.Check(later, LocalMinute(later, oslo), "Tromsø", NightAt(tromso, later, forecast));
        QCOMPARE(notifier.SentAt.size(), 1);

        // The bus is shared by the whole class, and the next test needs it without a notification
        // service.
        serviceBus.unregisterService(NotificationService);
        serviceBus.unregisterObject(NotificationPath);
        QDBusConnection::disconnectFromBus("notifications-service");
    }

    // No notification service on the bus, or no bus at all: the fallback shows the alert.
    void withoutTheServiceTheFallbackShowsTheAlert()
    {
        // Declared before both notifiers, whose callbacks write to it by reference.
        QStringList shown;
        TDesktopNotifier onBus([&shown](const TAlert &a) { shown << a.Title; },
                               QDBusConnection::connectToBus(m_address, "alerts-no-service"));
        onBus.Notify({"Tromsø", 0, "Aurora likely tonight at Tromsø", "body"});
        // Nothing listens on the socket path "none", so this connection is never established.
        TDesktopNotifier noBus([&shown](const TAlert &a) { shown << a.Title; },
                               QDBusConnection::connectToBus(QStringLiteral("unix:path=") + m_folder.filePath("none"),
                                                             "alerts-no-bus"));
        noBus.Notify({"Kiruna", 0, "Aurora likely tonight at Kiruna", "body"});
        QTRY_COMPARE(shown.size(), 2);
        // The two fallbacks may run in either order, so the titles are sorted before the
        // comparison.
        shown.sort();
        QCOMPARE(shown, QStringList({"Aurora likely tonight at Kiruna", "Aurora likely tonight at Tromsø"}));
    }
};

QTEST_GUILESS_MAIN(TonightAlertsTest)
#include "tst_TonightAlerts.moc"
