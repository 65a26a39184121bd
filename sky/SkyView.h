#pragma once
// The sky view: a fish-eye picture of the whole sky above a ground point in the shared
// 640 × 640 frame, with the compass, elevation rings, constellation figures, bright stars,
// planets, the Sun and the Moon, and the selected object ringed; and the picking of the
// object under a click.
#include "astro/Ephemeris.h"
#include "catalog/StarCatalog.h"
#include "sky/SkyProjection.h"

#include <QImage>
#include <QPoint>
#include <optional>
#include <span>
#include <vector>

// Horizontal coordinates of right ascension and declination for one observer and moment.
// The azimuth may be negative; it is meant for sin and cos (Rev it for printing).
class TSkyFrame {
public:
    TSkyFrame(double latitude, double longitude, double gmstDeg);
    SkyProjection::TSkyDirection Horizontal(double raDeg, double decDeg) const;
    // A body seen from the observer's place on the surface (parallax applied).
    SkyProjection::TSkyDirection Seen(const TOrbital_Elements &body) const;
private:
    double m_latitude;
    double m_sinLat, m_cosLat, m_siderealDeg;
};

inline constexpr double CatalogUnit = 100000; // catalogue angles are in 0.00001°

enum class TSkyTarget { None = -1, Star = 1, Body = 2 }; // the values of LaserTargetKind

struct TSkyViewInput {
    double Latitude = 0, Longitude = 0; // observer, degrees
    double GmstDeg = 0;
    double CurrentKp = 3;
    double SunAzimuth = 0, SunElevation = 0;
    double MoonAzimuth = 0, MoonElevation = 0;
    QImage MoonSymbol;                  // 49 × 49, drawn 48 wide on the Moon
    bool MoonLitOnTheRight = true;      // the symbol's lit side, turned to face the Sun
    std::span<const Stars_rec> Stars;
    std::span<const AST_REC> Asterisms;
    const TOrbitalTable *Bodies = nullptr;
    TSkyTarget TargetKind = TSkyTarget::None;
    int TargetStarHd = -1;              // tests the figures whatever TargetKind is
    int TargetBody = -1;
    bool LinesShown = true;
    std::optional<double> AssumedKp;    // no forecast holds the moment: a caption under the horizon says so
};

struct TSkyViewPicture {
    QImage Image;                         // 640 × 640, transparent; null when it cannot be painted
    std::vector<QPoint> StarPixels;       // per star of the input, rounded; 0, 0 when below
    std::array<QPoint, BodyCount> BodyPixels{};
    int SelectedFigure = -1;              // last figure holding TargetStarHd
    int SelectedStar = -1;                // first star record of TargetStarHd with TargetKind Star
    bool TargetDrawn = false;             // the selected star or body stands above the horizon
    QPointF TargetPixel;                  // its picture position when drawn
    SkyProjection::TSkyDirection TargetDirection; // of the selected star or body, also when below
};

TSkyViewPicture MakeSkyViewPicture(const TSkyViewInput &input);

// The fixed backdrop under the sky: a dark blue disc inside the horizon circle.
QImage MakeSkyBackdropImage();

// Dot radius of a star of magnitude m: 1 … 9 pixels.
double StarDotRadius(double magnitude);

// Picture pixel under a point of the view element that shows the picture stretched to size.
QPoint SkyPixelFromView(QPointF local, QSizeF viewSize);

struct TSkyPick {
    bool Inside = false; // the click lies within 240 pixels of the centre
    int Star = -1;       // index into the star list
    int Body = -1;       // index into the orbital table; at most one of Star and Body is set
};
// The object nearest to a picture pixel within reach (picture pixels), star or body alike,
// from the positions of the last picture (X, Y fields; 0, 0 is below the horizon).
TSkyPick PickSkyObject(std::span<const Stars_rec> stars, const TOrbitalTable &bodies, QPoint pixel, double reach);

// Reach of a pick in picture pixels for a finger-sized 12 pixels on the screen, when one
// picture pixel covers screenPixelsPerPicturePixel pixels of the screen.
double SkyPickReach(double screenPixelsPerPicturePixel);
