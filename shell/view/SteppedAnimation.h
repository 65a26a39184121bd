#pragma once
// A property animation that writes its property in steps of a fixed period instead of on every
// animation tick, and always writes the end value. Each write of a sliding text repaints what it
// covers, so a few steps a second cost a fraction of the full rate.
#include <QPropertyAnimation>

class TSteppedAnimation : public QPropertyAnimation {
public:
    TSteppedAnimation(QObject *target, const QByteArray &property, int stepMs, QObject *parent);

protected:
    void updateCurrentValue(const QVariant &value) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    int m_stepMs;
    int m_lastWrite = -1; // animation time of the last write, −1 before the first
};
