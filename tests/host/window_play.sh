#!/usr/bin/env bash
# Plays the game in a real window on a virtual X display: reaches the city, clicks a building
# and its assistant panel with synthetic mouse events, then ends the run as a desktop's close does
# (SIGTERM, which SDL turns into a quit; --quit-after bounds a run that hangs); it must end cleanly.
#   window_play.sh BRENMARCH WORK_DIR FIRST_RUN_SCRIPT SAVETOOL
set -euo pipefail

game=$1
work=$2
first_run=$3
savetool=$4
# Real-time limits are multiplied by this (an emulated processor is several times slower).
patience=${WINDOW_PLAY_PATIENCE:-1}

if [ -z "${BRENMARCH_WINDOW_INNER:-}" ]; then
  rm -rf "$work"
  mkdir -p "$work"
  # A save past the first run's opening, so the window starts in the city.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" --headless --server "" --wallet-server "" --writable-dir "$work/save" --script "$first_run" 2>"$work/first-run.log"
  # The tutorial behind the player: no guide stands in front of the city.
  "$savetool" --writable-dir "$work/save" finish-guides
  export BRENMARCH_WINDOW_INNER=1
  exec xvfb-run -a -s "-screen 0 750x1334x24 -nolisten tcp" "$0" "$@"
fi

log="$work/window.log"
# Waits (at most $2 seconds) for a line of the game's log containing $1.
wait_for_line() {
  timeout "$2" grep -m1 -qF -- "$1" <(tail -n +1 -f "$log") || {
    echo "window_play: no \"$1\" within $2 s; the log:" >&2
    cat "$log" >&2
    return 1
  }
}

unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy "$game" --server "" --wallet-server "" --writable-dir "$work/save" --quit-after $((12 * patience)) 2>"$log" &
game_pid=$!

window=$(timeout $((20 * patience)) xdotool search --sync --name '^Brenmarch$' | head -n 1)
wait_for_line "guides: none is due" $((15 * patience))

# Clicks design point ($1, $2) of 750 x 1334, origin bottom-left.
click_design() {
  xdotool mousemove --window "$window" "$(($1 * WIDTH / 750))" "$(((1334 - $2) * HEIGHT / 1334))"
  xdotool click 1
}
eval "$(xdotool getwindowgeometry --shell "$window")"
# The domestic hall, then its assistant panel's star-up button: nobody assists there yet.
# The panel opens in a later frame, so the second click is repeated until the notice shows.
click_design 375 690
for _ in $(seq 10); do
  click_design 510 871
  if timeout "$patience" grep -m1 -qF -- "[notice] 请先安排一位助手" <(tail -n +1 -f "$log"); then
    break
  fi
done
wait_for_line "[notice] 请先安排一位助手" "$patience"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "window_play: the game ended with status $status; the log:" >&2
  cat "$log" >&2
  exit 1
fi
if grep -q '^error: ' "$log"; then
  echo "window_play: the run logged errors:" >&2
  grep '^error: ' "$log" >&2
  exit 1
fi
echo "window_play: the window played, the clicks opened the hall and its assistant panel answered, the run ended cleanly"
