/*
 * Rates the stored forecast by its age, and a stale one by the minute of the day: 12:30 gives 12 *
 * 60 + 30 = 750.
 */
#include "forecast/ForecastFreshness.h"

TForecastCheck DecideForecastCheck(TDateTime nowUtc, TDateTime issueTime)
{
    if (nowUtc - issueTime <= 0.5)
        return TForecastCheck::UseStored;
    const TDecodedDateTime now = DecodeDateTime(nowUtc);
    const int minuteOfDay = now.hour * 60 + now.minute;
    return minuteOfDay == 30 || minuteOfDay == 750 ? TForecastCheck::Wait : TForecastCheck::Download;
}
