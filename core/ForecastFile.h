#pragma once
// The stored forecast "VLKRFCST.txt": 24 pairs of lines, interval start (UTC day count) and Kp.
#include "astro/DateTime.h"
#include <QString>
#include <array>

class TDataFileReader;

inline constexpr int ForecastFileEntries = 24;

struct TForecastFileEntry {
    TDateTime StartTime = 0;
    double Kp = 0;
};

struct TForecastRead {
    std::array<TForecastFileEntry, ForecastFileEntries> Entries{};
    int Count = 0;  // entries 0 … Count-1 were read; a malformed line stops the read
    bool Complete() const { return Count == ForecastFileEntries; }
};

TForecastRead ReadForecastFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
TForecastRead ReadForecastFile(TDataFileReader &in);
bool WriteForecastFile(const QString &path,
                       const std::array<TForecastFileEntry, ForecastFileEntries> &entries);
