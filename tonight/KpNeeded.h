#pragma once
// The smallest Kp at which a site sees the auroral oval: the oval's nearest edge on the site's
// magnetic meridian, at the emission height of the all-sky picture, at least 5° above the horizon.
#include "astro/DateTime.h"
#include "aurora/MagneticFrame.h"
#include "aurora/OvalModel.h"
#include <optional>

inline constexpr double LowestUsefulElevation = 5;
inline constexpr double HighestForecastKp = 9;

// The model inputs that do not change during a night.
struct TOvalSetting {
    TOvalCoefficients Coefficients = InitOvalCoefficients();
    TMagPoles Poles = MagPoleTable[0];
    TMagFrames Frames = BuildMagFrames(MagPoleTable[0]);
};

// A site's place in its hemisphere's frame (latitude > 0 the northern one, otherwise the
// southern, as the all-sky oval picture chooses).
struct TMagSite {
    bool North = true;
    double Theta = 0; // degrees from the magnetic pole
    double Phi = 0;   // frame longitude, degrees 0 … 360
};
TMagSite SiteInFrame(const TMagFrames &frames, const TGeoPoint &site);

// Magnetic local time (hours, 0 … 24) of a site at the moment whose Sun right ascension and
// Greenwich sidereal time (degrees) are given.
double SiteMagneticLocalTime(const TOvalSetting &setting, const TGeoPoint &site, double sunRaDeg,
                             double gmstDeg);
double SiteMagneticLocalTime(const TOvalSetting &setting, const TGeoPoint &site, TDateTime t);

// Elevation (degrees, not clamped) of the oval's nearest edge on the site's magnetic meridian
// at magnetic local time mlt for this Kp; 90 when the site lies under the oval.
double NearestEdgeElevation(const TOvalSetting &setting, const TGeoPoint &site, double mlt, double kp);

// Smallest Kp in 0 … 9 (to 0.001) at which that edge stands at least 5° high; none when even
// Kp 9 does not lift it so far.
std::optional<double> KpNeededAtMlt(const TOvalSetting &setting, const TGeoPoint &site, double mlt);
std::optional<double> KpNeeded(const TOvalSetting &setting, const TGeoPoint &site, TDateTime t);
