#!/usr/bin/env bash
# Draws resources/ICON64x64.png: a green aurora arc, violet at its top, over a dark blue globe.
# Needs ImageMagick (Debian: apt-get install -y imagemagick). Not run by the build.
set -euo pipefail
out=$(cd "$(dirname "$0")/../../resources" && pwd)/ICON64x64.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Globe: a dark sphere, lighter toward the upper left.
convert -size 96x96 radial-gradient:'#3565a8'-'#050a1a' -crop 64x64+8+4 +repage "$work/shade.png"
convert -size 64x64 xc:black -fill white -draw 'circle 32,41 32,18' "$work/disc.png"
convert "$work/shade.png" "$work/disc.png" -alpha off -compose CopyOpacity -composite "$work/globe.png"
# Aurora: a thick arc above the globe, green below and violet at its top, blurred to glow.
convert -size 64x22 gradient:'#c46bff'-'#3dff8c' -background '#3dff8c' -extent 64x64 "$work/colour.png"
segments=$(awk 'BEGIN { for (a = 195; a < 345; a += 5) {
  r = a * 3.14159265 / 180; q = (a + 5) * 3.14159265 / 180
  printf "line %.1f,%.1f %.1f,%.1f ", 32 + 27 * cos(r), 41 + 28 * sin(r), 32 + 27 * cos(q), 41 + 28 * sin(q) } }')
convert -size 64x64 xc:black -stroke white -strokewidth 6 -draw "$segments" \
  -blur 0x1.4 "$work/band.png"
convert "$work/colour.png" "$work/band.png" -alpha off -compose CopyOpacity -composite "$work/aurora.png"
convert "$work/globe.png" "$work/aurora.png" -compose Over -composite -strip "$out"
