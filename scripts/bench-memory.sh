#!/bin/bash
# What the game's private memory holds in a real window: for the title (Home), the main menu,
# the selection and fruit slicing while it plays (one tap on its play button), the anonymous
# resident memory (RssAnon) after 10 s on the screen, and the game's own --stats breakdown of it
# (decoded pictures, scaled copies, texts, sounds, fonts, the rest), printed as it ends.
# Runs under Xvfb (package xvfb) at 1280x720 and xdotool.
#   scripts/bench-memory.sh [EXE] [extra game options...]
# EXE defaults to build/kidsgame; WAIT (seconds on each screen) may be set in the environment.
set -u
cd "$(dirname "$0")/.."
EXE=${1:-build/kidsgame}
shift || true
WAIT=${WAIT:-10}
command -v Xvfb >/dev/null || { echo "bench-memory: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "bench-memory: xdotool is missing (apt-get install xdotool)" >&2; exit 2; }

DISPLAY_NUM=${DISPLAY_NUM:-97}
while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
Xvfb :$DISPLAY_NUM -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] && break; sleep 0.1; done
export DISPLAY=:$DISPLAY_NUM

# Prints one screen's figures: SCENE [X Y] (a tap at X, Y of the window once it shows).
measure() {
    local scene=$1 x=${2:-} y=${3:-}
    local data
    data=$(mktemp -d)
    local log="$data/stderr.txt"
    xdotool mousemove 0 0
    "$EXE" --scene "$scene" --offline --stats --data-dir "$data" "${extra[@]}" >/dev/null 2>"$log" &
    local pid=$!
    if [ -n "$x" ]; then
        local wid
        wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
        sleep 7  # the boot chain's splash
        [ -n "$wid" ] && xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 && sleep 0.1 && xdotool mouseup 1
    fi
    sleep "$WAIT"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$scene: the game ended early"; cat "$log"; rm -rf "$data"; return
    fi
    local anon
    anon=$(awk '/RssAnon/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    local stats
    stats=$(grep 'stats scene=' "$log" | tail -1 | sed 's/.*stats //')
    printf '%-19s anon %5.1f MiB   %s\n' "$scene" "$(echo "$anon / 1024" | bc -l)" "$stats"
    rm -rf "$data"
}

extra=("$@")
measure Home
measure MainMenu
measure Selection
measure MiniGameFruitSlice 640 505
