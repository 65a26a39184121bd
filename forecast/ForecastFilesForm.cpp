// The window side of the forecast's data files: the stored series, the forecast's values of the
// settings file and the rationale of the message file.
#include "shell/TForm1.h"

#include "core/DataFolder.h"
#include "core/MessageFile.h"
#include "core/SettingsFile.h"

void TForm1::ReadForecast(const QString &path)
{
    const TForecastRead read = ReadForecastFile(path);
    // A series cut short is no forecast: the freshness check fetches a new one.
    if (!read.Complete()) {
        Forecast.IssueTime = FailedReadSettings().ForecastIssueTime;
        return;
    }
    for (int i = 0; i < read.Count; ++i) {
        Forecast.Series.StartTime[i] = read.Entries[i].StartTime;
        Forecast.Series.Kp[i] = read.Entries[i].Kp;
    }
}

void TForm1::WriteForecast()
{
    if (!Forecast.Valid)
        return;
    std::array<TForecastFileEntry, ForecastFileEntries> entries;
    for (int i = 0; i < ForecastFileEntries; ++i)
        entries[i] = {Forecast.Series.StartTime[i], Forecast.Series.Kp[i]};
    NoteWrite(WriteForecastFile(DataPath(DataFileName::Forecast), entries)
              && WriteMessageFile(DataPath(DataFileName::Message), {Forecast.DownloadCount, Forecast.Rationale, MessageNote}));
}

// The download count of the files is not taken: every run counts its complete forecasts from -1.
void TForm1::TakeForecastSettings(const TSettings &s)
{
    Forecast.Selection.CurrentKp = s.CurrentKp;
    Forecast.IssueTime = s.ForecastIssueTime;
    Forecast.Selection.KpAhead = s.KpAhead;
}

void TForm1::KeepForecastSettings(TSettings &s) const
{
    s.CurrentKp = Forecast.Selection.CurrentKp;
    s.ForecastIssueTime = Forecast.IssueTime;
    s.KpAhead = Forecast.Selection.KpAhead;
    s.DownloadCount = Forecast.DownloadCount;
}

void TForm1::TakeForecastMessage(const TMessageFile &message)
{
    Forecast.Rationale = message.ForecastRationale;
}
