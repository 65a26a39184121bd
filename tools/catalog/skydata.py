"""Reading the Bright Star Catalogue and the constellation stick figures, shared by the
catalog generator and the texture generator."""

import os
from dataclasses import dataclass

DEFAULT_DATA = os.path.normpath(
    os.path.join(os.path.dirname(__file__), '..', '..', '..', 'shared', 'data', 'catalog'))
HERE = os.path.dirname(os.path.abspath(__file__))


@dataclass
class Star:
    hd: int
    bs: int
    ar: int          # J2000 right ascension, 0.00001 degree
    de: int          # J2000 declination, 0.00001 degree
    pmar: int        # mas/yr
    pmde: int        # mas/yr
    mv: int          # V × 100
    b_v: int | None  # (B−V) × 100, None when the catalogue has none
    cons: str
    flam: int
    bayer: str
    sp: str
    name: str = ''   # IAU proper name; empty when none


def fixed_to_int(text, decimals):
    """A fixed-point text field ("-1.46", "+0.045") as an integer in units of its last digit."""
    s = text.strip()
    sign = -1 if s.startswith('-') else 1
    s = s.lstrip('+-')
    whole, _, frac = s.partition('.')
    if len(frac) > decimals:
        raise ValueError(f'too many decimals in {text!r}')
    return sign * int((whole or '0') + frac.ljust(decimals, '0'))


def parse_bsc5_line(line):
    """One catalogue line → Star, or None for the entries without HD number or position."""
    line = line.rstrip('\n').ljust(197)
    field = lambda a, b: line[a - 1:b]
    if not field(26, 31).strip() or not field(76, 90).strip():
        return None
    tenths = int(field(76, 77)) * 36000 + int(field(78, 79)) * 600 + fixed_to_int(field(80, 83), 1)
    arcsec = int(field(85, 86)) * 3600 + int(field(87, 88)) * 60 + int(field(89, 90))
    dec_sign = -1 if field(84, 84) == '-' else 1
    name = field(5, 14)
    b_v = field(110, 114)
    return Star(
        hd=int(field(26, 31)),
        bs=int(field(1, 4)),
        ar=(tenths * 250 + 3) // 6,            # round(tenths × 125 / 3); never a tie
        de=dec_sign * ((arcsec * 500 + 9) // 18),  # round(arcsec × 250 / 9); never a tie
        pmar=fixed_to_int(field(149, 154), 3),
        pmde=fixed_to_int(field(155, 160), 3),
        mv=fixed_to_int(field(103, 107), 2),
        b_v=fixed_to_int(b_v, 2) if b_v.strip() else None,
        cons=name[7:10].strip(),
        flam=int(name[0:3]) if name[0:3].strip() else 0,
        bayer=name[3:6].strip() + name[6].strip(),
        sp=field(128, 147).strip(),
    )


def read_bsc5(data_dir=DEFAULT_DATA):
    """All catalogue stars with HD number and position, in catalogue order."""
    with open(os.path.join(data_dir, 'bsc5', 'catalog'), encoding='ascii') as f:
        return [s for s in map(parse_bsc5_line, f) if s is not None]


def read_iau_names(data_dir=DEFAULT_DATA):
    """HD number → IAU proper name, from the IAU Catalog of Star Names (fixed columns: the
    name in columns 1-18; HD, RA, Dec and date are the last four fields of a line)."""
    names = {}
    with open(os.path.join(data_dir, 'IAU-CSN.txt'), encoding='utf-8') as f:
        for line in f:
            if line.startswith(('#', 'Name ')) or not line.strip():
                continue
            hd = line.split()[-4]
            if hd.isdigit():
                names[int(hd)] = line[:18].strip()
    return names


def read_hip_to_hd(data_dir=DEFAULT_DATA):
    with open(os.path.join(data_dir, 'figures', 'hip_to_bsc5.tsv'), encoding='utf-8') as f:
        rows = [line.rstrip('\n').split('\t') for line in f]
    header = rows[0]
    hip, hd = header.index('hip'), header.index('hd')
    return {int(r[hip]): int(r[hd]) for r in rows[1:] if r and r[0]}


def read_segments(data_dir=DEFAULT_DATA):
    """Abbreviation → segments as (HIP, HIP) pairs in file order."""
    lines = {}
    with open(os.path.join(data_dir, 'figures', 'constellationship.fab'), encoding='utf-8') as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            count, hips = int(parts[1]), [int(p) for p in parts[2:]]
            if len(hips) != 2 * count:
                raise ValueError(f'{parts[0]}: {count} segments but {len(hips)} numbers')
            lines[parts[0]] = list(zip(hips[0::2], hips[1::2]))
    return lines


def distinct_edges(segments):
    """Segments without repeats (either direction) and without single-star markers."""
    seen, edges = set(), []
    for a, b in segments:
        key = frozenset((a, b))
        if a != b and key not in seen:
            seen.add(key)
            edges.append((a, b))
    return edges


def components(edges):
    """Connected parts of an edge list, each a list of edges in input order, in order of
    their first edge."""
    parent = {}

    def root(v):
        while parent.setdefault(v, v) != v:
            parent[v] = parent[parent[v]]
            v = parent[v]
        return v

    for a, b in edges:
        parent[root(a)] = root(b)
    groups = {}
    for e in edges:
        groups.setdefault(root(e[0]), []).append(e)
    return list(groups.values())


def read_figures(data_dir=DEFAULT_DATA):
    """The figures of figures.tsv in list order: dicts with key, name, name_no, name_en, www
    and edges (distinct (HD, HD) pairs in file order)."""
    hip_to_hd = read_hip_to_hd(data_dir)
    lines = read_segments(data_dir)
    figures = []
    with open(os.path.join(HERE, 'figures.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            key, name, name_no, name_en, www = line.rstrip('\n').split('\t')
            if not (name.startswith('"') and name.endswith('"')):
                raise ValueError(f'{key}: Name must be quoted')
            abbrev, _, part = key.partition('#')
            edges = distinct_edges([(hip_to_hd[a], hip_to_hd[b]) for a, b in lines[abbrev]])
            if part:
                parts = components(edges)
                edges = parts[int(part) - 1]
            figures.append(dict(key=key, name=name[1:-1], name_no=name_no, name_en=name_en,
                                www=www, edges=edges))
    used = {f['key'].partition('#')[0] for f in figures}
    if used != set(lines):
        raise ValueError(f'figures.tsv and constellationship.fab differ: {used ^ set(lines)}')
    return figures
