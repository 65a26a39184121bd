#pragma once
// Parser of the NOAA SWPC "3-Day Forecast" text product.
#include "astro/DateTime.h"
#include <QString>
#include <QStringView>
#include <array>

struct TForecastResult {
    QString Rationale;                 // the geomagnetic rationale paragraph, trimmed
    TDateTime fDatetime = 0;           // issue time; 0 when the issue line is unreadable
    std::array<double, 24> Kp3dx{};    // entry j: day j / 8, slot j % 8
    std::array<TDateTime, 24> Tidx{};  // interval start times, 10 ms after the full hour
    // All eight slot rows found under a header of three dates, and each of their 24 values a
    // Kp of 0 … 9 that stands under its date.
    bool ThreeDayHappy = false;
};

// Fills a fresh result from the product text (any of CR LF, LF or CR as line ends).
TForecastResult ParseThreeDayForecast(QStringView text);
