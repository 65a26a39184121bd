// The real voice and sound player: the built-in sound effects decode and play to the end through
// the platform's audio output, and speaking never fails.
#include "core/DataFileIO.h"
#include "speech/QtSoundPlayer.h"
#include "speech/QtVoice.h"
#include "support/PrivateAudioServer.h"

#include <QAudioSink>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray BuiltInEffect(int effect)
{
    QFile file(QString(":/sfx/%1_SFX_96k.mp3").arg(effect));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPlatformAdapters : public QObject {
    Q_OBJECT
    std::unique_ptr<TPrivateAudioServer> audio;

private Q_SLOTS:
    void initTestCase()
    {
        audio = std::make_unique<TPrivateAudioServer>();
        QVERIFY2(audio->IsRunning(), qPrintable(audio->Log()));
    }

    void builtInEffectsDecode()
    {
        for (int effect = 0; effect < 15; ++effect) {
            const std::optional<TDecodedSound> sound = DecodeMp3(BuiltInEffect(effect));
            QVERIFY2(sound, qPrintable(QString::number(effect)));
            QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
            const qint64 ms = sound->format.durationForBytes(sound->samples.size()) / 1000;
            QVERIFY2(ms >= 300 && ms <= 2000, qPrintable(QString::number(ms)));
        }
    }

    void whatIsNoMpegAudioDoesNotDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("1\r\n2\r\nHome\r\n").repeated(100);
        QTest::newRow("zeros") << QByteArray(64 * 1024, '\0');
        QTest::newRow("tag only") << BuiltInEffect(0).left(10);
    }
    void whatIsNoMpegAudioDoesNotDecode()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!DecodeMp3(bytes));
    }

    void soundEffectsPlayToTheEnd_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("start-up") << 0;
        QTest::newRow("whoosh") << 4;
        QTest::newRow("last") << 14;
    }
    void soundEffectsPlayToTheEnd()
    {
        QFETCH(int, effect);
        QTemporaryDir dir;
        const QString file = dir.filePath(QString("%1_SFX_96k.mp3").arg(effect));
        QVERIFY(QFile::copy(QString(":/sfx/%1_SFX_96k.mp3").arg(effect), file));
        TQtSoundPlayer sound;
        sound.PlayFromStart(file);
        QVERIFY(sound.Output());
        QTRY_COMPARE_WITH_TIMEOUT(sound.Output()->state(), QAudio::IdleState, 10000);
        QCOMPARE(sound.Output()->error(), QAudio::NoError);
        QVERIFY(sound.Samples().size() > 0);
        QCOMPARE(sound.Samples().pos(), sound.Samples().size());
        sound.PlayFromStart(file); // plays again from the start
        QTRY_COMPARE_WITH_TIMEOUT(sound.Output()->state(), QAudio::ActiveState, 5000);
        QVERIFY(sound.Samples().pos() < sound.Samples().size());
    }

    // A FIFO or device in place of a sound file is not played; reading it would wait. A file
    // larger than a sound effect is not read either.
    void oddFilesAreNotPlayed()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("0_SFX_96k.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = dir.filePath("1_SFX_96k.mp3");
        QCOMPARE(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        const QString large = dir.filePath("2_SFX_96k.mp3");
        QFile out(large);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray mp3 = BuiltInEffect(2);
        while (out.size() <= TDataFileReader::MaxFileBytes)
            out.write(mp3);
        out.close();
        TQtSoundPlayer sound;
        for (const QString &file : {fifo, device, large, dir.filePath("missing.mp3")}) {
            sound.PlayFromStart(file);
            QVERIFY2(!sound.Output(), qPrintable(file));
        }
    }

    void voiceTakesTextsWithoutFailing()
    {
        TQtVoice voice;
        voice.Say("Welcome to Velkaro, Skyfarer");
        voice.Say("Home, Tellus");
        QTest::qWait(200);
    }
};

QTEST_GUILESS_MAIN(TestPlatformAdapters)
#include "tst_PlatformAdapters.moc"
