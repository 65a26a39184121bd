/*
 * Supplies the present moment either from the system or from a set time, to which a started timer
 * adds what has elapsed since.
 */
#include "shell/Clock.h"

QDateTime TSystemClock::NowUtc() const
{
    return QDateTime::currentDateTimeUtc();
}

int TSystemClock::UtcOffsetSeconds(const QDateTime &utc) const
{
    return utc.toLocalTime().offsetFromUtc();
}

TSettableClock::TSettableClock(QDateTime utc, int offsetSeconds)
    : m_utc(std::move(utc)), m_offset(offsetSeconds)
{
}

void TSettableClock::Set(QDateTime utc)
{
    m_utc = std::move(utc);
    // Without the restart, time run before the new moment would be added to it.
    if (m_running.isValid())
        m_running.restart();
}

void TSettableClock::Start()
{
    m_running.start();
}

QDateTime TSettableClock::NowUtc() const
{
    return m_running.isValid() ? m_utc.addMSecs(m_running.elapsed()) : m_utc;
}
