#!/usr/bin/env python3
"""Draws the two sky-sphere textures from the Bright Star Catalogue and the figures:
resources/TychoII_2048x1024.png (every catalogue star) and resources/Asterism_2048x1024.png
(the same with the figure lines).

Usage: tools/catalog/make_textures.py [--data DIR] [--out DIR]

Layout: equirectangular like the globe's day map, right ascension in place of east longitude:
x = ((RA + 180°) mod 360°) / 360° · 2048, y = (90° − Dec) / 180° · 1024 (pixel edges), so RA 0h
is the middle column, RA grows to the right and north is up. A star at (Dec, RA) is then the
texel that PlaceOnSphere(Dec, RA, r) reaches on the unturned sphere.
"""

import argparse
import math
import os
import struct
import sys
import zlib
from array import array

import skydata

WIDTH, HEIGHT = 2048, 1024
PIXEL = 2 * math.pi / WIDTH  # radians per pixel along the equator
LINE_COLOR = (0.25, 0.45, 0.80)
LINE_WIDTH = 1.6             # pixels at the equator
LINE_OPACITY = 0.85


def direction(lat, lon):
    c = math.cos(lat)
    return (c * math.cos(lon), c * math.sin(lon), math.sin(lat))


def pixel_lat(row):
    return math.pi / 2 - (row + 0.5) * math.pi / HEIGHT


def pixel_lon(col):
    return (col + 0.5) * PIXEL - math.pi


ROW_LAT = [pixel_lat(r) for r in range(HEIGHT)]
COL_LON = [pixel_lon(c) for c in range(WIDTH)]
ROW_TRIG = [(math.cos(a), math.sin(a)) for a in ROW_LAT]
COL_TRIG = [(math.cos(a), math.sin(a)) for a in COL_LON]


def pixel_direction(row, col):
    (cl, sl), (co, so) = ROW_TRIG[row], COL_TRIG[col]
    return (cl * co, cl * so, sl)


def star_position(star):
    return math.radians(star.de / 1e5), math.radians(star.ar / 1e5)


def neighbourhood(lat, lon, reach):
    """Pixels (row, col) within about reach equatorial pixels of a point, across the seam and
    over the poles."""
    row0 = (math.pi / 2 - lat) / math.pi * HEIGHT
    col0 = (lon + math.pi) % (2 * math.pi) / PIXEL
    for row in range(max(0, int(row0 - reach - 1)), min(HEIGHT, int(row0 + reach + 2))):
        half = reach / max(math.cos(ROW_LAT[row]), 1e-6) + 1
        if half >= WIDTH / 2:
            cols = range(WIDTH)
        else:
            cols = (c % WIDTH for c in range(int(col0 - half), int(col0 + half) + 1))
        for col in cols:
            yield row, col


def angle(u, v):
    """Angle between two unit vectors, robust for small angles."""
    d = math.dist(u, v)
    return 2 * math.asin(min(1.0, d / 2))


def bv_to_rgb(bv):
    """Colour index → colour of a black body of the star's temperature (Ballesteros 2012 for
    the temperature, a fitted Planck curve for the colour), lightened toward white."""
    bv = min(max(bv, -0.4), 2.0)
    t = 4600 * (1 / (0.92 * bv + 1.7) + 1 / (0.92 * bv + 0.62)) / 100
    if t <= 66:
        r = 255
        g = 99.4708025861 * math.log(t) - 161.1195681661
        b = 0 if t <= 19 else 138.5177312231 * math.log(t - 10) - 305.0447927307
    else:
        r = 329.698727446 * (t - 60) ** -0.1332047592
        g = 288.1221695283 * (t - 60) ** -0.0755148492
        b = 255
    rgb = [min(max(c, 0), 255) / 255 for c in (r, g, b)]
    return tuple(0.75 * c + 0.25 for c in rgb)


def star_look(mv):
    """Radius in equatorial pixels and peak brightness for a V magnitude."""
    radius = min(max(0.7 + 0.55 * (5.0 - mv), 0.7), 4.5)
    peak = min(max(0.3 + 0.2 * (6.5 - mv), 0.3), 1.0)
    return radius, peak


class Canvas:
    def __init__(self):
        self.channels = [array('f', bytes(4 * WIDTH * HEIGHT)) for _ in range(3)]

    def lighten(self, index, rgb, amount):
        for channel, c in zip(self.channels, rgb):
            channel[index] = max(channel[index], c * amount)

    def png(self):
        rows = bytearray()
        r, g, b = self.channels
        for row in range(HEIGHT):
            rows.append(0)
            base = row * WIDTH
            for i in range(base, base + WIDTH):
                rows += bytes((round(255 * min(r[i], 1.0)), round(255 * min(g[i], 1.0)),
                               round(255 * min(b[i], 1.0))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

        return (b'\x89PNG\r\n\x1a\n'
                + chunk(b'IHDR', struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(bytes(rows), 9))
                + chunk(b'IEND', b''))


def draw_star(canvas, star):
    lat, lon = star_position(star)
    centre = direction(lat, lon)
    radius, peak = star_look(star.mv / 100)
    rgb = bv_to_rgb(0 if star.b_v is None else star.b_v / 100)
    for row, col in neighbourhood(lat, lon, radius + 1):
        d = angle(centre, pixel_direction(row, col)) / PIXEL
        cover = min(max(radius + 0.5 - d, 0.0), 1.0)
        if cover > 0:
            canvas.lighten(row * WIDTH + col, rgb, peak * cover)


def arc_distance(p, a, b, normal, span):
    """Angle from p to the great-circle arc a→b (normal = unit a × b, span = angle a→b)."""
    height = dot(p, normal)
    # Where p's projection onto the circle's plane lies along the arc, as an angle from a.
    t = [x - height * y for x, y in zip(p, normal)]
    along = math.atan2(dot(cross(a, t), normal), dot(a, t))
    if 0 <= along <= span:
        return abs(math.asin(max(-1.0, min(1.0, height))))
    return min(angle(p, a), angle(p, b))


def dot(u, v):
    return sum(x * y for x, y in zip(u, v))


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def draw_arc(canvas, a_star, b_star):
    a, b = (direction(*star_position(s)) for s in (a_star, b_star))
    n = cross(a, b)
    length = math.sqrt(sum(x * x for x in n))
    normal = tuple(x / length for x in n)
    span = angle(a, b)
    steps = max(1, math.ceil(span / (0.5 * PIXEL)))
    reach = LINE_WIDTH / 2 + 1
    pixels = set()
    for i in range(steps + 1):
        f = i / steps
        # Spherical interpolation from a to b.
        wa, wb = math.sin((1 - f) * span) / math.sin(span), math.sin(f * span) / math.sin(span)
        p = tuple(wa * x + wb * y for x, y in zip(a, b))
        pixels.update(neighbourhood(math.asin(max(-1.0, min(1.0, p[2]))), math.atan2(p[1], p[0]), reach))
    for row, col in pixels:
        d = arc_distance(pixel_direction(row, col), a, b, normal, span) / PIXEL
        cover = min(max(LINE_WIDTH / 2 + 0.5 - d, 0.0), 1.0)
        if cover > 0:
            canvas.lighten(row * WIDTH + col, LINE_COLOR, cover * LINE_OPACITY)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--data', default=skydata.DEFAULT_DATA)
    parser.add_argument('--out', default=os.path.join(skydata.HERE, '..', '..', 'resources'))
    args = parser.parse_args()

    stars = skydata.read_bsc5(args.data)
    by_hd = {s.hd: s for s in stars}
    figures = skydata.read_figures(args.data)
    # Faint stars first, so that a bright neighbour keeps its full disc.
    stars.sort(key=lambda s: -s.mv)

    field = Canvas()
    for star in stars:
        draw_star(field, star)

    lines = Canvas()
    for figure in figures:
        for a, b in figure['edges']:
            draw_arc(lines, by_hd[a], by_hd[b])
    # The stars over the lines; a line shows through where a star is dim.
    asterism = Canvas()
    for i in range(WIDTH * HEIGHT):
        veil = 1 - min(1.0, max(ch[i] for ch in field.channels))
        for out, star, line in zip(asterism.channels, field.channels, lines.channels):
            out[i] = star[i] + line[i] * veil

    for name, canvas in (('TychoII_2048x1024.png', field), ('Asterism_2048x1024.png', asterism)):
        path = os.path.normpath(os.path.join(args.out, name))
        with open(path, 'wb') as f:
            f.write(canvas.png())
        print(f'{path}: {len(stars)} stars', file=sys.stderr)


if __name__ == '__main__':
    main()
