/*
 * Turns the model's boundary colatitudes into geographic points and triangle meshes, one
 * hemisphere at a time. The magnetic local time of each sample becomes a frame longitude, the
 * hemisphere's conversion carries both boundaries to the Earth, and neighbouring samples span a
 * quad between them. Quads near magnetic noon go to the cusp mesh, the others to the oval mesh.
 */
#include "aurora/OvalGeometry.h"
#include "aurora/Globe.h"

namespace {

constexpr int QuadCount = OvalSampleCount - 1;
constexpr int CuspSamples = 20; // quads on each side of magnetic noon that form the cusp
constexpr int CuspQuads = 2 * CuspSamples;
// 241 samples span 240 quads: 40 for the cusp and 200 for the oval.
constexpr int OvalQuads = QuadCount - CuspQuads;

using TConvert = TGeoPoint (*)(const TMagFrames &, double, double);

TOvalPoint ToOvalPoint(const TGeoPoint &p)
{
    return {static_cast<float>(p.latitude), static_cast<float>(p.longitude)};
}

void AppendQuad(TOvalMesh &mesh, const TGeoPoint (&corners)[4])
{
    // Index of the quad's first vertex, so it must be read before the corners are pushed. Quads
    // share no vertices with their neighbours.
    const auto k = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const TGeoPoint &c : corners) {
        const TSpherePoint s = PlaceOnSphere(c.latitude, c.longitude, OvalRadius);
        mesh.vertices.push_back(
            {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)});
    }
    // Two triangles with the same winding that share the diagonal from corner 1 to corner 3.
    for (std::uint32_t i : {k + 1, k + 2, k + 3, k + 3, k, k + 1})
        mesh.indices.push_back(i);
}

// convert and latitudeSign belong together: MagToGeoSouth returns mirrored latitudes and needs -1.
// The mirroring also reverses the winding of the southern triangles as seen from outside the
// globe.
TOvalHemisphere BuildHemisphere(const TOvalBoundaries &b, const TMagFrames &frames,
                                double noonLongitude, TConvert convert, double latitudeSign)
{
    std::array<double, OvalSampleCount> phi{};
    for (int j = 0; j < OvalSampleCount; ++j)
        phi[j] = MltToMagLongitude(OvalSampleMlt(j), noonLongitude);

    const auto geo = [&](double theta, double longitude) {
        TGeoPoint p = convert(frames, theta, longitude);
        p.latitude *= latitudeSign;
        return p;
    };

    TOvalHemisphere h;
    // The points are assigned by index and need their full size now; the meshes are appended to,
    // so reserving is enough.
    h.points.resize(OvalPointCount);
    h.oval.vertices.reserve(4 * OvalQuads);
    h.oval.indices.reserve(6 * OvalQuads);
    h.cusp.vertices.reserve(4 * CuspQuads);
    h.cusp.indices.reserve(6 * CuspQuads);
    for (int j = 0; j < QuadCount; ++j) {
        // The corners go round the quad, which the index order in AppendQuad relies on.
        const TGeoPoint corners[4] = {geo(b.equatorward[j], phi[j]), geo(b.poleward[j], phi[j]),
                                      geo(b.poleward[j + 1], phi[j + 1]),
                                      geo(b.equatorward[j + 1], phi[j + 1])};
        h.points[j] = ToOvalPoint(corners[0]);
        h.points[OvalSampleCount + j] = ToOvalPoint(corners[1]);
        // Quads 0 … 19 run from 12 to 10 MLT and quads 220 … 239 from 14 to 12 MLT.
        const bool cusp = j < CuspSamples || j >= QuadCount - CuspSamples;
        AppendQuad(cusp ? h.cusp : h.oval, corners);
    }
    const int last = QuadCount;
    // The loop stores the points at the start of each quad, so the closing sample is left over:
    // elements 240 and 481.
    h.points[last] = ToOvalPoint(geo(b.equatorward[last], phi[last]));
    h.points[OvalPointCount - 1] = ToOvalPoint(geo(b.poleward[last], phi[last]));
    return h;
}

} // namespace

TOvalGeometry ComputeOvalGeometry(const TOvalBoundaries &boundaries, const TMagPoles &poles,
                                  const TMagFrames &frames, double sunRaDeg, double gmstDeg)
{
    return {BuildHemisphere(boundaries, frames,
                            MagNoonLongitude(sunRaDeg, gmstDeg, poles.north.longitude),
                            MagToGeoNorth, 1.0),
            BuildHemisphere(boundaries, frames,
                            MagNoonLongitude(sunRaDeg, gmstDeg, poles.south.longitude),
                            MagToGeoSouth, -1.0)};
}
