#!/usr/bin/env bash
# The game installed as a player or a packager installs it: `cmake --install` into a fresh
# prefix lays out the program, its assets, the menu entry, the metainfo, the icons and the
# manual, all of which validate, and the installed program plays from another folder with
# its progress in the XDG data folder. Where dpkg-deb and dpkg-shlibdeps are, `cpack -G DEB`
# makes the package: its name, its fields, its dependencies, its files, and its program
# playing from where the package puts it. Nothing is installed into the system.
#   install.sh <build tree> <version> <desktop id> <work folder>
set -euo pipefail
build=$1 version=$2 id=$3 work=$4
rm -rf "$work"
mkdir -p "$work/elsewhere"
fail() { echo "install: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "no $1 here (Debian package $2; ./test.sh installs it)"; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need identify imagemagick

# A run of the game from `elsewhere`, with no build tree near it: it must say it ran, and
# draw a picture with its window and sound module, found from where the program lies.
plays() {
  local program=$1 what=$2 out
  out=$(cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$work/xdg-$what" \
    "$program" --headless --frames 60 2>&1) || fail "$what: the game failed: $out"
  grep -q "ran 60 frames" <<<"$out" || fail "$what: the game did not run its frames: $out"
  [ -s "$work/xdg-$what/lastline/PlayerData.xml" ] ||
    fail "$what: no save in the XDG data folder: $(ls -R "$work/xdg-$what" 2>&1)"
  out=$(cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$work/xdg-$what" \
    "$program" --headless --frames 2 --screenshot "$work/$what.png" 2>&1) ||
    fail "$what: the game drew no picture: $out"
  [ "$(identify -format '%wx%h' "$work/$what.png")" = 1920x1080 ] || fail "$what: no picture drawn"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
icons=$prefix/share/icons/hicolor
sizes=(48 64 96 128 192 256 512)
expected=(bin/lastline lib/lastline/liblastline_sdl.so share/lastline/atlases/index.json share/lastline/fonts/wqy-microhei.ttc
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/lastline.6)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
for file in "${expected[@]}"; do [ -s "$prefix/$file" ] || fail "not installed: $file"; done
[ -x "$prefix/bin/lastline" ] || fail "bin/lastline is not executable"
[ ! -e "$prefix/share/lastline/contact-sheet.png" ] || fail "the artists' contact sheet was installed"
for size in "${sizes[@]}"; do
  drawn=$(identify -format '%wx%h' "$icons/${size}x$size/apps/$id.png")
  [ "$drawn" = "${size}x$size" ] || fail "the ${size}x$size icon is $drawn"
done

# The menu entry and the metainfo, alone and as a tree (the entry's icon, the launchable).
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not validate"
appstreamcli validate-tree --no-net "$prefix" >"$work/validate-tree.txt" 2>&1 ||
  fail "the installed tree does not validate: $(cat "$work/validate-tree.txt")"
grep -qx "Exec=lastline" "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start lastline"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the menu entry names another icon"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"

# The manual: read without a warning, and it tells every flag --help tells.
[ "$("$prefix/bin/lastline" --version)" = "lastline $version" ] || fail "--version is not $version"
if command -v man >/dev/null; then
  MANWIDTH=100 man --warnings -l "$prefix/share/man/man6/lastline.6" >"$work/manual.txt" \
    2>"$work/manual-warnings.txt" || fail "man cannot read the manual"
  [ ! -s "$work/manual-warnings.txt" ] || fail "the manual has faults: $(cat "$work/manual-warnings.txt")"
  for flag in $("$prefix/bin/lastline" --help | grep -oE -- '--[a-z-]+' | sort -u); do
    grep -qF -- "$flag" "$work/manual.txt" || fail "the manual does not tell $flag"
  done
fi

plays "$prefix/bin/lastline" installed

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "install: no dpkg-deb and dpkg-shlibdeps here: the Debian package is not built"
  exit 0
fi
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack -G DEB failed: $(tail -n 5 "$work/cpack.log")"
deb=$work/package/lastline_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lastline ] && [ "$(field Version)" = "$version" ] &&
  [ "$(field Section)" = games ] || fail "the package's fields: $(dpkg-deb -I "$deb")"
depends=$(field Depends)
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 \
  libsdl2-ttf-2.0-0; do
  grep -qxF "$library" <<<"$depended" || fail "the package does not depend on $library: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/package-files.txt"
for file in "${expected[@]}"; do
  grep -qx "./usr/$file" "$work/package-files.txt" || fail "not in the package: /usr/$file"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$work/package-files.txt" || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
dpkg-deb -x "$deb" "$work/unpacked"
plays "$work/unpacked/usr/bin/lastline" packaged
echo "install: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
