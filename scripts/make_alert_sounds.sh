#!/usr/bin/env bash
# Makes the twenty-one alert sounds in resources/gauges/TORVIK/ from nothing but espeak-ng speech and
# sox synthesis. The files are stored in a mix of the encodings that Windows' Audio Compression
# Manager converts on every system (IMA and Microsoft ADPCM, mu-law, A-law, 8- and 16-bit PCM), so
# that every start of the module exercises the converter, on Linux and in the simulator alike. (A
# stock Windows cannot be counted on for 24- or 32-bit PCM or for floating point: those would stay
# silent there. The POSIX converter's own tests cover them.)
#
# Usage: scripts/make_alert_sounds.sh [output directory]
#        scripts/make_alert_sounds.sh --same-tools   exit 0 when espeak-ng and sox are the versions the
#                                                    committed files were made with, 3 (and why) when not
# The output is the same bit for bit on every run with the tool versions below; other versions of
# espeak-ng or sox may voice or round a little differently, and the script says so.
set -euo pipefail
export LC_ALL=C

here="$(cd "$(dirname "$0")/.." && pwd)"

pinned_espeak="1.51"
pinned_sox="14.4.2"
espeak_version="$(espeak-ng --version | sed -n 's/.*text-to-speech: \([0-9.]*\).*/\1/p')"
sox_version="$(sox --version | sed -n 's/.*SoX v\([0-9.]*\).*/\1/p')"
same_tools=1
if [ "${espeak_version}" != "${pinned_espeak}" ] || [ "${sox_version}" != "${pinned_sox}" ]; then
  same_tools=0
fi
if [ "${1:-}" = "--same-tools" ]; then
  if [ "${same_tools}" -eq 1 ]; then exit 0; fi
  echo "the committed files were made with espeak-ng ${pinned_espeak} and sox ${pinned_sox};" \
       "here espeak-ng ${espeak_version:-missing}, sox ${sox_version:-missing}"
  exit 3
fi
if [ "${same_tools}" -eq 0 ]; then
  echo "note: made with espeak-ng ${pinned_espeak} and sox ${pinned_sox}; here espeak-ng ${espeak_version}," \
       "sox ${sox_version}: the files may differ from the committed ones" >&2
fi

out="${1:-${here}/resources/gauges/TORVIK}"
mkdir -p "${out}"

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT

# sox: -D no dither (nothing random), -V1 errors only. Every encoding option is spelled out.
sox_() { sox -D -V1 "$@"; }

pcm8=(-e unsigned-integer -b 8)
pcm16=(-e signed-integer -b 16)
alaw=(-e a-law)
mulaw=(-e u-law)
ima=(-e ima-adpcm)
msadpcm=(-e ms-adpcm)

# A spoken callout: a fixed voice, speed, pitch and loudness, trimmed of silence, normalised to
# -1 dBFS, then stored at `rate` in the given encoding.
say() {
  local name="$1" text="$2" rate="$3"
  shift 3
  espeak-ng -v en-us -s 165 -p 40 -a 150 -g 2 -w "${work}/${name}_voice.wav" "${text}"
  sox_ "${work}/${name}_voice.wav" -c 1 "$@" "${out}/TK_${name}.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse rate -h "${rate}" gain -n -1
}

# A synthesised tone: sox synth arguments, stored at `rate` in the given encoding.
tone() {
  local name="$1" rate="$2" channels="$3" synth="$4"
  shift 4
  # shellcheck disable=SC2086
  sox_ -n -r "${rate}" -c "${channels}" "$@" "${out}/TK_${name}.wav" ${synth}
}

# Radio-altitude callouts.
say 100 "one hundred" 11025 "${ima[@]}"
say 50 "fifty" 11025 "${mulaw[@]}"
say 40 "forty" 11025 "${pcm8[@]}"
say 30 "thirty" 11025 "${pcm16[@]}"
say 20 "twenty" 11025 "${msadpcm[@]}"
say 10 "ten" 11025 "${alaw[@]}"

# Altitude alert: a bright two-note chime that dies away.
tone ALT 22050 1 "synth 1.0 sine 1046.5 sine 1318.5 remix - fade q 0.005 1.0 0.9 gain -n -3" "${pcm16[@]}"
# Crew alerting caution: one soft, lower chime.
tone CAT 22050 1 "synth 0.9 sine 659.3 sine 1318.5 remix - fade h 0.005 0.9 0.85 gain -n -3" "${ima[@]}"
# Autothrottle disconnect: a warbling tone.
tone ATWARN 11025 1 "synth 1.2 sine 1200 synth 1.2 sine amod 9 100 fade t 0.01 1.2 0.05 gain -n -3" "${alaw[@]}"
# Crew alerting warning: a rising siren, three times.
tone WARN 22050 1 "synth 0.45 sine 650-1300 fade t 0.01 0.45 0.02 repeat 2 gain -n -3" "${msadpcm[@]}"

# Ground-proximity and approach callouts.
say pullup "pull up" 11025 "${mulaw[@]}"
say terrain "terrain" 11025 "${alaw[@]}"
say too_low_terrain "too low, terrain" 11025 "${ima[@]}"
say too_low_gear "too low, gear" 11025 "${pcm8[@]}"
say too_low_flap "too low, flaps" 11025 "${msadpcm[@]}"
say sink_rate "sink rate" 11025 "${pcm16[@]}"
say gs "glideslope" 11025 "${mulaw[@]}"
say minimum "minimums" 11025 "${ima[@]}"

# Passenger signs: a single cabin chime for the no-smoking sign, a high-low pair for the belts.
tone no_smoke 11025 1 "synth 0.7 sine 880 sine 1760 remix - fade h 0.005 0.7 0.6 gain -n -4" "${pcm8[@]}"
sox_ -n -r 22050 -c 1 "${work}/belt_high.wav" synth 0.45 sine 880 sine 1760 remix - fade h 0.005 0.45 0.4
sox_ -n -r 22050 -c 1 "${work}/belt_low.wav" synth 0.6 sine 698.5 sine 1397 remix - fade h 0.005 0.6 0.55
sox_ "${work}/belt_high.wav" "${work}/belt_low.wav" -c 2 "${ima[@]}" "${out}/TK_belt_sign.wav" gain -n -4

say spd_brake "speedbrake" 11025 "${mulaw[@]}"

ls "${out}"/TK_*.wav | wc -l | xargs -I{} echo "{} alert sounds in ${out}"
