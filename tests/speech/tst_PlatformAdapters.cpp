// The real voice and media player: the built-in sound effects decode, and speaking never fails.
#include "speech/QtSoundPlayer.h"
#include "speech/QtVoice.h"

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QtTest>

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
