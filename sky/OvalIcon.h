#pragma once
// The aurora compass: the sky straight above a ground point in the 250 × 250 instrument frame,
// with the zenith sky colour, the oval of the observer's hemisphere, the compass marks, the Sun
// and the Moon, and the share of the sky the oval covers.
#include "aurora/OvalGeometry.h"

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>

struct TOvalIconInput {
    double Latitude = 0, Longitude = 0; // observer, degrees
    double SunAzimuth = 0, SunElevation = 0;
    std::uint32_t ZenithSkyColor = 0;   // ARGB
    double CurrentKp = 3;
    // The ring of the observer's hemisphere: equatorward 0 … 240, poleward 241 … 481.
    std::span<const TOvalPoint> Ring;
    double MoonAzimuth = 0, MoonElevation = 0;
    QImage MoonSymbol;
    bool MoonLitOnTheRight = true; // the symbol's lit side, turned to face the Sun
    std::optional<double> AssumedKp; // no forecast holds the moment: noted under the ring
};

struct TOvalIcon {
    QImage Image;
    double Cover = 0; // percent of the sky disc in the oval's own colours
};

TOvalIcon MakeOvalIconImage(const TOvalIconInput &input);

// Pixels equal to either ARGB colour; 0 for a null image.
int CountColorPixels(const QImage &image, std::uint32_t c1, std::uint32_t c2);
