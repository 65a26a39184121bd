/*
 * Turns numbers, dates and times into text and back. Both real-number formatters write non-finite
 * values as NAN, INF or -INF, which ParseReal does not accept. The Parse functions take the whole
 * trimmed text or return an empty optional, while LeadingNumber takes what it can from the start
 * and falls back to 0.
 */
#include "shell/core/ProgramFormat.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdio>

const QStringList MonthAbbrev = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

namespace {
// The caller must have ruled out finite values: these would come out as INF or -INF too.
QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Mantissa with at most p significant digits (trailing zeros dropped) and a bare exponent: 1.5E20.
QString GeneralExponent(double value, int p)
{
    char buf[64];
    // One digit stands before the point, so p - 1 decimals give p significant digits: 123456 with
    // p = 4 becomes 1.235E+05 and leaves here as 1.235E5.
    std::snprintf(buf, sizeof buf, "%.*E", std::max(p - 1, 0), value);
    QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf('E');
    QString mantissa = text.left(e);
    if (mantissa.contains('.')) {
        while (mantissa.endsWith('0'))
            mantissa.chop(1);
        if (mantissa.endsWith('.'))
            mantissa.chop(1);
    }
    const int exponent = text.mid(e + 1).toInt();
    return mantissa + 'E' + QString::number(exponent);
}

// std::from_chars would also take words such as "inf" and "nan"; this pattern lets only decimal
// digits with an optional point and exponent through.
bool IsNumberText(const QByteArray &s)
{
    static const QRegularExpression real(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    return real.match(QString::fromLatin1(s)).hasMatch();
}
}

QString FormatFixed(double value, int p, int d)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    char buf[64];
    // The value is rounded to p significant digits before the d decimals are applied: 1234.56 with
    // p = 4 and d = 1 becomes 1235 and is written 1235.0.
    std::snprintf(buf, sizeof buf, "%.*e", std::max(p - 1, 0), value);
    const double rounded = std::strtod(buf, nullptr);
    const double magnitude = std::fabs(rounded);
    // Switches to the exponent form when the integer part needs more than p digits: 12346 with p =
    // 4 has five and becomes 1.235E4. The test for 1.0 comes first so that log10 never sees zero.
    if (magnitude >= 1.0 && std::floor(std::log10(magnitude)) + 1 > p)
        return GeneralExponent(value, p);
    std::snprintf(buf, sizeof buf, "%.*f", d, rounded);
    QString text = QString::fromLatin1(buf);
    if (text.startsWith('-') && text.mid(1).count(QRegularExpression("[1-9]")) == 0)
        text.remove(0, 1); // no "-0.00"
    return text;
}

// Always 23 characters for a three-digit or shorter exponent: a sign column, 16 for the mantissa,
// then E, a sign and four digits. 1.5 becomes " 1.50000000000000E+0000", and non-finite text is
// padded to the same width.
QString FormatRealText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value).rightJustified(23, ' ');
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
    const QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf('E');
    const int exponent = text.mid(e + 1).toInt();
    const QString digits = QString::number(std::abs(exponent)).rightJustified(4, '0');
    return QString(value < 0 ? '-' : ' ') + text.left(e) + 'E' + (exponent < 0 ? '-' : '+') + digits;
}

QString FormatInteger(long long value) { return QString::number(value); }

// Only the last two digits of the year are kept; ParseDate reads them back as 1950 to 2049.
QString FormatDate(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    return QString::asprintf("%02d.%02d.%02d", d.day, d.month, d.year % 100);
}

QString FormatTime(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    return QString::asprintf("%02d:%02d:%02d", d.hour, d.minute, d.second);
}

QString FormatDateTime(TDateTime t) { return FormatDate(t) + ' ' + FormatTime(t); }

QString FormatHourMinute(TDateTime t)
{
    const TDecodedDateTime d = DecodeDateTime(t);
    return QString::asprintf("%02d:%02d", d.hour, d.minute);
}

std::optional<long long> ParseInteger(const QString &text)
{
    QByteArray s = text.trimmed().toLatin1();
    // std::from_chars accepts a leading minus but no plus.
    if (s.startsWith('+'))
        s.remove(0, 1);
    long long value = 0;
    const char *end = s.constData() + s.size();
    const auto [ptr, ec] = std::from_chars(s.constData(), end, value);
    // The comparison with end rejects trailing characters, as in "12a"; a number too large for
    // long long sets ec and is rejected as well.
    if (s.isEmpty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> ParseReal(const QString &text)
{
    QByteArray s = text.trimmed().toLatin1();
    if (!IsNumberText(s))
        return std::nullopt;
    if (s.startsWith('+'))
        s.remove(0, 1);
    double value = 0;
    const char *end = s.constData() + s.size();
    const auto [ptr, ec] = std::from_chars(s.constData(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<TDateTime> ParseDate(const QString &text)
{
    static const QRegularExpression date(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})$)");
    const QRegularExpressionMatch m = date.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    // Two-digit years turn over at 50: 66 becomes 1966 and 24 becomes 2024. Four digits are taken
    // as they are.
    if (m.captured(3).size() == 2)
        year += year >= 50 ? 1900 : 2000;
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern checks only the number of digits; this turns away days that do not exist, such
    // as 31.02.2024.
    if (!d.isValid())
        return std::nullopt;
    return EncodeDateTime(d.year(), d.month(), d.day());
}

// Text after the number is ignored, so "12.5 km" gives 12.5. A digit must come before the point,
// so ".5" gives 0, as does a number outside the range of double.
double LeadingNumber(const QString &text)
{
    static const QRegularExpression number(R"(^[+-]?\d+(\.\d*)?([eE][+-]?\d+)?)");
    const QRegularExpressionMatch m = number.match(text.trimmed());
    return m.hasMatch() ? ParseReal(m.captured(0)).value_or(0.0) : 0.0;
}
