#!/usr/bin/env bash
# A long play, to see that memory, descriptors and threads stay flat: the game cycles through
# every scene of the build with random input (taps, drags, waits, the back key), headless and in
# a window under Xvfb at the same time, while this script samples the resident memory, the open
# descriptors and the threads of each every 30 s.
#   scripts/soak.sh MINUTES [both|headless|window]
# Environment: EXE (build/kidsgame), SOAK_DIR (where the samples go; a new folder under /tmp),
# SOAK_SEED (1), SOAK_ACTIONS (the most random actions in one visit of a scene, 15; at least 6),
# SOAK_EVERY (seconds between samples, 30), SOAK_DISPLAY (an X display number to
# use; one is started there when none runs; default: the first free from 90), KIDSGAME_CONTENT
# (the game's content, as for the game), SOAK_STRICT=1 (exit 1 when a game ends before its time,
# does not finish a cycle, or holds more than 3 more descriptors or threads at the end than
# after the first cycle: what CI checks).
# Prints a table per mode and the memory slope after the first full cycle through every scene,
# and leaves samples.csv (mode,seconds,rss_kb,fds,threads,cycle_done, then the game's own
# --stats figures) in SOAK_DIR.
set -u
cd "$(dirname "$0")/.."
MINUTES=${1:?usage: scripts/soak.sh MINUTES [both|headless|window]}
MODES=${2:-both}
EXE=${EXE:-build/kidsgame}
SEED=${SOAK_SEED:-1}
ACTIONS=${SOAK_ACTIONS:-15}
EVERY=${SOAK_EVERY:-30}
STRICT=${SOAK_STRICT:-0}
OUT=${SOAK_DIR:-$(mktemp -d /tmp/soak.XXXXXX)}
mkdir -p "$OUT"
case $MODES in both) MODES="headless window" ;; headless | window) ;; *) echo "soak: mode is both, headless or window" >&2; exit 2 ;; esac
[ -x "$EXE" ] || { echo "soak: $EXE is not built" >&2; exit 2; }

CONTENT=${KIDSGAME_CONTENT:-.}
# Build position 0 (the boot scene: store, ads switch, ad layer) opens the run once, as on a
# phone; nothing in play opens it again, and loading it again would make a second store and ad
# layer. Every other scene is cycled.
SCENES=$(tr -d '{}[]" \n' < "$CONTENT/scenes/build.json" | sed 's/^scenes://' | tr ',' ' ' | cut -d' ' -f2-)

# The script: CYCLES rounds through every scene in build order, each visit a few seconds of
# random input, then `repeat`. The end of the first round leaves a marker picture.
make_script() {  # mode file
    awk -v seed="$SEED" -v actions="$ACTIONS" -v mode="$1" -v scenes="$SCENES" -v marker="$OUT/$1-cycle-done.png" 'BEGIN {
        srand(seed); n = split(scenes, s, " ");
        print "set-pref int privacy 1"
        for (c = 1; c <= 20; ++c) {
            for (i = 1; i <= n; ++i) {
                print "load-scene " s[i]
                printf "wait %.2f\n", 0.3 + rand() * 1.5
                k = actions > 6 ? 6 + int(rand() * (actions - 5)) : 6
                for (j = 0; j < k; ++j) {
                    r = rand()
                    if (r < 0.5) printf "tap-at %.3f %.3f\n", rand(), rand()
                    else if (r < 0.75) printf "drag-at %.3f %.3f %.3f %.3f\n", rand(), rand(), rand(), rand()
                    else if (r < 0.92) printf "wait %.2f\n", rand() * 1.5
                    else print "back"
                }
                # Headless pictures are drawn only when asked for: draw each scene once.
                if (mode == "headless") print "screenshot soak.png"
            }
            if (c == 1) print "screenshot " marker
        }
        print "repeat"
    }' > "$2"
}

# Game settings: nothing leaves the machine; a web address (behind the grown-up gate, which
# random taps pass now and then) is not opened.
printf '{"offline": true, "urlOpener": "/bin/true"}\n' > "$OUT/settings.json"

XVFB_PID=
PIDS=()
cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
}
trap cleanup EXIT

# Sets DISP to a display to play on: SOAK_DISPLAY when one runs there, else a new Xvfb (stopped
# at the end).
DISP=
start_display() {
    [ -n "$DISP" ] && return 0
    local d=${SOAK_DISPLAY:-}
    if [ -n "$d" ] && [ -e "/tmp/.X11-unix/X$d" ]; then DISP=":$d"; return 0; fi
    command -v Xvfb >/dev/null || { echo "soak: Xvfb is missing (apt-get install xvfb)" >&2; return 1; }
    if [ -z "$d" ]; then
        d=90
        while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
    fi
    Xvfb ":$d" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
    DISP=":$d"
}

declare -A PID_OF
for mode in $MODES; do
    make_script "$mode" "$OUT/$mode.txt"
    rm -rf "$OUT/$mode-data" "$OUT/$mode-shots"
    mkdir -p "$OUT/$mode-data" "$OUT/$mode-shots"
    args=(--offline --settings "$OUT/settings.json" --data-dir "$OUT/$mode-data" --script "$OUT/$mode.txt"
          --screenshot-dir "$OUT/$mode-shots" --stats --ignore-quit)
    if [ "$mode" = headless ]; then
        "$EXE" --headless "${args[@]}" >/dev/null 2>"$OUT/$mode.stderr" &
    else
        start_display || exit 2
        DISPLAY=$DISP SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$EXE" "${args[@]}" >/dev/null 2>"$OUT/$mode.stderr" &
    fi
    PID_OF[$mode]=$!
    PIDS+=("$!")
done

# The last value of `key=` in the mode's latest --stats line, or "".
stat_of() { grep 'stats scene=' "$OUT/$1.stderr" 2>/dev/null | tail -1 | tr ' ' '\n' | sed -n "s/^$2=//p"; }

STAT_KEYS="objects pictures picture_bytes scaled_bytes turned_bytes texts text_bytes sounds sound_bytes fonts game_s"
CSV=$OUT/samples.csv
echo "mode,seconds,rss_kb,fds,threads,cycle_done,${STAT_KEYS// /,}" > "$CSV"
declare -A ENDED
start=$(date +%s)
end=$((start + MINUTES * 60))
while :; do
    now=$(date +%s)
    for mode in $MODES; do
        pid=${PID_OF[$mode]}
        [ -n "${ENDED[$mode]:-}" ] && continue
        if ! kill -0 "$pid" 2>/dev/null; then
            ENDED[$mode]=$((now - start))
            echo "soak: the $mode game ended after $((now - start)) s" >&2
            tail -5 "$OUT/$mode.stderr" >&2
            continue
        fi
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
        fds=$(ls "/proc/$pid/fd" 2>/dev/null | wc -l)
        done1=0
        [ -e "$OUT/$mode-cycle-done.png" ] && done1=1
        row="$mode,$((now - start)),$rss,$fds,$threads,$done1"
        for k in $STAT_KEYS; do row="$row,$(stat_of "$mode" "$k")"; done
        echo "$row" >> "$CSV"
    done
    [ "$now" -ge "$end" ] && break
    sleep $((EVERY - ($(date +%s) - now) > 0 ? EVERY - ($(date +%s) - now) : 1))
done

cleanup
trap - EXIT
wait 2>/dev/null

# A table every 5 minutes (every sample in runs shorter than 10 minutes), then the slopes.
status=0
step=$((MINUTES >= 10 ? 300 : EVERY))
for mode in $MODES; do
    echo "== $mode =="
    awk -F, -v mode="$mode" -v step="$step" 'NR > 1 && $1 == mode && ($2 % step < 30 || 0) {
        printf "%6d s  rss %7.1f MB  fds %3d  threads %2d  cycle %d  objects %s  pictures %s  texts %s  sounds %s  fonts %s\n",
               $2, $3 / 1024, $4, $5, $6, $7, $8, $12, $14, $16 }' "$CSV"
    awk -F, -v mode="$mode" -v strict="$STRICT" 'NR > 1 && $1 == mode {
            if ($6 == 1 && !seen) { seen = 1; fd0 = $4; th0 = $5; t0 = $2 }
            if (seen) { n++; t[n] = $2; r[n] = $3; fd1 = $4; th1 = $5; t1 = $2; r1 = $3; if (n == 1) r0 = $3 }
        }
        # Least-squares slope of the samples a..b, in MB per hour.
        function slope(a, b,    i, k, sx, sy, sxx, sxy) {
            for (i = a; i <= b; ++i) { k++; sx += t[i]; sy += r[i]; sxx += t[i] * t[i]; sxy += t[i] * r[i] }
            return k > 1 && (k * sxx - sx * sx) > 0 ? (k * sxy - sx * sy) / (k * sxx - sx * sx) * 3600 / 1024 : 0
        }
        END {
            if (!seen) { print "  the first cycle did not finish"; exit(strict ? 1 : 0) }
            printf "  after the first cycle (from %d s, %d samples): rss %.1f -> %.1f MB, slope %+.2f MB/hour (second half %+.2f); fds %d -> %d; threads %d -> %d\n",
                   t0, n, r0 / 1024, r1 / 1024, slope(1, n), slope(int(n / 2) + 1, n), fd0, fd1, th0, th1
            if (strict && (fd1 > fd0 + 3 || th1 > th0 + 3)) { print "  descriptors or threads grew"; exit 1 }
        }' "$CSV" || status=1
    if [ -n "${ENDED[$mode]:-}" ]; then
        echo "  the game ended before its time (after ${ENDED[$mode]} s): see $OUT/$mode.stderr"
        [ "$STRICT" = 1 ] && status=1
    fi
done
echo "samples: $CSV"
exit $status
