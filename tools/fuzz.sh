#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs them on their seed corpora.
#   tools/fuzz.sh                 each target for a short fixed number of runs (what ./test does)
#   tools/fuzz.sh --runs N        each target for N runs
#   tools/fuzz.sh --seconds S     each target for S seconds (an hour: --seconds 3600)
#   tools/fuzz.sh --jobs J ...    J targets side by side (default 1: one after another)
#   tools/fuzz.sh --keep-going .. a crash, timeout or out-of-memory is kept and fuzzing goes on
#                                 (libFuzzer's fork mode) instead of ending that target
#   tools/fuzz.sh ... TARGET...   only these targets (names as in fuzz/CMakeLists.txt)
# A timed run keeps the inputs that widen coverage in build-fuzz/corpus/<target>/ and goes on
# from them next time (the seeds in the repository are only read). A crash, a sanitizer report
# or a timeout leaves its input in build-fuzz/artifacts/ and fails the run. Each target's whole
# output is in build-fuzz/logs/<target>.log. Long runs on a shared machine: nice -n 19 tools/fuzz.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
limit=(-runs=3000)
long=0
jobs=1
keep_going=()
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit=("-runs=$2"); shift 2 ;;
    --seconds) limit=("-max_total_time=$2"); long=1; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --keep-going) keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIWIG_FUZZ=ON \
    -DPELLIWIG_TESTS=OFF -DPELLIWIG_BENCHMARKS=OFF >/dev/null
fi
ninja -C "$dir" -j "$(nproc)" fuzzers

if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_promo_reply fuzz_plist fuzz_png fuzz_jpeg fuzz_font fuzz_audio fuzz_script)
fi
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
mkdir -p "$dir/artifacts" "$dir/logs"

# Runs one target into its log; the exit status is libFuzzer's.
run_target() {
  local target=$1 name=${1#fuzz_} corpus
  # A long run keeps what it learns in build-fuzz/corpus; a short run starts from the seeds
  # alone each time, so that it is the same fixed run wherever it runs.
  if [ "$long" = 1 ]; then
    corpus="$dir/corpus/$name"
  else
    corpus="$dir/short-corpus/$name"
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus"
  "$dir/fuzz/$target" "${limit[@]}" "${keep_going[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$name" >"$dir/logs/$target.log" 2>&1
}

# What a finished target found: its figures, or the end of its log when it failed.
report() {
  local target=$1 status=$2 log="$dir/logs/$1.log"
  echo "== $target ${limit[*]} ${keep_going[*]}"
  grep -E '^stat::(number_of_executed_units|peak_rss)|^SUMMARY|fuzz check failed' "$log" || true
  # The last status line: executions, coverage, features, corpus (fork mode prints only these).
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$target failed (exit $status); its input is in $dir/artifacts/, the whole log in $log"
    return 1
  fi
}

failed=0
if [ "$jobs" -le 1 ]; then
  for target in "${targets[@]}"; do
    status=0
    run_target "$target" || status=$?
    # The short form stops at the first failure, so that its input is the one shown.
    report "$target" "$status" || exit 1
  done
  exit 0
fi

declare -A running=()
finish_one() {
  local pid status=0 target
  wait -n -p pid "${!running[@]}" || status=$?
  target=${running[$pid]}
  unset "running[$pid]"
  report "$target" "$status" || failed=1
}
for target in "${targets[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do
    finish_one
  done
  run_target "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do
  finish_one
done
exit $failed
