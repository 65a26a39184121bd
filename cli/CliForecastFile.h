#pragma once
// A 3-day forecast product file named on the command line, read as the download reads it.
#include "forecast/ForecastParser.h"

// Throws CliFailure when the file cannot be read or is larger than a product may be.
TForecastResult ReadForecastProductFile(const QString &path);
