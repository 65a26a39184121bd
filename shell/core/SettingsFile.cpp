/*
 * Stores the settings as one value per line, without names, so a value is known only by its
 * position. ReadSettingsFile and WriteSettingsFile must therefore keep the same order, and a new
 * field has to enter both at the same place. When a checked line cannot be read, the values
 * gathered so far give way to those of FailedReadSettings.
 */
#include "shell/core/SettingsFile.h"

#include "shell/core/DataFileIO.h"
#include "shell/core/ProgramFormat.h"

// The values used after a failed read. Fields not set here keep the initial values of TSettings.
TSettings FailedReadSettings()
{
    TSettings s;
    s.SiteIndex = 1;
    s.ForecastIssueTime = EncodeDateTime(1966, 12, 10);
    s.LaserStarHd = 8890;
    s.LaserTargetKind = 1;
    s.DownloadCount = -1;
    s.WindowTop = 0;
    s.WindowLeft = 0;
    s.ClientWidth = 320;
    s.ClientHeight = 480;
    s.LaserSwitch = 1;
    s.ConstellationLineSwitch = 1;
    return s;
}

TSettingsRead ReadSettingsFile(const QString &path)
{
    TSettingsRead result;
    TSettings &s = result.Values;
    TDataFileReader in(path);
    // Drops a partly read set as a whole, except MagEpoch, which keeps the value from the file if
    // the read got that far and its initial value otherwise; MagEpochRead tells the two apart.
    const auto failed = [&result] {
        const int epoch = result.Values.MagEpoch;
        result.Values = FailedReadSettings();
        result.Values.MagEpoch = epoch;
        result.Failed = true;
        return result;
    };
    if (!in.isOpen())
        return failed();

    // Changes the field only when the line was read, so a failure leaves its earlier value.
    const auto integer = [&in](int &field) {
        const std::optional<int> v = in.ReadInteger();
        if (v)
            field = *v;
        return v.has_value();
    };
    if (!integer(s.SiteIndex))
        return failed();
    const std::optional<double> kp = in.ReadReal();
    if (!kp)
        return failed();
    s.CurrentKp = *kp;
    const std::optional<double> issued = in.ReadReal();
    if (!issued)
        return failed();
    s.ForecastIssueTime = *issued;
    // These reads return a plain number with nothing to test, so they cannot make the whole read
    // fail.
    for (double &ahead : s.KpAhead)
        ahead = in.ReadNumberText();
    // The order of this list is the order of the lines in the file.
    for (int *field : {&s.SelectedBody, &s.LaserStarHd, &s.LaserTargetKind, &s.LaserBody,
                       &s.DownloadCount, &s.WindowTop, &s.WindowLeft, &s.ClientWidth,
                       &s.ClientHeight}) {
        if (!integer(*field))
            return failed();
    }
    if (!integer(s.MagEpoch))
        return failed();
    // Set before the remaining lines are read, so it stays true when one of them fails.
    result.MagEpochRead = true;
    int sound = 0;
    if (!integer(s.LaserSwitch) || !integer(s.ConstellationLineSwitch) || !integer(sound))
        return failed();
    // Only 1 means on; any other integer reads as off.
    s.SoundOn = sound == 1;
    s.DeviceToken = in.ReadText();
    return result;
}

bool WriteSettingsFile(const QString &path, const TSettings &s)
{
    return WriteDataFile(path, {
        FormatInteger(s.SiteIndex),
        FormatFixed(s.CurrentKp, 4, 2),
        FormatRealText(s.ForecastIssueTime),
        FormatFixed(s.KpAhead[0], 4, 2),
        FormatFixed(s.KpAhead[1], 4, 2),
        FormatFixed(s.KpAhead[2], 4, 2),
        FormatInteger(s.SelectedBody),
        FormatInteger(s.LaserStarHd),
        FormatInteger(s.LaserTargetKind),
        FormatInteger(s.LaserBody),
        FormatInteger(s.DownloadCount),
        FormatInteger(s.WindowTop),
        FormatInteger(s.WindowLeft),
        FormatInteger(s.ClientWidth),
        FormatInteger(s.ClientHeight),
        FormatInteger(s.MagEpoch),
        FormatInteger(s.LaserSwitch),
        FormatInteger(s.ConstellationLineSwitch),
        s.SoundOn ? QStringLiteral("1") : QStringLiteral("0"),
        s.DeviceToken,
    });
}

// With 5 sites, 4 stays 4, 5 falls back to the first entry 0, and -3 becomes -1.
int SiteBoxIndex(int storedIndex, int siteCount)
{
    if (storedIndex < 0)
        return -1;
    return storedIndex < siteCount ? storedIndex : 0;
}
