#!/usr/bin/env bash
# Installs the Debian packages listed in the given files that are not installed yet.
# Says once which ones it installs; does nothing when all are there.
set -euo pipefail

missing=()
for list in "$@"; do
  while read -r pkg; do
    pkg=${pkg%%#*}
    pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] || continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$list"
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "error: these packages are missing and I am not root (install them, then rerun): ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# The package lists may be empty on a fresh machine: refresh them once if an install fails.
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/tmp/lastline-apt.log 2>&1; then
  $sudo apt-get update >/tmp/lastline-apt-update.log 2>&1 || true
  if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/tmp/lastline-apt.log 2>&1; then
    echo "error: apt-get could not install: ${missing[*]} (see /tmp/lastline-apt.log)" >&2
    tail -n 5 /tmp/lastline-apt.log >&2
    exit 1
  fi
fi
