#!/usr/bin/env bash
# Peak memory (resident set) of the game: offscreen through the first expedition (its scenario
# test: first_run.txt and first_expedition.txt, fixed steps, drawn offscreen), and in a real
# window on a virtual X display showing the city for a few seconds of real time.
#   bench/memory_peaks.sh [BUILD_DIR]   (default: build/default; BRENMARCH=FILE runs another game)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/default}
game=${BRENMARCH:-$build/host/desktop/brenmarch}
savetool=$build/tools/savetool/savetool
scripts=$here/tests/scenario/scripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the command, measured by time(1); its peak resident set in MiB.
peak_mib() {
  "$@" >/dev/null 2>"$work/log" || {
    echo "memory_peaks: $* failed; its log:" >&2
    cat "$work/log" >&2
    exit 1
  }
  awk '{ printf "%.0f", $1 / 1024 }' "$work/peak"
}
measured=(/usr/bin/time -f %M -o "$work/peak")

# The scenario test of the first expedition plays it offscreen from an empty save.
mkdir -p "$work/run"
offscreen=$(cd "$work/run" && peak_mib "${measured[@]}" "$build/tests/scenario/test_scenario" \
  --gtest_filter='FirstExpedition*')
echo "offscreen, the first expedition: $offscreen MiB (target: at most 100)"

if ! command -v xvfb-run >/dev/null; then
  echo "window: no xvfb-run, not measured"
  exit 0
fi
# A save past the opening with the tutorial done: the window opens on its city.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --server "" --wallet-server "" \
  --writable-dir "$work/save" --script "$scripts/first_run.txt" >/dev/null 2>&1
"$savetool" --writable-dir "$work/save" finish-guides >/dev/null
window=$(SDL_AUDIODRIVER=dummy peak_mib xvfb-run -a -s "-screen 0 750x1334x24 -nolisten tcp" \
  "${measured[@]}" "$game" --server "" --wallet-server "" --writable-dir "$work/save" --quit-after 8)
echo "window, the city for 8 s (the game's process): $window MiB (target: at most 120)"
