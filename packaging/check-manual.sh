#!/bin/sh
# The manual page as man shows it says what the game's --help says: the usage line is SYNOPSIS,
# and every option with its text, and the lines after them, are OPTIONS, word for word.
#   check-manual.sh GAME MANPAGE      (exit 77, skipped, without man)
set -eu
game=$1 page=$2
command -v man >/dev/null || { echo "skipped: man is not installed (package man-db)"; exit 77; }
# Words on one line each; the section between two headings of the rendered page.
words() { tr -s ' \n\t' '\n\n\n' | sed '/^$/d'; }
section() { sed -n "/^$1\$/,/^[A-Z][A-Z ]*\$/p" | sed '1d;$d'; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$game" --help > "$tmp/help"
LC_ALL=C.UTF-8 MANWIDTH=400 man -l -E ascii "$page" 2>"$tmp/warnings" > "$tmp/page"
if [ -s "$tmp/warnings" ]; then echo "man warns about $page:"; cat "$tmp/warnings"; exit 1; fi
sed -n '1s/^Usage: *//p' "$tmp/help" | words > "$tmp/help-usage"
sed '1d' "$tmp/help" | words > "$tmp/help-options"
section SYNOPSIS < "$tmp/page" | words > "$tmp/page-usage"
section OPTIONS < "$tmp/page" | words > "$tmp/page-options"
status=0
diff -u "$tmp/help-usage" "$tmp/page-usage" || status=1
diff -u "$tmp/help-options" "$tmp/page-options" || status=1
[ $status -eq 0 ] || echo "the manual page $page and $game --help differ (- help, + manual page)"
exit $status
