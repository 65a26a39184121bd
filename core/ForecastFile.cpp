/*
 * Stores the forecast as pairs of lines and reads it back up to the first bad pair, so a damaged
 * file still yields its good beginning.
 */
#include "core/ForecastFile.h"

#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"
#include "core/ValueRanges.h"

TForecastRead ReadForecastFile(TDataFileReader &in)
{
    TForecastRead result;
    if (!in.isOpen())
        return result;
    for (TForecastFileEntry &entry : result.Entries) {
        // A value outside its range counts as a malformed line.
        const std::optional<double> start = in.ReadReal();
        if (!start || !IsStoredMoment(*start))
            break;
        const std::optional<double> kp = in.ReadReal();
        if (!kp || !IsKpValue(*kp))
            break;
        // Set only when both lines are good: a half-read pair leaves its entry at zero and out of
        // Count.
        entry = {*start, *kp};
        ++result.Count;
    }
    return result;
}

TForecastRead ReadForecastFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadForecastFile(in);
}

bool WriteForecastFile(const QString &path,
                       const std::array<TForecastFileEntry, ForecastFileEntries> &entries)
{
    QStringList lines;
    // Ten significant digits leave five true decimals on a five-digit day count: 44131.778014 is
    // written 44131.778010, less than half a second off.
    for (const TForecastFileEntry &entry : entries)
        lines << FormatFixed(entry.StartTime, 10, 6) << FormatRealText(entry.Kp);
    return WriteDataFile(path, lines);
}
