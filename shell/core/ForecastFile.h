#pragma once
// The stored forecast "VLKRFCST.txt": 24 pairs of lines, interval start (UTC day count) and Kp.
#include "astro/DateTime.h"
#include <QString>
#include <array>

inline constexpr int ForecastFileEntries = 24;

struct TForecastFileEntry {
    TDateTime StartTime = 0;
    double Kp = 0;
};

struct TForecastRead {
    std::array<TForecastFileEntry, ForecastFileEntries> Entries{};
    int Count = 0;  // entries 0 … Count-1 were read; a malformed line stops the read
};

TForecastRead ReadForecastFile(const QString &path);
bool WriteForecastFile(const QString &path,
                       const std::array<TForecastFileEntry, ForecastFileEntries> &entries);
