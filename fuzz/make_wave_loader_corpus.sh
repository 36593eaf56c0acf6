#!/usr/bin/env bash
# Seeds the wave loader's fuzz corpus: the committed alert sounds, and short sox-written files of
# every encoding in mono and stereo, so the fuzzer starts from each decoder's valid input.
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${here}/fuzz/corpus/wave_loader"
mkdir -p "${out}"
cp "${here}"/resources/gauges/TORVIK/TK_*.wav "${out}/"
encodings=(
  "pcm8:-e unsigned-integer -b 8" "pcm16:-e signed-integer -b 16" "pcm24:-e signed-integer -b 24"
  "pcm32:-e signed-integer -b 32" "float32:-e floating-point -b 32" "float64:-e floating-point -b 64"
  "alaw:-e a-law" "mulaw:-e u-law" "ima:-e ima-adpcm" "msadpcm:-e ms-adpcm"
)
for entry in "${encodings[@]}"; do
  name="${entry%%:*}"
  options="${entry#*:}"
  for channels in 1 2; do
    # shellcheck disable=SC2086
    sox -D -R -V1 -n -r 8000 -c "${channels}" ${options} "${out}/seed_${name}_${channels}ch.wav" \
      synth 0.03 sine 300-3000 synth 0.03 whitenoise mix gain -n -1
  done
done
