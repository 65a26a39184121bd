#pragma once
// When tonight's alert goes out: once per night and site, when the verdict turns good or an
// interval in the dark hours reaches the user's Kp; quiet hours delay it to their end, and it is
// dropped only once the night it was for has passed.
#include "tonight/Tonight.h"
#include <QString>
#include <optional>

struct TAlertSettings {
    bool Enabled = false;
    double KpThreshold = 0;  // 0: only a good verdict alerts
    int QuietStart = 0;      // minutes after local midnight; equal start and end: no quiet hours
    int QuietEnd = 0;
    bool StayInTray = false; // keep running in the tray when the window closes
};

struct TAlert {
    QString Site;
    TDateTime NightEnd = 0;
    QString Title, Body;
};

struct TAlertState {
    QString SentSite;          // the last alert went out for this site …
    TDateTime SentNightEnd = 0; // … and the night ending then
    std::optional<TAlert> Pending; // waiting for the quiet hours to end
};

// Whether a local minute of the day (0 … 1439) lies in the quiet hours, which may cross midnight.
bool InQuietHours(const TAlertSettings &settings, int localMinute);

// The alert to send now, if any; updates the state (pending, sent).
std::optional<TAlert> DecideAlert(const TAlertSettings &settings, TDateTime now, int localMinute,
                                  const QString &site, const TTonight &tonight, TAlertState &state);
