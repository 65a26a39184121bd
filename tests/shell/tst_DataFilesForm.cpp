// The window with its data folder: first and second start, repairs, saving at close, the site
// box, the flight home and the speech it gives.
#include "core/DataFolder.h"
#include "shell/view/Stage.h"
#include "speech/SpeechFacts.h"
#include "support/FormFixture.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QVariantAnimation>

namespace {
// A file that cannot be opened reads as empty, so a comparison with expected content fails there
// instead of stopping the run.
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splitting at the line feed leaves the carriage return on each line, which is why the expected
// lines end in "\r". Indexes start at 0.
QList<QByteArray> FileLines(const QString &path) { return FileBytes(path).split('\n'); }

void SetLine(const QString &path, int line, const QByteArray &text)
{
    QList<QByteArray> lines = FileLines(path);
    lines[line - 1] = text + '\r';
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
}

bool Contains(const std::array<QString, 10> &list, const QString &text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}
}

// Each test starts the form on a data folder, may end it with `Quit`, and starts it again on the
// same folder to see what was kept. Files are compared byte by byte, so number formats and line
// ends are part of what is tested.
class TestDataFilesForm : public QObject {
    Q_OBJECT
    TFormFixture m_fx;

    QString folder() const { return m_fx.Data->filePath("Velkarion"); }
    QString file(const QString &name) const { return folder() + '/' + name; }

    // With `show` false the form is made but not shown, which is enough to create and read the
    // settings. The map textures are written only once it is shown.
    TForm1 &Start(bool show = true)
    {
        TFormOptions options = m_fx.Options();
        options.DataFolder = folder();
        TForm1 &form = m_fx.Create(options);
        if (show) {
            m_fx.Show();
            form.TickTimer->stop();
        }
        return form;
    }

    // The first tick's start-up steps, so that speech is given.
    void Run()
    {
        m_fx.Form->Tick();
        // Stopped after the tick, so that no further tick comes between the test's own steps.
        m_fx.Form->TickTimer->stop();
        QCOMPARE(m_fx.Form->Cycle.StartPhase, 2);
    }

    // Closing saves the settings and says farewell; dropping the form comes second, as it could
    // not save afterwards. References to the form end here.
    void Quit()
    {
        m_fx.Form->close();
        m_fx.Form.reset();
    }

private Q_SLOTS:
    // Runs before each test and sets the clock to one fixed evening, so nothing depends on the day
    // of the run.
    void init()
    {
        m_fx.Restart(QDateTime(QDate(2025, 12, 25), QTime(17, 47, 3), Qt::UTC));
        m_fx.Clock->Start();
    }

    void firstAndSecondStart()
    {
        // Not shown yet, so the file list holds the settings but no map textures. The start sound
        // is already played at this point.
        TForm1 &form = Start(false);
        QStringList files = QDir(folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 19);
        QVERIFY(!files.contains("Message.txt"));
        QVERIFY(!files.contains("EarthMap_2048x1024.png"));
        QCOMPARE(m_fx.Sound->played, QStringList{"0_SFX_96k.mp3"});
        QCOMPARE(form.ComboBoxSite->count(), 3);
        QCOMPARE(form.ComboBoxSite->currentIndex(), 0);
        QCOMPARE(form.Place.HomeSite.Name, QString("My Location"));
        QCOMPARE(form.Place.SiteViewAltitude, -25.0);
        QCOMPARE(form.Selection.LaserStarHd, 12533);
        QCOMPARE(form.DeviceToken, QString("DeviceToken"));
        QCOMPARE(form.Forecast.Series.StartTime[0], 44131.0);
        QVERIFY(form.SoundOn());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.TickTimer->stop();
        QVERIFY(form.SoundOn());
        files = QDir(folder()).entryList(QDir::Files);
        QVERIFY(files.contains("EarthMap_2048x1024.png"));
        QVERIFY(files.contains("EarthMapNight_2048x1024.png"));
        QVERIFY(files.contains("ICON64x64.png"));
        QVERIFY(!files.contains("Message.txt"));

        // These values differ from the defaults, so finding them in the files proves that closing
        // wrote them. Kp is kept with two decimals: 4.567 is saved and read back as 4.57.
        form.Forecast.Selection.CurrentKp = 4.567;
        form.Quiz.Score[2] = 7;
        form.Quiz.Done[2] = 1;
        form.SetCameraZ(-12.5);
        Quit();
        QCOMPARE(FileLines(file("VLKRINIE.txt"))[1], QByteArray("4.57\r"));
        QCOMPARE(FileLines(file("VLKRINIE.txt"))[2], QByteArray(" 4.41317780100000E+0004\r"));
        // Entry 2 stands at index 3 of the file, with `Done` before `Score`.
        QCOMPARE(FileLines(file("Scores.txt"))[3], QByteArray("1 7\r"));
        QVERIFY(FileBytes(file("VLKRLOCA.txt")).startsWith("My Location\r\n78.000000 \r\n15.000000 \r\n0.0 \r\n-12.5 \r\n"));

        TForm1 &again = Start(false);
        QCOMPARE(again.Forecast.Selection.CurrentKp, 4.57);
        QCOMPARE(again.Quiz.Score[2], 7);
    }

    void brokenSettingsAreRepairedAtOnce()
    {
        // A first run writes a complete set of files, which is then damaged in one line only.
        Start(false);
        Quit();
        SetLine(file("VLKRINIE.txt"), 2, "abc");
        m_fx.Sound->played.clear();
        TForm1 &form = Start();
        // One unreadable line replaces the settings as a whole: site, laser, camera and window
        // size are checked against the defaults too, not just Kp.
        QCOMPARE(form.ComboBoxSite->currentIndex(), 1);
        QCOMPARE(form.Place.HomeSite.Name, QString("Magnetic NP"));
        QCOMPARE(form.Forecast.Selection.CurrentKp, 3.0);
        QVERIFY(!form.LaserOn());
        QVERIFY(form.SoundOn());
        QCOMPARE(form.CameraZ(), -10.0);
        QCOMPARE(form.size(), QSize(320, 529));
        // The form is still open here, so the repaired file was written at the start and not at
        // closing.
        QCOMPARE(FileLines(file("VLKRINIE.txt"))[1], QByteArray("3.00\r"));
        QCOMPARE(FileLines(file("VLKRINIE.txt"))[7], QByteArray("8890\r"));
    }

    void soundOffSurvivesARestart()
    {
        Start(false);
        Quit();
        SetLine(file("VLKRINIE.txt"), 19, "0");
        m_fx.Sound->played.clear();
        Start();
        Run();
        QVERIFY(!m_fx.Form->SoundOn());
        QVERIFY(m_fx.Sound->played.isEmpty());
        // With the sound off, the first two ways of speaking stay silent and only `SpeakMessage4`
        // is heard. Waiting for "Correct" also gives the others time to show up if they were not
        // held back.
        m_fx.Form->SpeakMessage("Now");
        m_fx.Form->SpeakMessage2("The Moon, a rock");
        m_fx.Form->SpeakMessage4("Correct");
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.Voice->said, QStringList{"Correct"}, 2000);
        Quit();
        // Still one entry after closing, so the farewell is silent too.
        QCOMPARE(m_fx.Voice->said, QStringList{"Correct"});
        QCOMPARE(FileLines(file("VLKRINIE.txt"))[18], QByteArray("0\r"));
        Start(false);
        QVERIFY(!m_fx.Form->SoundOn());
    }

    void flightHomeAndFarewell()
    {
        TForm1 &form = Start();
        Run();
        QCOMPARE(m_fx.Voice->said.size(), 1);
        QCOMPARE(m_fx.Voice->said.first(), QString("Welcome to Velkaro, Skyfarer"));
        QCOMPARE(form.Place.TrackPoint.Latitude, 78.0);
        QCOMPARE(form.PlaceLine3D->Text(), QString("N78°00'00\" E15°00'00\""));

        // Choosing a site only makes it the home; the place shown changes with the click on the
        // image.
        form.ComboBoxSite->setCurrentIndex(2);
        QCOMPARE(form.Place.HomeSite.Name, QString("Magnetic SP"));
        m_fx.Click("Image1");
        QCOMPARE(m_fx.Voice->said.size(), 2);
        // The phrase is one of ten, so the test asks for membership and not for a certain text.
        QVERIFY(Contains(HomePhrases, m_fx.Voice->said.last()));
        // 107.8 is a little less in binary: its seconds round up to 60 without a carry.
        QCOMPARE(form.PlaceLine3D->Text(), QString("S80°42'00\" E107°48'00\""));
        QVERIFY(!form.HintText->isVisible());

        // Only closed, not dropped as in `Quit`, because the form's state after closing is read
        // below.
        form.close();
        QCOMPARE(m_fx.Voice->said.size(), 3);
        QVERIFY(Contains(FarewellPhrases, m_fx.Voice->said.last()));
        QCOMPARE(form.StatusLine3D->Text(), QString("Shutdown"));
        QVERIFY(form.Place.Sites.empty());
    }

    void homeFromAnotherBodyFliesFar()
    {
        TForm1 &form = Start();
        Run();
        form.ComboBoxSite->setCurrentIndex(1);
        QCOMPARE(form.Place.SiteViewAltitude, -10.0);
        // Set directly, so that the way home starts at another body.
        form.Camera.Target = form.Globe.ids.bodies[5]; // the camera looks at Jupiter
        m_fx.ClickTab(TTab::Sky);
        m_fx.Click("Image28");
        QCOMPARE(form.Camera.Target, form.Globe.ids.sphereEarth);
        QCOMPARE(form.QuizesListbox->currentIndex(), 10);
        QCOMPARE(form.Quiztitle->Text(), QString("Checklist Aurora mission"));
        // The flight ends at -25.0 although the chosen site has -10.0: coming from another body,
        // the camera stops farther out.
        QCOMPARE(form.FloatAnimationZ->endValue().toDouble(), -25.0);
    }

    // A double click on the track marker makes the first site the marker's place.
    void myLocationIsHere()
    {
        TForm1 &form = Start();
        form.ComboBoxSite->setCurrentIndex(1);
        Run();
        // The marker moves on the screen while the camera flies, so its position is taken only
        // after the flight has ended.
        QTRY_COMPARE(form.FloatAnimationZ->state(), QAbstractAnimation::Stopped);
        const std::optional<QPoint> at = TrackMarkerOnScreen(form);
        QVERIFY(at);
        QTest::mouseDClick(form.GlobeView->viewport(), Qt::LeftButton, {}, *at);
        QCOMPARE(form.ComboBoxSite->currentIndex(), 0);
        QCOMPARE(form.Place.HomeSite.latitude, form.Place.TrackPoint.Latitude);
        QCOMPARE(form.Place.HomeSite.Longitude, form.Place.TrackPoint.Longitude);
        // Saving at this camera distance leaves the site's view altitude at -25.0, in the form and
        // in the file.
        form.SetCameraZ(-5);
        form.SaveButtonClick(nullptr);
        QCOMPARE(form.StatusLine3D->Text(), QString("Settings saved"));
        QCOMPARE(form.Place.SiteViewAltitude, -25.0);
        const QList<QByteArray> lines = FileLines(file("VLKRLOCA.txt"));
        QCOMPARE(lines[0], QByteArray("My Location\r"));
        QCOMPARE(lines[1], QByteArray::number(form.Place.TrackPoint.Latitude, 'f', 6) + " \r");
        QCOMPARE(lines[2], QByteArray::number(form.Place.TrackPoint.Longitude, 'f', 6) + " \r");
        QCOMPARE(lines[4], QByteArray("-25.0 \r"));
    }

    void spokenFactComesWithTheInfoLine()
    {
        TForm1 &form = Start();
        Run();
        // Hidden first, so that its return can be tied to the spoken fact.
        form.QuizBadge->hide();
        m_fx.Sound->played.clear();
        form.SpeakMessage2(BodyFacts[5][0]);
        QCOMPARE(m_fx.Sound->played.size(), 1);
        QVERIFY(m_fx.Sound->played.first() != "0_SFX_96k.mp3");
        // The sound comes at once, but after 2.5 seconds the badge must still be hidden. Fact and
        // badge then have to arrive together within two more seconds.
        QTest::qWait(2500);
        QVERIFY(!form.QuizBadge->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.Voice->said.last(), BodyFacts[5][0], 2000);
        QVERIFY(form.QuizBadge->isVisible());
        QCOMPARE(form.QuizBadge->opacity(), 1.0);
    }

    void ownTextureIsKept()
    {
        QDir().mkpath(folder());
        // At 8 by 4 pixels the image cannot be mistaken for the supplied map, so the texture size
        // below shows which file was loaded. It has to be in the folder before the start.
        QImage own(8, 4, QImage::Format_RGB32);
        own.fill(Qt::red);
        QVERIFY(own.save(file("EarthMap_2048x1024.png")));
        const QByteArray bytes = FileBytes(file("EarthMap_2048x1024.png"));
        TForm1 &form = Start();
        QCOMPARE(FileBytes(file("EarthMap_2048x1024.png")), bytes);
        QCOMPARE(form.Globe.state[form.Globe.ids.sphereEarth].material.texture.size(), QSize(8, 4));
        // Keeping one texture does not stop the missing one from being written.
        QVERIFY(QFile::exists(file("EarthMapNight_2048x1024.png")));
    }
};

QTEST_MAIN(TestDataFilesForm)
#include "tst_DataFilesForm.moc"
