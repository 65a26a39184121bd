#pragma once
// The system's default text-to-speech voice, started on the first text. A missing or failing
// voice stays silent.
#include "speech/SpeechPorts.h"
#include <QStringList>
#include <memory>

class QTextToSpeech;

class TQtVoice : public TVoice {
public:
    TQtVoice();
    ~TQtVoice() override;
    void Say(const QString &text) override;

private:
    void SpeakNext();

    std::unique_ptr<QTextToSpeech> m_speech;
    QStringList m_queue;
};
