// The real voice and media player: the built-in sound effects decode, and speaking never fails.
#include "speech/QtSoundPlayer.h"
#include "speech/QtVoice.h"

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class TestPlatformAdapters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soundEffectsPlayToTheEnd_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("start-up") << 0;
        QTest::newRow("chime") << 1;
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
        QTRY_COMPARE_WITH_TIMEOUT(sound.player().mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
        QVERIFY(sound.player().duration() >= 300);
        QVERIFY(sound.player().duration() <= 2000);
        QCOMPARE(sound.player().error(), QMediaPlayer::NoError);
        sound.PlayFromStart(file); // plays again from the start
        QTRY_COMPARE_WITH_TIMEOUT(sound.player().playbackState(), QMediaPlayer::PlayingState, 5000);
    }

    // A FIFO or device in place of a sound file is not played; opening it would wait.
    void fifoOrDeviceIsNotPlayed()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("0_SFX_96k.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = dir.filePath("1_SFX_96k.mp3");
        QCOMPARE(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        TQtSoundPlayer sound;
        sound.PlayFromStart(fifo);
        sound.PlayFromStart(device);
        QCOMPARE(sound.player().playbackState(), QMediaPlayer::StoppedState);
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
