#pragma once
// Delayed tasks as single-shot timers on the user-interface thread. Tasks still waiting when the
// scheduler goes are dropped with it: they may refer to what goes with it.
#include "speech/SpeechPorts.h"
#include <QObject>

class TTimerScheduler : public TDelayScheduler {
public:
    void After(int ms, std::function<void()> task) override;

private:
    QObject m_context; // the waiting tasks' timers
};
