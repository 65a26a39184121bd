#pragma once
// The update cycle's state: the start-up phase, the moment every display shows, the local
// offset, the clock line and the tick counters. Written only by the shell's window code; other
// subsystems choose another moment through the window.
#include "astro/DateTime.h"

#include <QString>

struct TCycleState {
    // -1 window created; 0 shown; 1 first tick running; 2 running.
    int StartPhase = -1;
    TDateTime ViewTime = 0;
    int UtcOffsetHours = 0;
    QString ClockText;
    int RefreshTickCount = 0;
    int ForecastTickCount = 0;
    double ScreenScale = 1; // screen pixels per layout unit
};
