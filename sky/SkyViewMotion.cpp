/*
 * Decides whether a sky picture already drawn can stay on screen. SkyViewMotionOf reduces an input
 * to the pixel places and visibility of what moves, and SkyViewShift compares two such records,
 * one kept from the drawing and one for now. That distance only means something while
 * SkyViewInputsDiffer is false for the two inputs. SkyTargetOf stands apart and finds where the
 * selected star or body is.
 */
#include "sky/SkyViewMotion.h"

#include <cmath>
#include <numbers>

namespace {

// The most pixels one degree of arc spans in the picture above the horizon: along the horizon
// circle, where the fish-eye frame stretches the most.
constexpr double PixelsPerDegree = SkyProjection::HorizonRadius * std::numbers::pi / 180 * 91 / 90;

bool SameImage(const QImage &a, const QImage &b)
{
    // Equal cache keys settle it without touching pixels; images built separately still count as
    // the same when their contents match.
    return a.cacheKey() == b.cacheKey() || a == b;
}

template <class T> bool SameSpan(std::span<const T> a, std::span<const T> b)
{
    // Compares address and length, not elements, so a catalog edited in place would pass as
    // unchanged.
    return a.data() == b.data() && a.size() == b.size();
}

} // namespace

TSkyViewMotion SkyViewMotionOf(const TSkyViewInput &input)
{
    TSkyViewMotion motion;
    motion.GmstDeg = input.GmstDeg;
    // Without bodies their slots stay undrawn, and SkyViewShift then skips them.
    if (input.Bodies) {
        const TSkyFrame frame(input.Latitude, input.Longitude, input.GmstDeg);
        for (int i = 0; i < BodyCount; ++i) {
            const SkyProjection::TSkyDirection d = frame.Seen((*input.Bodies)[i]);
            motion.Points[i] = SkyProjection::Project(d.Azimuth, d.Elevation);
            motion.Drawn[i] = d.Elevation > 0;
        }
    }
    motion.Points[BodyCount] = SkyProjection::Project(input.SunAzimuth, input.SunElevation);
    // The Sun's and Moon's symbols count as drawn down to 1° below the horizon, the bodies only
    // above it.
    motion.Drawn[BodyCount] = input.SunElevation > -1;
    motion.Points[BodyCount + 1] = SkyProjection::Project(input.MoonAzimuth, input.MoonElevation);
    motion.Drawn[BodyCount + 1] = input.MoonElevation > -1;
    return motion;
}

double SkyViewShift(const TSkyViewMotion &drawn, const TSkyViewMotion &now)
{
    // The remainder takes the short way round: from 359.9° to 0.1° is a turn of 0.2°, not −359.8°.
    const double turn = std::remainder(now.GmstDeg - drawn.GmstDeg, 360.0);
    // The turn times the largest scale bounds how far any fixed star moved, so stars need no
    // points of their own.
    double shift = std::abs(turn) * PixelsPerDegree;
    for (std::size_t i = 0; i < now.Points.size(); ++i) {
        if (drawn.Drawn[i] != now.Drawn[i])
            return SkyProjection::Size;
        if (now.Drawn[i])
            shift = std::max(shift, QLineF(drawn.Points[i], now.Points[i]).length());
    }
    return shift;
}

bool SkyViewInputsDiffer(const TSkyViewInput &a, const TSkyViewInput &b)
{
    // The sidereal angle and the directions of Sun and Moon are left out on purpose: SkyViewShift
    // weighs those.
    return a.Latitude != b.Latitude || a.Longitude != b.Longitude || a.CurrentKp != b.CurrentKp ||
           !SameImage(a.MoonSymbol, b.MoonSymbol) || a.MoonLitOnTheRight != b.MoonLitOnTheRight ||
           !SameSpan(a.Stars, b.Stars) || !SameSpan(a.Asterisms, b.Asterisms) || a.Bodies != b.Bodies ||
           a.TargetKind != b.TargetKind || a.TargetStarHd != b.TargetStarHd || a.TargetBody != b.TargetBody ||
           a.LinesShown != b.LinesShown || a.AssumedKp != b.AssumedKp;
}

TSkyTargetSeen SkyTargetOf(const TSkyViewInput &input)
{
    TSkyTargetSeen seen;
    const TSkyFrame frame(input.Latitude, input.Longitude, input.GmstDeg);
    if (input.TargetKind == TSkyTarget::Star) {
        // The search runs to the end, so the last entry wins if an HD number occurs twice.
        for (int i = 0; i < int(input.Stars.size()); ++i)
            if (input.Stars[i].Info.hd == input.TargetStarHd)
                seen.Star = i;
        if (seen.Star >= 0) {
            const BSCrec &star = input.Stars[seen.Star].Info;
            seen.Direction = frame.Horizontal(star.ar / CatalogUnit, star.de / CatalogUnit);
        }
    }
    if (input.TargetKind == TSkyTarget::Body && input.Bodies && input.TargetBody >= 0 && input.TargetBody < BodyCount)
        seen.Direction = frame.Seen((*input.Bodies)[input.TargetBody]);
    return seen;
}
