#!/usr/bin/env python3
"""Writes catalog/CatalogData.cpp: the construction routines BuildStarList and BuildAsterisms
with every star record and figure node as a literal table.

Usage: tools/catalog/generate_catalog.py [--data DIR] [--out FILE]
DIR defaults to ../shared/data/catalog beside the repository, FILE to catalog/CatalogData.cpp.
"""

import argparse
import os
import sys
from collections import defaultdict

import skydata

REPO = os.path.normpath(os.path.join(skydata.HERE, '..', '..'))


def read_preferred_chains():
    chains = defaultdict(list)
    with open(os.path.join(skydata.HERE, 'preferred_chains.txt'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            key, hds = line.rstrip('\n').split('\t')
            chains[key].append([int(h) for h in hds.split()])
    return chains


def trails(edges):
    """Splits one connected edge list into the fewest polylines: odd-degree stars are paired by
    extra joins, an Euler circuit is walked (real segments first, in file order) and cut at the
    extra joins."""
    degree = defaultdict(int)
    order = []
    for a, b in edges:
        for v in (a, b):
            if v not in degree:
                order.append(v)
            degree[v] += 1
    odd = [v for v in order if degree[v] % 2]
    joins = list(zip(odd[0::2], odd[1::2]))
    every = list(edges) + joins
    virtual = set(range(len(edges), len(every)))
    incident = defaultdict(list)
    for i, (a, b) in enumerate(every):
        incident[a].append(i)
        incident[b].append(i)

    used = [False] * len(every)
    cursor = defaultdict(int)
    stack, circuit = [(odd[0] if odd else edges[0][0], None)], []
    while stack:
        v = stack[-1][0]
        around = incident[v]
        while cursor[v] < len(around) and used[around[cursor[v]]]:
            cursor[v] += 1
        if cursor[v] < len(around):
            e = around[cursor[v]]
            used[e] = True
            a, b = every[e]
            stack.append((b if a == v else a, e))
        else:
            circuit.append(stack.pop())
    circuit.reverse()  # (star, segment arriving from the previous star)

    if not joins:
        return [[v for v, _ in circuit]]
    cut = next(i for i, (_, e) in enumerate(circuit) if e in virtual)
    steps = circuit[cut + 1:] + circuit[1:cut + 1]
    result, current = [], [circuit[cut][0]]
    for v, e in steps:
        if e in virtual:
            result.append(current)
            current = [v]
        else:
            current.append(v)
    return result


def chain_figure(figure, preferred):
    remaining = list(figure['edges'])
    polylines = []
    for line in preferred:
        for a, b in zip(line, line[1:]):
            match = next((e for e in remaining if set(e) == {a, b}), None)
            if match is None:
                raise ValueError(f"{figure['key']}: preferred chain uses {a}-{b}, no such segment")
            remaining.remove(match)
        polylines.append(line)
    for part in skydata.components(remaining):
        polylines.extend(trails(part))
    return polylines


def check(figure):
    """The figure's polylines draw each of its segments exactly once."""
    drawn = []
    for line in figure['polylines']:
        if len(line) < 2 or any(a == b for a, b in zip(line, line[1:])):
            raise ValueError(f"{figure['key']}: bad polyline {line}")
        drawn += [frozenset(p) for p in zip(line, line[1:])]
    if sorted(map(sorted, drawn)) != sorted(sorted(e) for e in figure['edges']):
        raise ValueError(f"{figure['key']}: polylines do not match the segments")


def build(data_dir):
    stars = {s.hd: s for s in skydata.read_bsc5(data_dir)}
    for hd, name in skydata.read_iau_names(data_dir).items():
        if hd in stars:
            stars[hd].name = name
    preferred = read_preferred_chains()
    figures = skydata.read_figures(data_dir)
    unknown = set(preferred) - {f['key'] for f in figures}
    if unknown:
        raise ValueError(f'preferred chains for unknown figures {unknown}')
    records = []
    for figure in figures:
        figure['polylines'] = chain_figure(figure, preferred.get(figure['key'], []))
        check(figure)
        seen = set()
        for line in figure['polylines']:
            for hd in line:
                if hd not in seen:
                    seen.add(hd)
                    records.append(stars[hd])
    return figures, records, stars


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def star_row(s):
    b_v = 0 if s.b_v is None else s.b_v
    return (f'    {{{s.hd}, {s.bs}, {s.ar}, {s.de}, {s.pmar}, {s.pmde}, {s.mv}, {b_v}, '
            f'{c_string(s.cons)}, {s.flam}, {c_string(s.bayer)}, {c_string(s.sp)}, {c_string(s.name)}}},')


def node_rows(figure, stars):
    rows = [f"    // {figure['name'].rstrip()}"]
    for line in figure['polylines']:
        nodes = ['{0, 0, 0}'] + [f'{{{hd}, {stars[hd].ar}, {stars[hd].de}}}' for hd in line]
        for i in range(0, len(nodes), 4):
            rows.append('    ' + ', '.join(nodes[i:i + 4]) + ',')
    return rows


def figure_row(figure):
    size = sum(len(line) + 1 for line in figure['polylines'])
    fields = [c_string(figure[k]) for k in ('name', 'name_no', 'name_en', 'www')]
    return f"    {{{', '.join(fields)}, {size}}},"


TEMPLATE = """\
// Generated by tools/catalog/generate_catalog.py; do not edit.
// Stars: Bright Star Catalogue, 5th Revised Ed. (Hoffleit & Warren 1991, ADC/CDS V/50).
// Figures: Sky & Telescope stick figures as published in Stellarium's "Western (Sky & Telescope)"
// sky culture by Paul Krizak and Jonathan E. Piskor, CC BY-SA 2.0.
// Proper names: IAU Catalog of Star Names (IAU Working Group on Star Names, 2018-09-07), CC BY.
// {record_count} star records of {distinct_count} stars, {named_count} of them with a proper name; {figure_count} figures of {node_count} nodes, {pen_up_count} of them pen-ups.
#include "catalog/StarCatalog.h"

#include <iterator>

namespace {{

struct StarRow {{
    int hd, bs, ar, de, pmar, pmde, mv, b_v;
    const char *cons;
    std::uint8_t flam;
    const char *bayer;
    const char *sp;
    const char *name;
}};

// hd, bs, ar, de, pmar, pmde, mv, b_v, cons, flam, bayer, sp, name; grouped by figure.
const StarRow StarRows[] = {{
{star_rows}
}};

struct NodeRow {{
    int hd, ra, dec;
}};

// Every figure's nodes in turn; {{0, 0, 0}} is a pen-up.
const NodeRow NodeRows[] = {{
{node_rows}
}};

struct FigureRow {{
    const char *name, *nameNo, *nameEn, *www;
    int size;
}};

const FigureRow FigureRows[] = {{
{figure_rows}
}};

}} // namespace

void BuildStarList(TStars &starList)
{{
    FreeStarList(starList);
    starList.reserve(std::size(StarRows));
    for (const StarRow &row : StarRows) {{
        Stars_rec star;
        star.Info = {{row.hd, row.bs, row.ar, row.de, row.pmar, row.pmde, row.mv, row.b_v,
                     QString::fromLatin1(row.cons), row.flam, QString::fromLatin1(row.bayer),
                     QString::fromLatin1(row.sp), QString::fromUtf8(row.name)}};
        star.Color = BVColor(row.b_v / 100.0);
        starList.push_back(std::move(star));
    }}
}}

void BuildAsterisms(TAsterisms &asterismList)
{{
    FreeAsterisms(asterismList);
    asterismList.reserve(std::size(FigureRows));
    const NodeRow *node = NodeRows;
    for (const FigureRow &row : FigureRows) {{
        AST_REC figure{{QString::fromUtf8(row.name), QString::fromUtf8(row.nameNo),
                       QString::fromUtf8(row.nameEn), QString::fromUtf8(row.www), {{}}}};
        figure.Data.reserve(row.size);
        for (const NodeRow *end = node + row.size; node != end; ++node)
            figure.Data.push_back({{node->hd, node->ra, node->dec, node->hd != 0}});
        asterismList.push_back(std::move(figure));
    }}
}}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--data', default=skydata.DEFAULT_DATA)
    parser.add_argument('--out', default=os.path.join(REPO, 'catalog', 'CatalogData.cpp'))
    args = parser.parse_args()

    figures, records, stars = build(args.data)
    node_count = sum(sum(len(l) + 1 for l in f['polylines']) for f in figures)
    pen_ups = sum(len(f['polylines']) for f in figures)
    text = TEMPLATE.format(
        record_count=len(records), distinct_count=len({s.hd for s in records}),
        named_count=len({s.hd for s in records if s.name}),
        figure_count=len(figures), node_count=node_count, pen_up_count=pen_ups,
        star_rows='\n'.join(star_row(s) for s in records),
        node_rows='\n'.join(r for f in figures for r in node_rows(f, stars)),
        figure_rows='\n'.join(figure_row(f) for f in figures))
    with open(args.out, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    print(f'{args.out}: {len(records)} star records, {len(figures)} figures, '
          f'{node_count} nodes ({pen_ups} pen-ups)', file=sys.stderr)


if __name__ == '__main__':
    main()
