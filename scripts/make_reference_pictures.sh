#!/usr/bin/env bash
# (Re)makes the pictures of the panel kept in the repository, the one way to make them:
# - the reference pictures of the snapshot tests: for each row of tests/host/pictures/references.tsv
#   whose scenario is named (every row without arguments), runs
#     torvik-host run SCENARIO --snapshot TIME --gauge GAUGE --png tests/host/pictures/FILE
# - the contact sheet of each built-in scenario named (all without arguments): the whole panel at the
#   moments docs/pictures/moments.tsv gives, side by side, in docs/pictures/SCENARIO.png
# - without arguments, the README's pictures: the whole panel in flight (docs/pictures/panel-in-flight.png)
#   and one gauge (the "gauge" rows of moments.tsv).
# A developer who adds a gauge and its built-in scenario adds two rows to references.tsv and a row of
# moments, and runs this for it. Look at the new pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
cmake --preset linux >/dev/null
cmake --build --preset linux
host=build/linux/host/torvik-host
python=/usr/bin/python3
named() { [ $# -eq 0 ] || [[ " ${*:2} " == *" $1 "* ]]; }
made=0
while IFS=$'\t' read -r scenario gauge time file; do
  case "${scenario}" in ''|'#'*|scenario) continue ;; esac
  if [ $# -gt 0 ] && ! named "${scenario}" "$@"; then continue; fi
  "${host}" run "${scenario}" --snapshot "${time}" --gauge "${gauge}" --png "tests/host/pictures/${file}" >/dev/null
  echo "tests/host/pictures/${file}: ${scenario}, ${gauge} at ${time} s"
  made=$((made + 1))
done < tests/host/pictures/references.tsv
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT
while IFS=$'\t' read -r scenario moments; do
  case "${scenario}" in ''|'#'*|scenario) continue ;; esac
  if [ "${scenario}" = gauge ]; then
    [ $# -eq 0 ] || continue
    read -r flight at gauge file <<< "${moments}"
    "${host}" run "${flight}" --snapshot "${at}" --gauge "${gauge}" --png "docs/pictures/${file}" >/dev/null
    echo "docs/pictures/${file}: ${flight}, ${gauge} at ${at} s"
    made=$((made + 1))
    continue
  fi
  if [ "${scenario}" = panel ]; then
    [ $# -eq 0 ] || continue
    read -r flight at <<< "${moments}"
    "${host}" run "${flight}" --snapshot "${at}" --png docs/pictures/panel-in-flight.png >/dev/null
    echo "docs/pictures/panel-in-flight.png: ${flight} at ${at} s"
    made=$((made + 1))
    continue
  fi
  if [ $# -gt 0 ] && ! named "${scenario}" "$@"; then continue; fi
  args=() shots=()
  for t in ${moments}; do
    args+=(--snapshot "${t}")
    shots+=("${work}/${scenario}-${t}s.png:${t} s")
  done
  "${host}" run "${scenario}" "${args[@]}" --png "${work}/${scenario}.png" >/dev/null
  "${python}" scripts/contact_sheet.py "docs/pictures/${scenario}.png" \
    "${scenario}: $("${host}" list | awk -v s="${scenario}" '$1 == s { $1 = ""; sub(/^ +/, ""); print }')" "${shots[@]}"
  echo "docs/pictures/${scenario}.png: ${scenario} at ${moments} s"
  made=$((made + 1))
done < docs/pictures/moments.tsv
if [ "${made}" -eq 0 ]; then
  echo "no row of tests/host/pictures/references.tsv or docs/pictures/moments.tsv names ${*:-any scenario}" >&2
  exit 1
fi
