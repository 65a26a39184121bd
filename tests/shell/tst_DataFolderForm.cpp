// The window with a data folder that cannot take files, and with data files that hold values
// outside their ranges: what the user sees and what the files hold afterwards.
#include "core/DataFolder.h"
#include "support/DataFileBytes.h"
#include "support/FormFixture.h"
#include "support/ScratchDisk.h"

#include <QComboBox>
#include <QTextBrowser>
#include <QTimer>
#include <QVariantAnimation>

namespace {
// Counts lines from 1. Splitting at LF leaves the CR on the untouched lines, so only the new text
// needs its own; joining with LF then gives back the same file except for that line. The file must
// have at least that many lines.
void SetLine(const QString &path, int line, const QByteArray &text)
{
    QList<QByteArray> lines = FileBytes(path).split('\n');
    lines[line - 1] = text + '\r';
    Put(path, lines.join('\n'));
}
}

// The fixture holds the window between calls, so a test that starts a second window closes and
// resets the first; references to the first dangle after that.
class TestDataFolderForm : public QObject {
    Q_OBJECT
    TFormFixture m_fx;

    QString folder() const { return m_fx.Data->filePath("Velkarion"); }
    QString file(const QString &name) const { return folder() + '/' + name; }

    TForm1 &Start(const QString &dataFolder) { return m_fx.OpenStopped(dataFolder); }
    TForm1 &Start() { return Start(folder()); }

    // The first tick of the cycle, as the timer gives it.
    void FirstTick()
    {
        m_fx.Form->Tick();
        // Stopped so that no further tick can replace what the first one showed before the test
        // reads it.
        m_fx.Form->TickTimer->stop();
    }

    // A first start that installs the files, closed again, so that a test can edit them.
    void Install()
    {
        // The close saves as well, so an edit has to wait until the window is gone, or that save
        // could overwrite it.
        Start();
        m_fx.Form->close();
        m_fx.Form.reset();
    }

private Q_SLOTS:
    // A fixed clock, because the stored forecast below is built for this same day.
    void init() { m_fx.Restart(QDateTime(QDate(2026, 9, 28), QTime(10, 0), Qt::UTC)); }
    // Runs even when a failed check has left the test early, so no window reaches the next row.
    void cleanup() { m_fx.Form.reset(); }

    void unusableFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only disk") << "read-only" << "is on a read-only disk";
        QTest::newRow("a file in its place") << "file" << "stands in the place of the data folder";
        QTest::newRow("full disk") << "full" << "is full";
    }

    // Each row gives the window a folder it cannot write to, then expects the built-in content,
    // one notice and no trace on the disk.
    void unusableFolder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TScratchDisk disk(m_fx.Data->filePath("disk"), "512k");
        QString dataFolder = disk.Path() + "/Velkarion";
        // Handled before the mount check, so this row also runs where mounting is not permitted.
        if (kind == "file") {
            dataFolder = folder();
            Put(dataFolder, "not a folder");
        } else if (!disk.Mounted()) {
            QSKIP("no tmpfs can be mounted here");
        } else if (kind == "read-only") {
            QVERIFY(disk.MakeReadOnly());
        } else {
            disk.Fill();
        }

        TForm1 &form = Start(dataFolder);
        // The built-in files, from memory.
        QCOMPARE(form.ComboBoxSite->count(), 3);
        QCOMPARE(form.Place.HomeSite.Name, QString("My Location"));
        QCOMPARE(form.size(), QSize(320, 542));
        QCOMPARE(form.Selection.LaserStarHd, 12533);
        QCOMPARE(form.Forecast.Series.StartTime[0], 44131.0);
        QVERIFY(m_fx.Sound->played.contains("0_SFX_96k.mp3"));
        // Told once: the first tick shows it in the info line instead of the hint.
        FirstTick();
        const QString notice = m_fx.Text("Text7");
        QVERIFY2(notice.startsWith("Nothing can be saved: ") && notice.contains(reason)
                     && notice.endsWith("The program runs on its built-in settings."),
                 qPrintable(notice));

        // The help page and its figures must also come without files, since none could be written
        // here.
        ClickTab(form, TTab::Help);
        QCOMPARE(form.ShownTab(), TTab::Help);
        auto *browser = form.Element<QTextBrowser>("WebBrowser1");
        QTRY_VERIFY(browser->isVisible());
        QVERIFY(browser->toPlainText().contains("The Velkaro Skyfarer"));
        QVERIFY(browser->document()->resource(QTextDocument::ImageResource, QUrl("Figure2k.png")).isValid());

        form.SaveButtonClick(nullptr); // as the close does
        QVERIFY(form.StatusLine3D->Text() != "Settings saved");
        form.close();
        m_fx.Form.reset();
        // Checked after the close, whose save is the last chance to write: the plain file keeps
        // its bytes, and no settings file appears, not even an empty one.
        if (kind == "file")
            QCOMPARE(FileBytes(dataFolder), QByteArray("not a folder"));
        else
            QVERIFY(!QFileInfo::exists(dataFolder + "/VLKRINIE.txt"));
    }

    // After a full disk left empty files behind, the next start writes them again.
    void emptyFilesAreInstalledAgain()
    {
        TForm1 &first = Start();
        FirstTick();
        // Without this visit the help page would not be there to be emptied. The second visit
        // below comes before the size check for the same reason.
        ClickTab(first, TTab::Help); // writes the help page
        first.close();
        m_fx.Form.reset();
        for (const QString name : {"web12com.html", "Figure3k.png", "5_SFX_96k.mp3", "VLKRLOCA.txt", "Asterism_2048x1024.png"})
            Put(file(name), {});
        TForm1 &form = Start();
        QCOMPARE(form.ComboBoxSite->count(), 3);
        FirstTick();
        ClickTab(form, TTab::Help);
        QCOMPARE(form.ShownTab(), TTab::Help);
        auto *browser = form.Element<QTextBrowser>("WebBrowser1");
        QTRY_VERIFY(browser->isVisible());
        QVERIFY(browser->toPlainText().contains("The Velkaro Skyfarer"));
        for (const QString name : {"web12com.html", "Figure3k.png", "5_SFX_96k.mp3", "VLKRLOCA.txt", "Asterism_2048x1024.png"})
            QVERIFY2(QFileInfo(file(name)).size() > 0, qPrintable(name));
        QVERIFY(form.SaveProblem.isEmpty());
    }

    // Each row spoils one line and leaves the others as installed, so one set of expected values
    // serves them all.
    void settingsOutOfRangeAreRepaired_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("Kp 1e300") << 2 << QByteArray("1e300");
        QTest::newRow("site index -1") << 1 << QByteArray("-1");
        QTest::newRow("window height -2147483648") << 15 << QByteArray("-2147483648");
    }

    void settingsOutOfRangeAreRepaired()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, value);
        Install();
        SetLine(file("VLKRINIE.txt"), line, value);
        TForm1 &form = Start();
        QCOMPARE(form.Forecast.Selection.CurrentKp, 3.0);
        QCOMPARE(m_fx.Text("Text5"), QString("Kp = 3.0"));
        QCOMPARE(form.ComboBoxSite->currentIndex(), 1);
        QCOMPARE(form.size(), QSize(320, 529));
        // Read while the window is still open, which shows that the repair reaches the file at the
        // start and not only at the close.
        const QList<QByteArray> lines = FileBytes(file("VLKRINIE.txt")).split('\n');
        QCOMPARE(lines[0], QByteArray("1\r"));
        QCOMPARE(lines[1], QByteArray("3.00\r"));
        // Trimmed because of the CR; text that is no number converts to 0 and fails as well.
        QVERIFY(lines[14].trimmed().toInt() >= 480);
    }

    void siteViewAltitudeZeroFliesFar()
    {
        Install();
        // The fifth line of the first site's five-line record; the start must turn its 0 into
        // -25.0, in the file and in the animation's end value.
        SetLine(file("VLKRLOCA.txt"), 5, "0");
        TForm1 &form = Start();
        QVERIFY(FileBytes(file("VLKRLOCA.txt")).startsWith("My Location\r\n78.000000 \r\n15.000000 \r\n0.0 \r\n-25.0 \r\n"));
        FirstTick();
        QCOMPARE(form.FloatAnimationZ->endValue().toDouble(), -25.0);
    }

    void quizSelectionOutOfRangeIsRepaired()
    {
        Install();
        SetLine(file("Scores.txt"), 1, "99");
        SetLine(file("Scores.txt"), 3, "1 7");
        TForm1 &form = Start();
        QVERIFY(form.QuizesListbox->currentIndex() >= 0 && form.QuizesListbox->currentIndex() < 11);
        QCOMPARE(form.Quiz.Score[1], 0);
        QCOMPARE(FileBytes(file("Scores.txt")).split('\n')[0], QByteArray(QByteArray::number(form.QuizesListbox->currentIndex()) + "\r"));
    }

    // A stored forecast that breaks off, or holds a Kp of 1e300, is no forecast: the hourly
    // check fetches a new one instead of calling it up to date.
    void brokenStoredForecastIsNoForecast_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("upToDate");
        QTest::newRow("whole") << 0 << QByteArray() << true;
        QTest::newRow("broken at entry 10") << 21 << QByteArray("x") << false;
        QTest::newRow("Kp 1e300 at entry 3") << 8 << QByteArray("1e300") << false;
    }

    void brokenStoredForecastIsNoForecast()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, value);
        QFETCH(bool, upToDate);
        QDir().mkpath(folder());
        std::array<TForecastFileEntry, ForecastFileEntries> entries;
        const TDateTime day = EncodeDateTime(2026, 9, 28);
        // Eight entries a day, three hours each: entry 3 starts at 3 / 8 of the day, 09:00, so it
        // covers the fixed clock's 10:00.
        for (int i = 0; i < ForecastFileEntries; ++i)
            entries[i] = {day + i / 8.0, 2};
        QVERIFY(WriteForecastFile(file("VLKRFCST.txt"), entries));
        if (line)
            SetLine(file("VLKRFCST.txt"), line, value);
        TSettings settings;
        // The same recent issue time in all rows, so only the forecast file's content can decide
        // the outcome.
        settings.ForecastIssueTime = EncodeDateTime(2026, 9, 28, 0, 30);
        QVERIFY(WriteSettingsFile(file("VLKRINIE.txt"), settings));

        TForm1 &form = Start();
        for (int tick = 0; tick < 6; ++tick)
            form.Tick();
        form.TickTimer->stop();
        // The text, the tab and the flag must agree: all three true for the whole file, all three
        // false for a broken one.
        QCOMPARE(m_fx.Text("Text17") == "3-day forecast is up to date", upToDate);
        QCOMPARE(form.Tabs->isTabEnabled(int(TTab::Forecast)), upToDate);
        QCOMPARE(form.Forecast.Valid, upToDate);
        QVERIFY(form.Forecast.Selection.CurrentKp <= 9);
    }
};

QTEST_MAIN(TestDataFolderForm)
#include "tst_DataFolderForm.moc"
