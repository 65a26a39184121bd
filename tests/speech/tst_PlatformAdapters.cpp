// The real voice and sound player: the built-in sound effects and the synthesized speech decode
// and play to the end through the platform's audio output, and a failing synthesizer stays silent.
#include "core/DataFileIO.h"
#include "speech/QtSoundPlayer.h"
#include "speech/FliteVoice.h"
#include "support/PrivateAudioServer.h"

#include <QAudioSink>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A missing resource gives empty bytes, which do not decode, so the calling test fails there with
// the effect's number.
QByteArray BuiltInEffect(int effect)
{
    QFile file(QString(":/sfx/%1_SFX_96k.mp3").arg(effect));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the lowest byte first, as WAVE files need: 16000 is 0x3E80, so two bytes give 80 3E. Bits
// above the asked width are dropped; the callers use widths of 2 and 4.
QByteArray Le(quint32 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char(value >> (8 * i));
    return out;
}

// The size field counts the body without its padding, and an odd body gets one zero byte so that
// the next chunk starts at an even offset. "abc" thus has size 3 but takes 4 + 4 + 3 + 1 = 12
// bytes.
QByteArray Chunk(const QByteArray &id, const QByteArray &body)
{
    return id + Le(quint32(body.size()), 4) + body + (body.size() % 2 ? QByteArray(1, '\0') : "");
}

// The two derived fields are bytes per second and bytes per frame: stereo, 22050 Hz and 16 bits
// give 88200 and 4. Tag 1 is PCM and 3 is floating point.
QByteArray Format(int tag, int channels, int rate, int bits)
{
    return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) +
                             Le(rate * channels * bits / 8, 4) + Le(channels * bits / 8, 2) +
                             Le(bits, 2));
}

// The size field leaves out itself and "RIFF" but counts the four letters of "WAVE", hence the +
// 4.
QByteArray Riff(const QByteArray &chunks)
{
    return "RIFF" + Le(quint32(chunks.size() + 4), 4) + "WAVE" + chunks;
}

// Half a second of 16-bit mono sound at 16 kHz.
QByteArray HalfSecondWave()
{
    // 16000 frames a second × 2 bytes × half a second = 16000 bytes.
    return Riff(Format(1, 1, 16000, 16) + Chunk("data", QByteArray(16000, '\x10')));
}

} // namespace

class TestPlatformAdapters : public QObject {
    Q_OBJECT
    std::unique_ptr<TPrivateAudioServer> audio;

private Q_SLOTS:
    // Runs once, before the first test touches the audio output, since the server redirects the
    // process's environment. If it fails, Qt Test skips the remaining tests, and the server's log
    // tells why.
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
            // durationForBytes gives microseconds, so the division yields milliseconds.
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
        // Starts like a good file, but ten bytes are too few to hold any sound.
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
        // Output() is null while nothing could be played, so this must hold before the state is
        // read.
        QVERIFY(sound.Output());
        // The sink turns idle when it has run out of data, which is how the end of the sound is
        // seen. The position checked below shows that all samples were read.
        QTRY_COMPARE_WITH_TIMEOUT(sound.Output()->state(), QAudio::IdleState, 10000);
        QCOMPARE(sound.Output()->error(), QAudio::NoError);
        QVERIFY(sound.Samples().size() > 0);
        QCOMPARE(sound.Samples().pos(), sound.Samples().size());
        sound.PlayFromStart(file); // plays again from the start
        QTRY_COMPARE_WITH_TIMEOUT(sound.Output()->state(), QAudio::ActiveState, 5000);
        QVERIFY(sound.Samples().pos() < sound.Samples().size());
    }

    // The voice and the player may go at any moment of their sounds: while they play, having
    // played them, or at once, and when the window has been busy for a while.
    void voiceAndPlayerMayGoAtAnyMoment()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("4_SFX_96k.mp3");
        QVERIFY(QFile::copy(":/sfx/4_SFX_96k.mp3", file));
        // The voice and the player are destroyed at the end of each pass, the player first. The
        // waits go from no event processing time to 2500 ms, longer than the 2000 ms that
        // builtInEffectsDecode allows an effect.
        for (int wait : {0, 300, 1000, 2500}) {
            TFliteVoice voice;
            TQtSoundPlayer sound;
            sound.PlayFromStart(file);
            voice.Say("Welcome to Velkaro, Skyfarer");
            voice.Say("Home");
            // qWait runs the event loop and the sleep after it does not, so whatever the audio
            // side posts meanwhile is still waiting when the destructors run.
            QTest::qWait(wait);
            QThread::msleep(50); // busy, while the audio server asks for more
        }
    }

    // A FIFO or device in place of a sound file is not played; reading it would wait. A file
    // larger than a sound effect is not read either.
    void oddFilesAreNotPlayed()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("0_SFX_96k.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = dir.filePath("1_SFX_96k.mp3");
        // Making a device node needs privileges on Linux; for an ordinary user the test stops
        // here.
        QCOMPARE(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        const QString large = dir.filePath("2_SFX_96k.mp3");
        QFile out(large);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Whole copies of a real effect are written until the limit is passed, so the file begins
        // as playable sound and only its size speaks against it. The effect must not be empty, or
        // the loop would not end.
        const QByteArray mp3 = BuiltInEffect(2);
        while (out.size() <= TDataFileReader::MaxFileBytes)
            out.write(mp3);
        out.close();
        TQtSoundPlayer sound;
        // One player takes all four paths in turn, and none of them may leave an output behind.
        for (const QString &file : {fifo, device, large, dir.filePath("missing.mp3")}) {
            sound.PlayFromStart(file);
            QVERIFY2(!sound.Output(), qPrintable(file));
        }
    }

    void speechDecodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("frames"); // 0: does not decode
        const QByteArray fmt = Format(1, 1, 16000, 16);
        QTest::newRow("mono") << HalfSecondWave() << 1 << 8000;
        // 400 bytes at 4 bytes a frame make 100 frames.
        QTest::newRow("stereo") << Riff(Format(1, 2, 22050, 16) + Chunk("data", QByteArray(400, 'a')))
                                << 2 << 100;
        // The body of three bytes is followed by a padding byte; a reader that does not skip it
        // would miss the data chunk. The 10 bytes of data are 5 frames.
        QTest::newRow("odd chunk before the data")
            << Riff(fmt + Chunk("LIST", "abc") + Chunk("data", QByteArray(10, 'a'))) << 1 << 5;
        // The header takes 44 bytes, so 1001 of the announced 16000 bytes of sound remain. They
        // still decode, to 500 whole frames; the odd byte makes none.
        QTest::newRow("cut short") << HalfSecondWave().left(44 + 1001) << 1 << 500;
        QTest::newRow("8-bit") << Riff(Format(1, 1, 16000, 8) + Chunk("data", "ab")) << 0 << 0;
        QTest::newRow("float") << Riff(Format(3, 1, 16000, 16) + Chunk("data", "ab")) << 0 << 0;
        // Six bytes are exactly one frame of three 16-bit channels, so the channel count is the
        // only thing wrong with it.
        QTest::newRow("three channels") << Riff(Format(1, 3, 16000, 16) + Chunk("data", "abcdef"))
                                        << 0 << 0;
        QTest::newRow("data before format")
            << Riff(Chunk("data", "ab") + fmt) << 0 << 0;
        QTest::newRow("no samples") << Riff(fmt + Chunk("data", "")) << 0 << 0;
        QTest::newRow("no format") << Riff(Chunk("data", "ab")) << 0 << 0;
        QTest::newRow("not a wave") << BuiltInEffect(0) << 0 << 0;
        // Twelve bytes are "RIFF", the size and "WAVE", with no chunk after them.
        QTest::newRow("header only") << HalfSecondWave().left(12) << 0 << 0;
    }
    void speechDecodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, channels);
        QFETCH(int, frames);
        const std::optional<TDecodedSound> sound = DecodeWave(bytes);
        // The expected number of frames doubles as the flag: 0 means that no sound may come back,
        // and the channel count is then not looked at.
        QCOMPARE(bool(sound), frames > 0);
        if (sound) {
            QCOMPARE(sound->format.channelCount(), channels);
            QCOMPARE(sound->format.framesForBytes(sound->samples.size()), frames);
        }
    }

    // The real synthesizer: each text is spoken in turn, to its end.
    void voiceSpeaksEachTextInTurn()
    {
        TFliteVoice voice;
        // Fails at once where no synthesizer is found, instead of after the long wait below.
        QVERIFY(!TFliteVoice::DefaultProgram().isEmpty());
        voice.Say("Welcome to Velkaro, Skyfarer");
        voice.Say("Home");
        const TPcmOutput &output = voice.Output();
        // There is no sink until the first speech is ready, so the pointer is tested before its
        // state.
        QTRY_VERIFY_WITH_TIMEOUT(output.Sink() && output.Sink()->state() == QAudio::ActiveState,
                                 10000);
        // In microseconds: the first text must last between 1 and 6 seconds.
        const qint64 first = output.Sink()->format().durationForBytes(output.Samples().size());
        QVERIFY2(first > 1000000 && first < 6000000, qPrintable(QString::number(first)));
        // "Home" is much the shorter text, so a drop in the length of the samples shows that the
        // second speech has taken the place of the first.
        QTRY_VERIFY_WITH_TIMEOUT(output.Sink()->format().durationForBytes(
                                     output.Samples().size()) < first,
                                 10000);
        QTRY_COMPARE_WITH_TIMEOUT(output.Sink()->state(), QAudio::IdleState, 10000);
        QCOMPARE(output.Samples().pos(), output.Samples().size());
    }

    // A text that the synthesizer fails on, or whose speech does not decode, is skipped, and the
    // next is spoken; without a synthesizer nothing is.
    void failingSynthesisIsSkipped()
    {
        QTemporaryDir dir;
        QFile wave(dir.filePath("half.wav"));
        QVERIFY(wave.open(QIODevice::WriteOnly));
        wave.write(HalfSecondWave());
        wave.close();
        const QString program = dir.filePath("synthesizer");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Called as: -voice NAME -f TEXT -o WAVE
        script.write(QString("#!/bin/sh\n"
                             "grep -q fail \"$4\" && exit 1\n"
                             "grep -q noise \"$4\" && { echo noise > \"$6\"; exit 0; }\n"
                             "cp '%1' \"$6\"\n")
                         .arg(wave.fileName())
                         .toUtf8());
        // Closed before it is run: this writes out the buffered text, and Linux refuses to execute
        // a file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        TFliteVoice voice(program);
        // Both bad texts stand before the good one, so an output can appear only if each was
        // passed over and the queue moved on.
        voice.Say("fail");
        voice.Say("noise");
        voice.Say("half a second");
        const TPcmOutput &output = voice.Output();
        QTRY_VERIFY_WITH_TIMEOUT(output.Sink(), 10000);
        // 16000 bytes are the whole of HalfSecondWave, so it is the third text that plays.
        QCOMPARE(output.Samples().size(), 16000);
        QTRY_COMPARE_WITH_TIMEOUT(output.Sink()->state(), QAudio::IdleState, 10000);

        // An empty program name and a path to nothing are tried. Saying the text twice checks that
        // a second request after the failed first is also harmless.
        for (const QString &missing : {QString(), dir.filePath("missing")}) {
            TFliteVoice silent(missing);
            silent.Say("Home");
            silent.Say("Home");
            QTest::qWait(100);
            QVERIFY(!silent.Output().Sink());
        }

        // Nor when no folder for the text can be made: the temporary folder is a file.
        const QByteArray temp = qgetenv("TMPDIR");
        // A folder cannot be created below a regular file, so the voice has no place for its text
        // although its program works. The variable is put back before the event loop runs again.
        qputenv("TMPDIR", QFile::encodeName(wave.fileName()));
        TFliteVoice homeless(program);
        homeless.Say("half a second");
        homeless.Say("half a second");
        qputenv("TMPDIR", temp);
        QTest::qWait(100);
        QVERIFY(!homeless.Output().Sink());
    }
};

// Sound, processes and timers need an event loop but no window, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestPlatformAdapters)
#include "tst_PlatformAdapters.moc"
