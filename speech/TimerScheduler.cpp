/*
 * Turns each task into a one-shot Qt timer bound to m_context, whose destruction cancels it.
 */
#include "speech/TimerScheduler.h"

#include <QTimer>

void TTimerScheduler::After(int ms, std::function<void()> task)
{
    QTimer::singleShot(ms, &m_context, std::move(task));
}
