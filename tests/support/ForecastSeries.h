#pragma once
// A valid forecast put straight into the window: 24 intervals from day1 with Kp 1 … 8 over and
// over, interval 3 chosen, the FCST tab enabled.
#include "shell/TForm1.h"

#include <QTabWidget>

inline void GiveForecast(TForm1 &form, TDateTime day1)
{
    for (int j = 0; j < KpEntryCount; ++j) {
        form.Forecast.Series.StartTime[j] = day1 + j * 3.0 / 24 + 0.01 / 86400;
        form.Forecast.Series.Kp[j] = 1 + (j % 8);
    }
    form.Forecast.Valid = true;
    form.Forecast.Selection.CurrentKpIndex = 3;
    form.Tabs->setTabEnabled(int(TTab::Forecast), true);
}
