#!/usr/bin/env bash
# Long monkey runs: the whole game played with random input, several seeds side by side.
#   tools/monkey.sh [--build DIR] [--seeds FIRST COUNT] [--events N] [--jobs J]
# Defaults: the normal build, seeds 1..8, 125000 events each (1,000,000 in all), 4 at a time.
# Use --build build-asan for the sanitizer build (slower, about 150 events a second).
# Each seed's report (events, game time, visits per scene) goes to OUT/seed-S.log; a failing
# seed keeps its replayable script in OUT/monkey-S.script. Ends non-zero when any seed failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
first=1
count=8
events=125000
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seeds) first=$2; count=$3; shift 3 ;;
    --events) events=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
out="$build/monkey-runs"
mkdir -p "$out/data"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}"

run_seed() {
  local seed=$1
  cd "$out" && "$build/desktop/pelliwig" --monkey "$seed" --events "$events" --data-dir "$out/data/$seed" \
    --assets "$build/assets" >"$out/seed-$seed.log" 2>&1
  echo "seed $seed: exit $?" >>"$out/seed-$seed.log"
}
export -f run_seed
export build out events
start=$(date +%s)
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
echo "== $count seeds x $events events in $(( $(date +%s) - start )) s"
failed=0
for seed in $(seq "$first" $((first + count - 1))); do
  cat "$out/seed-$seed.log"
  grep -q "exit 0$" "$out/seed-$seed.log" || failed=1
done
exit $failed
