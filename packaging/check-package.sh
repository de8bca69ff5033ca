#!/usr/bin/env bash
# Packs the Debian package from a CMake build folder that is already built (debian/rules with
# KG_PREBUILT: nothing is compiled again), then checks what a user gets: lintian without errors,
# files under /usr only, the AppStream metadata and the desktop entry valid, the screenshots
# those of docs/screenshots/, one version everywhere, and the game installed into a scratch root
# started headless for a few frames.
#   check-package.sh SOURCE_DIR BUILD_DIR      (exit 77, skipped, when a tool is missing)
# The package is left in BUILD_DIR/package-check/.
set -euo pipefail
src=$1 build=$(cd "$2" && pwd)
for tool in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/deps.sh test installs the packaging tools)"
    exit 77
  fi
done
fail() { echo "FAILED: $*"; exit 1; }

work=$build/package-check
rm -rf "$work"
mkdir -p "$work/kidsgame"
# dpkg-buildpackage works in the folder above debian/ and puts the package beside it: a copy of
# debian/ keeps the source tree clean (the files come from the build folder's install rules).
cp -r "$src/debian" "$work/kidsgame/"
if ! (cd "$work/kidsgame" && KG_PREBUILT=$build DEB_BUILD_OPTIONS="noautodbgsym nocheck" \
        dpkg-buildpackage -us -uc -b -d >"$work/build.log" 2>&1); then
  cat "$work/build.log"
  fail "dpkg-buildpackage"
fi
debs=("$work"/kidsgame_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"

# lintian: every tag is shown; errors fail.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" | tee "$work/lintian.log" \
  || fail "lintian reports errors"

# Everything under /usr; the game, its data and what the desktop and the man command look for.
outside=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "installed outside /usr: $outside"
root=$work/root
dpkg-deb -x "$deb" "$root"
for f in games/kidsgame share/kidsgame/scenes/build.json share/kidsgame/templates share/kidsgame/assets/LICENSES.md \
         share/applications/kidsgame.desktop share/icons/hicolor/256x256/apps/kidsgame.png \
         share/metainfo/org.kidsgame.kidsgame.metainfo.xml share/man/man6/kidsgame.6.gz \
         share/doc/kidsgame/copyright share/doc/kidsgame/changelog.gz; do
  [ -e "$root/usr/$f" ] || fail "not in the package: /usr/$f"
done

desktop-file-validate "$root/usr/share/applications/kidsgame.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kidsgame.kidsgame.metainfo.xml" \
  || fail "appstreamcli validate"
# The metadata together with the desktop entry and the icon it names.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
shots=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$root/usr/share/metainfo/org.kidsgame.kidsgame.metainfo.xml")
[ -n "$shots" ] || fail "the metadata shows no screenshot"
for url in $shots; do
  case $url in */docs/screenshots/*) ;; *) fail "screenshot not from docs/screenshots/: $url" ;; esac
  [ -f "$src/docs/screenshots/${url##*/}" ] || fail "screenshot missing from docs/screenshots/: $url"
done

# One version: the package's is the one the installed game prints.
version=$(dpkg-deb -f "$deb" Version)
game=$root/usr/games/kidsgame
printed=$("$game" --version)
[ "$(head -n1 <<<"$printed")" = "kidsgame ${version%-*}" ] || fail "package $version, but the game says: $printed"
# Started from elsewhere, the installed game reads its installed data and plays.
grep -qxF "data: $root/usr/share/kidsgame" <<<"$printed" || fail "the installed game does not read its data: $printed"
(cd / && "$game" --headless --frames 30 --data-dir "$work/run" >"$work/run.log" 2>&1) \
  || { cat "$work/run.log"; fail "the installed game did not run headless"; }
rm -rf "$root" "$work/run"
echo "passed: $deb"
