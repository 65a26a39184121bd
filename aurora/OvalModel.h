#pragma once
// Auroral oval boundaries after Starkov (1994): Kp → equivalent AL → seven shape parameters per
// boundary → colatitude from the magnetic pole as a function of magnetic local time.
#include <array>

// Parameter order: A0, A1, α1, A2, α2, A3, α3 (amplitudes in degrees, phases in hours).
inline constexpr int OvalParameterCount = 7;
// Each parameter is b0 + b1·x + b2·x² + b3·x³ with x = log10 |AL|.
using TOvalCoefficientTable = std::array<std::array<double, 4>, OvalParameterCount>;
using TOvalShape = std::array<double, OvalParameterCount>;

struct TOvalCoefficients {
    TOvalCoefficientTable poleward;    // poleward boundary of the auroral oval
    TOvalCoefficientTable equatorward; // equatorward boundary of the auroral oval
    TOvalCoefficientTable diffuse;     // equatorward boundary of the diffuse aurora
};

struct TOvalParameters {
    double al = 0; // equivalent AL index, nT
    double x = 0;  // log10 |AL|
    TOvalShape poleward{};
    TOvalShape equatorward{};
    TOvalShape diffuse{};
};

// Sample j lies at magnetic local time 12 − j / 10 hours: 0 noon, 60 dawn, 120 midnight,
// 180 dusk, 240 noon again.
inline constexpr int OvalSampleCount = 241;
using TOvalBoundary = std::array<double, OvalSampleCount>; // colatitudes in degrees

struct TOvalBoundaries {
    TOvalBoundary poleward{};
    TOvalBoundary equatorward{};
    TOvalBoundary diffuse{};
};

constexpr double OvalSampleMlt(int j) { return 12.0 - j / 10.0; }

TOvalCoefficients InitOvalCoefficients();
double KpToAL(double kp);
TOvalParameters ComputeOvalParameters(const TOvalCoefficients &coefficients, double kp);
TOvalBoundaries ComputeOvalBoundaries(const TOvalCoefficients &coefficients, double kp);
// Colatitude (degrees from the magnetic pole) of one boundary at magnetic local time t (hours).
double OvalColatitude(const TOvalShape &shape, double mltHours);
