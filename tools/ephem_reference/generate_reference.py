#!/usr/bin/python3
"""Reference positions and rise/set times from PyEphem (Debian's python3-ephem).

Writes two CSV tables for the astro fidelity test:
  positions.csv  one row per epoch and body: astrometric geocentric RA/Dec referred to the
                 mean equinox of date (no aberration, no nutation), distance, apparent
                 diameter, and for the Moon the illuminated fraction and the elongation.
  riseset.csv    one row per site, UT day and body: the last rising and the last setting in
                 00:00 ... 24:04 UT, of the Sun's geocentric centre through -0.833 deg and of
                 the Moon's upper limb seen from the site through the standard horizon.
  seen.csv       one row per site, moment and body: the topocentric azimuth and altitude
                 seen from sea level without and with refraction, and the visual magnitude.
Run:  tools/ephem_reference/generate_reference.py tests/astro/data
"""
import csv
import math
import os
import sys

import ephem

BODIES = [ephem.Sun, ephem.Moon, ephem.Mercury, ephem.Venus, ephem.Mars, ephem.Jupiter,
          ephem.Saturn, ephem.Uranus, ephem.Neptune, ephem.Pluto]
NAMES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
         "Neptune", "Pluto"]
SITES = [("Tromso", 69.65, 18.96), ("Boulder", 40.015, -105.27), ("Hobart", -42.88, 147.33)]
SUN_THRESHOLD = -0.833
HORIZON_DEG = 34 / 60             # standard refraction at the horizon
SCAN_DAYS = 1 + 4 / 1440          # 00:00 ... 24:04 UT
STEP_DAYS = 2 / 1440              # coarse scan for sign changes
EDGE_DAYS = 3 / 1440              # crossings this close to the window edges are ambiguous


def iso(d):
    y, mo, da, h, mi, s = ephem.Date(d).tuple()
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % (y, mo, da, h, mi, int(round(s)))


def epochs():
    """Moments spread over 1990 ... 2040 at varied times of day."""
    d = ephem.Date("1990/01/03 05:17:00")
    end = ephem.Date("2040/12/28")
    while d < end:
        yield ephem.Date(d)
        d = ephem.Date(d + 131.37 + 0.2137)


def positions(path):
    with open(path, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["utc", "body", "ra_deg", "dec_deg", "distance_au", "size_deg",
                      "phase", "elong_deg"])
        for d in epochs():
            # Round the moment to whole seconds so the test reads the same instant.
            d = ephem.Date(round(d * 86400) / 86400)
            for name, cls in zip(NAMES, BODIES):
                b = cls()
                b.compute(d, epoch=d)
                phase = b.moon_phase * 100 if name == "Moon" else ""
                elong = abs(math.degrees(b.elong)) if name == "Moon" else ""
                out.writerow([iso(d), name, "%.6f" % math.degrees(b.a_ra),
                              "%.6f" % math.degrees(b.a_dec), "%.9f" % b.earth_distance,
                              "%.6f" % (b.size / 3600), phase if phase == "" else "%.4f" % phase,
                              elong if elong == "" else "%.4f" % elong])


def geocentric_altitude(cls, lat, lon, d):
    """Altitude of the body's centre seen from the Earth's centre (no parallax, no
    refraction): apparent place and apparent sidereal time of date."""
    obs = ephem.Observer()
    obs.lat, obs.lon = str(lat), str(lon)
    obs.date = d
    b = cls()
    b.compute(d)
    h = float(obs.sidereal_time()) - float(b.g_ra)
    la, de = math.radians(lat), float(b.g_dec)
    return math.degrees(math.asin(math.sin(de) * math.sin(la) +
                                  math.cos(de) * math.cos(la) * math.cos(h)))


def seen_moon_limb(lat, lon, d):
    """Topocentric altitude of the Moon's upper limb seen from sea level without refraction,
    above the standard horizon (-34'): the definition of the almanacs."""
    obs = ephem.Observer()
    obs.lat, obs.lon, obs.elevation, obs.pressure, obs.date = str(lat), str(lon), 0, 0, d
    b = ephem.Moon()
    b.compute(obs)
    return math.degrees(b.alt + b.radius) + HORIZON_DEG


def crossings(f, day0):
    """Sign changes of f over the scanned window, refined by bisection, with their rates,
    f at 00:00 and the closest approach to zero at a turning point."""
    n = int(round(SCAN_DAYS / STEP_DAYS))
    ts = [day0 + k * SCAN_DAYS / n for k in range(n + 1)]
    vs = [f(t) for t in ts]
    found, margin = [], float("inf")
    for k in range(n):
        if (vs[k] < 0) != (vs[k + 1] < 0):
            a, b, fa = ts[k], ts[k + 1], vs[k]
            for _ in range(40):
                m = (a + b) / 2
                fm = f(m)
                if (fm < 0) == (fa < 0):
                    a, fa = m, fm
                else:
                    b = m
            t = (a + b) / 2
            rate = (vs[k + 1] - vs[k]) / (ts[k + 1] - ts[k]) / 24  # degrees per hour
            found.append((t, rate))
        if 0 < k < n and (vs[k] - vs[k - 1]) * (vs[k + 1] - vs[k]) <= 0:
            margin = min(margin, abs(vs[k]))  # closest approach at a turning point
    return found, vs[0], margin


def minutes_of_day(t, day0):
    frac = (t - day0) % 1.0
    return "%.3f" % (frac * 1440)


def riseset(path):
    with open(path, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["site", "lat", "lon", "date", "body", "rise_min", "set_min",
                      "ambiguous"])
        days = [ephem.Date(ephem.Date("1990/02/11") + k * 307.3) for k in range(60)]
        # Around the Tromso polar night and midnight Sun and their edges.
        days += [ephem.Date(s) for s in ("2024/12/21", "2024/11/20", "2025/01/20",
                                         "2025/06/21", "2025/05/15", "2025/07/28")]
        for site, lat, lon in SITES:
            for day in days:
                y, mo, da = ephem.Date(day).tuple()[:3]
                day0 = ephem.Date("%04d/%02d/%02d" % (y, mo, da))
                altitudes = {
                    "Sun": (lambda d: geocentric_altitude(ephem.Sun, lat, lon, d) - SUN_THRESHOLD,
                            SUN_THRESHOLD),
                    "Moon": (lambda d: seen_moon_limb(lat, lon, d), 0.0),
                }
                for name, (f, level) in altitudes.items():
                    found, f0, margin = crossings(f, day0)
                    alt0 = f0 + level
                    rise = [t for t, r in found if r > 0]
                    sets = [t for t, r in found if r < 0]
                    ambiguous = margin < 0.3 or any(abs(r) < 1.5 for _, r in found) or any(
                        t - day0 < EDGE_DAYS or day0 + SCAN_DAYS - t < EDGE_DAYS
                        for t, _ in found)
                    if found:
                        rise_text = minutes_of_day(rise[-1], day0) if rise else "-"
                        set_text = minutes_of_day(sets[-1], day0) if sets else "-"
                    elif alt0 > 0:
                        rise_text, set_text = "-", "No set"
                    else:
                        rise_text, set_text = "No rise", "-"
                    out.writerow([site, lat, lon, "%04d-%02d-%02d" % (y, mo, da), name,
                                  rise_text, set_text, int(ambiguous)])


SEEN_SITES = [("Berlin", 52.52, 13.405), ("Hobart", -42.88, 147.33), ("Tromso", 69.65, 18.96)]


def seen(path):
    with open(path, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["site", "lat", "lon", "utc", "body", "az_deg", "alt_deg",
                      "alt_refracted_deg", "mag"])
        d = ephem.Date("2000/01/07 03:11:00")
        end = ephem.Date("2040/12/28")
        while d < end:
            d = ephem.Date(round(d * 86400) / 86400)
            for site, lat, lon in SEEN_SITES:
                obs = ephem.Observer()
                obs.lat, obs.lon, obs.elevation, obs.date = str(lat), str(lon), 0, d
                for name, cls in zip(NAMES, BODIES):
                    obs.pressure, obs.temp = 0, 10
                    b = cls()
                    b.compute(obs)
                    az, alt = math.degrees(b.az), math.degrees(b.alt)
                    obs.pressure = 1010
                    b.compute(obs)
                    out.writerow([site, lat, lon, iso(d), name, "%.5f" % az, "%.5f" % alt,
                                  "%.5f" % math.degrees(b.alt), "%.3f" % b.mag])
            d = ephem.Date(d + 97.13 + 0.3371)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    positions(os.path.join(folder, "positions.csv"))
    riseset(os.path.join(folder, "riseset.csv"))
    seen(os.path.join(folder, "seen.csv"))


if __name__ == "__main__":
    main()
