#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, into build/) and starts it.
# Every argument goes to the game: ./play.sh --headless --frames 600
set -euo pipefail
cd "$(dirname "$0")"

tools/ensure-packages.sh tools/apt-packages.txt

jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLASTLINE_TESTS=OFF -DLASTLINE_BENCH=OFF >/dev/null
fi
cmake --build build --target lastline lastline_assets -j "$jobs" 2>&1 | tail -n 3 || {
  echo "error: the build failed (run: cmake --build build)" >&2; exit 1; }
exec build/lastline "$@"
