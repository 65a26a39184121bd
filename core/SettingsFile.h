#pragma once
// The settings file "VLKRINIE.txt": twenty lines, one value each.
#include "astro/DateTime.h"
#include <QString>
#include <array>

class TDataFileReader;

struct TSettings {
    int SiteIndex = 0;                    // selected entry of the site box
    double CurrentKp = 3;
    TDateTime ForecastIssueTime = 44131.778010;
    std::array<double, 3> KpAhead{3, 3, 3};
    int SelectedBody = 0;
    int LaserStarHd = 12533;
    int LaserTargetKind = 3;
    int LaserBody = 0;
    int DownloadCount = 639;
    int WindowTop = 7;
    int WindowLeft = 11;
    int ClientWidth = 320;
    int ClientHeight = 542;
    int MagEpoch = 0;
    int LaserSwitch = 0;                  // tag of the laser button: 0 on, 1 off
    int ConstellationLineSwitch = 0;      // 0 lines shown, 1 hidden
    bool SoundOn = true;
    QString DeviceToken = QStringLiteral("DeviceToken");
};

struct TSettingsRead {
    TSettings Values;
    bool Failed = false;        // the file could not be opened or a number line was malformed
    bool MagEpochRead = false;  // line 16 was read; a failed read leaves the epoch unchanged
};

// The values that replace the settings after a failed read.
TSettings FailedReadSettings();

TSettingsRead ReadSettingsFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
TSettingsRead ReadSettingsFile(TDataFileReader &in);
bool WriteSettingsFile(const QString &path, const TSettings &settings);

// Entry of a site box of siteCount entries selected by a stored index: one beyond the last
// entry selects entry 0; a negative one selects nothing (-1).
int SiteBoxIndex(int storedIndex, int siteCount);
