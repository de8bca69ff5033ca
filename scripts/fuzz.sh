#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour checks) in
# build-fuzz/ and runs each for SECONDS (default 60), seeded from the game's own files.
#   scripts/fuzz.sh [SECONDS]          KG_FUZZ_RUNS=1000000 scripts/fuzz.sh   (a number of runs instead)
#   KG_FUZZ_OPT=-O0 scripts/fuzz.sh 5  (a quicker build for a short run, as CI does)
# A crash stops the script non-zero; the input that did it is kept in build-fuzz/crashes/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
bash "$root/scripts/deps.sh" fuzz
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DKG_FUZZ=ON -DKG_BUILD_TESTS=OFF -DKG_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="${KG_FUZZ_OPT:--O1} -gline-tables-only" >/dev/null

# Seeds: the real scenes, templates, settings, scripts and stored lists, answers, addresses and stores.
declare -A seeds=(
  [scene_loader]="$root/scenes $root/templates $root/tests/fixtures/content/scenes $root/tests/fixtures/content/templates"
  [settings_file]="$root/fuzz/seeds/settings"
  [play_script]="$root/scripts/play $root/tests/scripts"
  [play_script_run]="$root/scripts/play $root/tests/scripts"
  [stored_lists]="$root/fuzz/seeds/lists"
  [http_answer]="$root/fuzz/seeds/http"
  [config_url]="$root/fuzz/seeds/urls"
  [config_cache]="$root/fuzz/seeds/cache $root/fuzz/seeds/settings"
  [prefs_store]="$root/fuzz/seeds/store"
)
targets=()
for name in "${!seeds[@]}"; do targets+=("fuzz_$name"); done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

mkdir -p "$build/crashes"
limit=(-max_total_time="$seconds")
[ -n "${KG_FUZZ_RUNS:-}" ] && limit=(-runs="$KG_FUZZ_RUNS")
for name in $(printf '%s\n' "${!seeds[@]}" | sort); do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== fuzz_$name"
  rc=0
  # shellcheck disable=SC2086  # the seed folders are a word list
  (cd "$build" && "./fuzz_$name" "${limit[@]}" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
     -artifact_prefix="$build/crashes/$name-" "$corpus" ${seeds[$name]}) >"$build/fuzz_$name.log" 2>&1 || rc=$?
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)" "$build/fuzz_$name.log" || true
  if [ "$rc" -ne 0 ]; then
    tail -40 "$build/fuzz_$name.log" >&2
    echo "fuzz_$name: failed (exit $rc); the input is in $build/crashes/" >&2
    exit 1
  fi
done
echo "fuzz: no crash"
