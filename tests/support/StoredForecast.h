#pragma once
// A data folder's stored forecast as the program keeps it after a download: the series of a
// product file in the forecast file and its issue time in the settings.
#include "core/DataFolder.h"
#include "forecast/ForecastParser.h"

#include <QFile>

inline bool WriteStoredForecast(const QString &folder, const QString &productPath, TSettings settings = {})
{
    QFile product(productPath);
    if (!product.open(QIODevice::ReadOnly))
        return false;
    const TForecastResult parsed = ParseThreeDayForecast(QString::fromLatin1(product.readAll()));
    std::array<TForecastFileEntry, ForecastFileEntries> entries{};
    for (int j = 0; j < ForecastFileEntries; ++j)
        entries[j] = {parsed.Tidx[j], parsed.Kp3dx[j]};
    settings.ForecastIssueTime = parsed.fDatetime;
    return WriteForecastFile(DataFilePath(folder, DataFileName::Forecast), entries)
           && WriteSettingsFile(DataFilePath(folder, DataFileName::Settings), settings);
}
