/*
 * Turns catalog positions into points on a sphere around the globe, finds the star near a click
 * and builds the laser's lines. Picking and drawing place the sky through the same conversion, so
 * a figure's nodes line up with its stars. The functions keep no state: the caller passes the
 * sidereal time, the radii and the view, and has to call again when one of them changes.
 */
#include "scene/LaserShot.h"
#include "astro/TimeAngle.h"
#include <cmath>

namespace {

constexpr std::uint32_t FigureYellow = 0xFFFFFF00;
constexpr double FigureOpacity = 0.7;

TSpherePoint Map(const QMatrix4x4 &m, const TSpherePoint &p)
{
    const QVector3D v = m.map(QVector3D(float(p.x), float(p.y), float(p.z)));
    return {v.x(), v.y(), v.z()};
}

// Sidereal time turns right ascension into a longitude on the globe: 10° at a sidereal time of 30°
// gives -20°, brought into one turn by Rev.
TSpherePoint SkyPoint(double raDeg, double decDeg, double gmstDeg, double radius)
{
    return PlaceOnSphere(decDeg, Rev(raDeg - gmstDeg, 360), radius);
}

// Joins neighbouring points, so n points give n - 1 lines and an empty or single-point stroke
// gives none. The stroke is emptied for the next one.
void JoinStroke(std::vector<TSpherePoint> &stroke, std::vector<TMarkerLine> &lines)
{
    for (size_t i = 1; i < stroke.size(); ++i)
        lines.push_back({stroke[i - 1], stroke[i], FigureYellow, FigureOpacity});
    stroke.clear();
}

} // namespace

TSpherePoint StarSpherePoint(const BSCrec &star, double gmstDeg, double radius)
{
    // Catalog angles are in hundred-thousandths of a degree: 8879000 is 88.79°.
    return SkyPoint(star.ar / 1e5, star.de / 1e5, gmstDeg, radius);
}

std::optional<TStarHit> PickStar(const TStars &stars, const SceneView &view, QPointF at,
                                 double gmstDeg, double sphereRadius)
{
    for (size_t i = 0; i < stars.size(); ++i) {
        const TSpherePoint p = StarSpherePoint(stars[i].Info, gmstDeg, sphereRadius);
        const ViewProjection s = ProjectToView(view, QVector3D(float(p.x), float(p.y), float(p.z)));
        const QPointF d = s.point - at;
        // The distance alone isn't enough, since a point behind the camera may project near the
        // click too.
        if (s.inFront && std::hypot(d.x(), d.y()) < LaserHitRadius && s.point.x() > 0 &&
            s.point.x() < view.size.width() && s.point.y() > 0 && s.point.y() < view.size.height())
            return TStarHit{int(i), p, s.point};
    }
    return std::nullopt;
}

std::vector<TMarkerLine> LaserLines(const TLaserLineInput &in)
{
    std::vector<TMarkerLine> lines;
    const TMarkerLine bodyBeam{Map(in.sceneToGlobe, in.origin), Map(in.sceneToGlobe, in.body),
                               LaserGreen};
    if (in.asterShown && in.target == TLaserTarget::Star) {
        lines.push_back({TSpherePoint{}, Map(in.sceneToGlobe, in.star), MarkerRed});
        std::vector<TSpherePoint> stroke;
        // A node with HD 0 ends a stroke: A, B, 0, C, D draws A-B and C-D but not B-C. A node that
        // wasn't found is left out, which joins its neighbours directly.
        for (const AST_DATA &node : in.figure) {
            if (node.Found)
                stroke.push_back(Map(in.sceneToGlobe,
                                     SkyPoint(node.RA / 1e5, node.DEC / 1e5, in.gmstDeg, in.figureRadius)));
            if (node.HD == 0)
                JoinStroke(stroke, lines);
        }
        // Draws a last stroke that has no closing node; after a closing node it is empty and adds
        // nothing.
        JoinStroke(stroke, lines);
    }
    // The visible rocket button shows the body beam whatever the target is, so it can appear
    // beside a star's red beam, but it is added once at most.
    const bool bodyBeamShown = in.asterShown && in.target == TLaserTarget::Body && in.laserOn;
    if (bodyBeamShown || (in.rocketShown && in.laserOn))
        lines.push_back(bodyBeam);
    return lines;
}

// Compares exactly, without tolerance; the globe's painter relies on it to notice that the kept
// frame shows outdated lines.
bool operator==(const TMarkerLine &a, const TMarkerLine &b)
{
    const auto same = [](const TSpherePoint &p, const TSpherePoint &q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    return same(a.from, b.from) && same(a.to, b.to) && a.color == b.color && a.opacity == b.opacity;
}
