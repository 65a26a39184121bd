// The window side of the forecast's age: the forecast log kept in the data folder, and the age
// lines on the 3D, SKY and FCST tabs.
#include "shell/TForm1.h"

#include "forecast/ForecastAge.h"
#include "forecast/ForecastDownload.h"
#include "core/DataFolder.h"
#include "core/ProgramFormat.h"
#include "shell/view/ViewItems.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

void TForm1::LogForecastDelivery(bool complete, TDateTime issued)
{
    const TDateTime now = ReadClock();
    if (complete) {
        LogForecastSuccess(Forecast.Log, now, issued);
    } else {
        // A product whose layout is not understood still names itself; an error page does not.
        const TProductBytes raw = ReadProductFile(KeptProductPath(DataFolder, ForecastProduct), ForecastProduct);
        const bool product = raw.Bytes.contains(":Product:");
        LogForecastFailure(Forecast.Log, now, product,
                           product ? "The forecast's layout was not understood" : "The download brought no forecast");
    }
    WriteForecastLogFile(DataPath(ForecastLogFileName), Forecast.Log);
    Forecast.StoredRead = false;
    ShowForecastAge();
}

void TForm1::LogForecastUndelivered(const QString &failure)
{
    // The service's check failed (no network, a refused certificate …): say why.
    Forecast.Status = QStringLiteral("Forecast not downloaded: ") + failure;
    ForecastStatusLine->SetText(Forecast.Status);
    LogForecastFailure(Forecast.Log, ReadClock(), false, failure);
    WriteForecastLogFile(DataPath(ForecastLogFileName), Forecast.Log);
    ShowForecastAge();
}

void TForm1::ShowForecastAge()
{
    if (!Forecast.StoredRead) {
        Forecast.Stored = ReadForecastFile(DataPath(DataFileName::Forecast));
        Forecast.StoredRead = true;
    }
    const TForecastAge age = ComputeForecastAge(Forecast.Stored, Forecast.Log, ReadClock());
    const QString assumed = QStringLiteral(": Kp %1 assumed").arg(FormatFixed(Forecast.Selection.CurrentKp, 3, 1));
    QString line;
    switch (age.State) {
    case TForecastAgeState::Current:
        line = "Forecast issued " + ToQDateTime(*age.Issued).toTimeZone(FirstClockZone()).toString("d MMM ")
            + FirstClock(*age.Issued) + ", " + FormatInteger(int(std::floor(*age.AgeHours))) + " h ago";
        break;
    case TForecastAgeState::Stale: line = "Forecast out of date"; break;
    case TForecastAgeState::Refused: line = "Forecast not understood"; break;
    case TForecastAgeState::None: line = "No forecast"; break;
    }
    // On the 3D tab the Kp dial just above notes the assumed Kp.
    ForecastAge3D->SetText(line);
    if (age.State != TForecastAgeState::Current)
        line += assumed;
    ForecastAgeSky->SetText(line);
    ForecastAgeFcst->SetText(line);
    const QColor colour = age.State == TForecastAgeState::Current ? QColor(Qt::white) : QColor(0xFFFFB040);
    for (TTextItem *text : {ForecastAge3D, ForecastAgeSky, ForecastAgeFcst})
        text->SetColor(colour);
    ShowKpAssumed(age.State == TForecastAgeState::Current ? std::nullopt
                                                          : std::optional(Forecast.Selection.CurrentKp));
}
