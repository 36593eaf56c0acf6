#!/usr/bin/env bash
# (Re)makes the reference pictures of the snapshot tests: for each row of
# tests/host/pictures/references.tsv whose scenario is named (every row without arguments), runs
#   torvik-host run SCENARIO --snapshot TIME --gauge GAUGE --png tests/host/pictures/FILE
# A developer who adds a gauge and its built-in scenario adds two rows there and runs this for it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
cmake --preset linux >/dev/null
cmake --build --preset linux
host=build/linux/host/torvik-host
made=0
while IFS=$'\t' read -r scenario gauge time file; do
  case "${scenario}" in ''|'#'*|scenario) continue ;; esac
  if [ $# -gt 0 ] && [[ ! " $* " == *" ${scenario} "* ]]; then continue; fi
  "${host}" run "${scenario}" --no-sound --snapshot "${time}" --gauge "${gauge}" --png "tests/host/pictures/${file}" >/dev/null
  echo "tests/host/pictures/${file}: ${scenario}, ${gauge} at ${time} s"
  made=$((made + 1))
done < tests/host/pictures/references.tsv
if [ "${made}" -eq 0 ]; then
  echo "no row of tests/host/pictures/references.tsv names ${*:-any scenario}" >&2
  exit 1
fi
