#!/bin/bash
# What the game costs in a real window: for the animated title (Home), the main menu and a
# still scene (one picture, nothing moving), the CPU seconds used over 10 s after a 5 s settle
# and the peak resident memory (VmHWM); then fruit slicing and the tower while they play (one
# tap on the play button, then no input): the frames the loop ran per second over the same 10 s,
# read from the frame numbers of two screenshots (F12), and the CPU seconds. A playing game
# runs 60 frames a second. Runs under Xvfb (package xvfb) and xdotool.
#   scripts/bench-window.sh [EXE] [extra game options...]
# EXE defaults to build/kidsgame; SETTLE and MEASURE (seconds) may be set in the environment.
set -u
cd "$(dirname "$0")/.."
EXE=${1:-build/kidsgame}
shift || true
SETTLE=${SETTLE:-5}
MEASURE=${MEASURE:-10}
command -v Xvfb >/dev/null || { echo "bench-window: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "bench-window: xdotool is missing (apt-get install xdotool)" >&2; exit 2; }

# A copy of the content with the still scene added to the build.
CONTENT=$(mktemp -d)
trap 'rm -rf "$CONTENT"; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null' EXIT
mkdir -p "$CONTENT/scenes"
ln -s "$PWD/assets" "$CONTENT/assets"
ln -s "$PWD/templates" "$CONTENT/templates"
cp scenes/*.json "$CONTENT/scenes/"
cp bench/scenes/BenchStill.json "$CONTENT/scenes/"
python3 - "$CONTENT/scenes/build.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["scenes"].append("BenchStill")
json.dump(d, open(p, "w"))
PY

DISPLAY_NUM=97
while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
Xvfb :$DISPLAY_NUM -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] && break; sleep 0.1; done
export DISPLAY=:$DISPLAY_NUM
TICKS=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
    local scene=$1
    shift
    local data
    data=$(mktemp -d)
    local log="$data/stderr.txt"
    KIDSGAME_CONTENT="$CONTENT" "$EXE" --scene "$scene" --offline --data-dir "$data" "$@" >/dev/null 2>"$log" &
    local pid=$!
    sleep "$SETTLE"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$scene: the game ended early"; cat "$log"; rm -rf "$data"; return
    fi
    local t0
    t0=$(cpu_ticks "$pid")
    sleep "$MEASURE"
    local t1 hwm
    t1=$(cpu_ticks "$pid")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null
    local first
    first=$(grep -o 'first frame presented after [0-9.]* ms' "$log" | head -1 | grep -o '[0-9.]* ms')
    local how
    how=$(grep -o 'drawing: .*' "$log" | head -1)
    printf '%-11s cpu %5.2f s per %s s   peak %4d MiB   first frame %s   %s\n' "$scene" \
        "$(echo "($t1 - $t0) / $TICKS" | bc -l)" "$MEASURE" "$((hwm / 1024))" "${first:-?}" "$how"
    rm -rf "$data"
}

# The frame number of a screenshot taken now with F12 (the game names it after the frame).
frame_now() {
    local wid=$1 log=$2 before
    before=$(grep -c 'saved .*screenshot-' "$log")
    xdotool key --window "$wid" F12
    for _ in $(seq 50); do
        [ "$(grep -c 'saved .*screenshot-' "$log")" -gt "$before" ] && break
        sleep 0.1
    done
    grep -o 'screenshot-[0-9]*\.png' "$log" | tail -1 | grep -o '[0-9]*'
}

# A game while it plays: one tap at (X, Y) of the 1280x720 window starts it, then no input.
# PREFS: set-pref lines applied to the fresh data folder first (a tutorial already seen).
measure_playing() {
    local scene=$1 x=$2 y=$3 prefs=$4
    shift 4
    local data
    data=$(mktemp -d)
    local log="$data/stderr.txt"
    if [ -n "$prefs" ]; then
        printf '%b' "$prefs" >"$data/prefs.txt"
        KIDSGAME_CONTENT="$CONTENT" "$EXE" --headless --offline --data-dir "$data" --frames 1 --script "$data/prefs.txt" >/dev/null 2>&1
    fi
    # The pointer starts outside the window: one that is already inside when the window opens
    # never enters it, and X then gives the window no clicks until it has one.
    xdotool mousemove 0 0
    KIDSGAME_CONTENT="$CONTENT" "$EXE" --scene "$scene" --offline --data-dir "$data" --screenshot-dir "$data" "$@" >/dev/null 2>"$log" &
    local pid=$!
    local wid
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    if [ -z "$wid" ]; then
        echo "$scene: no window"; cat "$log"; kill "$pid" 2>/dev/null; rm -rf "$data"; return
    fi
    sleep 7  # the boot chain first: its splash lasts 5 s
    xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$scene: the game ended early"; cat "$log"; rm -rf "$data"; return
    fi
    local t0 f0 t1 f1
    f0=$(frame_now "$wid" "$log")
    t0=$(cpu_ticks "$pid")
    sleep "$MEASURE"
    t1=$(cpu_ticks "$pid")
    f1=$(frame_now "$wid" "$log")
    kill "$pid"
    wait "$pid" 2>/dev/null
    printf '%-11s cpu %5.2f s per %s s   %5.1f frames per second while it plays\n' "$scene" \
        "$(echo "($t1 - $t0) / $TICKS" | bc -l)" "$MEASURE" "$(echo "(${f1:-0} - ${f0:-0}) / $MEASURE" | bc -l)"
    rm -rf "$data"
}

shift_args=("$@")
for scene in Home MainMenu BenchStill; do measure "$scene" "${shift_args[@]}"; done
# Fruit slicing: the tutorial card's play button; the tower: "tap to start" (its tutorial seen).
measure_playing MiniGameFruitSlice 640 505 "" "${shift_args[@]}"
measure_playing ClimbTheTower 640 395 'set-pref int FoodCollectingTut 1\n' "${shift_args[@]}"

