#pragma once
// "Alerts.txt" in the data folder: the alert settings and the last alert sent, one value a line
// (enabled 0/1, Kp threshold, quiet start and end in minutes after local midnight, stay in the
// tray 0/1, site of the last alert, end of its night as a day count).
#include "tonight/AlertDecision.h"
#include <QString>

class TDataFileReader;

inline const QString AlertSettingsFileName = QStringLiteral("Alerts.txt");

struct TAlertSettingsRead {
    TAlertSettings Settings;
    TAlertState State;
    bool Failed = false; // missing or malformed: alerts off, nothing sent yet
};

TAlertSettingsRead ReadAlertSettingsFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
TAlertSettingsRead ReadAlertSettingsFile(TDataFileReader &in);
bool WriteAlertSettingsFile(const QString &path, const TAlertSettings &settings, const TAlertState &state);
