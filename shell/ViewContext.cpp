/*
 * Fills a TViewContext in two stages: first the values that depend on the moment alone, then, in
 * PlaceViewContext, those that also depend on the track point. The second stage reads Time,
 * GmstDeg and SunRaDeg from the context, so it can be repeated for a moved track point only once
 * MakeViewContext has set them.
 */
#include "shell/ViewContext.h"

#include "astro/EphemerisSeen.h"
#include "astro/SunMoonDay.h"
#include "astro/TimeAngle.h"
#include "sky/Compass.h"
#include "sky/SkyColor.h"

#include <cmath>

TViewContext MakeViewContext(TDateTime t, TLatLon trackPoint, const TOrbitalTable &table, const TViewContext &previous)
{
    constexpr double symbolPhaseStep = 0.1; // percent
    TViewContext c;
    c.Time = t;
    c.JulianDay = JulianDay(t);
    c.GmstDeg = SiderealTime(c.JulianDay) * RadToDeg;
    c.SunRaDeg = table[BodySun].RA;
    c.SunDecDeg = table[BodySun].DEC;
    const TMoonPhaseName phase = MoonPhaseName(t);
    c.MoonPhaseText = phase.Name;
    c.MoonWaxing = phase.Waxing;
    c.MoonPhase = table[BodyMoon].Phase;
    // The comparison uses the phase the symbol was drawn for, not the previous moment's phase, so
    // small steps cannot add up unseen: drawn at 50.00, it is kept at 50.06 and redrawn at 50.12.
    if (!previous.MoonSymbol.isNull() && previous.MoonWaxing == c.MoonWaxing &&
        std::abs(previous.MoonSymbolPhase - c.MoonPhase) < symbolPhaseStep) {
        c.MoonSymbol = previous.MoonSymbol;
        c.MoonSymbolPhase = previous.MoonSymbolPhase;
    } else {
        c.MoonSymbol = MakeMoonSymbolImage({c.MoonPhase, c.MoonWaxing, false});
        c.MoonSymbolPhase = c.MoonPhase;
    }
    PlaceViewContext(c, trackPoint, table);
    return c;
}

void PlaceViewContext(TViewContext &c, TLatLon trackPoint, const TOrbitalTable &table)
{
    c.TrackPoint = trackPoint;
    c.AstDeg = ApparentSolarTime(c.GmstDeg, trackPoint.Longitude, c.SunRaDeg);
    c.Sun = TopocentricHorizontal(table[BodySun], trackPoint.Latitude, trackPoint.Longitude, c.Time);
    c.Moon = TopocentricHorizontal(table[BodyMoon], trackPoint.Latitude, trackPoint.Longitude, c.Time);
    c.ZenithSkyColor = SkyColor({c.Sun.Elevation, c.Sun.Azimuth, 90, 0});
}
