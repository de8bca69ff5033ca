#!/usr/bin/env bash
# Configures and builds everything into build/ (Release with debug info). A new build folder
# uses Ninja when it is installed (it checks an unchanged tree in a tenth of a second and builds
# in parallel by default); an existing one keeps the generator it was made with.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
generator=()
if [ ! -f "$root/build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
