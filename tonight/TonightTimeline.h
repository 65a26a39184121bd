#pragma once
// The small timeline of tonight: the dark hours, the forecast intervals as Kp bars coloured by
// whether they reach the need (a dashed line), the Moon's hours above the horizon along the top,
// the present moment, and local hour marks.
#include "tonight/Tonight.h"
#include <QImage>

inline constexpr QRgb ReachingKpColour = 0xFF2ECC71;
inline constexpr QRgb ShortKpColour = 0xFFB03A2E;
inline constexpr QRgb MoonUpColour = 0xFFF4D03F;
inline constexpr QRgb DarkHoursColour = 0xFF142050;
inline constexpr QRgb TwilightColour = 0xFF3C5078;

struct TTonightTimelineInput {
    QSize Size{336, 64};
    TDateTime From = 0, To = 0; // the span drawn
    TDateTime Now = 0;
    int UtcOffsetMinutes = 0;   // for the hour marks
    std::optional<TDarkWindow> Dark;
    std::vector<TTonightInterval> Intervals;
    std::optional<double> KpNeeded;
    std::vector<TDarkWindow> MoonUp;
};

// The night's hours with an hour on either side, or the coming day when there is no dark sky.
TTonightTimelineInput TonightTimelineInput(const TTonight &night, TDateTime now, int utcOffsetMinutes);

// Null when the picture cannot be painted.
QImage DrawTonightTimeline(const TTonightTimelineInput &input);
