#!/usr/bin/env bash
# The Windows module under Wine, run by the Windows test host, against the Linux module run by the
# reference host. Each check runs both, compares what they print line by line (the timeline, what
# every element drew in the last frame, the sound slots after the module's start) and fails on the
# first line that differs, showing it.
#
# Usage: wine_checks.sh CHECK, with CHECK one of
#   texts        the formatter writes the same texts as the Linux build for the shared table of cases
#   start        the module's start under Wine loads all twenty-one sounds, each with a buffer
#   timelines    every built-in scenario that the reference host lists gives the same output
#   flying       the forty-minute flight of the flying aircraft (bench/long-flight.toml) gives the same
#                output: the model's arithmetic is the same to the last bit on both
#   no-window    without the simulator's window: no sound device, every slot empty
#   other-windows only the window of class "MSCFSMAIN", or only the one titled "Microsoft Flight
#                Simulator 2000": the device binds to it and every sound loads
#   station-texts the station identifier handed over as a pointer to texts of every length and to
#                none (tests/host/scenarios/station_texts.toml): the same readouts as on Linux
#   crash        the module that faults on purpose (tests/faulting_module), each way in each place: the
#                same timeline as on Linux up to the fault, then a last line that names it, exit
#                status 3, the JSON lines and the CSV written up to it
#   missing-file a sound file missing: its slot is empty, the others load
#   corrupt-file a sound file cut short: its slot holds a silent sound, the others load
#   expectations a scenario whose expectations partly fail: the same account and exit status 4
# The environment names the programs: WINE_RUN (scripts/wine-run), WINE_DIR (its prefix folder),
# WINDOWS_HOST, WINDOWS_MODULE, LINUX_HOST, LINUX_MODULE, RESOURCES, WINDOWS_TEXT_PROBE and
# LINUX_TEXT_PROBE, WINDOWS_FAULTING_MODULE and LINUX_FAULTING_MODULE, and OUT, a folder for the
# outputs (left there to look at).
set -euo pipefail

check="${1:?usage: wine_checks.sh CHECK}"
for variable in WINE_RUN WINE_DIR WINDOWS_HOST WINDOWS_MODULE LINUX_HOST LINUX_MODULE RESOURCES WINDOWS_TEXT_PROBE \
                LINUX_TEXT_PROBE OUT; do
  if [ -z "${!variable:-}" ]; then
    echo "wine_checks.sh: ${variable} is not set" >&2
    exit 2
  fi
done
for program in "${LINUX_HOST}" "${LINUX_MODULE}" "${LINUX_TEXT_PROBE}"; do
  if [ ! -f "${program}" ]; then
    echo "wine_checks.sh: ${program} is missing: the Windows module is compared with the Linux one," \
         "so build the linux preset first (cmake --preset linux && cmake --build --preset linux)" >&2
    exit 2
  fi
done
mkdir -p "${OUT}"

slot_names=(snd_100 snd_50 snd_40 snd_30 snd_20 snd_10 snd_alt snd_cat snd_atwarn snd_warn snd_pullup snd_terrain
            snd_too_low_terrain snd_too_low_gear snd_too_low_flap snd_sink_rate snd_gs snd_minimum snd_no_smoke
            snd_belt_sign snd_spd_brake)

# Runs one side; its output goes to the file $1, its exit status to $1.status.
run_linux() {
  local output="$1"
  shift
  local status=0
  "${LINUX_HOST}" run "$@" --module "${LINUX_MODULE}" >"${output}" 2>"${output}.stderr" || status=$?
  echo "${status}" >"${output}.status"
}
run_wine() {
  local output="$1"
  shift
  local status=0
  "${WINE_RUN}" "${WINE_DIR}" "${WINDOWS_HOST}" run "$@" --module "${WINDOWS_MODULE}" >"${output}" \
    2>"${output}.stderr" || status=$?
  echo "${status}" >"${output}.status"
}

# Sounds stored as Microsoft ADPCM: Wine's decoder gives the same length as ours, other samples.
ms_adpcm_files=()
for file in "${RESOURCES}"/gauges/TORVIK/*.wav; do
  if [ "$(dd if="${file}" bs=1 skip=12 count=4 2>/dev/null)" = "fmt " ] &&
     [ "$(od -An -tu2 -j20 -N2 "${file}" | tr -d ' ')" = "2" ]; then
    ms_adpcm_files+=("$(basename "${file}")")
  fi
done

# The module's line names the file each host loaded, and the samples of Microsoft ADPCM sounds are
# each decoder's own; everything else must be the same.
normalized() {
  local masks=() file
  for file in "${ms_adpcm_files[@]}"; do
    masks+=(-e "/\\${file}: /s/checksum 0x[0-9a-f]*/checksum (each decoder's own)/")
  done
  # (watched values, when a scenario has them, stand between the frame and the kind)
  sed -e 's/^\( *[0-9.]* s  f0 .* module *\).*: \([0-9]* gauges (\)/\1THE MODULE: \2/' "${masks[@]}" "$1"
}

# Fails, showing the first line that differs, unless both outputs and exit statuses are the same.
compare() {
  local what="$1" linux="$2" wine="$3"
  if [ "$(cat "${linux}.status")" != "$(cat "${wine}.status")" ]; then
    echo "FAIL ${what}: the Linux host exited with $(cat "${linux}.status"), the Windows host under Wine with $(cat "${wine}.status")"
    sed 's/^/  linux stderr: /' "${linux}.stderr" | head -5
    sed 's/^/  wine stderr:  /' "${wine}.stderr" | head -5
    return 1
  fi
  local difference
  difference="$(awk '
    NR == FNR { linux[FNR] = $0; linux_lines = FNR; next }
    { wine_lines = FNR; if (!(FNR in linux) || linux[FNR] != $0) { first = FNR; exit } }
    END {
      if (!first && wine_lines < linux_lines) first = wine_lines + 1
      if (first) printf "line %d\n  linux: %s\n  wine:  %s\n", first, (first in linux ? linux[first] : "(nothing)"), (first <= wine_lines ? $0 : "(nothing)")
    }' <(normalized "${linux}") <(normalized "${wine}"))"
  if [ -n "${difference}" ]; then
    echo "FAIL ${what}: the outputs differ at ${difference}"
    echo "  (whole outputs: ${linux} and ${wine})"
    return 1
  fi
  echo "ok   ${what}: $(wc -l <"${linux}") lines the same"
}

# Fails unless the slots read as expected: $2 is the state of every slot not named after it, each
# further argument "slot=state".
expect_slots() {
  local output="$1" default="$2"
  shift 2
  local failed=0 slot expected line
  for slot in "${slot_names[@]}"; do
    expected="${default}"
    for exception in "$@"; do
      [ "${exception%%=*}" = "${slot}" ] && expected="${exception#*=}"
    done
    line="$(grep -E "^  ${slot}: " "${output}" || true)"
    if [ "${line}" != "  ${slot}: ${expected}" ]; then
      echo "FAIL ${slot}: expected \"${expected}\", the Windows module shows \"${line#  }\""
      failed=1
    fi
  done
  return "${failed}"
}

expect_line() {
  local output="$1" pattern="$2"
  if ! grep -qE "${pattern}" "${output}"; then
    echo "FAIL: no line matches \"${pattern}\" in ${output}"
    return 1
  fi
}

loaded="loaded, with a playback buffer"

# A copy of the resources to spoil, inside OUT.
resources_copy() {
  local copy="${OUT}/$1-resources"
  rm -rf "${copy}"
  mkdir -p "${copy}"
  cp -r "${RESOURCES}/." "${copy}/"
  echo "${copy}"
}

case "${check}" in
  texts)
    status=0
    "${LINUX_TEXT_PROBE}" >"${OUT}/texts.linux" 2>"${OUT}/texts.linux.stderr" || status=$?
    echo "${status}" >"${OUT}/texts.linux.status"
    status=0
    "${WINE_RUN}" "${WINE_DIR}" "${WINDOWS_TEXT_PROBE}" >"${OUT}/texts.wine" 2>"${OUT}/texts.wine.stderr" || status=$?
    echo "${status}" >"${OUT}/texts.wine.status"
    compare "the formatter's texts" "${OUT}/texts.linux" "${OUT}/texts.wine"
    ;;
  start)
    run_wine "${OUT}/start.wine" night --resources "${RESOURCES}" --sound-slots
    expect_line "${OUT}/start.wine" '^  sound device: present$'
    expect_line "${OUT}/start.wine" ' sound    21 alert sounds loaded$'
    expect_slots "${OUT}/start.wine" "${loaded}"
    # The buffers hold what the Linux module's hold: the same samples, read and converted by the
    # system's services (Microsoft ADPCM: the same length).
    run_linux "${OUT}/start.linux" night --resources "${RESOURCES}" --sound-slots
    for side in linux wine; do
      sed -n '/^The sound buffers/,$p' "${OUT}/start.${side}" >"${OUT}/start-buffers.${side}"
      cp "${OUT}/start.${side}.status" "${OUT}/start-buffers.${side}.status"
    done
    compare "the sounds in the buffers" "${OUT}/start-buffers.linux" "${OUT}/start-buffers.wine"
    echo "ok   the Windows module loaded all twenty-one sounds through the system's file and conversion services"
    ;;
  timelines)
    scenarios="$("${LINUX_HOST}" list | awk '{ print $1 }')"
    [ -n "${scenarios}" ] || { echo "FAIL: the reference host lists no built-in scenario"; exit 1; }
    failed=0
    # Both hosts carry the same scenarios.
    status=0
    "${LINUX_HOST}" list >"${OUT}/list.linux" 2>"${OUT}/list.linux.stderr" || status=$?
    echo "${status}" >"${OUT}/list.linux.status"
    status=0
    "${WINE_RUN}" "${WINE_DIR}" "${WINDOWS_HOST}" list >"${OUT}/list.wine" 2>"${OUT}/list.wine.stderr" || status=$?
    echo "${status}" >"${OUT}/list.wine.status"
    compare "the built-in scenarios" "${OUT}/list.linux" "${OUT}/list.wine" || failed=1
    for scenario in ${scenarios}; do
      run_linux "${OUT}/${scenario}.linux" "${scenario}" --resources "${RESOURCES}" --elements --sound-slots
      run_wine "${OUT}/${scenario}.wine" "${scenario}" --resources "${RESOURCES}" --elements --sound-slots
      compare "scenario ${scenario}" "${OUT}/${scenario}.linux" "${OUT}/${scenario}.wine" || failed=1
    done
    exit "${failed}"
    ;;
  flying)
    flight="${RESOURCES}/../bench/long-flight.toml"
    run_linux "${OUT}/long-flight.linux" "${flight}" --resources "${RESOURCES}" --elements
    run_wine "${OUT}/long-flight.wine" "${flight}" --resources "${RESOURCES}" --elements
    compare "the flying aircraft's long flight" "${OUT}/long-flight.linux" "${OUT}/long-flight.wine"
    ;;
  no-window)
    run_linux "${OUT}/no-window.linux" night --resources "${RESOURCES}" --no-window --elements --sound-slots
    run_wine "${OUT}/no-window.wine" night --resources "${RESOURCES}" --no-window --elements --sound-slots
    compare "no simulator window" "${OUT}/no-window.linux" "${OUT}/no-window.wine"
    expect_line "${OUT}/no-window.wine" '^  sound device: none$'
    expect_line "${OUT}/no-window.wine" 'class "FS98MAIN": there is none$'
    expect_slots "${OUT}/no-window.wine" "empty"
    ;;
  other-windows)
    failed=0
    for scenario in only_mscfsmain only_title; do
      file="$(dirname "$0")/${scenario}.toml"
      run_linux "${OUT}/${scenario}.linux" "${file}" --resources "${RESOURCES}" --sound-slots
      run_wine "${OUT}/${scenario}.wine" "${file}" --resources "${RESOURCES}" --sound-slots
      compare "${scenario}" "${OUT}/${scenario}.linux" "${OUT}/${scenario}.wine" || failed=1
      expect_line "${OUT}/${scenario}.wine" '^  sound device: present$' || failed=1
      expect_slots "${OUT}/${scenario}.wine" "${loaded}" || failed=1
    done
    expect_line "${OUT}/only_mscfsmain.wine" 'class "MSCFSMAIN": found$' || failed=1
    expect_line "${OUT}/only_mscfsmain.wine" 'class "FS98MAIN": there is none$' || failed=1
    expect_line "${OUT}/only_title.wine" 'title "Microsoft Flight Simulator 2000": found$' || failed=1
    exit "${failed}"
    ;;
  station-texts)
    file="$(dirname "$0")/../host/scenarios/station_texts.toml"
    run_linux "${OUT}/station-texts.linux" "${file}" --resources "${RESOURCES}" --elements
    run_wine "${OUT}/station-texts.wine" "${file}" --resources "${RESOURCES}" --elements
    compare "the station identifier's texts" "${OUT}/station-texts.linux" "${OUT}/station-texts.wine"
    readout='PFD #60 "PFD navigation station identifier" \(string\)'
    failed=0
    for change in '"KLAX" -> "AB  "' '"AB  " -> "    "' '"    " -> "LONG"' '"LONG" -> "    "' '"    " -> "KSFO"'; do
      expect_line "${OUT}/station-texts.wine" "${readout} ${change}\$" || failed=1
    done
    exit "${failed}"
    ;;
  crash)
    for program in "${WINDOWS_FAULTING_MODULE:-}" "${LINUX_FAULTING_MODULE:-}"; do
      [ -f "${program}" ] || { echo "wine_checks.sh: the faulting module ${program:-(not named)} is missing" >&2; exit 2; }
    done
    printf 'name = "crash"\nduration = 4\nwatch = [0x100]\n[[click]]\nat = 3\ngauge = "FAULTY"\nx = 15\ny = 15\n' \
      >"${OUT}/crash.toml"
    failed=0
    for kind in "null-write:a write to address 0x0, a null pointer (EXCEPTION_ACCESS_VIOLATION)" \
                "illegal-instruction:an illegal instruction (EXCEPTION_ILLEGAL_INSTRUCTION)" \
                "division:an integer division by zero (EXCEPTION_INT_DIVIDE_BY_ZERO)"; do
      for place in "init:0:in ModuleInit (the module's start)" \
                   "install:0:in FAULTY gauge callback, service 2 (install)" \
                   "pre-draw:36:in FAULTY gauge callback, service 6 (pre-draw)" \
                   "element:36:in FAULTY #2 (string) callback" \
                   "click:54:in FAULTY mouse area 1 handler"; do
        name="${kind%%:*}-${place%%:*}"
        frame="$(echo "${place}" | cut -d: -f2)"
        export TORVIK_TEST_FAULT="${kind%%:*}" TORVIK_TEST_FAULT_IN="${place%%:*}" TORVIK_TEST_FAULT_FRAME=36
        status=0
        "${LINUX_HOST}" run "${OUT}/crash.toml" --module "${LINUX_FAULTING_MODULE}" --resources "${RESOURCES}" \
          >"${OUT}/crash-${name}.linux" 2>"${OUT}/crash-${name}.linux.stderr" || status=$?
        echo "${status}" >"${OUT}/crash-${name}.linux.status"
        status=0
        "${WINE_RUN}" "${WINE_DIR}" "${WINDOWS_HOST}" run "${OUT}/crash.toml" --module "${WINDOWS_FAULTING_MODULE}" \
          --resources "${RESOURCES}" --json "${OUT}/crash-${name}.json" --csv "${OUT}/crash-${name}.csv" \
          >"${OUT}/crash-${name}.wine" 2>"${OUT}/crash-${name}.wine.stderr" || status=$?
        echo "${status}" >"${OUT}/crash-${name}.wine.status"
        unset TORVIK_TEST_FAULT TORVIK_TEST_FAULT_IN TORVIK_TEST_FAULT_FRAME
        if [ "$(cat "${OUT}/crash-${name}.wine.status")" != 3 ]; then
          echo "FAIL ${name}: the Windows host exited with $(cat "${OUT}/crash-${name}.wine.status"), not 3"
          failed=1
          continue
        fi
        # Up to the fault both hosts print the same; the fault's own line names it in each system's words.
        for side in linux wine; do
          sed '$d' "${OUT}/crash-${name}.${side}" >"${OUT}/crash-${name}-before.${side}"
          cp "${OUT}/crash-${name}.${side}.status" "${OUT}/crash-${name}-before.${side}.status"
        done
        compare "${name}: the timeline before the fault" "${OUT}/crash-${name}-before.linux" \
          "${OUT}/crash-${name}-before.wine" || failed=1
        time="$(awk -v f="${frame}" 'BEGIN { printf "%.3f s", f / 18 }')"
        last="$(tail -n 1 "${OUT}/crash-${name}.wine")"
        # (the Windows host names a function by its place in the module)
        shown="$(sed -E 's/function code at \+0x[0-9a-f]+,/function (its place),/' <<<"${last}")"
        expected="the module crashed: ${kind#*:} ${place##*:}, function (its place), at frame ${frame}, ${time}; the module is called no more"
        if [[ "${shown}" != *" f${frame} "*" FAULT    ${expected}" ]]; then
          echo "FAIL ${name}: the last line is \"${last}\""
          echo "  expected \"... f${frame} ... FAULT    ${expected}\""
          failed=1
          continue
        fi
        if [ "$(tail -n 1 "${OUT}/crash-${name}.json" | grep -c '"kind":"FAULT"')" != 1 ]; then
          echo "FAIL ${name}: the JSON lines do not end with the fault"
          failed=1
        fi
        rows=$((frame + 2))
        [ "${place%%:*}" = init ] || [ "${place%%:*}" = install ] && rows=1
        if [ "$(wc -l <"${OUT}/crash-${name}.csv")" != "${rows}" ]; then
          echo "FAIL ${name}: the CSV has $(wc -l <"${OUT}/crash-${name}.csv") lines, not ${rows}"
          failed=1
        fi
        echo "ok   ${name}: ${last##*FAULT    }"
      done
    done
    exit "${failed}"
    ;;
  missing-file)
    copy="$(resources_copy missing-file)"
    rm "${copy}/gauges/TORVIK/TK_50.wav"
    run_linux "${OUT}/missing-file.linux" night --resources "${copy}" --sound-slots
    run_wine "${OUT}/missing-file.wine" night --resources "${copy}" --sound-slots
    compare "a missing sound file" "${OUT}/missing-file.linux" "${OUT}/missing-file.wine"
    expect_slots "${OUT}/missing-file.wine" "${loaded}" "snd_50=empty"
    ;;
  corrupt-file)
    copy="$(resources_copy corrupt-file)"
    # Cut short as an interrupted copy leaves it: the data chunk claims more than the file holds.
    truncate -s 2000 "${copy}/gauges/TORVIK/TK_CAT.wav"
    run_linux "${OUT}/corrupt-file.linux" night --resources "${copy}" --sound-slots
    run_wine "${OUT}/corrupt-file.wine" night --resources "${copy}" --sound-slots
    compare "a sound file cut short" "${OUT}/corrupt-file.linux" "${OUT}/corrupt-file.wine"
    expect_slots "${OUT}/corrupt-file.wine" "${loaded}" "snd_cat=a silent sound: its file did not load"
    ;;
  expectations)
    file="$(dirname "$0")/expectations.toml"
    run_linux "${OUT}/expectations.linux" "${file}" --resources "${RESOURCES}"
    run_wine "${OUT}/expectations.wine" "${file}" --resources "${RESOURCES}"
    compare "a scenario's expectations" "${OUT}/expectations.linux" "${OUT}/expectations.wine"
    if [ "$(cat "${OUT}/expectations.wine.status")" != 4 ]; then
      echo "FAIL: the Windows host exited with $(cat "${OUT}/expectations.wine.status"), not 4, for failed expectations"
      exit 1
    fi
    expect_line "${OUT}/expectations.wine" '^2 expectations met, 3 failed$'
    ;;
  *)
    echo "wine_checks.sh: unknown check ${check}" >&2
    exit 2
    ;;
esac
