/*
 * Keeps the alert settings and the last sent alert as seven values known only by their position,
 * so reader and writer must change together. One bad number rejects the whole file, and the caller
 * gets defaults with Failed set instead of a partly filled result. A pending alert is not stored.
 */
#include "tonight/AlertSettingsFile.h"
#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"

namespace {

constexpr int MinutesPerDay = 1440;

bool IsMinute(int m) { return m >= 0 && m < MinutesPerDay; }

} // namespace

TAlertSettingsRead ReadAlertSettingsFile(TDataFileReader &in)
{
    if (!in.isOpen())
        return {{}, {}, true};
    const auto enabled = in.ReadInteger();
    const auto threshold = in.ReadReal();
    const auto quietStart = in.ReadInteger();
    const auto quietEnd = in.ReadInteger();
    const auto tray = in.ReadInteger();
    const QString sentSite = in.ReadText().trimmed();
    const auto sentNightEnd = in.ReadReal();
    // Minutes 0 and 1439 pass and 1440 fails; the site text is taken as it is, since before the
    // first alert it is empty.
    if (!enabled || !threshold || !quietStart || !quietEnd || !tray || !sentNightEnd || !IsMinute(*quietStart)
        || !IsMinute(*quietEnd) || *threshold < 0 || *threshold > 9)
        return {{}, {}, true};
    // The values follow the member order of TAlertSettings and TAlertState. A switch is on at
    // exactly 1; other integers read as off.
    return {{*enabled == 1, *threshold, *quietStart, *quietEnd, *tray == 1}, {sentSite, *sentNightEnd, {}}, false};
}

TAlertSettingsRead ReadAlertSettingsFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadAlertSettingsFile(in);
}

bool WriteAlertSettingsFile(const QString &path, const TAlertSettings &s, const TAlertState &state)
{
    return WriteDataFile(path, {FormatInteger(s.Enabled), FormatRealText(s.KpThreshold), FormatInteger(s.QuietStart),
                                FormatInteger(s.QuietEnd), FormatInteger(s.StayInTray), state.SentSite,
                                FormatRealText(state.SentNightEnd)});
}
