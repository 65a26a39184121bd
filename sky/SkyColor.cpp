/*
 * Turns a Sun position and a view direction into one ARGB colour. SkyColor scales the zenith
 * luminance and chromaticity by ratios of Perez distributions, and XyYToColor converts the result
 * to bytes. The model is evaluated for a Sun no lower than −11°; for a lower Sun Darkened then
 * blends the finished colour toward the night colour. Nothing is kept between calls.
 */
#include "sky/SkyColor.h"
#include "astro/TimeAngle.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double LowestSun = -11;
constexpr double DarkSun = -18;
constexpr std::uint32_t NightSky = 0xFF050A18; // dark navy
constexpr double ZenithChiFactor = 0.4194444444444444;   // (4/9 − T/120) at T = 3
// The value of chi for thetaSun = 0, π × 0.41944; dividing by its luminance gives relative
// brightness 1 with the Sun overhead.
constexpr double ChiSunAtZenith = 1.3177235852557185;

double ZenithLuminance(double chi)
{
    return 7.1649 * std::tan(chi) - 0.6465 + 2.4192;
}

// The 9 and the 3 are the square and first power of turbidity 3; h is the Sun's zenith angle in
// radians. Another turbidity needs new constants here, in ZenithY, ZenithLuminance,
// ZenithChiFactor and SkyCoefficients together.
double ZenithX(double h)
{
    return 9 * (0.00166 * h * h * h - 0.00375 * h * h + 0.00209 * h)
         + 3 * (-0.02903 * h * h * h + 0.06377 * h * h - 0.03202 * h + 0.00394)
         + (0.11693 * h * h * h - 0.21196 * h * h + 0.06052 * h + 0.25886);
}

double ZenithY(double h)
{
    return 9 * (0.00275 * h * h * h - 0.0061 * h * h + 0.00317 * h)
         + 3 * (-0.04214 * h * h * h + 0.0897 * h * h - 0.04153 * h + 0.00516)
         + (0.15346 * h * h * h - 0.26756 * h * h + 0.0667 * h + 0.26688);
}

double SrgbCurve(double v)
{
    const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 0.4166666666666667) - 0.055;
    return std::clamp(encoded, 0.0, 1.0);
}

std::uint32_t ByteOf(double unit)
{
    return static_cast<std::uint32_t>(std::nearbyint(255 * unit));
}

} // namespace

double PerezDistribution(double theta, double gamma, const TPerezCoefficients &c)
{
    const double cosGamma = std::cos(gamma);
    return (1 + c.A * std::exp(c.B / (std::cos(theta) + 0.01)))
         * (1 + c.C * std::exp(c.D * gamma) + c.E * cosGamma * cosGamma);
}

std::uint32_t XyYToColor(double Y, double x, double y)
{
    const double X = (x / y) * Y;
    const double Z = ((1 - x - y) / y) * Y;
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z))
        return 0;
    const double r = SrgbCurve(3.2406 * X - 1.5372 * Y - 0.4986 * Z);
    const double g = SrgbCurve(-0.9689 * X + 1.8758 * Y + 0.0415 * Z);
    const double b = SrgbCurve(0.0557 * X - 0.204 * Y + 1.057 * Z);
    return 0xFF000000u | ByteOf(r * r) << 16 | ByteOf(std::pow(g, 1.4)) << 8 | ByteOf(b);
}

// Below the model's lowest Sun the −11° picture fades smoothly to the night sky, reached when
// the Sun is 18° down (the end of astronomical twilight).
static std::uint32_t Darkened(std::uint32_t colour, double sunElevation)
{
    // With the Sun at −14.5°, t = 3.5 / 7 = 0.5 and keep = 1 − 0.25 × 2 = 0.5, halfway to night.
    const double t = std::clamp((LowestSun - sunElevation) / (LowestSun - DarkSun), 0.0, 1.0);
    const double keep = 1 - t * t * (3 - 2 * t);
    const auto channel = [&](int shift) {
        const double model = (colour >> shift) & 0xFF, night = (NightSky >> shift) & 0xFF;
        return std::uint32_t(std::lround(night + (model - night) * keep)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

std::uint32_t SkyColor(const TSkyLook &look)
{
    const double sunElevation = std::max(look.SunElevation, LowestSun);
    const double thetaSun = (90 - sunElevation) * DegToRad;
    const double phiSun = (look.SunAzimuth - 180) * DegToRad;
    const double theta = (90 - look.ViewElevation) * DegToRad;
    const double phi = (look.ViewAzimuth - 180) * DegToRad;

    // At the limit of −11° chi is about −9.2° and the zenith luminance still about 0.61; it would
    // fall to zero near −16.6°.
    const double chi = (std::numbers::pi - 2 * thetaSun) * ZenithChiFactor;
    const double relative = std::clamp(ZenithLuminance(chi) / ZenithLuminance(ChiSunAtZenith), 0.0, 1.0);
    const double xZenith = ZenithX(thetaSun);
    const double yZenith = ZenithY(thetaSun);

    // Rounding can put the cosine a hair above 1 when looking straight at the Sun.
    const double cosGamma = std::min(1.0, std::sin(thetaSun) * std::sin(theta) * std::cos(std::abs(phi - phiSun))
                                              + std::cos(thetaSun) * std::cos(theta));
    const double gamma = cosGamma > 0 ? std::acos(cosGamma) : std::numbers::pi / 2;

    const auto &k = SkyCoefficients;
    // The divisor is the distribution at the zenith, where the angle to the Sun is thetaSun, so a
    // look straight up with the Sun above the horizon gives the zenith values unchanged.
    const double Y = relative * PerezDistribution(theta, gamma, k.Y) / PerezDistribution(0, thetaSun, k.Y);
    const double x = xZenith * PerezDistribution(theta, gamma, k.x) / PerezDistribution(0, thetaSun, k.x);
    const double y = yZenith * PerezDistribution(theta, gamma, k.y) / PerezDistribution(0, thetaSun, k.y);
    const std::uint32_t colour = XyYToColor(Y, x, y);
    // Darkened makes its result opaque, so a failed colour of 0 has to bypass it to stay
    // transparent.
    return look.SunElevation < LowestSun && colour != 0 ? Darkened(colour, look.SunElevation) : colour;
}
