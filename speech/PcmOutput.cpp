#include "speech/PcmOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

TPcmOutput::TPcmOutput(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {}

// Qt's PulseAudio output handles events while it goes: one that asks a stream it closed but did
// not stop for more samples aborts the program, and onEnd must not run then.
TPcmOutput::~TPcmOutput()
{
    m_onEnd = nullptr;
    if (m_sink)
        m_sink->stop();
}

void TPcmOutput::Play(const TDecodedSound &sound)
{
    if (m_sink)
        m_sink->stop();
    m_samples.close();
    // A new output each time follows the system's choice of device.
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound.format);
    if (m_onEnd) {
        // Queued, so that onEnd may play the next sound; ignored once another output has come.
        QObject::connect(
            m_sink.get(), &QAudioSink::stateChanged, m_sink.get(),
            [this, sink = m_sink.get()](QAudio::State state) {
                if (!m_onEnd || sink != m_sink.get())
                    return;
                if (state == QAudio::IdleState ||
                    (state == QAudio::StoppedState && sink->error() != QAudio::NoError))
                    m_onEnd();
            },
            Qt::QueuedConnection);
    }
    m_samples.setData(sound.samples);
    m_samples.open(QIODevice::ReadOnly);
    m_sink->start(&m_samples);
    if (m_onEnd && m_sink->error() != QAudio::NoError)
        QMetaObject::invokeMethod(
            m_sink.get(),
            [this] {
                if (m_onEnd)
                    m_onEnd();
            },
            Qt::QueuedConnection);
}
