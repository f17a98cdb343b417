#!/usr/bin/env bash
# The long sanitizer run: builds the game in the Release tree (whose assets the sanitizer
# tree takes) and in the sanitizer tree, then plays COUNT battles (100 by default) and the
# walks through the screens there; see battles.sh.
#   tests/sanitizer/long-run.sh [COUNT] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLASTLINE_WERROR=ON >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target lastline
tools/sanitizer-tree.sh lastline
SANITIZER_WORK=${SANITIZER_WORK:-$PWD/build-asan/sanitizer-long} \
  exec tests/sanitizer/battles.sh build-asan/lastline "${1:-100}" "${2:-1}"
