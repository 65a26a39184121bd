/*
 * Computes where the Sun, the Moon and the planets stand at a moment and writes it into the
 * caller's table. StartRecord loads mean elements and fixed values, then ComputeSun runs, because
 * its geocentric x and y carry the heliocentric planets over to the Earth's centre.
 * ComputeOrbitBody handles the Moon to Neptune, PlutoPosition has a series of its own, and
 * StoreEquatorial turns the results into RA, DEC and DISTANCE. Magnitudes come last, since
 * ApparentMagnitude reads the finished records of both the Sun and the body.
 */
#include "astro/Ephemeris.h"
#include "astro/EphemerisSeen.h"
#include "astro/TimeAngle.h"
#include <cmath>

namespace {

constexpr double TwoAuKm = 299195741.4;
constexpr double EarthDiameterKm = 12741;
constexpr double FovFactor = 114.59155902616465; // twice degrees per radian

struct Linear { double base, rate; double at(double d) const { return base + rate * d; } };

// N, i, w, a, e, M as linear functions of the day number (degrees, AU / Earth radii).
struct MeanElements { Linear N, i, w, a, e, M; };

// Rows follow BodyIndex from the Sun to Neptune; the Sun's row describes its apparent orbit around
// the Earth. Pluto has no row, so an index must stay below BodyPluto.
constexpr std::array<MeanElements, BodyPluto> Elements{{
    {{0, 0}, {0, 0}, {282.9404, 4.70935e-5}, {1, 0}, {0.016709, -1.151e-9},
     {356.047, 0.9856002585}},
    {{125.1228, -0.0529538083}, {5.1454, 0}, {318.0634, 0.1643573223}, {60.2666, 0},
     {0.0549, 0}, {115.3654, 13.0649929509}},
    {{48.3313, 3.24587e-5}, {7.0047, 5e-8}, {29.1241, 1.01444e-5}, {0.387098, 0},
     {0.205635, 5.59e-10}, {168.6562, 4.0923344368}},
    {{76.6799, 2.4659e-5}, {3.3946, 2.75e-8}, {54.891, 1.38374e-5}, {0.72333, 0},
     {0.006773, -1.302e-9}, {48.0052, 1.6021302244}},
    {{49.5574, 2.11081e-5}, {1.8497, -1.78e-8}, {286.5016, 2.92961e-5}, {1.523688, 0},
     {0.093405, 2.516e-9}, {18.6021, 0.5240207766}},
    {{100.4542, 2.76854e-5}, {1.303, -1.557e-7}, {273.8777, 1.64505e-5}, {5.20256, 0},
     {0.048498, 4.469e-9}, {19.895, 0.0830853001}},
    {{113.6634, 2.3898e-5}, {2.4886, -1.081e-7}, {339.3939, 2.97661e-5}, {9.55475, 0},
     {0.055546, -9.499e-9}, {316.967, 0.0334442282}},
    {{74.0005, 1.3978e-5}, {0.7733, 1.9e-8}, {96.6612, 3.0565e-5}, {19.18171, -1.55e-8},
     {0.047318, 7.45e-9}, {142.5905, 0.011725806}},
    {{131.7806, 3.0173e-5}, {1.77, -2.55e-7}, {272.8461, -6.027e-6}, {30.05826, 3.313e-8},
     {0.008606, 2.15e-9}, {260.2471, 0.005995147}},
}};

struct FixedValues { const char *name; double diameter; double mv; quint32 color; const char *page; };

// Rows follow BodyIndex. The mv values of the Moon and the planets last only until
// ApparentMagnitude replaces them.
constexpr std::array<FixedValues, BodyCount> Fixed{{
    {"Sun", 1391400, -26.74, 0xFFFFA500, "/wiki/Sun"},
    {"Moon", 3474.2, -12.9, 0xFFFFFF00, "/wiki/Moon"},
    {"Mercury", 4879.4, -2.48, 0xFFFF9933, "/wiki/Mercury_(planet)"},
    {"Venus", 12103.6, -4.92, 0xFFF5C85F, "/wiki/Venus"},
    {"Mars", 6779, -2.94, 0xFFFF3333, "/wiki/Mars"},
    {"Jupiter", 139822, -2.94, 0xFFFF8000, "/wiki/Jupiter"},
    {"Saturn", 116464, -0.55, 0xFFFFB266, "/wiki/Saturn"},
    {"Uranus", 50724, 5.38, 0xFF66B2FF, "/wiki/Uranus"},
    {"Neptune", 49244, 7.67, 0xFF4573FF, "/wiki/Neptune"},
    {"Pluto", 2374, 16.3, 0xFFF7F666, "/wiki/Pluto"},
}};

double sind(double deg) { return std::sin(deg * DegToRad); }
double cosd(double deg) { return std::cos(deg * DegToRad); }

double Fov(double diameterKm, double distanceAu)
{
    // The constants hold the doubling of 2 * atan(radius / distance). The Sun at 1 AU gives
    // atan(1391400 / 299195741.4) * 114.59 = 0.533 degrees.
    return std::atan(diameterKm / (distanceAu * TwoAuKm)) * FovFactor;
}

// Eccentric anomaly in degrees; Newton refinement only for the more eccentric orbits.
double EccentricAnomaly(double M, double e)
{
    // First guess in degrees, hence RadToDeg on the term in e. At day number 0 the orbits above
    // 0.06 are those of Mercury (0.2056) and Mars (0.0934); their loop stops once a step is below
    // 0.001 degrees.
    double E = M + e * RadToDeg * sind(M) * (1 + e * cosd(M));
    if (e > 0.06) {
        double change;
        do {
            const double E1 = E - (E - e * RadToDeg * sind(E) - M) / (1 - e * cosd(E));
            change = std::fabs(E1 - E);
            E = E1;
        } while (change >= 0.001);
    }
    return E;
}

struct Ecliptic { double lon, lat, r; }; // degrees, degrees, AU or Earth radii

struct Cartesian { double x, y, z; };

Cartesian FromEcliptic(const Ecliptic &p)
{
    return {p.r * cosd(p.lon) * cosd(p.lat), p.r * sind(p.lon) * cosd(p.lat), p.r * sind(p.lat)};
}

// Rotates ecliptic coordinates into RA, DEC and DISTANCE of the record.
void StoreEquatorial(const Cartesian &h, double obliquity, TOrbital_Elements &body)
{
    // A turn about the x axis, which points to the equinox and is common to both systems, so x
    // stays as it is. The unit of h passes into DISTANCE: AU for the planets, Earth radii for the
    // Moon.
    const double xe = h.x;
    const double ye = h.y * cosd(obliquity) - h.z * sind(obliquity);
    const double ze = h.y * sind(obliquity) + h.z * cosd(obliquity);
    body.RA = Rev(std::atan2(ye, xe) * RadToDeg, 360);
    body.DEC = std::atan2(ze, std::sqrt(xe * xe + ye * ye)) * RadToDeg;
    body.DISTANCE = std::sqrt(xe * xe + ye * ye + ze * ze);
}

// Position in the orbit's own ecliptic frame (heliocentric, for the Moon geocentric).
Ecliptic OrbitPosition(const TOrbital_Elements &b)
{
    const double E = EccentricAnomaly(b.M, b.e);
    // Place in the orbital plane with the perihelion on the x axis: M = 0 gives xv = a * (1 - e)
    // and yv = 0. The lines for xh, yh and zh then turn it by w, tilt it by i and turn it by N.
    const double xv = b.a * (cosd(E) - b.e);
    const double yv = b.a * std::sqrt(1 - b.e * b.e) * sind(E);
    const double v = std::atan2(yv, xv) * RadToDeg;
    const double r = std::sqrt(xv * xv + yv * yv);
    const double xh = r * (cosd(b.N) * cosd(v + b.w) - sind(b.N) * sind(v + b.w) * cosd(b.i));
    const double yh = r * (sind(b.N) * cosd(v + b.w) + cosd(b.N) * sind(v + b.w) * cosd(b.i));
    const double zh = r * sind(v + b.w) * sind(b.i);
    return {Rev(std::atan2(yh, xh) * RadToDeg, 360),
            std::atan2(zh, std::sqrt(xh * xh + yh * yh)) * RadToDeg, r};
}

void PerturbMoon(const TOrbital_Elements &sun, const TOrbital_Elements &moon, Ecliptic &p)
{
    // Ms is the Sun's mean anomaly here, but Saturn's in PerturbGiant. D is the Moon's mean
    // elongation from the Sun and F its mean distance from the node; whole turns in them do not
    // matter to sine and cosine.
    const double Ms = sun.M * DegToRad;
    const double Mm = moon.M * DegToRad;
    const double Nm = moon.N * DegToRad;
    const double Ls = Ms + sun.w * DegToRad;
    const double Lm = Mm + moon.w * DegToRad + Nm;
    const double D = Lm - Ls;
    const double F = Lm - Nm;
    using std::sin, std::cos;
    // The series adds degrees to lon and lat and Earth radii to r, so it has to run before
    // FromEcliptic.
    p.lon += -1.274 * sin(Mm - 2 * D) + 0.658 * sin(2 * D) - 0.186 * sin(Ms)
             - 0.059 * sin(2 * Mm - 2 * D) - 0.057 * sin(Mm - 2 * D + Ms)
             + 0.053 * sin(Mm + 2 * D) + 0.046 * sin(2 * D - Ms) + 0.041 * sin(Mm - Ms)
             - 0.035 * sin(D) - 0.031 * sin(Mm + Ms) - 0.015 * sin(2 * F - 2 * D)
             + 0.011 * sin(Mm - 4 * D);
    p.lat += -0.173 * sin(F - 2 * D) - 0.055 * sin(Mm - F - 2 * D) - 0.046 * sin(Mm + F - 2 * D)
             + 0.033 * sin(F + 2 * D) + 0.017 * sin(2 * Mm + F);
    p.r += -0.58 * cos(Mm - 2 * D) - 0.46 * cos(2 * D);
}

// Mutual perturbations of the giant planets; Mj, Ms, Mu are reduced mean anomalies (degrees).
void PerturbGiant(int index, double Mj, double Ms, double Mu, Ecliptic &p)
{
    // An index without a branch leaves p unchanged. The term in 2 * Mj - 5 * Ms - 67.6 has
    // opposite signs for Jupiter and Saturn: one runs ahead while the other lags.
    if (index == BodyJupiter) {
        p.lon += -0.332 * sind(2 * Mj - 5 * Ms - 67.6) - 0.056 * sind(2 * Mj - 2 * Ms + 21)
                 + 0.042 * sind(3 * Mj - 5 * Ms + 21) - 0.036 * sind(Mj - 2 * Ms)
                 + 0.022 * cosd(Mj - Ms) + 0.023 * sind(2 * Mj - 3 * Ms + 52)
                 - 0.016 * sind(Mj - 5 * Ms - 69);
    } else if (index == BodySaturn) {
        p.lon += 0.812 * sind(2 * Mj - 5 * Ms - 67.6) - 0.229 * cosd(2 * Mj - 4 * Ms - 2)
                 + 0.119 * sind(Mj - 2 * Ms - 3) + 0.046 * sind(2 * Mj - 6 * Ms - 69)
                 + 0.014 * sind(Mj - 3 * Ms + 32);
        p.lat += -0.020 * cosd(2 * Mj - 4 * Ms - 2) + 0.018 * sind(2 * Mj - 6 * Ms - 49);
    } else if (index == BodyUranus) {
        p.lon += 0.040 * sind(Ms - 2 * Mu + 6) + 0.035 * sind(Ms - 3 * Mu + 33)
                 - 0.015 * sind(Mj - Mu + 20);
    }
}

Ecliptic PlutoPosition(double d)
{
    // P grows by a full turn in 360 / 0.003968789 = 90708 days, about 248 years. The sums give
    // heliocentric degrees and AU, with lon not reduced to 0 … 360.
    const double S = Rev(50.03 + 0.033459652 * d, 360) * DegToRad;
    const double P = Rev(238.95 + 0.003968789 * d, 360) * DegToRad;
    using std::sin, std::cos;
    const double lon = 238.9508 + 0.00400703 * d - 19.799 * sin(P) + 19.848 * cos(P)
        + 0.897 * sin(2 * P) - 4.956 * cos(2 * P) + 0.61 * sin(3 * P) + 1.211 * cos(3 * P)
        - 0.341 * sin(4 * P) - 0.190 * cos(4 * P) + 0.128 * sin(5 * P) - 0.034 * cos(5 * P)
        - 0.038 * sin(6 * P) + 0.031 * cos(6 * P) + 0.020 * sin(S - P) - 0.010 * cos(S - P);
    const double lat = -3.9082 - 5.453 * sin(P) - 14.975 * cos(P) + 3.527 * sin(2 * P)
        + 1.673 * cos(2 * P) - 1.051 * sin(3 * P) + 0.328 * cos(3 * P) + 0.179 * sin(4 * P)
        - 0.292 * cos(4 * P) + 0.019 * sin(5 * P) + 0.100 * cos(5 * P) - 0.031 * sin(6 * P)
        - 0.026 * cos(6 * P) + 0.011 * cos(S - P);
    const double r = 40.72 + 6.68 * sin(P) + 6.90 * cos(P) - 1.18 * sin(2 * P)
        - 0.03 * cos(2 * P) + 0.15 * sin(3 * P) - 0.14 * cos(3 * P);
    return {lon, lat, r};
}

const QString &BodyName(int index)
{
    // Built at the first call and kept for the later ones. The index is not checked and must lie
    // in 0 … BodyCount - 1.
    static const std::array<QString, BodyCount> names = [] {
        std::array<QString, BodyCount> n;
        for (int k = 0; k < BodyCount; ++k)
            n[k] = QString::fromLatin1(Fixed[k].name);
        return n;
    }();
    return names[index];
}

// The mean elements of day number d and the fixed values of body k.
void StartRecord(int k, double d, TOrbital_Elements &b)
{
    if (k < BodyPluto) {
        const MeanElements &m = Elements[k];
        b.N = m.N.at(d); b.i = m.i.at(d); b.w = m.w.at(d);
        b.a = m.a.at(d); b.e = m.e.at(d); b.M = m.M.at(d);
    }
    b.Name = BodyName(k);
    b.DIAMETER = Fixed[k].diameter;
    b.Mv = Fixed[k].mv;
    b.Color = Fixed[k].color;
}

struct SunPlace { double lon, x, y; }; // ecliptic longitude (degrees), geocentric x, y (AU)

// The Sun: mean distance, no iteration of Kepler's equation.
SunPlace ComputeSun(double obliquity, TOrbital_Elements &sun)
{
    sun.M = Rev(sun.M, 360);
    const double E = sun.M + sun.e * RadToDeg * sind(sun.M) * (1 + sun.e * cosd(sun.M));
    const double xv = cosd(E) - sun.e;
    const double yv = std::sqrt(1 - sun.e * sun.e) * sind(E);
    const double lonSun = std::atan2(yv, xv) * RadToDeg + sun.w;
    const double rSun = std::sqrt(xv * xv + yv * yv);
    const SunPlace place{lonSun, rSun * cosd(lonSun), rSun * sind(lonSun)};
    StoreEquatorial({place.x, place.y, 0}, obliquity, sun);
    // Replaces the true distance that StoreEquatorial has just written by the mean one, 1 AU, so
    // FOV stays at 0.533 degrees. The planets get the true distance through place, and SunDistance
    // derives it again from M and e.
    sun.DISTANCE = sun.a;
    sun.FOV = Fov(sun.DIAMETER, sun.DISTANCE);
    return place;
}

struct GiantAnomalies { double Mj = 0, Ms = 0, Mu = 0; }; // reduced, degrees

// The Moon or a planet up to Neptune from its mean elements.
void ComputeOrbitBody(int k, const TOrbital_Elements &sun, const SunPlace &sunPlace,
                      const GiantAnomalies &giants, double obliquity, TOrbital_Elements &b)
{
    b.M = Rev(b.M, 360);
    b.N = Rev(b.N, 360);
    b.w = Rev(b.w, 360);
    Ecliptic p = OrbitPosition(b);
    if (k == BodyMoon)
        PerturbMoon(sun, b, p);
    else
        PerturbGiant(k, giants.Mj, giants.Ms, giants.Mu, p);
    Cartesian h = FromEcliptic(p);
    // A heliocentric vector plus the Sun's geocentric one gives the geocentric vector; z needs no
    // shift because the Sun's latitude is taken as 0. The Moon's orbit is geocentric already.
    if (k != BodyMoon) {
        h.x += sunPlace.x;
        h.y += sunPlace.y;
    }
    StoreEquatorial(h, obliquity, b);
    if (k == BodyMoon) {
        // Earth radii to AU, before Fov and ApparentMagnitude read the field: 60.2666 * 12741 /
        // 299195741.4 = 0.002566.
        b.DISTANCE *= EarthDiameterKm / TwoAuKm;
        // Angle between the Moon and a Sun at latitude 0; acos yields 0 … π, the range
        // MoonPhaseFromElongation takes.
        const double psi = std::acos(cosd(p.lat) * cosd(p.lon - sunPlace.lon));
        b.Phase = MoonPhaseFromElongation(psi);
        b.ELONG = Rev(psi * RadToDeg, 360);
    } else {
        b.Phase = 100;
        b.ELONG = 0;
    }
    b.FOV = Fov(b.DIAMETER, b.DISTANCE);
}

double Obliquity(double d) { return 23.4393 - 3.563e-7 * d; }

} // namespace

void SetEncyclopediaLinks(TOrbitalTable &table, const QString &base)
{
    // The page paths start with a slash, so base has to come without one at its end.
    for (int k = 0; k < BodyCount; ++k)
        table[k].www = base + QLatin1String(Fixed[k].page);
}

quint32 BodyColor(int index)
{
    return index >= 0 && index < BodyCount ? Fixed[index].color : 0xFF000000;
}

double MoonPhaseFromElongation(double psi)
{
    const double sunD = Fixed[BodySun].diameter;
    const double moonD = Fixed[BodyMoon].diameter;
    // The diameter ratio stands in for the ratio of the distances. atan2 keeps the
    // quadrant that atan plus 180° gives for a negative denominator, also at psi = 0.
    const double phaseAngle = std::atan2(sunD * std::sin(psi), moonD - sunD * std::cos(psi));
    // At psi = 0 the denominator is negative, the angle 180° and the result 0; at psi = 180° the
    // angle is 0 and the result 100. At 90° it is 50.1, slightly over half.
    return 100 * (1 + std::cos(phaseAngle)) / 2;
}

double ComputeSunAndMoon(TDateTime t, TOrbitalTable &table)
{
    const double d = DayNumber(t);
    const double obliquity = Obliquity(d);
    StartRecord(BodySun, d, table[BodySun]);
    StartRecord(BodyMoon, d, table[BodyMoon]);
    const SunPlace sunPlace = ComputeSun(obliquity, table[BodySun]);
    // Empty anomalies are enough because the Moon's branch does not read them. These steps mirror
    // ComputeEphemeris; a change to the Sun or the Moon there must be made here too, or the two
    // results drift apart.
    ComputeOrbitBody(BodyMoon, table[BodySun], sunPlace, {}, obliquity, table[BodyMoon]);
    table[BodyMoon].Mv = ApparentMagnitude(BodyMoon, table);
    return obliquity;
}

double ComputeEphemeris(TDateTime t, TOrbitalTable &table)
{
    const double d = DayNumber(t);
    const double obliquity = Obliquity(d);
    for (int k = 0; k < BodyCount; ++k)
        StartRecord(k, d, table[k]);
    const SunPlace sunPlace = ComputeSun(obliquity, table[BodySun]);
    // Jupiter's place already needs Saturn's anomaly, so the records are all started before the
    // loop.
    const GiantAnomalies giants{Rev(table[BodyJupiter].M, 360), Rev(table[BodySaturn].M, 360),
                                Rev(table[BodyUranus].M, 360)};
    for (int k = BodyMoon; k < BodyPluto; ++k)
        ComputeOrbitBody(k, table[BodySun], sunPlace, giants, obliquity, table[k]);

    TOrbital_Elements &pluto = table[BodyPluto];
    Cartesian h = FromEcliptic(PlutoPosition(d));
    h.x += sunPlace.x;
    h.y += sunPlace.y;
    StoreEquatorial(h, obliquity, pluto);
    pluto.FOV = Fov(pluto.DIAMETER, pluto.DISTANCE);
    for (int k = BodyMoon; k < BodyCount; ++k)
        table[k].Mv = ApparentMagnitude(k, table);
    return obliquity;
}

THorizontal HorizontalFromEquatorial(double raDeg, double decDeg, double latitude,
                                     double longitude, TDateTime t)
{
    // Local hour angle, sidereal time at the observer minus right ascension. trunc drops whole
    // turns toward zero, so -400 becomes -40 and then 320.
    double H = SiderealTime(JulianDay(t)) * RadToDeg + longitude - raDeg;
    H -= 360 * std::trunc(H / 360);
    if (H < 0)
        H += 360;
    // West of the meridian sind(H) is positive, the first argument negative and the azimuth above
    // 180. Latitude 50, declination 0 and H = 0 give azimuth 180 and elevation 40.
    double az = std::atan2(-sind(H) * cosd(decDeg),
                           cosd(latitude) * sind(decDeg)
                               - sind(latitude) * cosd(decDeg) * cosd(H)) * RadToDeg;
    az -= 360 * std::trunc(az / 360);
    if (az < 0)
        az += 360;
    const double el = std::asin(sind(decDeg) * sind(latitude)
                                + cosd(H) * cosd(decDeg) * cosd(latitude)) * RadToDeg;
    return {az, el};
}

THorizontal HorizontalPosition(int index, double latitude, double longitude, TDateTime t,
                               TOrbitalTable &table)
{
    // Costs a full ephemeris per call and overwrites the table; if it is already filled for t,
    // HorizontalFromEquatorial alone is enough.
    ComputeEphemeris(t, table);
    const TOrbital_Elements &b = table[index];
    return HorizontalFromEquatorial(b.RA, b.DEC, latitude, longitude, t);
}
