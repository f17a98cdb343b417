#!/usr/bin/env bash
# Runs the web build's smoke test (tools/web/smoke.mjs) in the machine's Chromium. Its one
# npm package (playwright-core, driving that Chromium; it downloads no browser) is installed
# into build-web/smoke from the committed lock file, once.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-web/smoke"
mkdir -p "$out"
if ! command -v npm >/dev/null 2>&1; then
  tmp=$(mktemp); echo npm >"$tmp"; "$root/tools/ensure-packages.sh" "$tmp"; rm -f "$tmp"
fi
if ! cmp -s "$root/tools/web/package-lock.json" "$out/package-lock.json" ||
   [ ! -d "$out/node_modules/playwright-core" ]; then
  cp "$root/tools/web/package.json" "$root/tools/web/package-lock.json" "$out/"
  (cd "$out" && npm ci --no-audit --no-fund --loglevel=error >npm.log 2>&1) || {
    echo "error: npm could not install playwright-core (see $out/npm.log)" >&2; exit 1; }
fi
exec node "$root/tools/web/smoke.mjs" --site "$root/build-web/site" --out "$out"
