#!/usr/bin/env bash
# Makes the fifteen sound effects resources/sfx/N_SFX_96k.mp3: N = 0 is the start-up chime,
# 1 … 14 the short chimes and whooshes played before a spoken fact.
# Needs sox and lame (Debian: apt-get install -y sox libsox-fmt-mp3 lame). Not run by the build;
# the generated files are committed.
set -euo pipefail

out=$(cd "$(dirname "$0")/../../resources/sfx" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=44100

# note FILE FREQ SECONDS: a bell-like tone (fundamental and two soft partials, fast attack).
note() {
  sox -n -r $rate -c 1 "$1" synth "$3" sine "$2" sine "$(echo "$2*2.76" | bc -l)" \
      sine "$(echo "$2*5.40" | bc -l)" remix 1v0.7,2v0.2,3v0.1 \
      fade q 0.005 "$3" "$(echo "$3*0.9" | bc -l)" gain -n -3
}

# chime N STEP FREQ…: notes STEP seconds apart, each ringing 0.8 s, mixed to one file.
chime() {
  local n=$1 step=$2; shift 2
  local parts=() i=0
  for f in "$@"; do
    note "$work/n$i.wav" "$f" 0.8
    sox "$work/n$i.wav" "$work/p$i.wav" pad "$(echo "$i*$step" | bc -l)"
    parts+=("$work/p$i.wav")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -gt 1 ]; then
    sox -m "${parts[@]}" "$work/s$n.wav" gain -n -3
  else
    cp "${parts[0]}" "$work/s$n.wav"
  fi
}

# whoosh N SECONDS LOW HIGH: pink noise band-passed to LOW … HIGH Hz, swelling and fading.
whoosh() {
  sox -n -r $rate -c 1 "$work/w.wav" synth "$2" pinknoise
  sox "$work/w.wav" "$work/s$1.wav" sinc "$3-$4" fade h "$(echo "$2*0.45" | bc -l)" "$2" \
      "$(echo "$2*0.5" | bc -l)" gain -n -6
}

chime 0 0.18 523.25 659.25 783.99 1046.50   # start-up: rising C major arpeggio
chime 1 0.12 880 1318.51
chime 2 0.12 1318.51 880
chime 3 0.10 659.25 783.99 987.77
whoosh 4 0.9 300 2500
chime 5 0.15 587.33 880
chime 6 0.09 1046.50 1174.66 1318.51 1567.98
whoosh 7 1.2 200 1200
chime 8 0 739.99
chime 9 0.14 493.88 739.99 987.77
whoosh 10 0.7 800 5000
chime 11 0.11 1567.98 1318.51 1046.50
chime 12 0.2 392.00 587.33
whoosh 13 1.4 150 900
chime 14 0.08 698.46 880 1046.50 1396.91

for n in $(seq 0 14); do
  lame --quiet -m m -b 96 --resample 44.1 "$work/s$n.wav" "$out/${n}_SFX_96k.mp3"
done
