#include "forecast/ForecastState.h"

TForecastDelivery ApplyForecastResult(const TForecastResult &result, TDateTime nowUtc,
                                      TForecastState &state)
{
    TForecastDelivery delivery;
    ++state.DownloadRunCount;
    delivery.Complete = result.ThreeDayHappy;
    if (!delivery.Complete) {
        state.ForecastStatus = QStringLiteral("No valid forcast");
        state.ForecastValid = false;
        return delivery;
    }
    state.KpForecast.StartTime = result.Tidx;
    state.KpForecast.Kp = result.Kp3dx;
    delivery.CoversPresent = GetCurrentKp3Day(state.KpForecast, nowUtc, state.Selection);
    if (delivery.CoversPresent) {
        state.ForecastIssueTime = result.fDatetime;
        state.ForecastStatus = QStringLiteral("Forecast data valid #") + QString::number(state.DownloadRunCount);
    }
    state.DownloadCount = state.DownloadCount + 1 > MaxDownloadCount ? 0 : state.DownloadCount + 1;
    state.ForecastRationale = result.Rationale;
    state.ForecastValid = true;
    return delivery;
}
