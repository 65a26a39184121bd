#pragma once
// The FCST tab's solar-wind panel: the last six hours of Bz, Bt, speed and density as line
// charts, and the present values in words.
#include "spaceweather/SolarWind.h"

#include <QImage>
#include <QSize>
#include <QStringList>

inline constexpr double SolarWindWindowHours = 6;
// Newer rows than this count as the present solar wind.
inline constexpr double SolarWindStaleMinutes = 30;

struct TSolarWindPanelInput {
    TSolarWindMag Mag;
    TSolarWindPlasma Plasma;
    TDateTime Now = 0;
};

// "Bz −8 nT southward for 40 min", "Bt 9 nT · 610 km/s · 5.0 /cm³"; with no rows
// "No solar wind data", with old ones the same words after "Solar wind 2 h old:".
QStringList SolarWindWords(const TSolarWindPanelInput &input);

// The panel at the given device pixels shown at the device pixel ratio, its text at the phone's
// size times the window's text scale as far as the panel's height takes it; a null image when
// the canvas cannot begin drawing.
QImage MakeSolarWindPanelImage(const TSolarWindPanelInput &input, QSize pixels, double devicePixelRatio = 1,
                               double textScale = 1);
