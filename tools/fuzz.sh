#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs them on their seed corpora.
#   tools/fuzz.sh                 each target for a short fixed number of runs (what ./test does)
#   tools/fuzz.sh --runs N        each target for N runs
#   tools/fuzz.sh --seconds S     each target for S seconds (an hour: --seconds 3600)
#   tools/fuzz.sh ... TARGET...   only these targets (names as in fuzz/CMakeLists.txt)
# New inputs that widen coverage collect in build-fuzz/corpus/<target>/ (the seeds in the
# repository are only read); a crash leaves its input in build-fuzz/artifacts/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
limit=(-runs=3000)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit=("-runs=$2"); shift 2 ;;
    --seconds) limit=("-max_total_time=$2"); shift 2 ;;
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
mkdir -p "$dir/artifacts"
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "$dir/corpus/$name"
  echo "== $target ${limit[*]}"
  "$dir/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$target-" "$dir/corpus/$name" "$root/fuzz/corpus/$name" 2>&1 |
    grep -E '^(==|#[0-9]+ *DONE|stat::number_of_executed_units|stat::peak_rss|SUMMARY|fuzz check)|ERROR|Test unit written|DEADLY|panic' ||
    true
  test "${PIPESTATUS[0]}" -eq 0 || { echo "$target failed; its input is in $dir/artifacts/"; exit 1; }
done
