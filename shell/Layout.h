#pragma once
// Layout factors of the window for a client area of cw x ch units (design canvas 320 x 480).
struct TLayoutFactors {
    double ScaleX = 1, ScaleY = 1, SoftScaleX = 1, SoftScaleY = 1, MenuScale = 1, WidgetScale = 1;
};

inline constexpr int DesignWidth = 320;
inline constexpr int DesignHeight = 480;
inline constexpr int TabRowHeight = 49;

TLayoutFactors ComputeLayoutFactors(double cw, double ch);
