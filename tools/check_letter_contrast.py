#!/usr/bin/python3
"""Checks that every letter card's letter stands out from its card: the capital against its
tile and the small letter against its disc, by the WCAG contrast ratio (AA for large text, the
generator's LETTER_CONTRAST). Reads the colours the generator draws with; exit 1 on a failure."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    import make_assets as ma  # noqa: E402
except ImportError as e:  # the generator's Pillow is not installed here: nothing to check with
    print(f"check_letter_contrast: skipped: {e}", file=sys.stderr)
    sys.exit(77)


def main():
    failed = []
    for ch, tile, capital_ink, disc, small_ink in ma.letter_cards():
        for what, ink, card in (("capital " + ch.upper(), capital_ink, tile), ("small " + ch, small_ink, disc)):
            ratio = ma.contrast(ink, card)
            print(f"{what}: ink {ink[:3]} on {card[:3]}: {ratio:.2f}")
            if ratio < ma.LETTER_CONTRAST:
                failed.append(f"{what}: {ratio:.2f} < {ma.LETTER_CONTRAST}")
    for n in range(10):
        colour = ma.LETTER_COLOURS[n % len(ma.LETTER_COLOURS)]
        ratio = ma.contrast(ma.ink_on(colour, ma.WHITE), ma.WHITE)
        if ratio < ma.LETTER_CONTRAST:
            failed.append(f"digit {n}: {ratio:.2f} < {ma.LETTER_CONTRAST}")
    # Each letter its own colour: C and M once shared one.
    if len(set(ma.LETTER_COLOURS)) < 26:
        failed.append(f"only {len(set(ma.LETTER_COLOURS))} letter colours for 26 letters")
    # The check itself: the plain bright yellow on white must fail, or the measure is wrong.
    if ma.contrast((253, 216, 53), ma.WHITE) >= ma.LETTER_CONTRAST:
        failed.append("the contrast measure passes bright yellow on white")
    for line in failed:
        print("FAIL " + line, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
