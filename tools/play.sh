#!/usr/bin/env bash
# Runs the game from the build tree: in a window when there is a display, else offscreen.
set -euo pipefail
build_dir=${1:-build/default}
data_dir=${BRENMARCH_PLAY_DIR:-$HOME/.local/share/brenmarch}
mkdir -p "$data_dir"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/host/desktop/brenmarch" --writable-dir "$data_dir"
fi
echo "play: no display; running offscreen for 10 seconds of game time"
exec "$build_dir/host/desktop/brenmarch" --headless --writable-dir "$data_dir" --seconds 10
