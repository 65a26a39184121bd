#pragma once
// The one locale-independent text form of numbers, dates and times of the whole program:
// '.' as decimal separator, dates "dd.mm.yy", times "hh:nn:ss".
#include "astro/DateTime.h"
#include <QString>
#include <QStringList>
#include <optional>

// Value rounded to p significant digits, written with exactly d decimals
// (exponent form when the integer part has more than p digits).
QString FormatFixed(double value, int p, int d);
// 23-character default text of a real: " 4.41317780100000E+0004".
QString FormatRealText(double value);
// Whole number text "-12"; and a real in the shortest round-trip form ("2.5").
QString FormatInteger(long long value);

QString FormatDate(TDateTime t);      // dd.mm.yy
QString FormatTime(TDateTime t);      // hh:nn:ss
QString FormatDateTime(TDateTime t);  // dd.mm.yy hh:nn:ss
QString FormatHourMinute(TDateTime t); // hh:mm

// Strict parses of a whole (trimmed) text; nullopt when malformed.
std::optional<long long> ParseInteger(const QString &text);
std::optional<double> ParseReal(const QString &text);
// "dd.mm.yy" or "dd.mm.yyyy" (two-digit years: 50 … 99 → 19xx, else 20xx).
std::optional<TDateTime> ParseDate(const QString &text);
// Leading number of a text (sign, digits, '.', digits, exponent); 0 when there is none.
double LeadingNumber(const QString &text);

// January first; "Sept" has four letters.
extern const QStringList MonthAbbrev;
