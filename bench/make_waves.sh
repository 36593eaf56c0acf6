#!/usr/bin/env bash
# Writes the wave files the decoding benchmarks read: the same sweep, 2 s and 4 s long, in every
# encoding the module decodes (the two lengths let a count per sample leave out what a load costs
# whatever its length).
set -euo pipefail
out=$1
mkdir -p "$out"
encodings=(
  "pcm8:-b 8 -e unsigned-integer"
  "pcm16:-b 16 -e signed-integer"
  "pcm24:-b 24 -e signed-integer"
  "pcm32:-b 32 -e signed-integer"
  "float32:-b 32 -e floating-point"
  "float64:-b 64 -e floating-point"
  "alaw:-b 8 -e a-law"
  "mulaw:-b 8 -e u-law"
  "ima_adpcm:-e ima-adpcm"
  "ms_adpcm:-e ms-adpcm"
)
for seconds in 2 4; do
  for entry in "${encodings[@]}"; do
    name=${entry%%:*}
    # shellcheck disable=SC2086  # the options are words
    sox -D -n -r 22050 -c 1 ${entry#*:} "$out/${name}-${seconds}s.wav" synth "$seconds" sine 300:3000 gain -3
  done
done
