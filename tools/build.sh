#!/usr/bin/env bash
# Configures (once) and builds one build tree: everything, or only the target given.
# Usage: tools/build.sh [--target NAME] DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [ "${1:-}" = "--target" ]; then
  targets+=("$2")
  shift 2
fi
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
ninja -C "$dir" -j "$(nproc)" "${targets[@]}"
