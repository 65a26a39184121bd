/*
 * Speaks texts one at a time by running an external program that writes each to a WAVE file, then
 * decoding and playing that file. Say queues a text, SpeakNext starts the program on the first one
 * that can be written, the process's finished signal leads to Synthesized, and the end of playback
 * leads back to SpeakNext. Busy covers both stages, so synthesis and playback do not overlap. The
 * chain moves on through Qt signals and needs a running event loop.
 */
#include "speech/FliteVoice.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// Half a minute of speech as the synthesizer writes it (16-bit mono at 16 kHz), and its header.
constexpr qint64 MaxSpeechBytes = 2 * 16000 * MaxSoundSeconds + 4096;

} // namespace

TFliteVoice::TFliteVoice(QString program, QString voice)
    : m_program(std::move(program)), m_voice(std::move(voice)), m_output([this] {
          m_playing = false;
          SpeakNext();
      })
{
    m_synthesizer.setStandardOutputFile(QProcess::nullDevice());
    m_synthesizer.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&m_synthesizer, &QProcess::finished, &m_synthesizer,
                     [this] { Synthesized(); });
    // A program that fails to start emits no finished signal, so the queue has to move on from
    // here. A crash emits both signals and is left to Synthesized.
    QObject::connect(&m_synthesizer, &QProcess::errorOccurred, &m_synthesizer,
                     [this](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             SpeakNext();
                     });
}

TFliteVoice::~TFliteVoice()
{
    // The output handles events as it goes, after this: nothing may start then.
    m_queue.clear();
    // Disconnected before the kill, whose finished signal would otherwise run Synthesized during
    // destruction.
    m_synthesizer.disconnect();
    m_synthesizer.kill();
    m_synthesizer.waitForFinished();
}

QString TFliteVoice::DefaultProgram()
{
    return QStandardPaths::findExecutable("flite");
}

bool TFliteVoice::Busy() const
{
    return m_playing || m_synthesizer.state() != QProcess::NotRunning;
}

void TFliteVoice::Say(const QString &text)
{
    m_queue << text;
    if (!Busy())
        SpeakNext();
}

void TFliteVoice::SpeakNext()
{
    // Without a program the queue is emptied, so texts do not pile up.
    if (m_program.isEmpty())
        m_queue.clear();
    if (Busy() || m_queue.isEmpty())
        return;
    while (!m_queue.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        const QByteArray words = m_queue.takeFirst().toUtf8();
        QFile text(m_dir->filePath("text.txt"));
        // A text that cannot be written is dropped and the next one tried; flush puts the bytes in
        // the file before the program reads it.
        if (!m_dir->isValid() || !text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            text.write(words) != words.size() || !text.flush())
            continue;
        // The text goes in a file, never on the command line, where it could read as an option.
        m_synthesizer.start(m_program, {"-voice", m_voice, "-f", text.fileName(), "-o",
                                        m_dir->filePath("speech.wav")});
        return;
    }
}

void TFliteVoice::Synthesized()
{
    QFile speech(m_dir->filePath("speech.wav"));
    std::optional<TDecodedSound> sound;
    if (m_synthesizer.exitStatus() == QProcess::NormalExit && m_synthesizer.exitCode() == 0 &&
        speech.open(QIODevice::ReadOnly))
        sound = DecodeWave(speech.read(MaxSpeechBytes));
    speech.close();
    // The samples are in memory by now, so the files can go before playback.
    m_dir.reset();
    if (!sound) {
        SpeakNext();
        return;
    }
    m_playing = true;
    m_output.Play(*sound);
}
