#!/usr/bin/env bash
# Writes the kept regression saves again from today's game, on purpose (README.md says when):
# each milestone is played headless from an empty save with a fixed seed and start time, and its
# gamedb and settings.json (which holds the save key of these saves) replace the kept ones.
#   tests/saves/refresh.sh [BUILD_DIR]      (default build/default)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
game=$build/host/desktop/brenmarch
savetool=$build/tools/savetool/savetool
scripts=$root/tests/scenario/scripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset BRENMARCH_DB_KEY
run=(--headless --server "" --wallet-server "" --seed 1 --start-time 1700000000)

# A writable directory whose settings give the regression saves' key.
fresh() {
  mkdir -p "$work/$1"
  printf '{\n    "dbKey": "brenmarch-regression-saves"\n}\n' >"$work/$1/settings.json"
}
keep() {
  rm -rf "${root:?}/tests/saves/$1"
  mkdir -p "$root/tests/saves/$1"
  cp "$work/$1/gamedb" "$work/$1/settings.json" "$root/tests/saves/$1/"
}

# After the opening: the first run to the city, the tutorial still ahead.
fresh after_opening
"$game" "${run[@]}" --writable-dir "$work/after_opening" --script "$scripts/first_run.txt"
keep after_opening

# After map 1: the tutorial done, then the first run and the first expedition (map 2 open).
fresh after_map1
"$game" "${run[@]}" --writable-dir "$work/after_map1" --frames 1
"$savetool" --writable-dir "$work/after_map1" finish-guides
sed '/^screenshot /d' "$scripts/first_run.txt" "$scripts/first_expedition.txt" >"$work/after_map1.txt"
"$game" "${run[@]}" --writable-dir "$work/after_map1" --script "$work/after_map1.txt"
keep after_map1

# The note of the build that made them: its commit and the identity of the tables it ran on
# (what a recording names on its build line).
"$game" --headless --server "" --wallet-server "" --writable-dir "$work/identity" --frames 1 \
  --record "$work/identity.rec" 2>/dev/null
{
  echo "commit $(git -C "$root" rev-parse HEAD)"
  grep '^build ' "$work/identity.rec" | sed 's/^build /tables /'
  echo "seed 1, start time 1700000000, scripts first_run.txt, first_expedition.txt"
} >"$root/tests/saves/made-by.txt"
echo "refresh: kept saves rewritten; tests/saves/made-by.txt names the build"
