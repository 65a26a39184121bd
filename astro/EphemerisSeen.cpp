/*
 * Turns the geocentric records of a table into what an observer sees. TopocentricHorizontal shifts
 * a place by parallax through TopocentricPlace and hands it to HorizontalFromEquatorial;
 * refraction is a separate step, ApparentElevation, left to the caller. ApparentMagnitude gets its
 * angle from PhaseAngle, and for the Moon and the planets it needs the Sun's record and the body's
 * own to be filled first, the Moon's Phase included.
 */
#include "astro/EphemerisSeen.h"
#include "astro/TimeAngle.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double EarthFlattening = 1 / 298.257;
constexpr double EarthRadiusAu = 6378.14 / 149597870.7;

struct Vector {
    double x, y, z;
    Vector operator-(const Vector &o) const { return {x - o.x, y - o.y, z - o.z}; }
    double dot(const Vector &o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const { return std::sqrt(dot(*this)); }
};

Vector Direction(double raDeg, double decDeg, double length = 1)
{
    const double a = raDeg * DegToRad, d = decDeg * DegToRad;
    return {length * std::cos(d) * std::cos(a), length * std::cos(d) * std::sin(a), length * std::sin(d)};
}

// Distance of the Sun from the Earth in AU from the Sun's elements (the table keeps the mean).
double SunDistance(const TOrbital_Elements &sun)
{
    // The same approximation of E as in ComputeSun, but in radians. M = 0 and e = 0.016709 give
    // 0.983291 AU.
    const double M = sun.M * DegToRad;
    const double E = M + sun.e * std::sin(M) * (1 + sun.e * std::cos(M));
    return sun.a * (1 - sun.e * std::cos(E));
}

double Polynomial(double x, std::initializer_list<double> coefficients)
{
    // Coefficients run from the constant upwards, so a leading 0 means no constant term.
    double sum = 0, power = 1;
    for (double c : coefficients) {
        sum += c * power;
        power *= x;
    }
    return sum;
}

// |Latitude| in degrees of the point under the observer on a planet with this pole (J2000).
double SubObserverLatitude(double poleRa, double poleDec, const Vector &planetToObserver)
{
    // The dot product with the unit vector of the pole is the sine of the latitude; fabs makes
    // both hemispheres count alike.
    return std::fabs(std::asin(Direction(poleRa, poleDec).dot(planetToObserver) / planetToObserver.length())) *
           RadToDeg;
}

} // namespace

TEquatorial TopocentricPlace(double raDeg, double decDeg, double distanceAu, double latitude,
                             double localSiderealDeg)
{
    // Also keeps a zero distance out of the division for sinParallax.
    if (distanceAu <= 0)
        return {raDeg, decDeg};
    // u is the reduced latitude on the flattened Earth; rhoSin and rhoCos are the site's distances
    // from the equatorial plane and from the axis, in equatorial radii.
    const double u = std::atan((1 - EarthFlattening) * std::tan(latitude * DegToRad));
    const double rhoSin = (1 - EarthFlattening) * std::sin(u);
    const double rhoCos = std::cos(u);
    // For the Moon at 0.00257 AU this is 4.2635e-5 / 0.00257 = 0.0166, a shift of up to about 0.95
    // degrees; at 1 AU it is 0.0024 degrees.
    const double sinParallax = EarthRadiusAu / distanceAu;
    const double H = (localSiderealDeg - raDeg) * DegToRad;
    const double d = decDeg * DegToRad;
    const double denominator = std::cos(d) - rhoCos * sinParallax * std::cos(H);
    const double dRa = std::atan2(-rhoCos * sinParallax * std::sin(H), denominator);
    // denominator is measured along the old hour circle; cos(dRa) allows for the turn to the new
    // one.
    const double dec = std::atan2((std::sin(d) - rhoSin * sinParallax) * std::cos(dRa), denominator);
    return {Rev(raDeg + dRa * RadToDeg, 360), dec * RadToDeg};
}

THorizontal TopocentricHorizontal(const TOrbital_Elements &body, double latitude, double longitude, TDateTime t)
{
    const double localSidereal = SiderealTime(JulianDay(t)) * RadToDeg + longitude;
    const TEquatorial seen = TopocentricPlace(body.RA, body.DEC, body.DISTANCE, latitude, localSidereal);
    return HorizontalFromEquatorial(seen.RA, seen.DEC, latitude, longitude, t);
}

double ApparentElevation(double elevation)
{
    // The limit also keeps elevation + 5.11 above zero in the formula. At elevation 0 the bending
    // is 1.02 / tan(2.016°) = 29 arcminutes, about 0.48 degrees.
    if (elevation < -1)
        return elevation;
    // Sæmundsson's formula, arcminutes, scaled to 10 °C and 1010 hPa.
    const double bending = 1.02 / std::tan((elevation + 10.3 / (elevation + 5.11)) * DegToRad);
    return elevation + bending / 60;
}

double PhaseAngle(int index, const TOrbitalTable &table)
{
    const TOrbital_Elements &body = table[index];
    if (index == BodySun)
        return 0;
    // Inverts the last step of MoonPhaseFromElongation: Phase 50 gives acos(0) = 90 degrees. clamp
    // keeps rounding errors inside the domain of acos.
    if (index == BodyMoon)
        return std::acos(std::clamp(2 * body.Phase / 100 - 1, -1.0, 1.0)) * RadToDeg;
    const TOrbital_Elements &sun = table[BodySun];
    const Vector fromEarth = Direction(body.RA, body.DEC, body.DISTANCE);
    const Vector fromSun = fromEarth - Direction(sun.RA, sun.DEC, SunDistance(sun));
    return std::acos(std::clamp(fromSun.dot(fromEarth) / (fromSun.length() * body.DISTANCE), -1.0, 1.0)) * RadToDeg;
}

double ApparentMagnitude(int index, const TOrbitalTable &table)
{
    const TOrbital_Elements &body = table[index];
    const TOrbital_Elements &sun = table[BodySun];
    const Vector sunFromEarth = Direction(sun.RA, sun.DEC, SunDistance(sun));
    const Vector fromEarth = Direction(body.RA, body.DEC, body.DISTANCE);
    const double alpha = PhaseAngle(index, table);
    if (index == BodySun)
        return body.Mv;
    if (index == BodyMoon) // Allen's phase law at the mean distance, scaled to the distances
        return -12.73 + 0.026 * alpha + 4e-9 * std::pow(alpha, 4) +
               5 * std::log10(body.DISTANCE / 0.00257 * sunFromEarth.length());
    const double r = (fromEarth - sunFromEarth).length(), delta = body.DISTANCE;
    // Zero for a planet 1 AU from both the Sun and the Earth. Jupiter at r = 5.2 and delta = 4.2
    // gets 6.70, which with -9.395 comes to about -2.70.
    const double distance = 5 * std::log10(r * delta);
    const Vector toEarth{-fromEarth.x, -fromEarth.y, -fromEarth.z};
    switch (index) {
    case BodyMercury:
        return distance + Polynomial(alpha, {-0.613, 6.3280e-02, -1.6336e-03, 3.3644e-05, -3.4265e-07, 1.6893e-09,
                                             -3.0334e-12});
    case BodyVenus:
        return distance + (alpha < 163.7
                               ? Polynomial(alpha, {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09})
                               : Polynomial(alpha, {236.05828, -2.81914, 8.39034e-03}));
    case BodyMars:
        // The two fits meet at 50 degrees, with -0.793 and -0.792.
        return distance + (alpha <= 50 ? Polynomial(alpha, {-1.601, 2.267e-02, -1.302e-04})
                                       : Polynomial(alpha, {-0.367, -0.02573, 3.445e-04}));
    case BodyJupiter:
        return distance + Polynomial(alpha, {-9.395, -3.7e-04, 6.16e-04});
    case BodySaturn: {
        // Sine of the ring opening, 0 when seen edge on. Wider rings are brighter: 26 degrees at
        // alpha 0 brings 0.97 magnitudes.
        const double tilt = std::sin(SubObserverLatitude(40.589, 83.537, toEarth) * DegToRad);
        return distance - 8.914 - 1.825 * tilt + 0.026 * alpha - 0.378 * tilt * std::exp(-2.25 * alpha);
    }
    case BodyUranus:
        return distance - 7.110 - 8.4e-04 * SubObserverLatitude(257.311, -15.175, toEarth) +
               Polynomial(alpha, {0, 6.587e-03, 1.045e-04});
    case BodyNeptune:
        return distance + Polynomial(alpha, {-7.00, 7.944e-03, 9.617e-05});
    default: // Pluto
        return distance - 1.01 + 0.041 * alpha;
    }
}
