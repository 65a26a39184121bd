#pragma once
// One decoded sound at a time, played from memory through the system's default audio output.
#include "speech/SoundDecoder.h"
#include <QBuffer>
#include <functional>
#include <memory>

class QAudioSink;

class TPcmOutput {
public:
    // onEnd runs, after the signal, once a sound has been played to its end or could not be.
    explicit TPcmOutput(std::function<void()> onEnd = {});
    ~TPcmOutput();
    // Stops the sound playing and plays this one from its start.
    void Play(const TDecodedSound &sound);
    // The output of the sound playing or played last; null before the first.
    const QAudioSink *Sink() const { return m_sink.get(); }
    // The samples of that sound, read by the output as it plays.
    const QBuffer &Samples() const { return m_samples; }

private:
    std::function<void()> m_onEnd;
    QBuffer m_samples;
    std::unique_ptr<QAudioSink> m_sink;
};
