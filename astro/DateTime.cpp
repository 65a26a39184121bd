/*
 * Converts between day counts, calendar fields, QDateTime and ISO text. DecodeDateTime and
 * ToQDateTime both go through TotalMilliseconds, so they agree on the nearest millisecond, and
 * DatePart, SecondOfDay and FormatIsoUtc build on the decoded fields. ParseIsoUtc checks its
 * fields itself before it calls EncodeDateTime, which checks nothing.
 */
#include "astro/DateTime.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr long long MsPerDay = 86400000LL;
// A function, not a global, so that other files' static initialisers may use the calendar.
QDate Epoch() { return QDate(1899, 12, 30); }

long long TotalMilliseconds(TDateTime t) { return std::llround(t * double(MsPerDay)); }
}

TDecodedDateTime DecodeDateTime(TDateTime t)
{
    const long long total = TotalMilliseconds(t);
    long long days = total / MsPerDay;
    long long ms = total % MsPerDay;
    // Integer division truncates toward zero, so moments before the epoch borrow a day: t = -0.25
    // gives days 0 and ms -21600000, which become -1 and 64800000, that is 1899-12-29 18:00.
    if (ms < 0) {
        ms += MsPerDay;
        --days;
    }
    const QDate date = Epoch().addDays(days);
    TDecodedDateTime d;
    d.year = date.year();
    d.month = date.month();
    d.day = date.day();
    d.hour = int(ms / 3600000);
    d.minute = int(ms / 60000 % 60);
    d.second = int(ms / 1000 % 60);
    d.millisecond = int(ms % 1000);
    return d;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond)
{
    const double days = double(Epoch().daysTo(QDate(year, month, day)));
    const double ms = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return days + ms / double(MsPerDay);
}

double DatePart(TDateTime t)
{
    // Rounding comes before the split, so a moment less than half a millisecond before midnight
    // already counts as the next day.
    const TDecodedDateTime d = DecodeDateTime(t);
    return EncodeDateTime(d.year, d.month, d.day);
}

int SecondOfDay(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    return d.hour * 3600 + d.minute * 60 + d.second;
}

TDateTime FromQDateTime(const QDateTime &dt)
{
    // msecsTo compares instants, so dt may be in another time zone than UTC.
    const QDateTime epoch(Epoch(), QTime(0, 0), Qt::UTC);
    return double(epoch.msecsTo(dt)) / double(MsPerDay);
}

QDateTime ToQDateTime(TDateTime t)
{
    const QDateTime epoch(Epoch(), QTime(0, 0), Qt::UTC);
    return epoch.addMSecs(TotalMilliseconds(t));
}

std::optional<TDateTime> ParseIsoUtc(const QString &text)
{
    static const QRegularExpression iso(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?Z$)");
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt(), minute = m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // Padding on the right reads the digits as a fraction: .5 becomes 500 ms and .05 becomes 50.
    const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, '0').toInt();
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return EncodeDateTime(date.year(), date.month(), date.day(), hour, minute, second, ms);
}

QString FormatIsoUtc(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", d.year, d.month, d.day, d.hour,
                             d.minute, d.second);
}
