#!/usr/bin/env python3
"""Independent evaluation of "Kp needed here" for a few sites and magnetic local times.

Written from the published formulas, not from the program's code:
- Starkov (1994): AL = 18 - 12.3 Kp + 27.2 Kp^2 - 2 Kp^3, x = log10|AL|, each of the seven shape
  parameters a cubic in x, colatitude = A0 + A1 cos((t+a1)15deg) + A2 cos((2t+a2)15deg)
  + A3 cos((3t+a3)15deg), evaluated directly at the wanted MLT (no sampling);
- the magnetic frame built from the pole's unit vector with cross products (z the pole, y east
  of the pole meridian, x = y cross z); the southern frame uses the pole and the site mirrored
  in the equator;
- observer on the WGS 84-flattened ellipsoid of 6371 km, aurora on that of 6481 km (110 km up),
  elevation from the local up vector;
- Kp needed: a plain scan of Kp in steps of 0.001 for the first Kp whose nearest oval edge on the
  site's magnetic meridian stands >= 5 deg high (90 when the site is between the boundaries).

Run: python3 tools/kp_needed/kp_needed.py > tools/kp_needed/kp_needed_table.txt
"""
import math

POLEWARD = [(-0.07, 24.54, -12.53, 2.15), (-10.06, 19.83, -9.33, 1.24), (-6.61, 10.17, -5.8, 1.19),
            (-4.44, 7.47, -3.01, 0.25), (6.37, -1.1, 0.34, -0.38), (-3.77, 7.9, -4.73, 0.91),
            (-4.48, 10.16, -5.87, 0.98)]
EQUATORWARD = [(1.61, 23.21, -10.97, 2.03), (-9.59, 17.78, -7.2, 0.96), (-2.22, 1.5, -0.58, 0.08),
               (-12.07, 17.49, -7.96, 1.15), (-23.98, 42.79, -26.96, 5.56), (-6.56, 11.44, -6.73, 1.31),
               (-20.07, 36.67, -24.2, 5.11)]
NORTH_POLE = (83.9858, -84.5341)   # first epoch of the program's pole table
SOUTH_POLE = (-74.4459, 125.2976)
F = 0.0033528106647474805
R_OBS, R_AUR = 6371.0, 6481.0


def colatitude(table, kp, mlt):
    al = 18 - 12.3 * kp + 27.2 * kp ** 2 - 2 * kp ** 3
    x = math.log10(abs(al))
    a0, a1, p1, a2, p2, a3, p3 = (b0 + b1 * x + b2 * x * x + b3 * x ** 3 for b0, b1, b2, b3 in table)
    h = math.radians(15)
    return a0 + a1 * math.cos((mlt + p1) * h) + a2 * math.cos((2 * mlt + p2) * h) + a3 * math.cos((3 * mlt + p3) * h)


def unit(lat, lon):
    la, lo = math.radians(lat), math.radians(lon)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def norm(a):
    n = math.sqrt(dot(a, a))
    return tuple(c / n for c in a)


def frame(pole):
    z = unit(*pole)
    y = norm(cross((0, 0, 1), z))
    x = cross(y, z)
    return x, y, z


def ellipsoid(lat, lon, a):
    la, lo = math.radians(lat), math.radians(lon)
    c = 1 / math.sqrt(1 - F * (2 - F) * math.sin(la) ** 2)
    s = (1 - F) ** 2 * c
    return (a * c * math.cos(la) * math.cos(lo), a * c * math.cos(la) * math.sin(lo), a * s * math.sin(la))


def elevation(site, point):
    o, p = ellipsoid(*site, R_OBS), ellipsoid(*point, R_AUR)
    d = tuple(q - r for q, r in zip(p, o))
    up = unit(*site)
    return math.degrees(math.asin(dot(d, up) / math.sqrt(dot(d, d))))


def nearest_edge_elevation(site, mlt, kp):
    north = site[0] > 0
    mirrored = site if north else (-site[0], site[1])
    pole = NORTH_POLE if north else (-SOUTH_POLE[0], SOUTH_POLE[1])
    x, y, z = frame(pole)
    s = unit(*mirrored)
    theta = math.degrees(math.acos(max(-1, min(1, dot(s, z)))))
    phi = math.atan2(dot(s, y), dot(s, x))
    eq, pw = colatitude(EQUATORWARD, kp, mlt), colatitude(POLEWARD, kp, mlt)
    if pw <= theta <= eq:
        return 90.0
    edge = math.radians(eq if theta > eq else pw)
    v = tuple(math.sin(edge) * math.cos(phi) * xa + math.sin(edge) * math.sin(phi) * ya + math.cos(edge) * za
              for xa, ya, za in zip(x, y, z))
    lat, lon = math.degrees(math.asin(v[2])), math.degrees(math.atan2(v[1], v[0]))
    return elevation(site, (lat if north else -lat, lon))


def kp_needed(site, mlt):
    for i in range(9001):
        kp = i / 1000
        if nearest_edge_elevation(site, mlt, kp) >= 5:
            return kp
    return None


SITES = [("Edinburgh", 55.95, -3.19), ("Oslo", 59.91, 10.75), ("Calgary", 51.05, -114.07),
         ("Berlin", 52.52, 13.40),
         ("Tromso", 69.65, 18.96), ("Fairbanks", 64.84, -147.72), ("Hobart", -42.88, 147.33),
         ("Dunedin", -45.87, 170.50), ("Longyearbyen", 78.22, 15.65), ("Qaanaaq", 77.47, -69.23), ("Singapore", 1.35, 103.82)]
MLTS = [21.0, 0.0, 3.0]

if __name__ == "__main__":
    print("# site latitude longitude mlt kp_needed   (python3 tools/kp_needed/kp_needed.py)")
    for name, lat, lon in SITES:
        for mlt in MLTS:
            k = kp_needed((lat, lon), mlt)
            print(f"{name} {lat} {lon} {mlt:.1f} {'none' if k is None else f'{k:.3f}'}")
