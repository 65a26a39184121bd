/*
 * Queues texts for Qt's text-to-speech engine, which is created on the first Say. A change to
 * Ready or Error releases one text, so the order is kept; Say releases one itself when the engine
 * is already idle, since no state change would come then.
 */
#include "speech/QtVoice.h"

#include <QTextToSpeech>

TQtVoice::TQtVoice() = default;

TQtVoice::~TQtVoice() = default;

void TQtVoice::Say(const QString &text)
{
    if (!m_speech) {
        m_speech = std::make_unique<QTextToSpeech>();
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                                 SpeakNext();
                         });
    }
    m_queue << text;
    const QTextToSpeech::State state = m_speech->state();
    if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
        SpeakNext();
}

void TQtVoice::SpeakNext()
{
    if (!m_queue.isEmpty())
        m_speech->say(m_queue.takeFirst());
}
