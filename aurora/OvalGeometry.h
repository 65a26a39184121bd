#pragma once
// Geographic oval boundary points and the oval and cusp meshes of both hemispheres, in the
// globe's local units (surface at radius 0.5, Earth-fixed frame).
#include "aurora/MagneticFrame.h"
#include "aurora/OvalModel.h"
#include <cstdint>
#include <vector>

struct TOvalPoint {
    float latitude = 0;  // geographic degrees, negative in the south
    float Longitude = 0; // degrees east, −180 … 180
};

// Element j (0 … 240) is the equatorward boundary at model sample j, element 241 + j the
// poleward boundary at the same sample.
inline constexpr int OvalPointCount = 2 * OvalSampleCount;

struct TMeshVertex {
    float x = 0, y = 0, z = 0;
};
static_assert(sizeof(TMeshVertex) == 3 * sizeof(float));

// Positions only; two triangles per quad.
struct TOvalMesh {
    std::vector<TMeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct TOvalHemisphere {
    std::vector<TOvalPoint> points; // OvalPointCount entries
    TOvalMesh oval;                 // samples 20 … 220: 10 MLT back through midnight to 14 MLT
    TOvalMesh cusp;                 // samples 0 … 20 and 220 … 240 around magnetic noon
};

struct TOvalGeometry {
    TOvalHemisphere north;
    TOvalHemisphere south;
};

// Inputs: the model boundaries, the poles and frames in use, and the Sun's right ascension and
// Greenwich mean sidereal time in degrees for the moment shown.
TOvalGeometry ComputeOvalGeometry(const TOvalBoundaries &boundaries, const TMagPoles &poles,
                                  const TMagFrames &frames, double sunRaDeg, double gmstDeg);
