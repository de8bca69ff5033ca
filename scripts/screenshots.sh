#!/usr/bin/env bash
# Renders every scene of the build (the list in scenes/build.json, so scenes added there are
# picked up by themselves), the pop-ups and the finishes with the friend worth seeing
# (scripts/screenshots/*.txt) and the moments
# that the tests' play-throughs capture (tests/scripts), headless,
# into docs/screenshots/ (or the folder given). Each scene starts as in play: --scene runs the
# boot chain first. The pictures are made in a fresh folder and then replace the PNGs of OUT_DIR,
# so a picture nothing makes any more does not linger there. Exits 1 when a scene or a pop-up
# script could not be rendered (OUT_DIR is then left as it was).
#   scripts/screenshots.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${KIDSGAME:-$root/build/kidsgame}"
[ -x "$game" ] || bash "$root/scripts/build.sh"
dest="$(mkdir -p "${1:-$root/docs/screenshots}" && cd "${1:-$root/docs/screenshots}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$work/shots"
mkdir -p "$out"
failed=0

# The scene names, in build order, from {"scenes": ["Boot", "SplashScene", ...]}.
scenes=$(tr -d '\n' <"$root/scenes/build.json" | sed 's/.*"scenes"[^[]*\[\([^]]*\)\].*/\1/' | tr ',' '\n' | tr -d '" \t')

# One scene: shown 2.5 s after it opens (its entrance played), or at once when it moves on sooner.
shoot_scene() {
  local scene="$1" wait="$2" script="$work/$1.txt"
  printf 'set-pref int privacy 1\nexpect-scene %s 30\nwait %s\nexpect-scene %s\nscreenshot %s.png\n' \
    "$scene" "$wait" "$scene" "$scene" >"$script"
  "$game" --headless --seed 1 --data-dir "$work/data-$scene-$wait" --scene "$scene" --script "$script" \
    --screenshot-dir "$out" >"$work/$scene.log" 2>&1
}

for scene in $scenes; do
  if shoot_scene "$scene" 2.5 || shoot_scene "$scene" 0; then
    echo "screenshots: $scene.png"
  else
    echo "screenshots: $scene could not be rendered:" >&2
    tail -5 "$work/$scene.log" >&2
    failed=1
  fi
done

# One play script from the start of the game (run from the repository, so paths in its options
# are relative to it), its pictures into the fresh folder; says which it made, or why it failed.
shoot_script() {
  local name="$1" script="$2"
  shift 2
  if (cd "$root" && "$game" --headless --seed 1 --data-dir "$work/data-$name" "$@" --script "$script" \
      --screenshot-dir "$out") >"$work/$name.log" 2>&1; then
    grep -o 'screenshot [^ ]*\.png' "$work/$name.log" | sed "s|^screenshot |screenshots: |" || true
  else
    echo "screenshots: ${script#"$root"/} failed:" >&2
    tail -5 "$work/$name.log" >&2
    failed=1
  fi
}

# Pop-ups: a first line "# options: ..." adds options.
for script in "$root"/scripts/screenshots/*.txt; do
  [ -e "$script" ] || continue
  read -r -a options <<<"$(sed -n '1s/^# options: //p' "$script")"
  shoot_script "$(basename "$script" .txt)" "$script" "${options[@]}"
done
# Play-throughs the tests also run, for the moments between scenes (pop-ups, a level finished).
for name in fruit garden_tour tower unlock; do
  shoot_script "play-$name" "$root/tests/scripts/$name.txt"
done
# Each garden level played to its end card, from its own scene.
for level in clean:CleaningGarden1 flowers:GardeningFlowers1 decorate:GardenDecoration1 shop:FlowerShop1; do
  shoot_script "play-garden-${level%%:*}" "$root/tests/scripts/garden_level_${level%%:*}.txt" --scene "${level#*:}"
done
shoot_script play-garden-party "$root/tests/scripts/garden_party.txt" --scene GardenMap

if [ "$failed" = 0 ]; then
  find "$dest" -maxdepth 1 -name '*.png' -delete
  cp "$out"/*.png "$dest"/
  echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $dest"
fi
exit "$failed"
