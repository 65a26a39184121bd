/*
 * Applies one parsed download to the forecast state. An incomplete result changes only the run
 * count, Status and Valid, so the earlier series, issue time and rationale stay.
 */
#include "forecast/ForecastState.h"

TForecastDelivery ApplyForecastResult(const TForecastResult &result, TDateTime nowUtc,
                                      TForecastState &forecast)
{
    TForecastDelivery delivery;
    ++forecast.DownloadRunCount;
    delivery.Complete = result.ThreeDayHappy;
    if (!delivery.Complete) {
        forecast.Status = QStringLiteral("No valid forcast");
        forecast.Valid = false;
        return delivery;
    }
    forecast.Series.StartTime = result.Tidx;
    forecast.Series.Kp = result.Kp3dx;
    // Reads the series just stored, so the two assignments come first.
    delivery.CoversPresent = GetCurrentKp3Day(forecast.Series, nowUtc, forecast.Selection);
    if (delivery.CoversPresent) {
        forecast.IssueTime = result.fDatetime;
        forecast.Status = QStringLiteral("Forecast data valid #") + QString::number(forecast.DownloadRunCount);
    }
    // Starts at 0 from the initial -1 and wraps: after 525600 comes 0.
    forecast.DownloadCount = forecast.DownloadCount + 1 > MaxDownloadCount ? 0 : forecast.DownloadCount + 1;
    forecast.Rationale = result.Rationale;
    forecast.Valid = true;
    return delivery;
}
