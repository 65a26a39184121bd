#pragma once
// Date-times are day counts since 1899-12-30 00:00 UTC with the time of day as fraction.
#include <QDateTime>
#include <QString>
#include <optional>

using TDateTime = double;

struct TDecodedDateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Proleptic Gregorian calendar, rounded to the nearest millisecond.
TDecodedDateTime DecodeDateTime(TDateTime t);
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0, int millisecond = 0);

// Whole-day part and seconds of the UT day (0 … 86399).
double DatePart(TDateTime t);
int SecondOfDay(TDateTime t);

TDateTime FromQDateTime(const QDateTime &dt);
QDateTime ToQDateTime(TDateTime t); // in UTC

// "2000-01-01T12:00:00Z" (seconds optional, fraction allowed); nullopt when malformed.
std::optional<TDateTime> ParseIsoUtc(const QString &text);
QString FormatIsoUtc(TDateTime t); // "2000-01-01T12:00:00Z", milliseconds dropped
