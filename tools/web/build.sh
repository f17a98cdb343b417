#!/usr/bin/env bash
# Builds the web page into build-web/site: the web packages, the desktop tree's assets (the
# web bundle packs them), the WebAssembly libraries (once), then the game and its page.
#   tools/web/build.sh [TARGET...]      (default target: lastline_web_site)
# Everything it makes stays inside build/ and build-web/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"

tools/ensure-packages.sh tools/apt-packages.txt tools/apt-packages-web.txt
source tools/web/emscripten-env.sh
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

# The assets come from the desktop tree, whose tools run on this machine.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build --target lastline_assets -j "$jobs" >build/web-assets.log 2>&1 || {
  echo "error: the desktop assets failed to build (see build/web-assets.log)" >&2
  tail -n 20 build/web-assets.log >&2
  exit 1; }

tools/web/build-deps.sh build-web

toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
if [ ! -f build-web/build.ninja ]; then
  cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLASTLINE_WEB_ASSETS="$root/build/assets" >/dev/null
fi
cmake --build build-web -j "$jobs" --target "${@:-lastline_web_site}"
