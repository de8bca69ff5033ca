#!/bin/bash
# What the game costs in a real window: under Xvfb at 1280x720, drawn in software into the window
# (--renderer software), for each screen the processor seconds the game uses over MEASURE
# seconds (printed per 30 s), the frames it ran per second, its private memory (RssAnon, the
# anonymous resident pages: what the game itself holds, without the shared libraries and mapped
# files), and what the engine's --stats line says of the drawing: the pixels redrawn and the
# pixels changed per frame and their ratio, from a twin run on a second display with
# --count-changes (counting costs time of its own, so the timed run does not count). The screens:
#   Home        the animated title
#   MainMenu    the main menu (its consent panel closed before)
#   Selection   the activity selection
#   Still       one picture, nothing moving (bench/scenes/BenchStill.json)
#   Slicing     fruit slicing while it plays: bench/play/fruitslice-busy.txt keeps swiping across
#               the board and starts a new round when one ends (a bomb, the goal)
# A screen is measured after SETTLE seconds (the boot chain's splash takes 5 of them). Targets
# are printed beside the figures; nothing fails on them. Packages: xvfb, xdotool.
#   scripts/bench-window.sh [EXE] [extra game options...]
# EXE defaults to build/kidsgame. Environment: MEASURE (seconds, default 30), SETTLE (default 9),
# BENCH_DISPLAY and BENCH_DISPLAY2 (X display numbers to start Xvfb on; default the first free
# one from 97 and the one after it),
# SCREENS (a subset, e.g. "Home Slicing").
set -u
cd "$(dirname "$0")/.."
EXE=${1:-build/kidsgame}
shift || true
EXTRA=("$@")
SETTLE=${SETTLE:-9}
MEASURE=${MEASURE:-30}
SCREENS=${SCREENS:-Home MainMenu Selection Still Slicing}
command -v Xvfb >/dev/null || { echo "bench-window: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "bench-window: xdotool is missing (apt-get install xdotool)" >&2; exit 2; }
[ -x "$EXE" ] || { echo "bench-window: no game at $EXE (build it first)" >&2; exit 2; }

# A copy of the content with the still scene added to the build.
WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "${COUNT_PID:-}" ] && kill "$COUNT_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${XVFB_PID2:-}" ] && kill "$XVFB_PID2" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
CONTENT=$WORK/content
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

if [ -n "${BENCH_DISPLAY:-}" ]; then
    DISPLAY_NUM=$BENCH_DISPLAY
else
    DISPLAY_NUM=97
    while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
fi
# A second display for the counting twin of each run (see measure).
DISPLAY_NUM2=${BENCH_DISPLAY2:-$((DISPLAY_NUM + 1))}
Xvfb :$DISPLAY_NUM -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
Xvfb :$DISPLAY_NUM2 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID2=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] && [ -e /tmp/.X11-unix/X$DISPLAY_NUM2 ] && break; sleep 0.1; done
export DISPLAY=:$DISPLAY_NUM
TICKS=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_anon_kb() { awk '/^RssAnon:/ {print $2}' "/proc/$1/status"; }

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

# The drawing figures between two --stats lines of a log: the first one printed after 30 s of
# the clock on the wall and the last (the run's end): pixels redrawn and pixels changed per presented frame,
# their ratio, and the frames drawn whole.
draw_stats() {
    local log=$1
    grep 'kidsgame: stats ' "$log" | python3 -c '
import re, sys
lines = [dict(re.findall(r"(\w+)=(\S+)", l)) for l in sys.stdin]
if not lines or "damaged_px" not in lines[-1]:
    print("(no damage figures in the stats line)")
    sys.exit()
end = lines[-1]
start = next((l for l in lines[:-1] if float(l.get("wall_s", 0)) >= 30), {})
n = lambda d, k: float(d.get(k, 0))
frames = n(end, "presented") - n(start, "presented")
if frames <= 0:
    print("(no frame presented while measured)")
    sys.exit()
damaged = n(end, "damaged_px") - n(start, "damaged_px")
out = "damaged %.0f px/frame" % (damaged / frames)
if "changed_px" in end:
    changed = n(end, "changed_px") - n(start, "changed_px")
    out += ", changed %.0f px/frame, damaged/changed %s" % (changed / frames, "%.2f" % (damaged / changed) if changed > 0 else "-")
out += ", %.0f of %.0f frames whole" % (n(end, "presented_full") - n(start, "presented_full"), frames)
print(out)'
}

# One screen: SCENE TARGET-CPU [SCRIPT]
measure() {
    local label=$1 scene=$2 target=$3 script=${4:-}
    local data=$WORK/data-$label
    mkdir -p "$data/shots"
    local log=$data/stderr.txt
    # The consent and rating panels answered before, as for a family that has played a while.
    printf 'set-pref int privacy 1\nset-pref int rateus 1\n' >"$data/prefs.txt"
    KIDSGAME_CONTENT="$CONTENT" "$EXE" --headless --offline --data-dir "$data" --frames 1 --script "$data/prefs.txt" >/dev/null 2>&1
    local args=(--scene "$scene" --renderer software --window 1280x720 --offline --stats)
    [ -n "$script" ] && args+=(--script "$script")
    # The pointer starts outside the window: one that is already inside when the window opens
    # never enters it, and X then gives the window no clicks until it has one.
    xdotool mousemove 1279 719
    # Counting the changed pixels costs a copy and a comparison per damaged pixel, so a twin on
    # the second display counts them while this one is timed; it runs past its 30 s stats line
    # and ends with this one.
    local count=$WORK/count-$label
    cp -r "$data" "$count"
    DISPLAY=:$DISPLAY_NUM2 KIDSGAME_CONTENT="$CONTENT" "$EXE" "${args[@]}" --data-dir "$count" \
        --screenshot-dir "$count/shots" --count-changes "${EXTRA[@]}" >/dev/null 2>"$count/stderr.txt" &
    COUNT_PID=$!
    local count_start=$SECONDS
    KIDSGAME_CONTENT="$CONTENT" "$EXE" "${args[@]}" --data-dir "$data" --screenshot-dir "$data/shots" "${EXTRA[@]}" \
        >/dev/null 2>"$log" &
    GAME_PID=$!
    local wid
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1)
    if [ -z "$wid" ]; then
        echo "$label: no window"; cat "$log"; kill "$GAME_PID" "$COUNT_PID" 2>/dev/null; GAME_PID=; COUNT_PID=; return
    fi
    sleep "$SETTLE"
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        echo "$label: the game ended early"; tail -5 "$log"; kill "$COUNT_PID" 2>/dev/null; GAME_PID=; COUNT_PID=; return
    fi
    local f0 t0 t1 f1 rss
    f0=$(frame_now "$wid" "$log")
    t0=$(cpu_ticks "$GAME_PID")
    sleep "$MEASURE"
    t1=$(cpu_ticks "$GAME_PID")
    rss=$(rss_anon_kb "$GAME_PID")
    f1=$(frame_now "$wid" "$log")
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
    # The twin counts from its stats line at 30 s for at least 10 s (with short MEASURE values
    # it runs on alone for that).
    while [ $((SECONDS - count_start)) -lt 41 ]; do sleep 0.5; done
    kill "$COUNT_PID"
    wait "$COUNT_PID" 2>/dev/null
    COUNT_PID=
    local scene_now
    scene_now=$(grep -o 'stats scene=[A-Za-z0-9]*' "$log" | tail -1 | cut -d= -f2)
    printf '%-10s cpu %5.2f s per 30 s (target %4s)   %5.1f frames/s   private %5.1f MiB (target 45)   %s%s\n' "$label" \
        "$(echo "($t1 - $t0) / $TICKS * 30 / $MEASURE" | bc -l)" "$target" \
        "$(echo "(${f1:-0} - ${f0:-0}) / $MEASURE" | bc -l)" "$(echo "${rss:-0} / 1024" | bc -l)" \
        "$(draw_stats "$count/stderr.txt")" "$([ -n "$scene_now" ] && [ "$scene_now" != "$scene" ] && echo "   (ended on $scene_now)")"
}

echo "bench-window: $EXE, Xvfb :$DISPLAY_NUM at 1280x720, software into the window, ${MEASURE} s a screen after ${SETTLE} s"
for s in $SCREENS; do
    case $s in
        Home) measure Home Home 0.6 ;;
        MainMenu) measure MainMenu MainMenu 0.3 ;;
        Selection) measure Selection Selection 0.8 ;;
        Still) measure Still BenchStill 0.1 ;;
        Slicing) measure Slicing MiniGameFruitSlice 7.5 "$PWD/bench/play/fruitslice-busy.txt" ;;
        *) echo "bench-window: unknown screen $s (Home MainMenu Selection Still Slicing)" >&2 ;;
    esac
done
