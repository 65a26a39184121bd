// The "Tonight" panel on the 3D tab as a user meets it: the verdict for the selected site at the
// present moment, its look direction and the forecast's age, the alert switch, the compass's
// "sky cover", and the verdict spoken once when it changes.
#include "support/FormFixture.h"
#include "support/StoredForecast.h"
#include "core/DataFolder.h"
#include "shell/view/Stage.h"
#include "tonight/AlertSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Edinburgh as the selected site and the stored forecast of the May 2024 storm.
void PrepareDataFolder(const QString &folder)
{
    InstallDataFiles(folder);
    TSettings settings;
    settings.SiteIndex = 0;
    if (!WriteStoredForecast(folder, VELKARO_TEST_DIR "/data/2024-05-14-1230.txt", settings))
        qFatal("missing fixture");
    WriteSitesFile(DataFilePath(folder, DataFileName::Sites), {{"Edinburgh", 55.95, -3.19, 50, -25, 1}});
}

} // namespace

class TonightPanelFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noBus;

private Q_SLOTS:
    // Alerts of this test never reach a desktop's notification service.
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_noBus.filePath("none")).toUtf8());
    }

    void panelShowsTonightAndSpeaksAChange()
    {
        TFormFixture fixture(QDateTime(QDate(2024, 5, 14), QTime(18, 0), Qt::UTC));
        PrepareDataFolder(fixture.Data->path());
        TForm1 &form = fixture.Open();
        auto *verdict = fixture.Item<TTextItem>("TonightVerdict");
        // The stored forecast counts once the start has checked its age.
        QTRY_COMPARE_WITH_TIMEOUT(verdict->Text(), QString("Good"), 20000);
        QVERIFY(fixture.Voice->said.filter("Tonight:").isEmpty());
        QCOMPARE(verdict->Color(), QColor(0xFF2ECC71));
        QVERIFY(verdict->isVisible() && verdict->FontPixels() >= 18);
        QVERIFY2(fixture.Text("TonightLook").startsWith("Look N"), qPrintable(fixture.Text("TonightLook")));
        // The best hours in the site's own zone.
        QVERIFY2(QRegularExpression("^Best \\d\\d:\\d\\d–\\d\\d:\\d\\d [A-Z]{3,4}$").match(fixture.Text("TonightHours")).hasMatch(),
                 qPrintable(fixture.Text("TonightHours")));
        QCOMPARE(fixture.Text("TonightAge"), QString("Forecast 6 h old"));
        QVERIFY(!fixture.Item<TImageItem>("TonightTimeline")->Image().isNull());
        // The panel stands inside the 3D view, clear of the time slider below it.
        const QRectF panel = fixture.Item("TonightPanel")->sceneBoundingRect();
        QVERIFY(form.GlobeView->sceneRect().contains(panel));
        QVERIFY(panel.bottom() <= fixture.Item("Text15")->sceneBoundingRect().top());

        form.MakeOvalIcon(form.View);
        QVERIFY2(form.SkyCoverText->Text().startsWith("sky cover "), qPrintable(form.SkyCoverText->Text()));

        // The user switches the alert on: it is kept in its own file.
        auto *alertSwitch = fixture.Item<TTextItem>("TonightAlertSwitch");
        QCOMPARE(alertSwitch->Text(), QString("Alert: off"));
        Click(alertSwitch);
        QCOMPARE(alertSwitch->Text(), QString("Alert: on"));
        QVERIFY(ReadAlertSettingsFile(DataFilePath(fixture.Data->path(), AlertSettingsFileName)).Settings.Enabled);
        // Tonight is good and no quiet hours are set: the alert goes out at once. Without a session
        // bus and a tray the status line carries it.
        QTRY_VERIFY(fixture.Text("Text1").startsWith("Aurora likely tonight at Edinburgh: Kp "));
        QCOMPARE(ReadAlertSettingsFile(DataFilePath(fixture.Data->path(), AlertSettingsFileName)).State.SentSite,
                 QString("Edinburgh"));

        // A day later the storm has passed: "Now" brings the new verdict, spoken once.
        const int said = fixture.Voice->said.size();
        fixture.Clock->Set(QDateTime(QDate(2024, 5, 16), QTime(12, 0), Qt::UTC));
        Click(fixture.Item("Image29"));
        QTRY_COMPARE_WITH_TIMEOUT(verdict->Text(), QString("Unlikely"), 10000);
        QTest::qWait(2500);
        const QStringList spoken = fixture.Voice->said.mid(said).filter("Tonight:");
        QCOMPARE(spoken, QStringList{"Tonight: unlikely. Forecast issued 2024-05-14T12:30:00Z is stale"});
    }

    // The kept nowcast of the data folder counts in the verdict at the selected site while fresh.
    void verdictWeighsTheFreshNowcast()
    {
        TFormFixture fixture(QDateTime(QDate(2025, 1, 12), QTime(21, 50), Qt::UTC));
        InstallDataFiles(fixture.Data->path());
        WriteSitesFile(DataFilePath(fixture.Data->path(), DataFileName::Sites), {{"Tromsø", 69.65, 18.96, 50, -25, 1}});
        QVERIFY(QFile::copy(VELKARO_SOURCE_DIR "/tests/spaceweather/data/ovation_aurora_2025-01-12T2142Z.json",
                            QDir(fixture.Data->path()).filePath("ovation_aurora_latest.json")));
        TForm1 &form = fixture.Open();
        const auto reasons = [&form] { return form.TonightShown ? form.TonightShown->Reasons.join(" | ") : QString(); };
        QTRY_VERIFY2_WITH_TIMEOUT(reasons().contains("Aurora nowcast 23 % here (8 min old)"), qPrintable(reasons()), 10000);

        fixture.Clock->Set(QDateTime(QDate(2025, 1, 12), QTime(23, 0), Qt::UTC));
        QTRY_VERIFY2_WITH_TIMEOUT(reasons().contains("Aurora nowcast (1 h old) is too old to count"), qPrintable(reasons()),
                                  10000);
    }
};

QTEST_MAIN(TonightPanelFormTest)
#include "tst_TonightPanelForm.moc"
