/*
 * Turns numbers and moments into the program's text and back. FormatFixed rounds by itself on the
 * decimal digits from ExactDigits and hands integer parts that are too long to GeneralExponent.
 * The Parse functions accept a whole trimmed text or give nullopt, while LeadingNumber takes what
 * stands at the start and falls back on 0.
 */
#include "core/ProgramFormat.h"

#include <QRegularExpression>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

const QStringList MonthAbbrev = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

namespace {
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
    // toInt drops the plus sign and leading zeros: with p 4, 20000 goes from 2.000E+04 to 2E4.
    const int exponent = text.mid(e + 1).toInt();
    return mantissa + 'E' + QString::number(exponent);
}

// Keeps out "inf" and "nan", which from_chars would accept. "5." and ".5" pass, a lone "." does
// not.
bool IsNumberText(const QByteArray &s)
{
    static const QRegularExpression real(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    return real.match(QString::fromLatin1(s)).hasMatch();
}
}

// Decimal digits of |value| with the exponent of the first one: value = 0.d0d1d2… × 10^(exponent+1).
struct TDecimalDigits {
    QByteArray digits;
    int exponent = 0;
};

TDecimalDigits ExactDigits(double value)
{
    char buf[96];
    // So many digits show on which side of a half the binary value lies: 0.15 is stored as
    // 0.14999…, so one decimal gives 0.1.
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(value));
    const QByteArray text(buf);
    const qsizetype e = text.indexOf('e');
    return {text.left(1) + text.mid(2, e - 2), text.mid(e + 1).toInt()};
}

QString FormatFixed(double value, int p, int d)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    TDecimalDigits n = ExactDigits(value);
    if (value != 0 && n.exponent + 1 > p)
        return GeneralExponent(value, p);
    // One rounding, half away from zero, to p significant digits and at most d decimals.
    n.digits.prepend('0');
    // The added leading 0 shifts the exponent by one and gives a carry a place to land, so the
    // loop over the nines below always stops inside the array.
    ++n.exponent;
    // Digits to keep, the added 0 included: 1234.5 with p 4 and d 1 keeps min(4, 5) + 1 = 5,
    // "01234"; the next digit 5 rounds it up and the text is 1235.0.
    const int keep = std::min(p, n.exponent + d) + 1;
    QByteArray kept;
    // With keep below 1 the value is too small to reach the last decimal even by rounding; kept
    // stays empty and prints as zeros.
    if (value != 0 && keep >= 1) {
        kept = n.digits.left(keep);
        // 9999.96 with p 4 and d 1 carries from "09999" to "10000", five integer digits, and so
        // ends as 1E4.
        if (n.digits[keep] >= '5') {
            qsizetype i = kept.size() - 1;
            while (kept[i] == '9')
                kept[i--] = '0';
            ++kept[i];
        }
        // A carry into a new leading digit can make the integer part one digit too long.
        if (kept[0] != '0' && n.exponent + 1 > p)
            return GeneralExponent(value, p);
    }
    QString text;
    // k is the power of ten being written, i its place in kept; a place outside kept prints as 0.
    for (int k = std::max(n.exponent, 0); k >= -d; --k) {
        const int i = n.exponent - k;
        text += i >= 0 && i < kept.size() ? QChar(kept[i]) : QChar('0');
        if (k == 0 && d > 0)
            text += '.';
    }
    while (text.size() > 1 && text[0] == '0' && text[1] != '.')
        text.remove(0, 1);
    // A value rounded to zero loses its minus: -0.001 with two decimals gives 0.00.
    if (value < 0 && kept.count('0') != kept.size())
        text.prepend('-');
    return text;
}

QString FormatRealText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value).rightJustified(23, ' ');
    char buf[64];
    // The width is fixed by hand: sign or space, 16 characters of mantissa, E, exponent sign and
    // four digits make 23.
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
    const QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf('E');
    const int exponent = text.mid(e + 1).toInt();
    const QString digits = QString::number(std::abs(exponent)).rightJustified(4, '0');
    return QString(value < 0 ? '-' : ' ') + text.left(e) + 'E' + (exponent < 0 ? '-' : '+') + digits;
}

QString FormatInteger(long long value) { return QString::number(value); }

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
    // from_chars takes no plus sign. It is removed only before a digit, so "+-5" stays malformed.
    if (s.startsWith('+') && s.size() > 1 && std::isdigit(static_cast<unsigned char>(s[1])))
        s.remove(0, 1);
    long long value = 0;
    const char *end = s.constData() + s.size();
    const auto [ptr, ec] = std::from_chars(s.constData(), end, value);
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
    // A number beyond the range of double, such as 1E999, also counts as malformed.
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
    if (m.captured(3).size() == 2)
        year += year >= 50 ? 1900 : 2000;
    // QDate refuses days the pattern lets through, such as 31.02.
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return EncodeDateTime(d.year(), d.month(), d.day());
}

// Text after the number is ignored: "12.5 km" gives 12.5. A digit must come before the point, so
// ".5" gives 0.
double LeadingNumber(const QString &text)
{
    static const QRegularExpression number(R"(^[+-]?\d+(\.\d*)?([eE][+-]?\d+)?)");
    const QRegularExpressionMatch m = number.match(text.trimmed());
    return m.hasMatch() ? ParseReal(m.captured(0)).value_or(0.0) : 0.0;
}
