#!/usr/bin/env bash
# Checks that the code's folders stand on floors: a folder includes only folders on the floors
# below its own, never one beside it or above it, so no two folders can depend on each other.
# Prints nothing and exits 0 when every include keeps to the floors; otherwise prints each
# include that does not, and exits 1.
# Usage: tools/check-floors.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# From the ground up. Folders on one line stand side by side and include nothing of each other.
FLOORS=(
  "engine"
  "common"
  "kit"
  "gestures"
  "patient"
  "screens phases studio"
  "app"
  "headless"
  "desktop android"
)
# Code around the game: it may include any floor, and no floor includes it.
AROUND=(tests bench fuzz tools)

cd "$root"
# The top-level folders of the tree that hold C or C++ code (build trees and hidden ones aside).
code_folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' | sort |
  while read -r folder; do
    if [ -n "$(find "$folder" -type f \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -print -quit)" ]; then
      echo "$folder"
    fi
  done)

floored=()
for floor in "${FLOORS[@]}"; do
  for folder in $floor; do
    [ -d "$folder" ] && floored+=("$folder")
  done
done
sources=()
if [ ${#floored[@]} -gt 0 ]; then
  while IFS= read -r -d '' file; do sources+=("$file"); done < <(
    find "${floored[@]}" -type f \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -print0 | sort -z)
fi

floor_list=$(IFS='|'; echo "${FLOORS[*]}")
around_list="${AROUND[*]}"
# awk reads no files when given none; /dev/null keeps its END block running.
awk -v floors="$floor_list" -v around="$around_list" -v folders="$(echo "$code_folders" | tr '\n' ' ')" '
  BEGIN {
    count = split(floors, lines, "|")
    for (n = 1; n <= count; ++n) {
      split(lines[n], names, " ")
      for (i in names) floor[names[i]] = n
    }
    split(around, names, " ")
    for (i in names) outside[names[i]] = 1
    split(folders, names, " ")
    for (i in names) top[names[i]] = 1
    faults = 0
  }
  function fault(message) {
    print FILENAME ":" FNR ": " $0 "  <- " message
    ++faults
  }
  FNR == 1 {
    own = FILENAME
    sub(/\/.*/, "", own)
  }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    path = $0
    sub(/^[^"]*"/, "", path)
    sub(/".*/, "", path)
    if (path ~ /(^|\/)\.\.\//) { fault("climbs out of its folder; name the path from the top of the tree"); next }
    if (path !~ /\//) next
    folder = path
    sub(/\/.*/, "", folder)
    if (folder == own) next
    if (folder in floor) {
      if (floor[folder] == floor[own]) fault(folder "/ stands beside " own "/ on the same floor")
      else if (floor[folder] > floor[own]) fault(folder "/ stands above " own "/")
    } else if ((folder in outside) || (folder in top)) {
      fault(folder "/ is not part of the game; no floor may include it")
    }
  }
  END {
    for (folder in top) {
      if (!(folder in floor) && !(folder in outside)) {
        print folder "/ holds code but stands on no floor: give it one in tools/check-floors.sh"
        ++faults
      }
    }
    if (faults > 0) {
      print faults " fault(s). The floors, from the ground up (one line per floor):"
      for (n = 1; n <= count; ++n) print "  " lines[n]
      exit 1
    }
  }
' "${sources[@]}" /dev/null
