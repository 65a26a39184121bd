#pragma once
// Sound effects decoded in the program and played through the platform's audio output.
#include "speech/PcmOutput.h"
#include "speech/SpeechPorts.h"

class TQtSoundPlayer : public TSoundPlayer {
public:
    TQtSoundPlayer();
    ~TQtSoundPlayer() override;
    // A file that is no regular file, too large or no MPEG audio is not played.
    void PlayFromStart(const QString &file) override;
    // The output of the sound playing or played last; null before the first.
    const QAudioSink *Output() const { return m_output.Sink(); }
    // The samples of that sound, read by the output as it plays.
    const QBuffer &Samples() const { return m_output.Samples(); }

private:
    bool Load(const QString &file);

    QString m_file; // whose sound m_sound holds
    TDecodedSound m_sound;
    TPcmOutput m_output;
};
