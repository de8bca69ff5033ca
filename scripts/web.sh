#!/usr/bin/env bash
# The game in the browser (WebAssembly), from the same code as the desktop build.
#
#   bash scripts/web.sh          installs what is missing, builds the libraries once into the
#                                cache folder, and builds the game into build-web/
#   bash scripts/web.sh serve    the same, then serves build-web/ on a loopback port
#   bash scripts/web.sh libs     only the libraries
#   bash scripts/web.sh deps     only installs what is missing (the packages and the tests' driver)
#   bash scripts/web.sh checks   prints SDL2's configure checks as last found (cmake/web/sdl2-checks.cmake)
#
# The compiler is Debian's emscripten. Its "ports" download from the internet, so the libraries
# (SDL2, SDL2_image with its stb_image, SDL2_ttf with FreeType, SDL2_mixer with stb_vorbis,
# Box2D, SQLite) are built from Debian's own source packages: a deb-src list derived from this
# machine's apt sources goes into a private folder, so nothing system-wide changes.
# KG_WEB_CACHE picks the cache folder (default .cache/web in the work tree), KG_WEB_BUILD the
# game's folder (default build-web).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${KG_WEB_CACHE:-$root/.cache/web}"
jobs="${KG_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
mode="${1:-build}"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "web.sh: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
      --no-install-recommends "${missing[@]}"
  fi
}

# Emscripten keeps its own system libraries in a cache; Debian's is read-only and frozen, so a
# writable one is used, started from a copy of Debian's ready-built libraries (the C and C++
# libraries built afresh would cost minutes); variants Debian lacks are built into it.
export EM_CACHE="$cache/emcache"
export EM_FROZEN_CACHE=""
seed_emcache() {
  [ -d "$EM_CACHE/sysroot" ] && return 0
  local debian
  debian="$(dirname "$(readlink -f "$(command -v emcc)")")/cache"
  mkdir -p "$EM_CACHE"
  [ -d "$debian/sysroot/lib" ] || return 0
  echo "web.sh: starting emscripten's cache from $debian"
  # Only what this build links: no LTO or position-independent variants (hundreds of MiB).
  (cd "$debian" && tar cf - --exclude=./sysroot/lib/wasm32-emscripten/lto --exclude=./sysroot/lib/wasm32-emscripten/lto-pic \
     --exclude=./sysroot/lib/wasm32-emscripten/pic --exclude=./cache.lock .) | tar xf - -C "$EM_CACHE"
}
# Emscripten's JavaScript optimiser needs Debian's node-acorn, which a node not from Debian
# does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The source packages the libraries come from (Debian source package names).
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3)

# A deb-src list made from the machine's own deb822 sources, used by a private apt state.
apt_private() {
  local dir="$cache/apt"
  mkdir -p "$dir/sources.list.d" "$dir/lists/partial"
  local out="$dir/sources.list.d/src.sources"
  : >"$out.new"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Only stanzas that carry binary packages; each becomes the matching source stanza.
    awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ {
           gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$out.new"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$dir/sources.list"
  else
    : >"$dir/sources.list"
  fi
  mv "$out.new" "$out"
  apt_opts=(-o "Dir::Etc::SourceParts=$dir/sources.list.d" -o "Dir::Etc::SourceList=$dir/sources.list"
            -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache::archives=$dir/archives")
  # As root, apt would hand the downloads to its sandbox user, who cannot write the private folder.
  [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
  if [ ! -f "$dir/updated" ]; then
    apt-get "${apt_opts[@]}" update -qq
    touch "$dir/updated"
  fi
}

fetch_sources() {
  local src="$cache/src"
  mkdir -p "$src"
  local need=()
  for p in "${sources[@]}"; do
    [ -f "$src/$p.done" ] || need+=("$p")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  apt_private
  for p in "${need[@]}"; do
    echo "web.sh: fetching the source of $p"
    rm -rf "$src/$p" && mkdir -p "$src/$p"
    (cd "$src/$p" && apt-get "${apt_opts[@]}" source -qq --download-only "$p" >/dev/null &&
      dpkg-source -x ./*.dsc tree >/dev/null 2>&1)
    touch "$src/$p.done"
  done
}

prefix="$cache/prefix"
# Bump when the way the libraries are built changes: the next run builds them afresh.
libs_recipe=3

cmake_lib() {  # NAME SOURCE_DIR [CMAKE OPTIONS...]
  local name="$1" dir="$2"
  shift 2
  echo "web.sh: building $name"
  local b="$cache/build/$name"
  rm -rf "$b"
  emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$b.log" 2>&1 || { tail -30 "$b.log"; return 1; }
  cmake --build "$b" -j"$jobs" >>"$b.log" 2>&1 || { tail -30 "$b.log"; return 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -30 "$b.log"; return 1; }
}

build_libs() {
  local stamp="$prefix/.built"
  local want="recipe $libs_recipe; emscripten $(emcc --version | head -1)"
  for p in "${sources[@]}"; do want+="; $(ls "$cache/src/$p"/*.dsc | xargs -n1 basename)"; done
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$prefix" "$cache/build"
  local s="$cache/src"
  # SDL2's configure asks the compiler about some 150 functions and headers, each a compile and
  # link of its own; for the compiler and source recorded in the checks file its answers are
  # known and taken from there.
  local seed=() checks="$root/cmake/web/sdl2-checks.cmake"
  if grep -qxF "# $(emcc --version | head -1)" "$checks" 2>/dev/null &&
     grep -qxF "# $(basename "$s"/libsdl2/*.dsc)" "$checks"; then
    seed=(-C "$checks")
  fi
  cmake_lib SDL2 "$s/libsdl2/tree" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake_lib freetype "$s/freetype/tree" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # PNG through the stb_image inside SDL2_image; nothing else is loaded.
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_lib SDL2_image "$s/libsdl2-image/tree" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON "${off[@]}"
  cmake_lib SDL2_ttf "$s/libsdl2-ttf/tree" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
  # Ogg Vorbis through the stb_vorbis inside SDL2_mixer, and WAVE.
  cmake_lib SDL2_mixer "$s/libsdl2-mixer/tree" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  cmake_lib box2d "$s/box2d/tree" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  build_sqlite "$s/sqlite3/tree"
  # nlohmann-json is header-only: Debian's headers and CMake package, copied beside the rest.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  echo "$want" >"$stamp"
}

# SQLite's single-file form is generated from its tree by the host's compiler and tclsh, then
# compiled for the browser: one thread, no loadable extensions.
build_sqlite() {
  echo "web.sh: building SQLite"
  local b="$cache/build/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$1/configure" --disable-tcl >"$b.log" 2>&1 && make sqlite3.c >>"$b.log" 2>&1) ||
    { tail -30 "$b.log"; return 1; }
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
}

# pixman (the compositing of pictures) comes from its own source package, fetched, built and
# stamped apart from the libraries above, so a change here rebuilds nothing else. Its sources
# are compiled straight with emcc against the short config.h below: its configure script takes
# minutes under emscripten, the compiling seconds. No SIMD: pixman's x86 paths ask the CPU with
# cpuid, which WebAssembly has not; its plain C fast paths serve the browser.
pixman_recipe=1

fetch_pixman() {
  local dir="$cache/src/pixman"
  [ -f "$dir.done" ] && return 0
  apt_private
  echo "web.sh: fetching the source of pixman"
  rm -rf "$dir" && mkdir -p "$dir"
  # Only the upstream tarball is needed (the Debian changes are packaging alone); apt checks
  # what it fetches against the archive's signed index, and the tarball is checked against
  # the signed .dsc again here, as a mirror may lack the Debian part.
  (cd "$dir" && apt-get "${apt_opts[@]}" source -qq --download-only pixman >/dev/null 2>&1) || true
  local orig
  orig=$(ls "$dir"/pixman_*.orig.tar.* 2>/dev/null | head -1)
  [ -n "$orig" ] && ls "$dir"/pixman_*.dsc >/dev/null 2>&1 || { echo "web.sh: the source of pixman cannot be fetched" >&2; return 1; }
  local sum
  sum=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dir"/pixman_*.dsc | awk -v f="$(basename "$orig")" '$3 == f {print $1}')
  [ -n "$sum" ] && echo "$sum  $orig" | sha256sum -c --quiet - ||
    { echo "web.sh: the source of pixman does not match its .dsc" >&2; return 1; }
  mkdir -p "$dir/tree" && tar -xf "$orig" -C "$dir/tree" --strip-components=1
  touch "$dir.done"
}

build_pixman() {
  local stamp="$prefix/.pixman-built"
  local want="recipe $pixman_recipe; emscripten $(emcc --version | head -1); $(ls "$cache/src/pixman"/*.dsc | xargs -n1 basename)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "web.sh: building pixman"
  local t="$cache/src/pixman/tree/pixman" b="$cache/build/pixman"
  rm -rf "$b" && mkdir -p "$b" "$prefix/lib" "$prefix/include/pixman-1"
  cat >"$b/config.h" <<'CONFIG'
#define PACKAGE "pixman"
#define HAVE_BUILTIN_CLZ 1
#define HAVE_GCC_VECTOR_EXTENSIONS 1
#define HAVE_PTHREADS 1
#define TLS __thread
#define TOOLCHAIN_SUPPORTS_ATTRIBUTE_CONSTRUCTOR 1
CONFIG
  sed -n '/^libpixman_sources/,/NULL/p' "$t/Makefile.sources" | grep -o '[a-z0-9-]*\.c' |
    xargs -P "$jobs" -I{} emcc -O2 -DHAVE_CONFIG_H -I"$b" -I"$t" -c "$t/{}" -o "$b/{}.o" 2>>"$b.log" ||
    { tail -30 "$b.log"; return 1; }
  rm -f "$prefix/lib/libpixman-1.a"
  emar rcs "$prefix/lib/libpixman-1.a" "$b"/*.o
  cp "$t/pixman.h" "$t/pixman-version.h" "$prefix/include/pixman-1/"
  echo "$want" >"$stamp"
}

# SDL2's check answers from its last configure, for cmake/web/sdl2-checks.cmake.
if [ "$mode" = checks ]; then
  echo "# SDL2's configure checks for the browser build, read by scripts/web.sh (bash scripts/web.sh checks)."
  echo "# They hold for this compiler and source package only:"
  echo "# $(emcc --version | head -1)"
  echo "# $(basename "$cache"/src/libsdl2/*.dsc)"
  sed -n 's/^\(HAVE_[A-Za-z0-9_]*\|LIBC_IS_GLIBC\|STDC_HEADERS\):INTERNAL=\(.*\)$/set(\1 "\2" CACHE INTERNAL "")/p' \
    "$cache/build/SDL2/CMakeCache.txt"
  exit 0
fi

install_missing emscripten node-acorn dpkg-dev cmake ninja-build xz-utils make gcc tcl nlohmann-json3-dev chromium
# The browser tests' driver (tests/web/package.json, exact versions from its lock file).
command -v npm >/dev/null || install_missing npm
pinned=$(sed -n 's/.*"playwright-core": "\(.*\)".*/\1/p' "$root/tests/web/package.json")
installed=$(sed -n 's/^  "version": "\(.*\)".*/\1/p' "$root/tests/web/node_modules/playwright-core/package.json" 2>/dev/null || true)
if [ "$pinned" != "$installed" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
[ "$mode" = deps ] && exit 0
seed_emcache
fetch_sources
build_libs
fetch_pixman
build_pixman
[ "$mode" = libs ] && exit 0

# The game, with the page around it, into build-web/.
out="${KG_WEB_BUILD:-$root/build-web}"
if [ ! -f "$out/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$cache/configure-game.log" 2>&1 ||
    { tail -30 "$cache/configure-game.log"; exit 1; }
fi
cmake --build "$out" -j"$jobs"

if [ "$mode" = serve ]; then
  # Loopback only; the port is any free one, printed by the server.
  exec node "$root/scripts/web-serve.mjs" "$out"
fi
