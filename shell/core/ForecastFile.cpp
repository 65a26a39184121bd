/*
 * Reads and writes the forecast as alternating lines of start time and Kp, in the order of the
 * entries.
 */
#include "shell/core/ForecastFile.h"

#include "shell/core/DataFileIO.h"
#include "shell/core/ProgramFormat.h"

TForecastRead ReadForecastFile(const QString &path)
{
    TForecastRead result;
    TDataFileReader in(path);
    if (!in.isOpen())
        return result;
    for (TForecastFileEntry &entry : result.Entries) {
        const std::optional<double> start = in.ReadReal();
        if (!start)
            break;
        const std::optional<double> kp = in.ReadReal();
        if (!kp)
            break;
        // Reached only when both values were read, so a pair with a bad Kp keeps its zero defaults
        // and Count covers complete pairs only.
        entry = {*start, *kp};
        ++result.Count;
    }
    return result;
}

bool WriteForecastFile(const QString &path,
                       const std::array<TForecastFileEntry, ForecastFileEntries> &entries)
{
    QStringList lines;
    for (const TForecastFileEntry &entry : entries)
        lines << FormatFixed(entry.StartTime, 10, 6) << FormatRealText(entry.Kp);
    return WriteDataFile(path, lines);
}
