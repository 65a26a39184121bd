#pragma once
// The window's tabs, in the order of the tab bar.
enum class TTab {
    Settings = 0, // the settings page (no caption)
    Globe,        // "3D"
    Sky,          // "SKY"
    Sun,          // "SUN"
    Forecast,     // "FCST"
    Quiz,         // "QUIZ"
    Unused,       // "x"
    Help,         // "?"
};
