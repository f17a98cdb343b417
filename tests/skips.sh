#!/usr/bin/env bash
# What a test stage skipped, counted and named in one line: the tests ctest did not run (from
# its output) and the rows that tests skipped inside a run (from the skip ledger, one line a
# row: what the machine lacked, the test and row, why). The project's scripts install all
# that its tests need, so this fails when the machine has what a skipped row needed, and, in a
# desktop tree, when a test was skipped with no note of what was missing.
#   tests/skips.sh STAGE CTEST_OUTPUT LEDGER [--by-platform]
# --by-platform: the tree's tests skip what their platform cannot do (a web build's under
# Node starts no programs), which is counted and named but fails nothing.
set -u
stage=$1
output=$2
ledger=$3
by_platform=0
[ "${4:-}" = --by-platform ] && by_platform=1

# A mount namespace of its own in which a folder can be mounted, as the bad-input rows need.
mounts_in_a_namespace() {
  local dir ns ok=1
  dir=$(mktemp -d)
  for ns in "unshare -m" "unshare -rm"; do
    if $ns sh -c "mount -t tmpfs -o size=64k tmpfs '$dir'" 2>/dev/null; then
      ok=0
      break
    fi
  done
  rmdir "$dir"
  return $ok
}

# Whether this machine has what a ledger's row needed.
has() {  # CAPABILITY
  case $1 in
    openssl) command -v openssl >/dev/null ;;
    xvfb) command -v Xvfb >/dev/null && command -v xdotool >/dev/null ;;
    namespace) mounts_in_a_namespace ;;
    *) return 1 ;;  # nothing this script can look for: taken as missing
  esac
}

named=()
problems=()
declare -A noted
if [ -f "$ledger" ]; then
  while IFS=$'\t' read -r capability who why; do
    [ -n "$capability" ] || continue
    named+=("$who ($why)")
    noted[$who]=1
    if has "$capability"; then
      problems+=("$who was skipped for want of $capability, which this machine has")
    fi
  done <"$ledger"
fi
while IFS= read -r test; do
  [ -n "$test" ] || continue
  [ -n "${noted[$test]:-}" ] && continue
  named+=("$test")
  [ "$by_platform" -eq 0 ] && problems+=("$test was skipped with no note of what this machine lacks")
done < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Skipped\|Disabled\))$/\1/p' "$output")

for problem in "${problems[@]}"; do echo "skipped: $problem"; done
if [ "${#named[@]}" -eq 0 ]; then
  echo "$stage: nothing skipped"
else
  list=$(printf '%s; ' "${named[@]}")
  echo "$stage: ${#named[@]} skipped: ${list%; }"
fi
[ "${#problems[@]}" -eq 0 ]
