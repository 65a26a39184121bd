#pragma once
// Which clock comes first where a time of day is shown both in the site's local time and in UT,
// kept in a file of its own in the data folder: "0" local first, "1" UT first.
#include <QString>

enum class TClockOrder { LocalFirst, UtFirst };

inline const QString ClockOrderFileName = QStringLiteral("ClockOrder.txt");

// Local first when the file is missing or holds anything but 0 or 1.
TClockOrder ReadClockOrderFile(const QString &path);
bool WriteClockOrderFile(const QString &path, TClockOrder order);
