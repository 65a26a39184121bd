// Draws the SKY view of one place and moment as the window layers it (backdrop, daylight disc,
// sky view with the constellation lines) into a PNG, for comparison with a planetarium.
// Usage: sky_snapshot LAT LON YYYY-MM-DDTHH:MM:SSZ OUT.png
#include "astro/EphemerisSeen.h"
#include "astro/SunMoonDay.h"
#include "astro/TimeAngle.h"
#include "sky/AllSkyDaylight.h"
#include "sky/Compass.h"
#include "sky/SkyView.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

// Turns the arguments into a UTC moment and a place, works out where the Sun and Moon stand there,
// and paints three image layers onto one black square. The ephemeris table feeds both the
// horizontal positions and the sky picture. Exit codes are 0 for a saved image, 1 for a failed
// save and 2 for bad usage.
int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The count is tested first, so argv[3] is read only when present.
    const std::optional<TDateTime> t = argc == 5 ? ParseIsoUtc(QString::fromLocal8Bit(argv[3])) : std::nullopt;
    if (!t) {
        std::fprintf(stderr, "usage: sky_snapshot LAT LON YYYY-MM-DDTHH:MM:SSZ OUT.png\n");
        return 2;
    }
    const double lat = std::atof(argv[1]), lon = std::atof(argv[2]);

    TStars stars;
    TAsterisms figures;
    LoadStarCatalog(stars, figures);
    TOrbitalTable bodies{};
    ComputeEphemeris(*t, bodies);
    const THorizontal sun = TopocentricHorizontal(bodies[BodySun], lat, lon, *t);
    const THorizontal moon = TopocentricHorizontal(bodies[BodyMoon], lat, lon, *t);
    // The wrap keeps the test right across 0 degrees: Moon 10, Sun 350 gives -340, then 20, so
    // waxing.
    const bool waxing = Rev(bodies[BodyMoon].RA - bodies[BodySun].RA, 360) < 180;

    TSkyViewInput input;
    input.Latitude = lat;
    input.Longitude = lon;
    input.GmstDeg = SiderealTime(JulianDay(*t)) * RadToDeg;
    input.SunAzimuth = sun.Azimuth;
    input.SunElevation = sun.Elevation;
    input.MoonAzimuth = moon.Azimuth;
    input.MoonElevation = moon.Elevation;
    input.MoonSymbol = MakeMoonSymbolImage({bodies[BodyMoon].Phase, waxing ? 1 : 2, false});
    input.MoonLitOnTheRight = waxing;
    input.Stars = stars;
    input.Asterisms = figures;
    input.Bodies = &bodies;
    input.LinesShown = true;

    QImage out(SkyProjection::Size, SkyProjection::Size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::black);
    QPainter painter(&out);
    // Over black, 0.4 dims the backdrop: an opaque channel of 200 lands at 80.
    painter.setOpacity(0.4);
    painter.drawImage(0, 0, MakeSkyBackdropImage());
    painter.setOpacity(1);
    painter.drawImage(0, 0, DrawDaylightDisc({sun.Azimuth, sun.Elevation}));
    painter.drawImage(0, 0, MakeSkyViewPicture(input).Image);
    painter.end();
    return out.save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
