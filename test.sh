#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a Release tree (build/)
# and once under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/).
# Then the web stage: the WebAssembly build, the engine and game tests under Node, a smoke test
# of the page in headless Chromium.
#   ./test.sh            everything
#   ./test.sh --quick    the Release tree only
#   ./test.sh --no-web   everything but the web stage
set -euo pipefail
cd "$(dirname "$0")"

quick=0
web=1
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --no-web) web=0 ;;
    *) echo "test.sh: unknown option '$arg' (options: --quick, --no-web)" >&2; exit 2 ;;
  esac
done

tools/ensure-packages.sh tools/apt-packages.txt tools/apt-packages-test.txt tools/apt-packages-balance.txt
jobs=$(nproc 2>/dev/null || echo 2)
start=$(date +%s)

stage() { echo; echo "== $* ($(( $(date +%s) - start )) s)"; }

# Runs a tree's tests with a skip ledger of its own, and ends the stage with a line that
# counts and names what was skipped; a row this machine could have run fails it (see
# tests/skips.sh, which SKIPS_OPTION is passed to).
run_tests() {  # NAME TREE SKIPS_OPTION CTEST_ARGUMENTS...
  local name=$1 tree=$2 option=$3
  shift 3
  export LASTLINE_SKIPPED_ROWS="$PWD/$tree/skipped-rows.txt"
  rm -f "$LASTLINE_SKIPPED_ROWS"
  ctest --test-dir "$tree" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$tree/ctest-output.txt"
  tests/skips.sh "$name" "$tree/ctest-output.txt" "$LASTLINE_SKIPPED_ROWS" $option
  unset LASTLINE_SKIPPED_ROWS
}

stage "Release build"
# play.sh may have made build/ without the tests and benchmarks: both are asked for here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLASTLINE_WERROR=ON \
  -DLASTLINE_TESTS=ON -DLASTLINE_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
stage "Release tests"
run_tests "Release tests" build "" -j "$jobs"

if [ "$quick" -eq 0 ]; then
  # The second tree is clang's, so that both compilers check the code (see the script).
  stage "Sanitizer build (clang)"
  tools/sanitizer-tree.sh
  stage "Sanitizer tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0 \
    run_tests "Sanitizer tests" build-asan "" -j "$jobs"
fi

if [ "$quick" -eq 0 ]; then
  # A short fixed number of runs of each fuzz target over its seed corpus; new inputs go to
  # build-asan/, never into the source tree.
  stage "Fuzz runs"
  for target in save_loader:save:20000 designer_data:data:40000 scenario_script:script:20000 \
    recording:recording:20000 settings:settings:20000 art_files:art:20000; do
    IFS=: read -r name corpus runs <<<"$target"
    mkdir -p "build-asan/corpus-$corpus"
    log="build-asan/$name.log"
    if ! "build-asan/tests/fuzz/${name}_fuzz" -runs="$runs" -seed=1 -artifact_prefix=build-asan/ \
      "build-asan/corpus-$corpus" "tests/fuzz/corpus/$corpus" >"$log" 2>&1; then
      cat "$log"
      echo "test.sh: the $name fuzz target found a fault; the input is in build-asan/" >&2
      exit 1
    fi
    echo "$name: $(grep -E '^Done [0-9]+ runs' "$log")"
  done
fi

if [ "$quick" -eq 0 ] && [ "$web" -eq 1 ]; then
  stage "Web build"
  tools/web/build.sh lastline_web_site engine_tests game_tests
  stage "Web tests (engine and game under Node)"
  # Under Node the tests that start programs, threads or a disk mixer skip by the
  # platform's nature. A label that matches nothing fails rather than passing on nothing.
  run_tests "Web tests" build-web --by-platform -L "^(engine|game)$" -j "$jobs"
  stage "Web smoke test (headless Chromium)"
  tools/web/smoke.sh
fi

stage "All tests passed"
