#!/usr/bin/env bash
# The long crash-safety run: builds the game and its save journal in the Release tree and
# kills the game ROUNDS times (1,000 by default) while it saves; see crash_rounds.sh.
#   tests/crash/long-run.sh [ROUNDS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLASTLINE_WERROR=ON >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target lastline lastline_save_journal
CRASH_WORK=${CRASH_WORK:-$PWD/build/crash-long} \
  exec tests/crash/crash_rounds.sh build/lastline build/tests/liblastline_save_journal.so \
  "${1:-1000}" "${2:-1}"
