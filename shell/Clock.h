#pragma once
// The one source of the present moment: the UTC time and the local zone's offset from UTC.
#include <QDateTime>
#include <QElapsedTimer>

class TClock {
public:
    virtual ~TClock() = default;
    virtual QDateTime NowUtc() const = 0;                         // millisecond resolution
    virtual int UtcOffsetSeconds(const QDateTime &utc) const = 0; // local zone at that moment
};

// The system clock and the system's time zone.
class TSystemClock final : public TClock {
public:
    QDateTime NowUtc() const override;
    int UtcOffsetSeconds(const QDateTime &utc) const override;
};

// A clock that reads a moment that is set, with a fixed offset; once started it runs on in real
// time from that moment. Tests and benchmarks use it.
class TSettableClock final : public TClock {
public:
    explicit TSettableClock(QDateTime utc, int offsetSeconds = 0);
    void Set(QDateTime utc);
    void SetOffset(int offsetSeconds) { m_offset = offsetSeconds; }
    void Start();
    QDateTime NowUtc() const override;
    int UtcOffsetSeconds(const QDateTime &) const override { return m_offset; }
private:
    QDateTime m_utc;
    int m_offset;
    QElapsedTimer m_running;
};
