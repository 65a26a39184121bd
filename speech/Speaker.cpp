/*
 * Decides whether, when and after which effect a text reaches the voice. Where the sound setting
 * counts, it is read when the message is requested, not when its delay ends. Delayed tasks hold a
 * pointer to the speaker, so they must not run after it is gone.
 */
#include "speech/Speaker.h"

#include <QRandomGenerator>

int SpeechRandom(int bound) { return int(QRandomGenerator::global()->bounded(bound)); }

TSpeaker::TSpeaker(TVoice &voice, TSoundPlayer &player, TDelayScheduler &scheduler, TInputs inputs)
    : m_voice(voice), m_player(player), m_scheduler(scheduler), m_in(std::move(inputs))
{
    if (!m_in.Random)
        m_in.Random = SpeechRandom;
}

const QString &TSpeaker::Pick(const TPhraseList &list) const
{
    // Random has to stay below the list's size; the returned reference points into list, which
    // must outlive it.
    return list[std::size_t(m_in.Random(int(list.size())))];
}

void TSpeaker::SpeakMessage(const QString &text)
{
    if (m_in.StartPhase() == 2 && m_in.SoundOn())
        m_voice.Say(text);
}

void TSpeaker::SpeakMessage2(const QString &text)
{
    if (!m_in.SoundOn())
        return;
    // The index runs from 1 to 14, so the file at 0 is never chosen here. With a shorter list the
    // effect may be left out, but the text still follows.
    const int effect = 1 + m_in.Random(14);
    if (effect < m_soundFiles.size())
        m_player.PlayFromStart(m_soundFiles[effect]);
    m_scheduler.After(3000, [this, text] {
        if (m_in.ShowFact)
            m_in.ShowFact(text);
        m_voice.Say(text);
    });
}

void TSpeaker::SpeakMessage3(const QString &text)
{
    if (m_in.SoundOn())
        SayLater(1000, text);
}

void TSpeaker::SpeakMessage4(const QString &text) { SayLater(250, text); }

void TSpeaker::SayLater(int ms, const QString &text)
{
    m_scheduler.After(ms, [this, text] { m_voice.Say(text); });
}
