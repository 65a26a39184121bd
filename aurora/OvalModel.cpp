/*
 * Computes the oval boundaries for a Kp value. Kp becomes an AL value, its decimal logarithm x
 * feeds a cubic for each shape parameter, and the resulting shape is a Fourier sum over magnetic
 * local time. That sum is evaluated at the 241 sample times for each of the three boundaries.
 */
#include "aurora/OvalModel.h"
#include <cmath>

namespace {

// The decimal logarithm of e, which turns a natural logarithm into a decimal one.
constexpr double Log10E = 0.4342944819032518;
constexpr double RadPerHour = 0.2617993877991494; // 15° of phase per hour

// Evaluates one row of four coefficients per parameter. For Kp 3, x is about 2.235 and the first
// poleward row gives a mean colatitude of about 16.2 degrees.
TOvalShape EvaluateShape(const TOvalCoefficientTable &table, double x)
{
    TOvalShape shape{};
    for (int i = 0; i < OvalParameterCount; ++i) {
        const auto &b = table[i];
        shape[i] = b[0] + b[1] * x + b[2] * x * x + b[3] * x * x * x;
    }
    return shape;
}

TOvalBoundary EvaluateBoundary(const TOvalShape &p)
{
    TOvalBoundary boundary{};
    for (int j = 0; j < OvalSampleCount; ++j)
        boundary[j] = OvalColatitude(p, OvalSampleMlt(j));
    return boundary;
}

} // namespace

// The three terms repeat every 24, 12 and 8 hours, so times 12 and -12, the first and last
// samples, give the same colatitude and the boundary closes. Negative hours therefore need no
// wrapping.
double OvalColatitude(const TOvalShape &p, double t)
{
    return p[0] + p[1] * std::cos((t + p[2]) * RadPerHour) + p[3] * std::cos((2 * t + p[4]) * RadPerHour)
           + p[5] * std::cos((3 * t + p[6]) * RadPerHour);
}

TOvalCoefficients InitOvalCoefficients()
{
    TOvalCoefficients c;
    // Row order must match the indices OvalColatitude reads: the mean first, then amplitude and
    // phase in pairs. Columns are rising powers of x.
    c.poleward = {{{-0.07, 24.54, -12.53, 2.15},
                   {-10.06, 19.83, -9.33, 1.24},
                   {-6.61, 10.17, -5.8, 1.19},
                   {-4.44, 7.47, -3.01, 0.25},
                   {6.37, -1.1, 0.34, -0.38},
                   {-3.77, 7.9, -4.73, 0.91},
                   {-4.48, 10.16, -5.87, 0.98}}};
    c.equatorward = {{{1.61, 23.21, -10.97, 2.03},
                      {-9.59, 17.78, -7.2, 0.96},
                      {-2.22, 1.5, -0.58, 0.08},
                      {-12.07, 17.49, -7.96, 1.15},
                      {-23.98, 42.79, -26.96, 5.56},
                      {-6.56, 11.44, -6.73, 1.31},
                      {-20.07, 36.67, -24.2, 5.11}}};
    c.diffuse = {{{3.44, 29.77, -16.38, 3.35},
                  {-2.41, 7.89, -4.32, 0.87},
                  {-1.68, -2.48, 1.58, -0.28},
                  {-0.74, 3.94, -3.09, 0.72},
                  {8.69, -20.73, 13.03, -2.14},
                  {-2.12, 3.24, -1.67, 0.31},
                  {8.61, -5.34, -1.36, 0.76}}};
    return c;
}

double KpToAL(double kp)
{
    // Kp 3 gives 18 - 36.9 + 244.8 - 54 = 171.9. Between Kp 0 and 9 the result stays above 16, so
    // its logarithm is well defined.
    return 18.0 - 12.3 * kp + 27.2 * kp * kp - 2.0 * kp * kp * kp;
}

TOvalParameters ComputeOvalParameters(const TOvalCoefficients &coefficients, double kp)
{
    TOvalParameters p;
    p.al = KpToAL(kp);
    p.x = std::log(std::fabs(p.al)) * Log10E;
    p.poleward = EvaluateShape(coefficients.poleward, p.x);
    p.equatorward = EvaluateShape(coefficients.equatorward, p.x);
    p.diffuse = EvaluateShape(coefficients.diffuse, p.x);
    return p;
}

TOvalBoundaries ComputeOvalBoundaries(const TOvalCoefficients &coefficients, double kp)
{
    const TOvalParameters p = ComputeOvalParameters(coefficients, kp);
    // The members are filled by position and share one type, so a changed order would compile and
    // swap the boundaries.
    return {EvaluateBoundary(p.poleward), EvaluateBoundary(p.equatorward),
            EvaluateBoundary(p.diffuse)};
}
