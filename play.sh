#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, into build/) and starts it.
# Every argument goes to the game: ./play.sh --headless --frames 600
#   ./play.sh --web [--port N]   builds the browser version (build-web/) and serves it on
#                                127.0.0.1 (port 8080 unless given; 0 picks a free one)
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) [ $# -ge 2 ] || { echo "play.sh: --port needs a number" >&2; exit 2; }
              port=$2; shift 2 ;;
      *) echo "play.sh: --web takes only --port N, not '$1'" >&2; exit 2 ;;
    esac
  done
  tools/web/build.sh
  echo "Serving the web build (Ctrl-C stops it); open it in a browser:"
  exec python3 tools/web/serve.py --port "$port" build-web/site
fi

tools/ensure-packages.sh tools/apt-packages.txt

jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLASTLINE_TESTS=OFF -DLASTLINE_BENCH=OFF >/dev/null
fi
cmake --build build --target lastline lastline_assets -j "$jobs" 2>&1 | tail -n 3 || {
  echo "error: the build failed (run: cmake --build build)" >&2; exit 1; }
exec build/lastline "$@"
