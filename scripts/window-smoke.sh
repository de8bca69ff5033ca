#!/bin/bash
# The real window loop, played from outside under Xvfb: fruit slicing and the tower, started
# with a tap each and then left alone, must keep moving and reach their end by themselves (a
# window that rests when it should play freezes there, which no headless run can show); so must
# a garden level's countdown, with nobody touching.
#   scripts/window-smoke.sh [EXE]
# Exits 77 (skipped) when Xvfb or xdotool is missing. Takes about a minute.
set -u
cd "$(dirname "$0")/.."
EXE=${1:-build/kidsgame}
SKIP=77
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window-smoke: $tool is missing: skipped"; exit $SKIP; }
done

WORK=$(mktemp -d)
GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "window-smoke: FAILED: $*"
    [ -f "$WORK/log.txt" ] && tail -20 "$WORK/log.txt"
    exit 1
}

# The content, with fruit slicing's clock shortened from 60 s to 8 so its end comes soon.
mkdir -p "$WORK/content/scenes"
ln -s "$PWD/assets" "$WORK/content/assets"
cp -r templates "$WORK/content/templates"
cp scenes/*.json "$WORK/content/scenes/"
# The garden's flower level gets 8 s instead of 90.
sed -z -i 's/"gardeningFlowersTimes": *\[[^]]*\]/"gardeningFlowersTimes": [8]/' "$WORK/content/templates/GameManager.json"
grep -q '"gardeningFlowersTimes": \[8\]' "$WORK/content/templates/GameManager.json" || fail "the garden's flower times were not found"
sed -i 's/"startingTime": 60/"startingTime": 8/' "$WORK/content/scenes/MiniGameFruitSlice.json"
grep -q '"startingTime": 8' "$WORK/content/scenes/MiniGameFruitSlice.json" || fail "fruit slicing's clock was not found"
export KIDSGAME_CONTENT="$WORK/content"

DISPLAY_NUM=${SMOKE_DISPLAY:-120}
while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
Xvfb :$DISPLAY_NUM -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] && break; sleep 0.1; done
[ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || { echo "window-smoke: Xvfb did not start: skipped"; exit $SKIP; }
export DISPLAY=:$DISPLAY_NUM

count() { grep -c -- "$1" "$WORK/log.txt"; }
# Waits up to $2 seconds for the log to hold at least $3 lines with $1.
wait_for() {
    local i
    for i in $(seq $(($2 * 10))); do
        [ "$(count "$1")" -ge "$3" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended (waiting for \"$1\")"
        sleep 0.1
    done
    return 1
}
# A screenshot by the game's F12 key; prints the frame number it was taken at.
frame_now() {
    local before
    before=$(count 'saved .*screenshot-')
    xdotool key --window "$WID" F12
    wait_for 'saved .*screenshot-' 5 $((before + 1)) || fail "F12 saved no screenshot"
    grep -o 'screenshot-[0-9]*\.png' "$WORK/log.txt" | tail -1 | grep -o '[0-9]*'
}
tap() {
    xdotool mousemove --window "$WID" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
start() {
    local scene=$1 data="$WORK/data-$1"
    mkdir -p "$data"
    if [ -n "${2:-}" ]; then  # preferences of an earlier run (a tutorial already seen)
        printf '%b' "$2" >"$data/prefs.txt"
        "$EXE" --headless --offline --data-dir "$data" --frames 1 --script "$data/prefs.txt" >/dev/null 2>&1
    fi
    # The pointer starts outside: one already inside a new window never enters it, and X then
    # sends the window no clicks.
    xdotool mousemove 1279 719
    "$EXE" --scene "$scene" --offline --window 960x540 --data-dir "$data" --screenshot-dir "$data" >"$WORK/log.txt" 2>&1 &
    GAME_PID=$!
    WID=$(timeout 10 xdotool search --sync --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1)
    [ -n "$WID" ] || fail "$scene: no window"
    wait_for 'first frame presented' 10 1 || fail "$scene: nothing shown"
    sleep 6.5  # the boot chain first: its splash lasts 5 s
}
stop() {
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
}

# Fruit slicing: the tutorial's play button, then no input. The game must run its frames (the
# picture changes: fruit fly, the clock counts) and end when its 8 s are up.
start MiniGameFruitSlice
tap 480 379
sleep 2
f0=$(frame_now)
cp "$WORK/data-MiniGameFruitSlice/screenshot-$f0.png" "$WORK/a.png"
sleep 1.5
f1=$(frame_now)
[ $((f1 - f0)) -ge 45 ] || fail "fruit slicing ran $((f1 - f0)) frames in 1.5 s with nobody touching"
cmp -s "$WORK/a.png" "$WORK/data-MiniGameFruitSlice/screenshot-$f1.png" && fail "fruit slicing: the picture did not change"
wait_for 'Fruit slicing: time up' 10 1 || fail "fruit slicing never ended by itself"
echo "window-smoke: fruit slicing played $((f1 - f0)) frames in 1.5 s untouched and ended on time"
stop

# The tower: "tap to start", then one tap per block. Every dropped block must settle (stack or
# fall off) and the next one come with no further input, and the third miss must bring the end.
start ClimbTheTower 'set-pref int privacy 1\nset-pref int FoodCollectingTut 1\n'
tap 480 296
wait_for 'Start Game message sent' 5 1 || fail "the tower did not start"
sleep 1
drops=0
idle=0
while [ "$(count 'Tower block missed')" -lt 3 ] && [ $drops -lt 30 ]; do
    settled=$(($(count 'Tower block stacked') + $(count 'Tower block missed')))
    tap 480 296
    # A tap while the last block still settles drops nothing: tap again; a frozen game never settles.
    if wait_for 'Tower block \(stacked\|missed\)' 2 $((settled + 1)); then
        drops=$((drops + 1))
        idle=0
    else
        idle=$((idle + 1))
        [ $idle -lt 5 ] || fail "tower: no block settled after $((drops + 1)) drops (the next block never came)"
    fi
done
[ "$(count 'Tower block missed')" -ge 3 ] || fail "tower: three misses did not come in 30 drops"
wait_for 'Tower game over' 5 1 || fail "tower: the end card never came after the third miss"
echo "window-smoke: the tower took $drops drops, each settled by itself, and ended after the third miss"
stop
# A garden level's countdown: the flower level opened and left alone must count its 8 s down in
# the window (the picture changes as the digits and the sand bar move) and end by itself.
start GardeningFlowers1 'set-pref int privacy 1\nset-pref string GFTut "true"\n'
g0=$(frame_now)
cp "$WORK/data-GardeningFlowers1/screenshot-$g0.png" "$WORK/g.png"
sleep 1.5
g1=$(frame_now)
cmp -s "$WORK/g.png" "$WORK/data-GardeningFlowers1/screenshot-$g1.png" && fail "garden: the countdown did not move"
wait_for 'Garden countdown: time is up (GardeningFlowers level 1)' 10 1 || fail "garden: the countdown never ran out"
echo "window-smoke: the garden's countdown moved untouched and ran out on time"
stop
echo "window-smoke: passed"
