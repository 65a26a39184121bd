// The program under faults of its surroundings: quit signals, kill -9 during the save at close,
// a full file system, a read-only or uncreatable data folder, FIFOs and devices in place of data
// files, and a sites file beyond the read limit.
#include "core/DataFileIO.h"
#include "core/DataFolder.h"
#include "support/EventLoopStall.h"
#include "support/FormFixture.h"
#include "support/DataFileBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTimer>
#include <QThread>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// The files a close saves, with the number of lines of a complete copy (the sites file: a
// multiple of this).
const QList<std::pair<QString, int>> SavedFiles = {
    {DataFileName::Settings, 20}, {DataFileName::Sites, 5}, {DataFileName::Scores, 12}};

// Whole when every line has its CR LF and the number of lines fits the file.
bool Complete(const QString &name, const QByteArray &bytes, int lines)
{
    const qsizetype count = bytes.count("\r\n");
    if (bytes.isEmpty() || !bytes.endsWith("\r\n") || bytes.count('\n') != count)
        return false;
    return name == DataFileName::Sites ? count % lines == 0 : count == lines;
}

QMap<QString, QByteArray> SavedBytes(const QString &folder)
{
    QMap<QString, QByteArray> bytes;
    for (const auto &[name, lines] : SavedFiles)
        bytes[name] = FileBytes(DataFilePath(folder, name));
    return bytes;
}

// A mount inside the test's own folder, undone when the test ends.
class TMount {
public:
    TMount(const QString &source, const QString &target, const char *type, unsigned long flags,
           const QByteArray &options)
        : m_target(QFile::encodeName(target))
    {
        m_mounted = ::mount(QFile::encodeName(source).constData(), m_target.constData(), type, flags,
                            options.isEmpty() ? nullptr : options.constData()) == 0;
    }
    ~TMount()
    {
        if (m_mounted)
            ::umount2(m_target.constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    bool Remount(unsigned long flags)
    {
        return ::mount(nullptr, m_target.constData(), nullptr, flags | MS_REMOUNT, nullptr) == 0;
    }

private:
    QByteArray m_target;
    bool m_mounted = false;
};
}

class TestFaultsForm : public QObject {
    Q_OBJECT
    TFormFixture m_fx;

    QString folder() const { return m_fx.Data->filePath("Velkarion"); }

    TForm1 &Start(const QString &dataFolder) { return m_fx.OpenStopped(dataFolder); }

    void Quit()
    {
        m_fx.Form->close();
        m_fx.Form.reset();
    }

    // A save that fails must not hold the window up: at most 100 ms (StallLimitTicks) without an event.
    void SaveStaysResponsive(TForm1 &form)
    {
        bool saved = false;
        const int stall = LongestStallInTicks([&] {
            if (!saved)
                form.SaveButtonClick(nullptr);
            return saved = true;
        });
        QVERIFY2(stall <= StallLimitTicks, qPrintable(QString("the save held the event loop up for %1 ticks of 10 ms").arg(stall)));
    }

    // The real program on the data folder. It is ready for a signal once it has installed the
    // data files, which it does after it set its signal handlers: a removed sound file
    // shows up again.
    std::unique_ptr<QProcess> StartProgram(const QString &dataFolder)
    {
        const QString marker = DataFilePath(dataFolder, "14_SFX_96k.mp3");
        QFile::remove(marker);
        auto program = std::make_unique<QProcess>();
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->setStandardOutputFile(QProcess::nullDevice());
        // Its temporary files (the voice's) stay in the test's folder, even when it is killed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", m_fx.Data->path());
        program->setProcessEnvironment(environment);
        program->start(VELKARO_PROGRAM, {"--data-folder", dataFolder});
        if (!program->waitForStarted())
            return nullptr;
        while (!QFile::exists(marker) && program->state() == QProcess::Running)
            QTest::qWait(5);
        return program;
    }

private Q_SLOTS:
    void init() { m_fx.Restart(QDateTime::currentDateTimeUtc()); }

    void cleanup() { m_fx.Form.reset(); }

    void quitSignalsSaveAsACloseDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void quitSignalsSaveAsACloseDoes()
    {
        QFETCH(int, signal);
        // Files as a user may have written them: a close writes them back in the program's
        // own form, and the scores only at the very end of the close.
        QDir().mkpath(folder());
        const QStringList settings = BuiltInLines(":/VLKRINIE.txt");
        Put(DataFilePath(folder(), DataFileName::Settings), EncodeAnsi(settings.join("\r\n") + "\r\n"));
        Put(DataFilePath(folder(), DataFileName::Sites), "Home\n60.5\n25\n0\n-25\n");
        Put(DataFilePath(folder(), DataFileName::Scores), "3\n");

        const std::unique_ptr<QProcess> program = StartProgram(folder());
        QVERIFY(program);
        QCOMPARE(program->state(), QProcess::Running);
        ::kill(pid_t(program->processId()), signal);
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);

        const QList<QByteArray> written = FileBytes(DataFilePath(folder(), DataFileName::Settings)).split('\n');
        QCOMPARE(written.size(), 21);
        QCOMPARE(written[3], QByteArray("3.00\r"));
        const QByteArray sites = FileBytes(DataFilePath(folder(), DataFileName::Sites));
        QVERIFY2(sites.startsWith("Home\r\n60.500000 \r\n25.000000 \r\n0.0 \r\n"), sites.constData());
        QVERIFY(Complete(DataFileName::Sites, sites, 5));
        QVERIFY(Complete(DataFileName::Scores, FileBytes(DataFilePath(folder(), DataFileName::Scores)), 12));
    }

    // The saves go through save files: killed at any moment, each file is its old or its new
    // version, never empty or cut.
    void killDuringTheSaveAtClose()
    {
        const std::unique_ptr<QProcess> first = StartProgram(folder());
        QVERIFY(first);
        ::kill(pid_t(first->processId()), SIGTERM);
        QVERIFY(first->waitForFinished(60000));

        constexpr int Cycles = 24;
        int saved = 0;
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            // Old versions in a form of the user's, which a save rewrites in the program's own.
            Put(DataFilePath(folder(), DataFileName::Sites), "Home\n60.5\n25\n0\n-25\n");
            Put(DataFilePath(folder(), DataFileName::Scores), "3\n");
            const QMap<QString, QByteArray> before = SavedBytes(folder());
            const std::unique_ptr<QProcess> program = StartProgram(folder());
            QVERIFY(program);
            ::kill(pid_t(program->processId()), SIGTERM);
            // From at once to well after the save, further each cycle.
            QThread::msleep(unsigned(cycle * cycle * 3));
            ::kill(pid_t(program->processId()), SIGKILL);
            QVERIFY(program->waitForFinished(60000));
            const QMap<QString, QByteArray> after = SavedBytes(folder());
            for (const auto &[name, lines] : SavedFiles) {
                const QByteArray &bytes = after[name];
                QVERIFY2(bytes == before[name] || Complete(name, bytes, lines),
                         qPrintable(QString("cycle %1: %2 is torn").arg(cycle).arg(name)));
            }
            saved += after[DataFileName::Sites] != before[DataFileName::Sites];
        }
        qInfo("%d of %d programs were killed after their save", saved, Cycles);
        QVERIFY(saved > 0 && saved < Cycles);
    }

    // A full file system: nothing written at close is lost or cut, the old files stay.
    void fullFileSystem()
    {
        const QString mountPoint = m_fx.Data->filePath("full");
        QVERIFY(QDir().mkpath(mountPoint));
        TMount tmpfs("tmpfs", mountPoint, "tmpfs", 0, "size=16m");
        if (!tmpfs.Mounted())
            QSKIP("mounting a tmpfs needs the right to mount");
        const QString data = mountPoint + "/Velkarion";
        Start(data);
        Quit();
        const QMap<QString, QByteArray> before = SavedBytes(data);
        // Fill what is left.
        QFile filler(mountPoint + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        QVERIFY(QStorageInfo(mountPoint).bytesAvailable() < block.size());

        TForm1 &form = Start(data);
        form.Forecast.Selection.CurrentKp = 7.33;
        SaveStaysResponsive(form);
        Quit();
        QCOMPARE(SavedBytes(data), before);
    }

    // A read-only folder: the window starts from its files and closes without changing them.
    void readOnlyDataFolder()
    {
        const QString data = folder();
        Start(data);
        Quit();
        const QMap<QString, QByteArray> before = SavedBytes(data);
        TMount bind(data, data, nullptr, MS_BIND, {});
        if (!bind.Mounted() || !bind.Remount(MS_BIND | MS_RDONLY))
            QSKIP("a read-only bind mount needs the right to mount");
        TForm1 &form = Start(data);
        QCOMPARE(form.Place.Sites.size(), std::size_t(3));
        form.Forecast.Selection.CurrentKp = 7.33;
        SaveStaysResponsive(form);
        Quit();
        QCOMPARE(SavedBytes(data), before);
    }

    // A data folder below a plain file cannot be made: the window still starts from its
    // built-in values and closes, and the file stays as it was.
    void folderThatCannotBeCreated()
    {
        const QString blocker = m_fx.Data->filePath("blocker");
        Put(blocker, "x");
        TForm1 &form = Start(blocker + "/Velkarion");
        QVERIFY(form.isVisible());
        SaveStaysResponsive(form);
        Quit();
        QCOMPARE(FileBytes(blocker), QByteArray("x"));
        QCOMPARE(QDir(m_fx.Data->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"blocker"});
    }

    // FIFOs and devices in place of data files do not hold up the start; each is read as a
    // missing file would be.
    void fifoAndDeviceInPlaceOfDataFiles()
    {
        QDir().mkpath(folder());
        const auto node = [this](const QString &name) { return QFile::encodeName(DataFilePath(folder(), name)); };
        QCOMPARE(::mkfifo(node(DataFileName::Settings).constData(), 0600), 0);
        QCOMPARE(::mkfifo(node(DataFileName::Forecast).constData(), 0600), 0);
        QCOMPARE(::mknod(node(DataFileName::Sites).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        QCOMPARE(::mkfifo(node(DataFileName::Scores).constData(), 0600), 0);
        QCOMPARE(::mkfifo(node(DataFileName::Message).constData(), 0600), 0);
        QCOMPARE(::mkfifo(node("EarthMap_2048x1024.png").constData(), 0600), 0);
        QCOMPARE(::mknod(node("TychoII_2048x1024.png").constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        Start(folder());
        QCOMPARE(m_fx.Text("Text7"), QString("Place.Sites file is not a regular file: not read"));
        Quit();
        // The saves at close leave every node in place.
        for (const QString name : {DataFileName::Settings, DataFileName::Forecast, DataFileName::Sites,
                                   DataFileName::Scores, DataFileName::Message}) {
            struct stat info = {};
            QCOMPARE(::stat(node(name).constData(), &info), 0);
            QVERIFY2(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode), qPrintable(name));
        }
    }

    // A sites file beyond the read limit is neither read in part nor cut at the next save.
    void sitesFileBeyondTheReadLimitIsKept()
    {
        QDir().mkpath(folder());
        QByteArray sites;
        while (sites.size() <= TDataFileReader::MaxFileBytes)
            sites += "Site " + QByteArray::number(sites.size()) + "\r\n60.0 \r\n25.0 \r\n0.0 \r\n-25.0 \r\n";
        const QString path = DataFilePath(folder(), DataFileName::Sites);
        Put(path, sites);
        TForm1 &form = Start(folder());
        QVERIFY(form.Place.Sites.empty());
        QCOMPARE(m_fx.Text("Text7"), QString("Place.Sites file larger than 1 MiB: not read, kept as it is"));
        Quit();
        QCOMPARE(FileBytes(path), sites);
    }
};

QTEST_MAIN(TestFaultsForm)
#include "tst_FaultsForm.moc"
