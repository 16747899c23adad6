#!/usr/bin/env bash
# Plays the game from a build tree (make play). The development server runs in the background
# for the length of the game. With a display the game opens in a window, played with the mouse
# (Escape is the back key) on the save in BRENMARCH_PLAY_DIR. Without one it plays a first run
# offscreen from an empty save and writes screenshots of the health notice, an opening page, the
# first battle's dragon with its first line, the seal of the dragon, the city and the domestic
# hall (each with the tutorial's guide in front) into BRENMARCH_SHOTS_DIR.
set -euo pipefail

build_dir=${1:-build/default}
game="$build_dir/host/desktop/brenmarch"
server="$build_dir/tools/devserver/devserver"
data_dir=${BRENMARCH_PLAY_DIR:-$HOME/.local/share/brenmarch}
shots_dir=${BRENMARCH_SHOTS_DIR:-$build_dir/play}
game_port=3598

for program in "$game" "$server"; do
  if [ ! -x "$program" ]; then
    echo "play: $program is missing; build first (make build)" >&2
    exit 1
  fi
done
mkdir -p "$data_dir" "$shots_dir"

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$game_port") 2>/dev/null; }

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if port_open; then
  echo "play: a game server already answers on port $game_port; using it"
else
  "$server" --db "$data_dir/devserver.db" >"$shots_dir/devserver.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 50); do
    port_open && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "play: the devserver did not start; see $shots_dir/devserver.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "play: devserver on port $game_port (log: $shots_dir/devserver.log)"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$game" --writable-dir "$data_dir"
  exit $?
fi

# No display: a first run from an empty save, offscreen.
save_dir="$shots_dir/save"
rm -rf "$save_dir"
script="$shots_dir/play.txt"
cat >"$script" <<SCRIPT
# notice 2.2 s, opening pages 1..3 of 5 s each, the dragon's entrance
wait 1.8
screenshot $shots_dir/notice.png
wait 4.5
screenshot $shots_dir/opening.png
wait 12.5
wait-idle 5
screenshot $shots_dir/first_battle.png
# story 4 a tap a line, the fight until the dragon's blow, story 5, the seal
tap 375 667
wait-idle
tap 375 667
wait-idle
tap 375 667
wait-idle
tap 375 667
wait-idle
wait 2
tap 375 667
wait-idle
tap 375 667
wait-idle
tap 375 667
wait 0.8
screenshot $shots_dir/seal.png
wait-idle
tap 375 667
# page 4 of 5 s, then the city
wait 6
wait-idle
screenshot $shots_dir/city.png
# the tutorial leads: its story, its bubble, then the hall it points at
follow-guide
wait-idle
follow-guide
wait-idle
follow-guide
wait-idle
screenshot $shots_dir/hall.png
SCRIPT
echo "play: no display; playing a first run offscreen"
"$game" --writable-dir "$save_dir" --script "$script"
echo "play: screenshots in $shots_dir: notice.png opening.png first_battle.png seal.png city.png hall.png"
