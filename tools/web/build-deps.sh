#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with
# FreeType, nlohmann-json, pugixml and OpenSSL's libcrypto for the save file, and googletest
# for the tests under Node) for WebAssembly, from Debian's source packages, into a cache in
# the build tree:
#   tools/web/build-deps.sh [BUILD_DIR]      (default: build-web)
# The libraries land in BUILD_DIR/deps/prefix; each one is built only when its stamp there
# is missing, so a second run costs nothing. Nothing is fetched but Debian's sources.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)"
deps="$build/deps"
src="$deps/src"
prefix="$deps/prefix"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

source "$root/tools/web/emscripten-env.sh"

# Each library: its name here, its Debian source package, and a version that names its
# stamp (bump it when the way it is built changes).
libs=(
  "sdl2      libsdl2       3"
  "freetype  freetype      1"
  "image     libsdl2-image 2"
  "mixer     libsdl2-mixer 2"
  "ttf       libsdl2-ttf   2"
  "json      nlohmann-json3 1"
  "pugixml   pugixml       1"
  "openssl   openssl       3"
  "gtest     googletest    1"
)

log() { echo "build-deps: $*" >&2; }

# apt-get source needs a deb-src line for the suites the machine already installs from.
ensure_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return; fi
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/lastline-deb-src.sources >/dev/null
  elif grep -q '^deb ' /etc/apt/sources.list 2>/dev/null; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/lastline-deb-src.list >/dev/null
  else
    echo "build-deps: error: no Debian package source found to add a deb-src entry for" >&2
    exit 1
  fi
  log "added a deb-src entry; refreshing the package lists"
  $sudo apt-get update >"$deps/apt-update.log" 2>&1 || {
    echo "build-deps: error: apt-get update failed (see $deps/apt-update.log)" >&2; exit 1; }
}

# When the newest source of a package is missing from the mirror (a security update still
# on its way), another version of the same release does as well.
fetch_any_version() {
  local package=$1 version
  for version in $(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}'); do
    apt-get source "$package=$version" >>"$deps/source-$package.log" 2>&1 && return 0
  done
  return 1
}

# Unpacks a Debian source package into $src once; prints the folder it unpacked to.
fetch_source() {
  local package=$1
  local dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    ensure_deb_src
    (cd "$src" && apt-get source "$package" >"$deps/source-$package.log" 2>&1) ||
      (cd "$src" && fetch_any_version "$package") || {
      echo "build-deps: error: apt-get source $package failed (see $deps/source-$package.log)" >&2
      exit 1; }
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "build-deps: error: no folder unpacked for $package in $src" >&2; exit 1; }
  echo "$dir"
}

# The engine's tests run under Node in the web stage.
build_gtest() {
  cmake_build gtest "$1" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

# SDL's satellite libraries write a pkg-config file only for shared builds; the game's
# build finds every library through pkg-config, so the static ones get theirs here.
write_pc() {
  local module=$1 library=$2 description=$3
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$module.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $module
Description: $description (static, for the web build)
Version: $4
Requires: sdl2
Libs: -L\${libdir} -l$library ${5:-}
Cflags: -I\${includedir}/SDL2
PC
}

# The version a Debian source folder carries in its name (libsdl2-ttf-2.20.1+dfsg -> 2.20.1).
folder_version() {
  local base
  base=$(basename "$1")
  base=${base##*-}
  echo "${base%%+*}"
}

# Configures, builds and installs one CMake project into $prefix.
cmake_build() {
  local name=$1 source_dir=$2
  shift 2
  local tree="$deps/build-$name"
  rm -rf "$tree"
  emcmake cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" 2>&1 &&
    cmake --build "$tree" -j "$jobs" >>"$deps/$name.log" 2>&1 &&
    cmake --install "$tree" >>"$deps/$name.log" 2>&1 || {
      echo "build-deps: error: building $name failed (last lines of $deps/$name.log):" >&2
      tail -n 20 "$deps/$name.log" >&2
      exit 1; }
}

build_sdl2() {
  # SDL's own emscripten configuration, built by our small CMake file (see there why).
  cmake_build sdl2 "$root/tools/web/sdl2" -DSDL_SOURCE="$1"
}

build_freetype() {
  # Plain TrueType outlines are all the game's font needs.
  cmake_build freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_image() {
  # PNG through the built-in stb decoder; no other format is shipped.
  cmake_build image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  write_pc SDL2_image SDL2_image "image loading" "$(folder_version "$1")"
}

build_mixer() {
  # Effects are WAV, music is OGG Vorbis through the built-in stb_vorbis.
  cmake_build mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  write_pc SDL2_mixer SDL2_mixer "sound mixing" "$(folder_version "$1")"
}

build_ttf() {
  cmake_build ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_FREETYPE=ON
  write_pc SDL2_ttf SDL2_ttf "TrueType text" "$(folder_version "$1")" -lfreetype
}

build_json() {
  # Headers only; the game's build must not reach the machine's own /usr/include for them.
  cmake_build json "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
}

build_pugixml() {
  # The save file's XML document.
  cmake_build pugixml "$1" -DPUGIXML_BUILD_TESTS=OFF -DPUGIXML_INSTALL=ON
}

build_openssl() {
  # Only the save file's cipher (AES and Base64 through EVP): libcrypto without assembly,
  # threads, sockets, engines, TLS or the algorithms the game never uses, and no programs.
  local tree="$deps/build-openssl"
  rm -rf "$tree"
  cp -r "$1" "$tree"
  local unused="no-legacy no-comp no-ct no-ocsp no-srp no-ts no-cms no-psk no-rfc3779 no-ec
    no-ec2m no-dh no-dsa no-des no-idea no-seed no-camellia no-aria no-sm2 no-sm3 no-sm4
    no-whirlpool no-rmd160 no-mdc2 no-md4 no-rc2 no-rc4 no-rc5 no-bf no-cast no-blake2
    no-siphash no-scrypt no-ocb no-chacha no-poly1305 no-srtp no-ssl no-tls no-dtls"
  # Its build only compiles and archives, so clang takes the flags emcc would give it
  # directly: emcc's own start-up, once per file, was most of the time on two cores.
  local clang llvm_ar llvm_ranlib cflags
  clang=$(command -v clang-14 || command -v clang)
  llvm_ar=$(command -v llvm-ar-14 || command -v llvm-ar)
  llvm_ranlib=$(command -v llvm-ranlib-14 || command -v llvm-ranlib)
  cflags=$(emcc --cflags)
  # shellcheck disable=SC2086
  (cd "$tree" &&
    ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock \
      no-afalgeng no-ui-console no-tests $unused --prefix="$prefix" --libdir=lib \
      "CC=$clang $cflags" "AR=$llvm_ar" "RANLIB=$llvm_ranlib" &&
    make -j "$jobs" build_generated && make -j "$jobs" libcrypto.a &&
    mkdir -p "$prefix/include" "$prefix/lib" && cp -r include/openssl "$prefix/include/" &&
    cp libcrypto.a "$prefix/lib/") >"$deps/openssl.log" 2>&1 || {
    echo "build-deps: error: building openssl failed (last lines of $deps/openssl.log):" >&2
    tail -n 20 "$deps/openssl.log" >&2
    exit 1; }
}

mkdir -p "$src" "$prefix"
started=$(date +%s)
for entry in "${libs[@]}"; do
  read -r name package version <<<"$entry"
  stamp="$prefix/.built-$name-$version"
  [ -f "$stamp" ] && continue
  dir=$(fetch_source "$package")
  log "building $name from $(basename "$dir")"
  lib_started=$(date +%s)
  "build_$name" "$dir"
  touch "$stamp"
  log "built $name in $(( $(date +%s) - lib_started )) s"
done
log "libraries ready in $prefix ($(( $(date +%s) - started )) s)"
