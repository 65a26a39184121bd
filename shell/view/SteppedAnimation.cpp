/*
 * Thins out a property animation's writes by its own clock, letting a value through once a step
 * has passed since the last write.
 */
#include "shell/view/SteppedAnimation.h"

TSteppedAnimation::TSteppedAnimation(QObject *target, const QByteArray &property, int stepMs,
                                     QObject *parent)
    : QPropertyAnimation(target, property, parent), m_stepMs(stepMs)
{
}

void TSteppedAnimation::updateCurrentValue(const QVariant &value)
{
    const int now = currentTime();
    // With steps of 100 ms, ticks at 0, 16 and 104 ms write at 0 and 104. A tick at the full
    // duration passes regardless of the step.
    if (m_lastWrite >= 0 && now < duration() && now - m_lastWrite < m_stepMs)
        return;
    m_lastWrite = now;
    QPropertyAnimation::updateCurrentValue(value);
}

void TSteppedAnimation::updateState(QAbstractAnimation::State newState,
                                    QAbstractAnimation::State oldState)
{
    // Only a start from the stopped state resets the clock; resuming from a pause keeps it.
    if (newState == QAbstractAnimation::Running && oldState == QAbstractAnimation::Stopped)
        m_lastWrite = -1;
    QPropertyAnimation::updateState(newState, oldState);
}
