#!/usr/bin/env bash
# Configures and builds the sanitizer tree, build-asan/: clang, AddressSanitizer and UBSan,
# with the fuzz targets, so that both compilers check the code. It is built lightly (-O1, line
# tables only: a third of the time of -O2 -g on the big test tables), and the fuzz targets'
# coverage hooks are answered by the sanitizer runtime. It takes the Release tree's assets
# (build/assets) rather than drawing and synthesising them again, so build/ comes first.
#   tools/sanitizer-tree.sh [TARGET...]   (everything without a target)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DLASTLINE_WERROR=ON -DLASTLINE_SANITIZE=ON -DLASTLINE_FUZZ=ON -DLASTLINE_BENCH=OFF \
  -DLASTLINE_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-asan -j "${LASTLINE_JOBS:-$(nproc 2>/dev/null || echo 2)}" "${targets[@]}"
