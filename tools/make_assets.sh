#!/usr/bin/env bash
# Regenerates the game's pictures, sounds, fonts and asset notes under assets/.
#
# Needs these Debian packages (nothing else, nothing downloaded):
#   python3 python3-pil        drawing and emoji rendering (Debian's /usr/bin/python3)
#   fonts-noto-color-emoji     colour emoji for fruit, vegetables, animals, objects
#   fonts-dejavu-core          DejaVuSans-Bold.ttf, copied for the game's texts
#   sox libsox-fmt-base        sound effects and music; Ogg Vorbis output (the shipped format)
#   festival festvox-us-slt-hts  spoken letters, words, numbers and phrases (the HTS voice)
#
# Usage: tools/make_assets.sh [--contact-sheet /tmp/sheet.png]
# Deterministic and idempotent: it rebuilds assets/{sprites,sounds,fonts} and
# assets/{catalog.json,README.md,LICENSES.md} from scratch, byte for byte the same each run.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
python=/usr/bin/python3

missing=()
[ -x "$python" ] || missing+=(python3)
"$python" -c 'import PIL' 2>/dev/null || missing+=(python3-pil)
command -v sox >/dev/null || missing+=(sox)
sox -h 2>/dev/null | grep -q 'FORMATS:.* vorbis' || missing+=(libsox-fmt-base)
command -v text2wave >/dev/null || missing+=(festival)
[ -d /usr/share/festival/voices/us/cmu_us_slt_arctic_hts ] || missing+=(festvox-us-slt-hts)
[ -f /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ] || missing+=(fonts-noto-color-emoji)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ] || missing+=(fonts-dejavu-core)
command -v optipng >/dev/null || missing+=(optipng)
if [ ${#missing[@]} -gt 0 ]; then
  echo "make_assets: missing Debian packages: ${missing[*]}" >&2
  echo "make_assets: install them with: apt-get install -y ${missing[*]}" >&2
  exit 1
fi

"$python" "$here/make_assets.py" --out "$repo/assets" "$@"
# Lossless recompression: the same pixels in fewer bytes, so the installed game stays small.
find "$repo/assets/sprites" -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 8 optipng -quiet -o2 -strip all
