#pragma once
// The flite speech synthesizer's voice. Each text is synthesized by the flite program, which
// exits when it is done, so its voices take no memory here between texts; the speech plays
// through the default audio output. A missing or failing synthesizer stays silent.
#include "speech/PcmOutput.h"
#include "speech/SpeechPorts.h"
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TFliteVoice : public TVoice {
public:
    // program: the synthesizer, by default flite on the search path; voice: one of its voices.
    explicit TFliteVoice(QString program = DefaultProgram(), QString voice = "awb");
    ~TFliteVoice() override;
    void Say(const QString &text) override;
    // The output of the speech playing or played last.
    const TPcmOutput &Output() const { return m_output; }
    static QString DefaultProgram();

private:
    void SpeakNext();
    void Synthesized();
    bool Busy() const;

    QString m_program;
    QString m_voice;
    QStringList m_queue;
    std::unique_ptr<QTemporaryDir> m_dir; // the text and speech files of the text in hand
    QProcess m_synthesizer;
    TPcmOutput m_output;
    bool m_playing = false;
};
