#!/usr/bin/env bash
# Records a session played in a real window on a virtual X display (a fresh save, the opening
# clicked at real-time moments, --quit-after ending it) and replays the recording headless on a
# fresh save: the replay must match every screen digest and end in the same save. Without Xvfb
# the test is skipped (exit status 77).
#   window_record_replay.sh BRENMARCH SAVETOOL WORK_DIR
set -euo pipefail

game=$1
savetool=$2
work=$3
# Real-time limits are multiplied by this (an emulated processor is several times slower).
patience=${WINDOW_PLAY_PATIENCE:-1}

if [ -z "${BRENMARCH_WINDOW_INNER:-}" ]; then
  if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "window_record_replay: skipped: no Xvfb (xvfb-run, Xvfb) or xdotool on this machine (tools/install-deps.sh installs them)"
    exit 77
  fi
  rm -rf "$work"
  mkdir -p "$work"
  export BRENMARCH_WINDOW_INNER=1
  exec xvfb-run -a -s "-screen 0 750x1334x24 -nolisten tcp" "$0" "$@"
fi

fail() {
  echo "window_record_replay: $*" >&2
  exit 1
}
offline=(--server "" --wallet-server "")
log="$work/window.log"

unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy "$game" "${offline[@]}" --writable-dir "$work/recorded" --record "$work/window.rec" \
  --quit-after $((10 * patience)) 2>"$log" &
game_pid=$!
window=$(timeout $((20 * patience)) xdotool search --sync --name '^Brenmarch$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Clicks on the opening's pages, a moment apart, until the run ends: whenever they land, the
# recording holds them with their frames.
while kill -0 "$game_pid" 2>/dev/null; do
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1 2>/dev/null || true
  timeout 1 tail --pid="$game_pid" -f /dev/null || true
done
wait "$game_pid" || fail "the recorded window run failed: $(tail -5 "$log")"
touches=$(grep -c ' touch-began ' "$work/window.rec" || true)
[ "$touches" -gt 0 ] || fail "the window run recorded no touch"
"$savetool" --writable-dir "$work/recorded" dump >"$work/recorded.dump"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless "${offline[@]}" --writable-dir "$work/replayed" \
  --replay "$work/window.rec" 2>"$work/replay.log" || fail "the headless replay failed: $(grep 'brenmarch:' "$work/replay.log")"
"$savetool" --writable-dir "$work/replayed" dump >"$work/replayed.dump"
cmp -s "$work/recorded.dump" "$work/replayed.dump" ||
  fail "the replayed save differs: $(diff "$work/recorded.dump" "$work/replayed.dump" | head -10)"
echo "window_record_replay: ok ($touches touches recorded in the window, replayed headless to the same save)"
