#!/usr/bin/env bash
# The live view's browser tests: installs Playwright's driver from the npm registry with `npm ci`
# (the versions package-lock.json pins; no browser is downloaded) when it is missing or older than
# the lock, then drives Debian's Chromium against `torvik-host serve`.
#   tests/browser/run-browser-tests.sh HOST OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
host="$1"
output="$2"
mkdir -p "$output"
command -v node >/dev/null || { echo "node is missing: run scripts/install-deps" >&2; exit 1; }
command -v npm >/dev/null || { echo "npm is missing: run scripts/install-deps" >&2; exit 1; }
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || { echo "chromium is missing: run scripts/install-deps" >&2; exit 1; }
stamp="$here/node_modules/.package-lock.json"
if [ ! -f "$stamp" ] || [ "$here/package-lock.json" -nt "$stamp" ]; then
  # Only one install at a time when several builds test at once.
  exec 9>"$here/.npm-ci.lock"
  flock 9
  if [ ! -f "$stamp" ] || [ "$here/package-lock.json" -nt "$stamp" ]; then
    (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
cd "$here"
TORVIK_HOST="$host" TORVIK_OUTPUT_DIR="$output" exec node --test --test-concurrency=1 --test-timeout=120000 serve.test.mjs
