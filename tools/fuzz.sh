#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs them on their seed corpora.
#   tools/fuzz.sh                 each target for a short fixed number of runs (what ./test does)
#   tools/fuzz.sh --runs N        each target for N runs
#   tools/fuzz.sh --seconds S     each target for S seconds (an hour: --seconds 3600)
#   tools/fuzz.sh ... TARGET...   only these targets (names as in fuzz/CMakeLists.txt)
# A timed run keeps the inputs that widen coverage in build-fuzz/corpus/<target>/ and goes on
# from them next time (the seeds in the repository are only read). A crash, a sanitizer report
# or a timeout leaves its input in build-fuzz/artifacts/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
limit=(-runs=3000)
long=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit=("-runs=$2"); shift 2 ;;
    --seconds) limit=("-max_total_time=$2"); long=1; shift 2 ;;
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
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  # A long run keeps what it learns in build-fuzz/corpus; a short run starts from the seeds
  # alone each time, so that it is the same fixed run wherever it runs.
  if [ "$long" = 1 ]; then
    corpus="$dir/corpus/$name"
  else
    corpus="$dir/short-corpus/$name"
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus"
  log="$dir/logs/$target.log"
  echo "== $target ${limit[*]}"
  set +e
  "$dir/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1
  status=$?
  set -e
  grep -E '^stat::(number_of_executed_units|peak_rss)|^SUMMARY|fuzz check failed' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$target failed (exit $status); its input is in $dir/artifacts/, the whole log in $log"
    exit 1
  fi
done
