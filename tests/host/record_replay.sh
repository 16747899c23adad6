#!/usr/bin/env bash
# Records a scripted session (the first run, then the tutorial's first guide) and replays it on a
# fresh save: the same save and screen. The same recording with one tap moved ends in another
# save, and the replay names the first frame where the screens differ. A recording whose build
# identity is not this build's is reported at start.
#   record_replay.sh BRENMARCH SAVETOOL WORK_DIR FIRST_RUN_SCRIPT NEW_PLAYER_SCRIPT
set -euo pipefail

game=$1
savetool=$2
work=$3
first_run=$4
new_player=$5

rm -rf "$work"
mkdir -p "$work"
offline=(--headless --server "" --wallet-server "")
fail() {
  echo "record_replay: $*" >&2
  exit 1
}

# The first guide of the tutorial (until the next one starts), without its screenshots.
{ cat "$first_run"; sed -e '/ZhaomuHeroGuide/q' -e '/^screenshot /d' "$new_player"; } >"$work/session.txt"

"$game" "${offline[@]}" --writable-dir "$work/recorded" --script "$work/session.txt" --record "$work/session.rec" \
  2>"$work/record.log" || fail "the recorded run failed: $(tail -5 "$work/record.log")"
"$savetool" --writable-dir "$work/recorded" dump >"$work/recorded.dump"

"$game" "${offline[@]}" --writable-dir "$work/replayed" --replay "$work/session.rec" 2>"$work/replay.log" ||
  fail "the replay failed: $(grep 'brenmarch:' "$work/replay.log")"
"$savetool" --writable-dir "$work/replayed" dump >"$work/replayed.dump"
cmp -s "$work/recorded.dump" "$work/replayed.dump" ||
  fail "the replayed save differs: $(diff "$work/recorded.dump" "$work/replayed.dump" | head -10)"

# The last tap of the session (its press and release) moved to the screen's bottom-left corner.
last_press=$(grep -n ' touch-began ' "$work/session.rec" | tail -1 | cut -d: -f1)
awk -v press="$last_press" 'NR == press || (NR > press && !done && $2 == "touch-ended") {
    if (NR > press) done = 1
    $4 = 4; $5 = 4
  } { print }' "$work/session.rec" >"$work/moved.rec"
moved_frame=$(sed -n "${last_press}p" "$work/moved.rec" | cut -d' ' -f1)
if "$game" "${offline[@]}" --writable-dir "$work/moved" --replay "$work/moved.rec" 2>"$work/moved.log"; then
  fail "the replay with a moved tap reported no difference"
fi
"$savetool" --writable-dir "$work/moved" dump >"$work/moved.dump"
cmp -s "$work/recorded.dump" "$work/moved.dump" && fail "the replay with a moved tap ended in the same save"
differs_at=$(sed -n 's/.*the screen first differs after frame \([0-9]*\).*/\1/p' "$work/moved.log")
[ -n "$differs_at" ] || fail "the replay did not say where it first differed: $(cat "$work/moved.log")"
# Digests are taken every 30 frames and at the end: the first one after the moved tap.
[ "$differs_at" -ge "$moved_frame" ] ||
  fail "the difference is reported after frame $differs_at, the tap was moved at frame $moved_frame"

# Another build's recording is named at start (and still replays).
sed 's/^build .*/build 0000/' "$work/session.rec" >"$work/other-build.rec"
"$game" "${offline[@]}" --writable-dir "$work/other-build" --replay "$work/other-build.rec" 2>"$work/other-build.log" ||
  true
grep -q "recorded by another build or on other content" "$work/other-build.log" ||
  fail "a recording of another build was not reported"
# A replay does not play over an existing save.
if "$game" "${offline[@]}" --writable-dir "$work/replayed" --replay "$work/session.rec" 2>"$work/again.log"; then
  fail "a replay ran over an existing save"
fi
grep -q "needs a fresh save" "$work/again.log" || fail "no reason given for refusing an existing save"
echo "record_replay: ok (the moved tap at frame $moved_frame, first difference after frame $differs_at)"
