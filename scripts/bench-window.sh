#!/bin/bash
# What the game costs in a real window: for the animated title (Home), the main menu and a
# still scene (one picture, nothing moving), the CPU seconds used over 10 s after a 5 s settle
# and the peak resident memory (VmHWM). Runs under Xvfb (package xvfb).
#   scripts/bench-window.sh [EXE] [extra game options...]
# EXE defaults to build/kidsgame; SETTLE and MEASURE (seconds) may be set in the environment.
set -u
cd "$(dirname "$0")/.."
EXE=${1:-build/kidsgame}
shift || true
SETTLE=${SETTLE:-5}
MEASURE=${MEASURE:-10}
command -v Xvfb >/dev/null || { echo "bench-window: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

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

shift_args=("$@")
for scene in Home MainMenu BenchStill; do measure "$scene" "${shift_args[@]}"; done
