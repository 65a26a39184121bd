// Installing the data folder, and reading and writing its files.
#include "core/BuiltInFile.h"
#include "core/DataFileIO.h"
#include "core/DataFolder.h"
#include "support/DataFileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/resource.h>

// Follows the data folder from its first installation through reading, editing and writing back,
// using real files. A new temporary folder is made before every test function and every data row,
// so no file passes from one to the next, and path() works only once that is done. Expected bytes
// are spelled out where the layout on disk matters, such as CR LF line ends and number formats.
// Other tests damage or cut a file, or make a write fail, and check what survives.
class TestDataFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void init()
    {
        // The new folder is made before the old QTemporaryDir is destroyed, which then deletes its
        // own files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void firstStartInstallsTheBuiltInFiles()
    {
        // Neither Documents nor the folder in it exists yet, so the install has to make the parent
        // too.
        const QString folder = path("Documents/Velkarion");
        const QStringList sounds = InstallDataFiles(folder);

        QStringList expected{"VLKRINIE.txt", "VLKRLOCA.txt", "VLKRFCST.txt", "Scores.txt"};
        for (int i = 0; i < 15; ++i)
            expected << QString("%1_SFX_96k.mp3").arg(i);
        // Text order puts 10_SFX before 1_SFX, and a directory listing may have another order
        // again, so both lists are sorted the same way. The exact match also shows that textures
        // are not part of this step.
        QStringList present = QDir(folder).entryList(QDir::Files);
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);
        QCOMPARE(sounds.size(), 15);
        QCOMPARE(sounds.first(), folder + "/0_SFX_96k.mp3");
        // The returned list is in numeric order, so index 7 is sound 7.
        QCOMPARE(FileBytes(sounds[7]), FileBytes(":/sfx/7_SFX_96k.mp3"));
        QVERIFY(FileBytes(sounds[0]).size() > 1000);

        QCOMPARE(FileBytes(folder + "/VLKRINIE.txt"), Crlf(BuiltInSettings));
        QCOMPARE(FileBytes(folder + "/VLKRLOCA.txt"),
                 Crlf({"My Location", "78.0", "15.0", "0.0", "-25.0", "Magnetic NP", "80.7",
                       "-72.7", "0.0", "-10.0", "Magnetic SP", "-80.7", "107.8", "0.0", "-10.0"}));
        QStringList scores{"0"};
        for (int i = 0; i < 11; ++i)
            scores << "0 0";
        QCOMPARE(FileBytes(folder + "/Scores.txt"), Crlf(scores));
    }

    void secondStartReadsWhatIsThereAndKeepsEdits()
    {
        const QString folder = path("data");
        InstallDataFiles(folder);
        const TDataFiles first = ReadDataFiles(folder);
        QCOMPARE(first.Sites.size(), std::size_t(3));
        QCOMPARE(first.Sites[1].Name, QString("Magnetic NP"));
        QCOMPARE(first.Sites[1].Longitude, -72.7);
        // Index counts from 1, unlike the position in the list.
        QCOMPARE(first.Sites[2].Index, 3);
        QVERIFY(!first.Settings.Failed);
        QCOMPARE(first.Settings.Values.LaserStarHd, 12533);
        QCOMPARE(first.Settings.Values.ClientHeight, 542);
        QCOMPARE(first.Settings.Values.ForecastIssueTime, 44131.778010);
        QCOMPARE(first.Settings.Values.DeviceToken, QString("DeviceToken"));
        QVERIFY(first.Settings.Values.SoundOn);
        QCOMPARE(first.Forecast.Count, 24);
        QCOMPARE(first.Forecast.Entries[0].StartTime, 44131.0);
        // 23 * 0.125 is 2.875, so the last entry starts at 44133.875.
        QCOMPARE(first.Forecast.Entries[23].StartTime, 44131.0 + 23 * 0.125);
        for (const TForecastFileEntry &e : first.Forecast.Entries)
            QCOMPARE(e.Kp, std::round(e.Kp));
        QVERIFY(!first.Scores.Failed);
        QVERIFY(!first.Message.has_value());

        // The file is neither missing nor empty, so the next install must leave this single site
        // alone and not bring back the three built-in ones.
        Put(folder + "/VLKRLOCA.txt", Crlf({"Tromsø", "69.65", "18.96", "10", "-12"}));
        InstallDataFiles(folder);
        const TDataFiles second = ReadDataFiles(folder);
        QCOMPARE(second.Sites.size(), std::size_t(1));
        QCOMPARE(second.Sites[0].Name, QString("Tromsø"));
        QCOMPARE(second.Sites[0].ViewAltitude, -12.0);
    }

    void builtInFilesReadAlikeAfterTheirPagesWentBack()
    {
        // The pages let go after the first read come back from the program's file.
        for (const QString resource : {":/places/TOWNS.tsv", ":/EarthMap_2048x1024.png"}) {
            const std::optional<QByteArray> first = ReadBuiltInFile(resource);
            // A failed QVERIFY leaves the test at once, so the dereference further down is reached
            // only with a value present.
            QVERIFY(first && first->size() > 1000000);
            QCOMPARE(ReadBuiltInFile(resource), first);
            QCOMPARE(FileBytes(resource), *first);
        }
        QVERIFY(!ReadBuiltInFile(":/no such file"));
    }

    void texturesAreWrittenOnlyWhenMissing()
    {
        const QString folder = path("tex");
        QVERIFY(InstallTextureFiles(folder));
        // The list holds the four pictures in a fixed order. ICON64x64.png is installed with them
        // but is not in it.
        const QStringList textures = TextureFiles(folder);
        QCOMPARE(textures.size(), 4);
        QCOMPARE(QFileInfo(textures[0]).fileName(), QString("EarthMap_2048x1024.png"));
        QCOMPARE(QFileInfo(textures[3]).fileName(), QString("Asterism_2048x1024.png"));
        QCOMPARE(FileBytes(textures[0]), FileBytes(":/EarthMap_2048x1024.png"));
        QCOMPARE(FileBytes(textures[1]), FileBytes(":/EarthMapNight_2048x1024.png"));
        // Two empty arrays would compare equal, so an empty picture is ruled out first.
        QVERIFY(!FileBytes(textures[2]).isEmpty());
        QCOMPARE(FileBytes(textures[2]), FileBytes(":/TychoII_2048x1024.png"));
        QCOMPARE(FileBytes(textures[3]), FileBytes(":/Asterism_2048x1024.png"));
        QCOMPARE(FileBytes(folder + "/ICON64x64.png"), FileBytes(":/ICON64x64.png"));

        // One picture is now missing and the next holds other bytes: the first must be written
        // again, the second kept.
        QVERIFY(QFile::remove(textures[0]));
        Put(textures[1], "my own night picture");
        InstallTextureFiles(folder);
        QCOMPARE(FileBytes(textures[0]), FileBytes(":/EarthMap_2048x1024.png"));
        QCOMPARE(FileBytes(textures[1]), QByteArray("my own night picture"));
    }

    void settingsReadCases_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("siteIndex");
        QTest::addColumn<double>("kp");
        QTest::addColumn<int>("laserSwitch");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("epochRead");

        QStringList bad = BuiltInSettings;
        bad[0] = "2";
        bad[1] = "abc";
        QTest::newRow("abc on line 2") << bad << true << 1 << 3.0 << 1 << true << "DeviceToken" << false;
        QTest::newRow("cut after line 18")
            << BuiltInSettings.mid(0, 18) << false << 0 << 3.0 << 0 << false << "" << true;
        // Blanks around a number are ignored, but those around the token belong to it. A 2 for the
        // sound is no error and reads as off.
        QStringList edited = BuiltInSettings;
        edited[0] = "7";
        edited[1] = "  5.25  ";
        edited[18] = "2";
        edited[19] = " my token ";
        QTest::newRow("edited") << edited << false << 7 << 5.25 << 0 << false << " my token " << true;
        // The epoch stands one line before the bad one, so its 2 survives while the other values
        // return to the defaults.
        QStringList late = BuiltInSettings;
        late[15] = "2";
        late[16] = "on";
        QTest::newRow("bad line 17 keeps the epoch")
            << late << true << 1 << 3.0 << 1 << true << "DeviceToken" << true;
        // In this file the whole line must be a number, so a 0 followed by x fails. The site file
        // is more lenient and ignores such a tail.
        QStringList glued = BuiltInSettings;
        glued[6] = "0x";
        QTest::newRow("number with a tail") << glued << true << 1 << 3.0 << 1 << true << "DeviceToken" << false;
    }

    void settingsReadCases()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, failed);
        QFETCH(int, siteIndex);
        QFETCH(double, kp);
        QFETCH(int, laserSwitch);
        QFETCH(bool, soundOn);
        QFETCH(QString, token);
        QFETCH(bool, epochRead);
        Put(path("VLKRINIE.txt"), Crlf(lines));
        const TSettingsRead r = ReadSettingsFile(path("VLKRINIE.txt"));
        QCOMPARE(r.Failed, failed);
        QCOMPARE(r.Values.SiteIndex, siteIndex);
        QCOMPARE(r.Values.CurrentKp, kp);
        QCOMPARE(r.Values.LaserSwitch, laserSwitch);
        QCOMPARE(r.Values.SoundOn, soundOn);
        QCOMPARE(r.Values.DeviceToken, token);
        QCOMPARE(r.MagEpochRead, epochRead);
        if (epochRead && failed)
            QCOMPARE(r.Values.MagEpoch, 2);
        // The built-in file has another issue time, star 12533 and height 542, so these values can
        // only be the defaults.
        if (failed) {
            QCOMPARE(r.Values.ForecastIssueTime, EncodeDateTime(1966, 12, 10));
            QCOMPARE(r.Values.LaserStarHd, 8890);
            QCOMPARE(QRect(r.Values.WindowLeft, r.Values.WindowTop, r.Values.ClientWidth,
                           r.Values.ClientHeight),
                     QRect(0, 0, 320, 480));
        }
    }

    void missingSettingsFileFails()
    {
        const TSettingsRead r = ReadSettingsFile(path("none.txt"));
        QVERIFY(r.Failed);
        QCOMPARE(r.Values.SiteIndex, 1);
    }

    void siteIndexBeyondTheListSelectsTheFirst()
    {
        // The index counts from 0, so with three sites a 3 is already too large and becomes 0. A
        // -1 passes through unchanged.
        QCOMPARE(SiteBoxIndex(7, 3), 0);
        QCOMPARE(SiteBoxIndex(3, 3), 0);
        QCOMPARE(SiteBoxIndex(2, 3), 2);
        QCOMPARE(SiteBoxIndex(-1, 3), -1);
    }

    void settingsRoundTrip()
    {
        TSettings s;
        // Kp values are written with two decimals, so this one comes back as 4.67.
        s.CurrentKp = 4.6666;
        s.ForecastIssueTime = 44131.778010;
        s.KpAhead = {3, 5.5, 7.126};
        s.SoundOn = false;
        s.ClientWidth = 1000;
        s.DeviceToken = "abc def";
        QVERIFY(WriteSettingsFile(path("VLKRINIE.txt"), s));
        const QList<QByteArray> lines = FileBytes(path("VLKRINIE.txt")).split('\n');
        // Twenty lines, and the empty piece after the last line feed.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[1], QByteArray("4.67\r"));
        // Fifteen significant digits are enough for the issue time to come back equal, unlike the
        // rounded Kp.
        QCOMPARE(lines[2], QByteArray(" 4.41317780100000E+0004\r"));
        QCOMPARE(lines[5], QByteArray("7.13\r"));
        QCOMPARE(lines[18], QByteArray("0\r"));
        QCOMPARE(lines[19], QByteArray("abc def\r"));
        const TSettingsRead r = ReadSettingsFile(path("VLKRINIE.txt"));
        QVERIFY(!r.Failed);
        QCOMPARE(r.Values.CurrentKp, 4.67);
        QCOMPARE(r.Values.ForecastIssueTime, 44131.778010);
        QCOMPARE(r.Values.ClientWidth, 1000);
        QCOMPARE(r.Values.SoundOn, false);
        QCOMPARE(r.Values.DeviceToken, QString("abc def"));
    }

    void siteNumberLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("value");
        // Leading blanks are skipped and the number at the start counts. A line that does not
        // start with one, like N69 or an empty line, gives 0.
        QTest::newRow("blanks and hemisphere") << "  69.5 N" << 69.5;
        QTest::newRow("letter first") << "N69" << 0.0;
        QTest::newRow("exponent") << "-1.5e1" << -15.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void siteNumberLines()
    {
        QFETCH(QString, line);
        QFETCH(double, value);
        Put(path("VLKRLOCA.txt"), Crlf({"Here", line, "15", "0", "-25"}));
        const TSiteList sites = ReadSitesFile(path("VLKRLOCA.txt"));
        QCOMPARE(sites.size(), std::size_t(1));
        QCOMPARE(sites[0].latitude, value);
        // Even an empty number line keeps its place in the group, so the longitude still comes
        // from the line after it.
        QCOMPARE(sites[0].Longitude, 15.0);
    }

    void siteFileCutInsideAGroup()
    {
        // Group B ends after its latitude and still becomes a site, with substitutes for the
        // values that are not there.
        Put(path("VLKRLOCA.txt"), Crlf({"A", "1", "2", "3", "-4", "B", "60.5"}));
        const TSiteList sites = ReadSitesFile(path("VLKRLOCA.txt"));
        QCOMPARE(sites.size(), std::size_t(2));
        QCOMPARE(sites[1].Name, QString("B"));
        QCOMPARE(sites[1].latitude, 60.5);
        QCOMPARE(sites[1].Longitude, 0.0);
        QCOMPARE(sites[1].ViewAltitude, -25.0); // 0 would put the camera inside the globe
        QCOMPARE(sites[1].Index, 2);
    }

    void cameraAtMinusFiveIsStoredAsMinusTwentyFive()
    {
        TSiteList sites = ReadSitesFile(":/VLKRLOCA.txt");
        // The position counts from 0. Site 1 has -10 in the built-in file, so the -25 below is the
        // result of this call and not an old value.
        StoreCameraAltitude(sites, 1, -5.0);
        QCOMPARE(sites[1].ViewAltitude, -25.0);
        StoreCameraAltitude(sites, 2, -7.5);
        QCOMPARE(sites[2].ViewAltitude, -7.5);
        QCOMPARE(sites[0].ViewAltitude, -25.0);
        // The file is in Windows-1252, where é is E9 and the euro sign is 80. Latin-1 has no euro
        // sign, so this name tells the two encodings apart.
        sites[0].Name = "Café €";
        QVERIFY(WriteSitesFile(path("VLKRLOCA.txt"), sites));
        const QByteArray bytes = FileBytes(path("VLKRLOCA.txt"));
        // Coordinates have six decimals and altitudes one, with a blank before the line end that
        // the reader has to accept.
        QVERIFY(bytes.startsWith("Caf\xe9 \x80\r\n78.000000 \r\n15.000000 \r\n0.0 \r\n-25.0 \r\n"));
        QVERIFY(bytes.contains("Magnetic NP\r\n80.700000 \r\n-72.700000 \r\n0.0 \r\n-25.0 \r\n"));
        const TSiteList back = ReadSitesFile(path("VLKRLOCA.txt"));
        QCOMPARE(back.size(), std::size_t(3));
        QCOMPARE(back[0].Name, QString("Café €"));
        QCOMPARE(back[2].ViewAltitude, -7.5);
    }

    void forecastKeepsTheEntriesBeforeABadLine()
    {
        std::array<TForecastFileEntry, 24> entries;
        for (int i = 0; i < 24; ++i)
            entries[i] = {46000.0 + i * 0.125, i * 0.375};
        QVERIFY(WriteForecastFile(path("VLKRFCST.txt"), entries));
        QList<QByteArray> lines = FileBytes(path("VLKRFCST.txt")).split('\n');
        QCOMPARE(lines[0], QByteArray("46000.000000\r"));
        // Start times are plain decimals, but Kp values use the exponent form: this is 0.375, the
        // Kp of entry 1.
        QCOMPARE(lines[3], QByteArray(" 3.75000000000000E-0001\r"));
        QCOMPARE(ReadForecastFile(path("VLKRFCST.txt")).Count, 24);

        // Entry i has its start at lines[2 * i] and its Kp at lines[2 * i + 1]. The good start of
        // entry 10 is dropped with its bad Kp, which leaves entries 0 to 9.
        lines[21] = "4.x\r"; // Kp of entry 10
        Put(path("VLKRFCST.txt"), lines.join('\n'));
        const TForecastRead r = ReadForecastFile(path("VLKRFCST.txt"));
        QCOMPARE(r.Count, 10);
        QCOMPARE(r.Entries[9].StartTime, 46000.0 + 9 * 0.125);
        QCOMPARE(r.Entries[9].Kp, 3.375);
        QCOMPARE(ReadForecastFile(path("missing.txt")).Count, 0);
    }

    void scores()
    {
        TScores s;
        s.SelectedQuiz = 4;
        s.QuizDone[3] = 1;
        s.QuizScore[3] = 9;
        s.QuizScore[10] = 10;
        QVERIFY(WriteScoresFile(path("Scores.txt"), s));
        // The selection comes first, so quiz 3, counted from 0, is on the fifth line.
        QVERIFY(FileBytes(path("Scores.txt")).startsWith("4\r\n0 0\r\n0 0\r\n0 0\r\n1 9\r\n"));
        const TScoresRead back = ReadScoresFile(path("Scores.txt"));
        QVERIFY(!back.Failed);
        QCOMPARE(back.Values.SelectedQuiz, 4);
        QCOMPARE(back.Values.QuizScore[3], 9);
        QCOMPARE(back.Values.QuizScore[10], 10);

        // The good pair 1 8 is read before 1 x fails, yet it is reset too. The selection is the
        // one value that survives.
        Put(path("Scores.txt"), Crlf({"6", "1 8", "1 x"}));
        const TScoresRead bad = ReadScoresFile(path("Scores.txt"));
        QVERIFY(bad.Failed);
        QVERIFY(bad.SelectionRead);
        QCOMPARE(bad.Values.SelectedQuiz, 6);
        QCOMPARE(bad.Values.QuizDone[0], 0);
        QCOMPARE(bad.Values.QuizScore[0], 0);

        const TScoresRead missing = ReadScoresFile(path("none.txt"));
        QVERIFY(missing.Failed);
        // SelectionRead tells a file that gave no selection from one that broke further down.
        QVERIFY(!missing.SelectionRead);
    }

    void messageFile()
    {
        QVERIFY(!ReadMessageFile(path("Message.txt")).has_value());
        QVERIFY(WriteMessageFile(path("Message.txt"), {12, "Quiet conditions.", "News"}));
        QCOMPARE(FileBytes(path("Message.txt")), QByteArray("12\r\nQuiet conditions.\r\nNews\r\n"));
        const std::optional<TMessageFile> m = ReadMessageFile(path("Message.txt"));
        QVERIFY(m.has_value());
        QCOMPARE(m->DownloadCount, 12);
        QCOMPARE(m->ForecastRationale, QString("Quiet conditions."));
        QCOMPARE(m->MessageNote, QString("News"));
        // Without a number on the first line there is no message at all, even though text follows.
        Put(path("Message.txt"), Crlf({"twelve", "text"}));
        QVERIFY(!ReadMessageFile(path("Message.txt")).has_value());
    }

    void failedWriteKeepsThePreviousFile()
    {
        const QString file = path("VLKRINIE.txt");
        TSettings s;
        QVERIFY(WriteSettingsFile(file, s));
        const QByteArray before = FileBytes(file);

        // Files may grow to 40 bytes only: the write stops half-way (this holds for root too).
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit goes down, so the old value can be set again later. The twenty line
        // ends alone take 40 bytes, so the settings cannot fit.
        small.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        s.CurrentKp = 8;
        // The result is checked only after the limit and the handler are back: a failed QVERIFY
        // returns at once and would leave both in force for the tests that follow.
        const bool written = WriteSettingsFile(file, s);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(FileBytes(file), before);
        // No half-written temporary file may stay beside the old one.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"VLKRINIE.txt"});
    }

    void writeIntoAFileInsteadOfAFolderFails()
    {
        // A plain file stands where the path needs a folder. The write must fail without replacing
        // it.
        Put(path("blocker"), "x");
        QVERIFY(!WriteSettingsFile(path("blocker/VLKRINIE.txt"), TSettings()));
        QCOMPARE(FileBytes(path("blocker")), QByteArray("x"));
    }

    // Files beyond the read limit are refused whole; within it, binary noise reads as one
    // cut line instead of running on.
    void hugeOrBinaryFiles()
    {
        Put(path("VLKRINIE.txt"), QByteArray(TDataFileReader::MaxFileBytes + 1, '\n'));
        QCOMPARE(TDataFileReader(path("VLKRINIE.txt")).Refusal(), TDataFileRefusal::TooLarge);
        QVERIFY(ReadSettingsFile(path("VLKRINIE.txt")).Failed);
        // The group at the start is complete, so the empty list shows that not even the part
        // within the limit is used.
        Put(path("VLKRLOCA.txt"), Crlf({"Big", "1", "2", "3", "-9"}) + QByteArray(TDataFileReader::MaxFileBytes, ' '));
        QVERIFY(ReadSitesFile(path("VLKRLOCA.txt")).empty());

        QByteArray noise(TDataFileReader::MaxFileBytes, '\0');
        // 251 is prime and does not divide 7919, so the values run through 1 to 251 and repeat,
        // with no zero byte. Once line feeds are replaced, one line of exactly the allowed file
        // size remains.
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) % 251 + 1);
        noise.replace('\n', 'x');
        Put(path("VLKRLOCA.txt"), noise);
        const TSiteList sites = ReadSitesFile(path("VLKRLOCA.txt"));
        QCOMPARE(sites.size(), std::size_t(1));
        QCOMPARE(sites[0].Name.size(), TDataFileReader::MaxLineLength);
        // The same bytes were accepted at exactly the limit, and one more is too many. This reader
        // gets its bytes directly, so the limit is not tied to a file on disk.
        TDataFileReader overlong(noise + 'x');
        QCOMPARE(overlong.Refusal(), TDataFileRefusal::TooLarge);
        QCOMPARE(ReadSitesFile(overlong).size(), std::size_t(0));
    }

    // A FIFO or a device in place of a data file is refused at once: opening a FIFO for
    // reading would wait for a writer, and a device may never end.
    void fifoAndDeviceAreRefused()
    {
        // mkfifo and mknod take the name in the system's file name encoding. The byte array is a
        // variable so that the pointer from constData() stays valid.
        const QByteArray fifo = QFile::encodeName(path("VLKRINIE.txt"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const QByteArray device = QFile::encodeName(path("VLKRLOCA.txt"));
        // On Linux, making a device node needs the CAP_MKNOD right.
        QCOMPARE(::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)), 0); // like /dev/zero
        QCOMPARE(DataFileRefusal(path("VLKRINIE.txt")), TDataFileRefusal::NotRegularFile);
        QCOMPARE(DataFileRefusal(path("VLKRLOCA.txt")), TDataFileRefusal::NotRegularFile);
        QVERIFY(ReadSettingsFile(path("VLKRINIE.txt")).Failed);
        QVERIFY(ReadSitesFile(path("VLKRLOCA.txt")).empty());
        // A path with nothing there is told apart from one that holds the wrong kind of file.
        QCOMPARE(DataFileRefusal(path("none.txt")), TDataFileRefusal::Unreadable);
    }
};

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_DataFiles.moc"
