# Sourced by the web scripts: Debian's emscripten finds its JavaScript helpers (acorn)
# through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
if ! command -v emcmake >/dev/null 2>&1; then
  echo "error: emscripten is not installed (tools/ensure-packages.sh tools/apt-packages-web.txt)" >&2
  exit 1
fi
