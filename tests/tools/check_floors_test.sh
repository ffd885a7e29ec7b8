#!/usr/bin/env bash
# The floors check on small made-up trees: it passes a tree that keeps to the floors and names
# the include of each tree that does not.
# Usage: tests/tools/check_floors_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A tree whose folders keep to the floors; a case may then add one file to it.
make_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{engine/base,common,kit,screens,phases,app,tests}
  echo '#pragma once' >"$scratch/tree/engine/base/Log.h"
  printf '#include "engine/base/Log.h"\n' >"$scratch/tree/common/Layout.h"
  printf '#include "common/Layout.h"\n#include "engine/base/Log.h"\n' >"$scratch/tree/kit/VynImage.h"
  printf '#include "kit/VynImage.h"\n#include "screens/Title.h"\n#include <vector>\n' >"$scratch/tree/screens/Title.cpp"
  echo '#pragma once' >"$scratch/tree/screens/Title.h"
  printf '#include "kit/VynImage.h"\n#include "Local.h"\n' >"$scratch/tree/phases/Phase.cpp"
  printf '#include "phases/Phase.h"\n#include "screens/Title.h"\n' >"$scratch/tree/app/Routes.cpp"
  printf '#include "app/Routes.h"\n' >"$scratch/tree/tests/RoutesTest.cpp"
}

# Usage: expect_fault NAME FILE LINE WORDS: FILE gets LINE, and the check must fail with a line
# that says WORDS (and names FILE and LINE when the fault is an include).
expect_fault() {
  local name=$1 file=$2 line=$3 words=$4 output named
  make_tree
  mkdir -p "$(dirname "$scratch/tree/$file")"
  echo "$line" >>"$scratch/tree/$file"
  if output=$("$check" "$scratch/tree" 2>&1); then
    echo "FAIL $name: the check passed"
    failures=$((failures + 1))
    return
  fi
  named=$(grep -F -- "$words" <<<"$output" || true)
  case "$words" in
    *"no floor"*) ;;
    *) named=$(grep -F -- "$file:" <<<"$named" | grep -F -- "$line" || true) ;;
  esac
  if [ -z "$named" ]; then
    echo "FAIL $name: no line of the output says \"$words\" about $file: $line"
    echo "$output"
    failures=$((failures + 1))
  fi
}

make_tree
if ! output=$("$check" "$scratch/tree" 2>&1) || [ -n "$output" ]; then
  echo "FAIL a tree that keeps to the floors: the check said"
  echo "$output"
  failures=$((failures + 1))
fi

expect_fault "a floor below includes one above" kit/VynImage.cpp '#include "screens/Title.h"' "screens/ stands above kit/"
expect_fault "the ground includes the top" common/Layout.cpp '#include "app/Routes.h"' "stands above common/"
expect_fault "the engine includes the game" engine/base/Log.cpp '  #  include "kit/VynImage.h"' "stands above engine/"
expect_fault "two folders side by side" phases/Phase.cpp '#include "screens/Title.h"' "beside phases/"
expect_fault "a path that climbs out" screens/Title.cpp '#include "../app/Routes.h"' "climbs out"
expect_fault "the game includes its tests" phases/Phase.cpp '#include "tests/RoutesTest.h"' "not part of the game"
expect_fault "a folder without a floor" menus/Menu.cpp '#include "kit/VynImage.h"' "menus/ holds code but stands on no floor"

[ "$failures" -eq 0 ]
