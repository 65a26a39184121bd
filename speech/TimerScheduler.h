#pragma once
// Delayed tasks as single-shot timers on the user-interface thread. Tasks still waiting when the
// context object goes away are dropped with it.
#include "speech/SpeechPorts.h"

class QObject;

class TTimerScheduler : public TDelayScheduler {
public:
    explicit TTimerScheduler(QObject *context) : m_context(context) {}
    void After(int ms, std::function<void()> task) override;

private:
    QObject *m_context;
};
