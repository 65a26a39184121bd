#pragma once
// Pictures of the round buttons: a dark translucent disc with a white ring and a white glyph.
#include <QImage>

enum class TButtonGlyph {
    Home, Link, ZoomIn, ZoomOut, Laser, Rocket, SoundOn, SoundOff, Now, Quiz, Ticker, Reset,
    Lines, Weather, Forecast
};

QImage DrawButtonPicture(TButtonGlyph glyph, int pixels = 96);
