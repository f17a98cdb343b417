#!/usr/bin/env bash
# The long fuzz run: every libFuzzer target for RUNS inputs (10 million by default), at most
# four at a time and at the lowest priority, so that it shares a machine politely. Builds the
# targets in their own tree (build-fuzz/, AddressSanitizer and UBSan) first.
#   tests/fuzz/long-run.sh [RUNS [TARGET...]]   (targets: save_loader designer_data
#                                                scenario_script recording settings art_files)
# New inputs that widen coverage stay in build-fuzz/corpus-NAME/ (never in the source tree);
# an input that crashes a target is written to build-fuzz/findings/ and the run fails. Keep
# each finding, once mended, in tests/fuzz/corpus/ as a regression input. An input that runs
# for two minutes counts as a finding too (not sooner: at this priority a busy machine can keep
# a run waiting for seconds).
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_loader designer_data scenario_script recording settings art_files)
tree=build-fuzz
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLASTLINE_WERROR=ON -DLASTLINE_SANITIZE=ON -DLASTLINE_FUZZ=ON \
  -DLASTLINE_TESTS=OFF -DLASTLINE_BENCH=OFF -DLASTLINE_ASSETS=OFF >/dev/null
nice -n 19 cmake --build "$tree" -j 4 --target \
  save_loader_fuzz designer_data_fuzz scenario_script_fuzz recording_fuzz settings_fuzz \
  art_files_fuzz
mkdir -p "$tree/findings"

# One target: NAME CORPUS. Prints its line of the summary.
fuzz() {
  local name=$1 corpus=$2 log="$tree/$1.log"
  mkdir -p "$tree/corpus-$corpus"
  local start=$SECONDS status=ok
  nice -n 19 "$tree/tests/fuzz/${name}_fuzz" -runs="$runs" -timeout=120 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/$name-" "$tree/corpus-$corpus" "tests/fuzz/corpus/$corpus" \
    >"$log" 2>&1 || status="FOUND A FAULT (see $log)"
  local done_line
  done_line=$(grep -E '^Done [0-9]+ runs' "$log" || echo "stopped early")
  printf '%-16s %s, corpus %s inputs, %d s: %s\n' "$name" "$done_line" \
    "$(find "$tree/corpus-$corpus" -type f | wc -l)" $((SECONDS - start)) "$status"
  [ "$status" = ok ]
}
export -f fuzz
export tree runs

corpus_of() {
  case $1 in
    save_loader) echo save ;; designer_data) echo data ;; scenario_script) echo script ;;
    art_files) echo art ;;
    *) echo "$1" ;;
  esac
}
for target in "${targets[@]}"; do echo "$target:$(corpus_of "$target")"; done |
  xargs -P 4 -I{} bash -c 'IFS=: read -r n c <<<"{}"; fuzz "$n" "$c"'
