#!/usr/bin/env bash
# The game installed as a player or a packager installs it: `cmake --install` into a fresh
# prefix lays out the program, its assets, the menu entry, the metainfo, the icons and the
# manual, all of which validate; the installed program plays from another folder with its
# progress in the XDG data folder, in every layout of the table below, and finds its assets
# in the folder the row names and nowhere else; the uninstall target takes it all away again.
# `cpack -G DEB` makes the package: its name, fields, dependencies and files laid out as
# Debian lays out a game, lintian's word on it, and its program playing from where the
# package puts it. A cpack without dpkg-shlibdeps refuses. Nothing is installed into the
# system, and the build tree's list of the player's own install is left as it was.
#   install.sh <build tree> <source tree> <version> <desktop id> <work folder>
set -euo pipefail
build=$1 source=$2 version=$3 id=$4 work=$5
rm -rf "$work"
mkdir -p "$work/elsewhere"
work=$(cd "$work" && pwd)
fail() { echo "install: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "no $1 here (Debian package $2; ./test.sh installs it)"; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need identify imagemagick
need man man-db
need dpkg-shlibdeps dpkg-dev
need file file
need lintian lintian

# `cmake --install` writes its list of files over the player's build/install_manifest.txt,
# which the uninstall target reads: each install here keeps its own list and puts the
# player's back.
manifest=$build/install_manifest.txt
install_into() {  # LIST PREFIX [VARIABLE=VALUE for it...]
  local list=$1 prefix=$2 kept=$work/player-manifest
  shift 2
  rm -f "$kept"
  [ -e "$manifest" ] && cp -p "$manifest" "$kept"
  local log=${list%.txt}.log status=0
  env "$@" cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 || status=$?
  [ -e "$manifest" ] && mv "$manifest" "$list"
  [ -e "$kept" ] && mv "$kept" "$manifest"
  [ "$status" -eq 0 ] || fail "cmake --install --prefix $prefix failed: $(tail -n 5 "$log")"
}
snapshot() { if [ -e "$manifest" ]; then md5sum <"$manifest"; else echo none; fi; }
before=$(snapshot)

# ---- the layout ---------------------------------------------------------------------------
prefix=$work/prefix
install_into "$work/prefix-manifest.txt" "$prefix"
icons=$prefix/share/icons/hicolor
sizes=(48 64 96 128 192 256 512)
expected=(lib/lastline/sdl/liblastline_sdl.so share/lastline/atlases/index.json
  share/lastline/fonts/wqy-microhei.ttc
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg")
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
for file in "${expected[@]}" bin/lastline share/man/man6/lastline.6; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/lastline" ] || fail "bin/lastline is not executable"
for left_out in contact-sheet.png data/README.md; do
  [ ! -e "$prefix/share/lastline/$left_out" ] || fail "installed, though it stays in the build tree: $left_out"
done
for size in "${sizes[@]}"; do
  drawn=$(identify -format '%wx%h' "$icons/${size}x$size/apps/$id.png")
  [ "$drawn" = "${size}x$size" ] || fail "the ${size}x$size icon is $drawn"
done

# The menu entry and the metainfo, alone and as a tree (the entry's icon, the launchable).
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not validate"
appstreamcli validate-tree --no-net "$prefix" >"$work/validate-tree.txt" 2>&1 ||
  fail "the installed tree does not validate: $(cat "$work/validate-tree.txt")"
for line in "Exec=lastline" "TryExec=lastline" "Icon=$id" "X-GNOME-SingleWindow=true"; do
  grep -qxF "$line" "$entry" || fail "the menu entry has no $line"
done
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"

# The manual: read without a warning in any locale (its NAME line is Chinese), and it tells
# every flag --help tells.
[ "$("$prefix/bin/lastline" --version)" = "lastline $version" ] || fail "--version is not $version"
read_manual() {  # PAGE OUT
  LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$1" >"$2" 2>"$2.warnings" ||
    fail "man cannot read $1: $(cat "$2.warnings")"
  [ ! -s "$2.warnings" ] || fail "$1 has faults: $(cat "$2.warnings")"
}
read_manual "$prefix/share/man/man6/lastline.6" "$work/manual.txt"
for flag in $("$prefix/bin/lastline" --help | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -qF -- "$flag" "$work/manual.txt" || fail "the manual does not tell $flag"
done

# ---- where the installed program finds its assets -----------------------------------------
# A run of the game with no build tree near it: it must say it ran, keep its save in the XDG
# data folder, and have found its assets in `assets`: with them moved away, it finds none and
# names that folder among those it looked in.
runs=0
plays() {  # LAYOUT FOLDER PROGRAM PATH-BEFORE-OURS ASSETS
  local layout=$1 folder=$2 program=$3 path=$4 assets=$5 out status=0
  runs=$((runs + 1))
  local xdg=$work/xdg-$runs
  run() { (cd "$folder" && HOME="$work/home" XDG_DATA_HOME="$xdg" PATH="$path${path:+:}$PATH" \
    "$program" --headless "$@" 2>&1); }
  out=$(run --frames 60) || fail "$layout: the game failed: $out"
  grep -q "ran 60 frames" <<<"$out" || fail "$layout: the game did not run its frames: $out"
  [ -s "$xdg/lastline/PlayerData.xml" ] ||
    fail "$layout: no save in the XDG data folder: $(ls -R "$xdg" 2>&1)"
  # A picture is drawn by the window and sound module, found from where the program lies.
  out=$(run --frames 2 --screenshot "$work/picture-$runs.png") ||
    fail "$layout: the game drew no picture: $out"
  [ "$(identify -format '%wx%h' "$work/picture-$runs.png")" = 1920x1080 ] ||
    fail "$layout: no picture drawn: $out"
  mv "$assets" "$assets.away"
  out=$(run --frames 60) || status=$?
  mv "$assets.away" "$assets"
  [ "$status" -eq 3 ] ||
    fail "$layout: with $assets moved away the game still started (exit code $status): $out"
  grep -qF -e "$assets, " -e "$assets or " -e "$assets (" <<<"$out" ||
    fail "$layout: $assets is not among the folders it looked in: $out"
}

# A player's ~/.local/bin that is a link into their dotfiles.
mkdir -p "$work/home" "$work/dotfiles"
cp -a "$prefix" "$work/home/.local"
mv "$work/home/.local/bin" "$work/dotfiles/bin"
ln -s ../../dotfiles/bin "$work/home/.local/bin"
linked=$work/home/.local
# A link to the program from a folder of links.
mkdir -p "$work/links"
ln -s "$prefix/bin/lastline" "$work/links/lastline"
# An install moved elsewhere whole, and one staged for a package.
cp -a "$prefix" "$work/copied"
spaced="$work/with spaces/prefix"
install_into "$work/spaced-manifest.txt" "$spaced"
(cd "$work" && install_into "$work/relative-manifest.txt" relative/prefix)
install_into "$work/staged-manifest.txt" /opt/lastline DESTDIR="$work/stage"
staged=$work/stage/opt/lastline

#     layout                                   started in               program                        PATH before ours       assets
plays "a prefix"                               "$work/elsewhere"        "$prefix/bin/lastline"         ""                     "$prefix/share/lastline"
plays "a link to the program"                  "$work/elsewhere"        "$work/links/lastline"         ""                     "$prefix/share/lastline"
plays "by name on PATH"                        "$work/elsewhere"        lastline                       "$prefix/bin"          "$prefix/share/lastline"
plays "a bin folder that is a link"            "$work/elsewhere"        "$linked/bin/lastline"         ""                     "$linked/share/lastline"
plays "a bin folder that is a link, on PATH"   "$work/elsewhere"        lastline                       "$linked/bin"          "$linked/share/lastline"
plays "a bin folder that is a link, from it"   "$linked/bin"            ./lastline                     ""                     "$linked/share/lastline"
plays "a prefix with spaces"                   "$work/elsewhere"        "$spaced/bin/lastline"         ""                     "$spaced/share/lastline"
plays "a relative --prefix"                    "$work/elsewhere"        ../relative/prefix/bin/lastline ""                    "$work/relative/prefix/share/lastline"
plays "a copied prefix"                        "$work/elsewhere"        "$work/copied/bin/lastline"    ""                     "$work/copied/share/lastline"
plays "DESTDIR staging"                        "$work/elsewhere"        "$staged/bin/lastline"         ""                     "$staged/share/lastline"

# The uninstall target's script takes away what an install put in, its empty asset folders
# with it.
cmake -DMANIFEST="$work/prefix-manifest.txt" -P "$source/cmake/Uninstall.cmake" >"$work/uninstall.log" 2>&1 ||
  fail "the uninstall failed: $(cat "$work/uninstall.log")"
left=$(find "$prefix" -type f -o -type l)
[ -z "$left" ] || fail "the uninstall left files behind: $left"
[ ! -e "$prefix/share/lastline" ] || fail "the uninstall left the asset folder"

# ---- the Debian package -------------------------------------------------------------------
cpack_run() {  # LOG [PATH]: cpack -G DEB into $work/package
  local log=$1
  shift
  env "$@" "$(command -v cpack)" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" \
    >"$log" 2>&1
}
# Without dpkg-shlibdeps the package would depend on nothing: it is refused.
if cpack_run "$work/cpack-refused.log" PATH=/nonexistent; then
  fail "cpack made a package without dpkg-shlibdeps: $(tail -n 3 "$work/cpack-refused.log")"
fi
grep -q "no dpkg-shlibdeps on PATH" "$work/cpack-refused.log" ||
  fail "cpack without dpkg-shlibdeps did not say why: $(tail -n 5 "$work/cpack-refused.log")"
rm -rf "$work/package"
cpack_run "$work/cpack.log" || fail "cpack -G DEB failed: $(tail -n 5 "$work/cpack.log")"
[ "$(snapshot)" = "$before" ] || fail "cmake --install or cpack wrote over $manifest"
deb=$work/package/lastline_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lastline ] && [ "$(field Version)" = "$version" ] &&
  [ "$(field Section)" = games ] || fail "the package's fields: $(dpkg-deb -I "$deb")"
depends=$(field Depends)
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 \
  libsdl2-ttf-2.0-0 fonts-wqy-microhei; do
  grep -qxF "$package" <<<"$depended" || fail "the package does not depend on $package: $depends"
done

# Its files, as Debian lays out a game.
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/package-files.txt"
for file in "${expected[@]}" games/lastline share/man/man6/lastline.6.gz \
  share/doc/lastline/copyright share/doc/lastline/changelog.gz; do
  grep -qx "./usr/$file" "$work/package-files.txt" || fail "not in the package: /usr/$file"
done
for file in bin/lastline share/man/man6/lastline.6 share/lastline/fonts/wqy-microhei-LICENSE.txt; do
  ! grep -qx "./usr/$file" "$work/package-files.txt" || fail "in the package: /usr/$file"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$work/package-files.txt" || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
  fail "lintian finds faults in the package: $(grep -E '^[EW]:' "$work/lintian.txt")"

dpkg-deb -x "$deb" "$work/unpacked"
usr=$work/unpacked/usr
gzip -t "$usr/share/man/man6/lastline.6.gz" "$usr/share/doc/lastline/changelog.gz" ||
  fail "the package's gzipped files do not read"
zcat "$usr/share/doc/lastline/changelog.gz" | head -n 1 | grep -q "^lastline ($version) " ||
  fail "the changelog is not of $version: $(zcat "$usr/share/doc/lastline/changelog.gz" | head -n 1)"
read_manual "$usr/share/man/man6/lastline.6.gz" "$work/package-manual.txt"
# The font is fonts-wqy-microhei's, which the dependency puts where the link leads.
font=$usr/share/lastline/fonts/wqy-microhei.ttc
[ -L "$font" ] || fail "the package's font is no link: $(ls -l "$font")"
system_font=$(realpath -m "/usr/share/lastline/fonts/$(readlink "$font")")
dpkg -L fonts-wqy-microhei | grep -qxF "$system_font" ||
  fail "the font's link leads to $system_font, which fonts-wqy-microhei does not install"
mkdir -p "$work/unpacked$(dirname "$system_font")"
ln -s "$system_font" "$work/unpacked$system_font"
plays "the package's program" "$work/elsewhere" "$usr/games/lastline" "" "$usr/share/lastline"
rm "$work/unpacked$system_font"
out=$(cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$work/xdg-no-font" \
  "$usr/games/lastline" --headless --frames 60 2>&1) && fail "the package's program started without its font"
grep -q "fonts/wqy-microhei.ttc is missing" <<<"$out" ||
  fail "without the font the package's program did not say so: $out"
echo "install: $runs runs; $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
