#pragma once
// Colour of the clear daylight sky: the Preetham, Shirley and Smith analytic model (Perez
// distribution of luminance and chromaticity) at turbidity 3, with the program's channel curves.
// Pure and thread-safe.
#include <cstdint>

// One coefficient set A … E of the Perez distribution.
struct TPerezCoefficients
{
    double A, B, C, D, E;
};

// The fixed sets for luminance Y and chromaticity x, y at turbidity 3.
struct TSkyCoefficients
{
    TPerezCoefficients Y, x, y;
};
inline constexpr TSkyCoefficients SkyCoefficients{
    {-0.9269, -0.6387, 5.257, -2.2153, 0.1693},
    {-0.3171, -0.1987, 0.2113, -1.0912, 0.0353},
    {-0.3109, -0.2758, 0.1865, -1.786, 0.0202},
};

// A Sun position and a view direction, degrees: elevations above the horizon, azimuths from
// north through east.
struct TSkyLook
{
    double SunElevation = 0;
    double SunAzimuth = 0;
    double ViewElevation = 0;
    double ViewAzimuth = 0;
};

// ARGB colour of the sky in the view direction: opaque, or 0 (transparent) when the
// computation fails. Down to a Sun at −11° the model's colour; below, that picture fades
// smoothly to the dark night sky, reached at −18°.
std::uint32_t SkyColor(const TSkyLook &look);

// F(θ, γ) of Perez et al., radians.
double PerezDistribution(double theta, double gamma, const TPerezCoefficients &c);

// CIE xyY (Y relative, 1 = full brightness) to ARGB through sRGB and the channel curves;
// 0 when an input gives no finite colour.
std::uint32_t XyYToColor(double Y, double x, double y);
