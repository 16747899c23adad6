#!/usr/bin/env bash
# A save written by one processor's build opens in the other's and back: the aarch64 game writes a
# save, the x86-64 savetool reads it exactly as the aarch64 savetool does, the x86-64 game plays on
# it, and the aarch64 savetool then reads what the x86-64 game wrote exactly as the x86-64 one does.
# Usage: save_across_processors.sh ARM64_BUILD X86_64_BUILD WORK_DIR
set -euo pipefail
arm=$1 x86=$2 work=$3
for build in "$arm" "$x86"; do
  [ -x "$build/tools/savetool/savetool" ] || { echo "FAILED: no build in $build (make build first)"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/save"

play() { "$1/host/desktop/brenmarch" --headless --server "" --wallet-server "" --seed 7 \
           --start-time 1800000000 --writable-dir "$work/save" --seconds "$2" >"$work/$3.log" 2>&1; }
dump() { "$1/tools/savetool/savetool" dump --writable-dir "$work/save" >"$work/$2.json"; }
same() { cmp -s "$work/$1.json" "$work/$2.json" || { echo "FAILED: $1 and $2 differ"; diff "$work/$1.json" "$work/$2.json" | head -20; exit 1; }; }

play "$arm" 90 arm-play
dump "$arm" arm-written.by-arm
dump "$x86" arm-written.by-x86
same arm-written.by-arm arm-written.by-x86

play "$x86" 90 x86-play
dump "$x86" x86-written.by-x86
dump "$arm" x86-written.by-arm
same x86-written.by-x86 x86-written.by-arm
if cmp -s "$work/arm-written.by-arm.json" "$work/x86-written.by-x86.json"; then
  echo "FAILED: the x86-64 run changed nothing in the save"; exit 1
fi
echo "the save crosses between aarch64 and x86-64 both ways"
