/*
 * Reads a named file within the limits of ForecastProduct and returns only the forecast part of
 * the parsed product.
 */
#include "cli/CliForecastFile.h"
#include "cli/CliCommand.h"
#include "forecast/ForecastDownload.h"

TForecastResult ReadForecastProductFile(const QString &path)
{
    const TProductBytes file = ReadProductFile(path, ForecastProduct);
    if (!file.Error.isEmpty())
        throw CliFailure(file.Error.toStdString());
    // A table that did not read whole is not refused here; callers must look at ThreeDayHappy.
    return ReadForecastProduct(file.Bytes).Forecast;
}
