#pragma once
// The four ways the program speaks: at once, after a sound effect and 3 s, after 1 s, after 250 ms.
#include "speech/SpeechFacts.h"
#include "speech/SpeechPorts.h"
#include <QStringList>
#include <functional>

class TSpeaker {
public:
    struct TInputs {
        std::function<bool()> SoundOn;
        std::function<int()> StartPhase;
        // Uniform whole number 0 … bound-1.
        std::function<int(int bound)> Random;
        // The view changes that come with a fact of SpeakMessage2, just before it is spoken.
        std::function<void(const QString &text)> ShowFact;
    };

    TSpeaker(TVoice &voice, TSoundPlayer &player, TDelayScheduler &scheduler, TInputs inputs);

    void SetSoundFiles(const QStringList &files) { m_soundFiles = files; }

    // At once, only while running (phase 2) and with sound on.
    void SpeakMessage(const QString &text);
    // With sound on: a random effect 1 … 14 now, the text (and ShowFact) after 3000 ms.
    void SpeakMessage2(const QString &text);
    // With sound on: the text after 1000 ms.
    void SpeakMessage3(const QString &text);
    // Always: the text after 250 ms.
    void SpeakMessage4(const QString &text);

    const QString &Pick(const TPhraseList &list) const;

private:
    void SayLater(int ms, const QString &text);

    TVoice &m_voice;
    TSoundPlayer &m_player;
    TDelayScheduler &m_scheduler;
    TInputs m_in;
    QStringList m_soundFiles;
};

// QRandomGenerator's global generator, as a TInputs::Random.
int SpeechRandom(int bound);
