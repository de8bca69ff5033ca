#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, when any is missing.
# `deps.sh fuzz` adds clang and its libFuzzer runtime, needed only by scripts/fuzz.sh;
# `deps.sh test` the tools of the Debian package test and the listener of the spoken sounds
# (pocketsphinx, its US English model, sox), and Xvfb with xdotool for the real-window test;
# without them those tests are skipped.
set -euo pipefail
packages=(
  cmake g++ make ninja-build pkg-config lld
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev libpixman-1-dev
  libgtest-dev libgmock-dev
  fonts-noto-color-emoji fonts-dejavu-core openssl
  xdg-utils
)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-dev); fi
if [ "${1:-}" = soak ]; then packages+=(xvfb); fi
if [ "${1:-}" = test ]; then packages+=(debhelper dpkg-dev lintian appstream desktop-file-utils man-db
                                            pocketsphinx pocketsphinx-en-us sox libsox-fmt-base xvfb xdotool); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
