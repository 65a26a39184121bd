/*
 * Reads and writes the settings, whose only key is their line order: the reader and
 * WriteSettingsFile must list the same values in the same sequence. Reading stops at the first bad
 * number and replaces what was read with FailedReadSettings, except for the magnetic epoch.
 * SiteBoxIndex later fits the stored site index to the real number of sites.
 */
#include "core/SettingsFile.h"

#include "astro/Ephemeris.h"
#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"
#include "core/ValueRanges.h"

#include <climits>
#include <tuple>

namespace {
constexpr int MaxHdNumber = 359083; // the Henry Draper catalogue with its extension
constexpr int MagEpochs = 4;
constexpr int MaxWindowExtent = 100000;
}

// Members not set here keep the defaults of TSettings, such as a Kp of 3 and sound on.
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

TSettingsRead ReadSettingsFile(TDataFileReader &in)
{
    TSettingsRead result;
    TSettings &s = result.Values;
    const auto failed = [&result] {
        const int epoch = result.Values.MagEpoch;
        result.Values = FailedReadSettings();
        result.Values.MagEpoch = epoch;
        result.Failed = true;
        return result;
    };
    // An empty file is as broken as an unreadable one.
    if (!in.isOpen() || in.AtEnd())
        return failed();

    // A value outside its range counts as a malformed line.
    const auto integer = [&in](int &field, int low, int high) {
        const std::optional<int> v = in.ReadInteger();
        if (!v || *v < low || *v > high)
            return false;
        field = *v;
        return true;
    };
    const auto real = [&in](double &field, auto sensible) {
        const std::optional<double> v = in.ReadReal();
        if (!v || !sensible(*v))
            return false;
        field = *v;
        return true;
    };
    // The short circuit matters: each call consumes a line, and the first refusal ends the read.
    if (!integer(s.SiteIndex, 0, INT_MAX) || !real(s.CurrentKp, IsKpValue)
        || !real(s.ForecastIssueTime, IsStoredMoment))
        return failed();
    for (double &ahead : s.KpAhead) {
        // ReadNumberText gives a plain number without a sign of failure, so the range test is the
        // only check on these three lines.
        ahead = in.ReadNumberText();
        if (!IsKpValue(ahead))
            return failed();
    }
    const std::initializer_list<std::tuple<int *, int, int>> fields{
        {&s.SelectedBody, -1, BodyCount - 1},
        {&s.LaserStarHd, -1, MaxHdNumber},
        {&s.LaserTargetKind, -1, 3},
        {&s.LaserBody, -1, BodyCount - 1},
        {&s.DownloadCount, -1, INT_MAX},
        {&s.WindowTop, -MaxWindowExtent, MaxWindowExtent},
        {&s.WindowLeft, -MaxWindowExtent, MaxWindowExtent},
        {&s.ClientWidth, 1, MaxWindowExtent},
        {&s.ClientHeight, 1, MaxWindowExtent},
    };
    for (const auto &[field, low, high] : fields) {
        if (!integer(*field, low, high))
            return failed();
    }
    if (!integer(s.MagEpoch, 0, MagEpochs - 1))
        return failed();
    // Set before the remaining lines are read, so it stays true even if one of them fails.
    result.MagEpochRead = true;
    int sound = 0;
    if (!integer(s.LaserSwitch, 0, 1) || !integer(s.ConstellationLineSwitch, 0, 1)
        || !integer(sound, INT_MIN, INT_MAX))
        return failed();
    // Any whole number is accepted here, unlike the switches above, but only 1 turns the sound on.
    s.SoundOn = sound == 1;
    s.DeviceToken = in.ReadText();
    return result;
}

TSettingsRead ReadSettingsFile(const QString &path)
{
    TDataFileReader in(path);
    return ReadSettingsFile(in);
}

// The numbers must stay within the limits of ReadSettingsFile, or the next read refuses the whole
// file. A Kp of 3 is written 3.00.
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

// The settings reader does not know the number of sites, so the upper limit is applied here: 7
// with five sites gives 0, 4 stays 4.
int SiteBoxIndex(int storedIndex, int siteCount)
{
    if (storedIndex < 0)
        return -1;
    return storedIndex < siteCount ? storedIndex : 0;
}
