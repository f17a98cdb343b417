#!/usr/bin/env bash
# How soon the web page shows the game (bench/web-start.mjs), in the machine's Chromium. Its
# one npm package (playwright-core, which drives that Chromium and downloads no browser) is the
# smoke test's, installed into build-web/smoke from the committed lock file, once.
#   bench/web-start.sh [--site DIR] [--runs N]   (default: build-web/site, 5 runs a condition)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web/smoke"
mkdir -p "$out"
if ! cmp -s "$root/tools/web/package-lock.json" "$out/package-lock.json" ||
   [ ! -d "$out/node_modules/playwright-core" ]; then
  cp "$root/tools/web/package.json" "$root/tools/web/package-lock.json" "$out/"
  (cd "$out" && npm ci --no-audit --no-fund --loglevel=error >npm.log 2>&1) || {
    echo "error: npm could not install playwright-core (see $out/npm.log)" >&2; exit 1; }
fi
exec node "$root/bench/web-start.mjs" --modules "$out" "$@"
