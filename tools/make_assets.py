#!/usr/bin/python3
"""Generates the game's pictures, sounds, fonts and asset notes under assets/.

Everything is made here from Debian packages: colour emoji rendered from Noto
Color Emoji, shapes drawn with Pillow, speech from Festival (HTS voice
cmu_us_slt_arctic_hts), effects and music
from sox. Output is deterministic: the same packages give byte-identical files.
The new tree is built in a staging folder and swapped in only when complete, so
a failed run leaves the previous assets untouched.

Run it through tools/make_assets.sh, which checks the needed packages first.
"""

import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, features

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
EMOJI_COPYRIGHT = "/usr/share/doc/fonts-noto-color-emoji/copyright"
DEJAVU_COPYRIGHT = "/usr/share/doc/fonts-dejavu-core/copyright"
VOICE_COPYRIGHT = "/usr/share/doc/festvox-us-slt-hts/copyright"
EMOJI_FONT_MAX_BYTES = 0   # never shipped: no text of the game draws emoji (11 MB); sprites are pre-rendered
EMOJI_STRIKE = 109                         # the font's only bitmap strike (ppem)

RATE = 22050
# Speech: Festival with the HTS voice cmu_us_slt_arctic_hts, a clear, warm female US voice
# (tools/listen_assets.py measures how well a stranger's ear picks each line out of its set).
# A slightly calmer pace than the voice's own (hts "-r": below 1 is slower) suits small listeners.
VOICE_SETUP = """(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params (list (list "-r" {rate}))))"""
SPEECH_RATE = 0.85
# Quiet kept before and after a line (seconds), out of the voice's own: little before, so a tap
# is answered at once; after it, the voice's own fade, up to a breath.
SPEECH_LEAD = 0.05
SPEECH_TAIL = 0.4
# A letter is said by its name, as a teacher says it; Festival reads a lone "A" as the article.
LETTER_SAID = {"A": "ay"}
# Said alone, a letter is the voice's shortest line, and it comes out clipped: a silent gap
# between the "s" and the "ee" of C that makes it "s-tee", a Z that turns into "dee". As the last
# phrase of a short sentence, after a pause, the voice says it the way it ends its sentences,
# whole and joined up; the letter is cut out of that pause, so nothing of the words before it
# is heard and it starts from the voice's own quiet, like every other line.
LETTER_CARRIER = "Letter, {}."
# Festival's phrasing for this voice runs "Letter, B." together; breaking at punctuation gives
# the pause before the letter.
PAUSE_AT_PUNCTUATION = """(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree simple_phrase_cart_tree)"""
ICON = 256                                 # square canvas of item sprites

# Managed entries of assets/: replaced as a whole on each run, nothing else touched.
MANAGED = ["sprites", "sounds", "fonts", "catalog.json", "README.md", "LICENSES.md"]

# ---------------------------------------------------------------- item lists
# (file name, emoji) – the file name is also the spoken word's file name.
FRUIT = [
    ("apple", "\U0001F34E"), ("banana", "\U0001F34C"), ("grapes", "\U0001F347"),
    ("orange", "\U0001F34A"), ("strawberry", "\U0001F353"),
    ("watermelon", "\U0001F349"), ("pear", "\U0001F350"),
    ("cherries", "\U0001F352"), ("pineapple", "\U0001F34D"),
    ("lemon", "\U0001F34B"), ("peach", "\U0001F351"), ("kiwi", "\U0001F95D"),
    ("mango", "\U0001F96D"), ("coconut", "\U0001F965"),
    ("blueberries", "\U0001FAD0"),
]
# pumpkin has no plain emoji (only a carved face), so it is drawn.
VEGETABLES = [
    ("carrot", "\U0001F955"), ("tomato", "\U0001F345"), ("broccoli", "\U0001F966"),
    ("corn", "\U0001F33D"), ("potato", "\U0001F954"), ("eggplant", "\U0001F346"),
    ("cucumber", "\U0001F952"), ("pepper", "\U0001FAD1"), ("onion", "\U0001F9C5"),
    ("garlic", "\U0001F9C4"), ("mushroom", "\U0001F344"), ("pumpkin", None),
]
ANIMALS = [
    ("bird", "\U0001F426"), ("chick", "\U0001F424"), ("cat", "\U0001F431"),
    ("dog", "\U0001F436"), ("bunny", "\U0001F430"), ("bear", "\U0001F43B"),
    ("lion", "\U0001F981"), ("frog", "\U0001F438"), ("butterfly", "\U0001F98B"),
    ("ladybug", "\U0001F41E"), ("bee", "\U0001F41D"), ("snail", "\U0001F40C"),
]
OBJECTS = [
    ("star", "\u2B50"), ("star_glow", "\U0001F31F"), ("sparkle", "\u2728"),
    ("gift_box", "\U0001F381"), ("balloon", "\U0001F388"), ("trophy", "\U0001F3C6"),
    ("medal", "\U0001F3C5"), ("party_popper", "\U0001F389"), ("basket", "\U0001F9FA"),
    ("bomb", "\U0001F4A3"), ("house", "\U0001F3E0"), ("lock", "\U0001F512"),
    ("unlock", "\U0001F513"), ("tv", "\U0001F4FA"), ("coin", None),
    ("castle", "\U0001F3F0"),
]
NATURE = [
    ("flower", "\U0001F33C"), ("tulip", "\U0001F337"), ("sunflower", "\U0001F33B"),
    ("rose", "\U0001F339"), ("hibiscus", "\U0001F33A"),
    ("cherry_blossom", "\U0001F338"), ("bouquet", "\U0001F490"),
    ("seedling", "\U0001F331"), ("tree", "\U0001F333"), ("sun", "\u2600\uFE0F"),
    ("cloud", "\u2601\uFE0F"), ("rainbow", "\U0001F308"),
]
# The garden game: things to clean, tools, seeds, decorations, the flower shop's parts and people.
# wrap_* (the bouquet's wrapping paper) have no emoji, so they are drawn.
GARDEN = [
    ("fallen_leaf", "\U0001F342"), ("maple_leaf", "\U0001F341"), ("wood", "\U0001FAB5"),
    ("spider_web", "\U0001F578\uFE0F"), ("bubbles", "\U0001FAE7"), ("rock", "\U0001FAA8"),
    ("tin_can", "\U0001F96B"), ("newspaper", "\U0001F4F0"), ("mud", "\U0001F7E4"),
    ("wastebasket", "\U0001F5D1\uFE0F"), ("broom", "\U0001F9F9"), ("sponge", "\U0001F9FD"),
    ("bucket", "\U0001FAA3"), ("scissors", "\u2702\uFE0F"), ("shower", "\U0001F6BF"),
    ("chestnut", "\U0001F330"), ("potted_plant", "\U0001FAB4"), ("fountain", "\u26F2"),
    ("flamingo", "\U0001F9A9"), ("lantern", "\U0001F3EE"), ("chair", "\U0001FA91"),
    ("ribbon", "\U0001F380"), ("love_letter", "\U0001F48C"), ("house_garden", "\U0001F3E1"),
    ("face_waiting", "\U0001F642"), ("face_happy", "\U0001F604"), ("face_angry", "\U0001F620"),
    ("hand_point", "\U0001F446"), ("pause", "\u23F8\uFE0F"), ("hourglass", "\u23F3"),
    ("wrap_pink", None), ("wrap_blue", None), ("wrap_yellow", None),
]
PHRASES = [
    ("well_done", "Well done!"), ("great_job", "Great job!"),
    ("try_again", "Try again."), ("ask_a_grown_up", "Ask a grown-up."),
    ("lets_play", "Let's play!"), ("watch_video_to_unlock", "Watch a video to unlock."),
    ("tap_to_drop", "Tap to drop the block!"), ("perfect", "Perfect!"),
    ("climb_the_tower", "Climb the tower!"), ("tall_tower", "What a tall tower!"),
    ("clean_the_garden", "Pick a tool, and clean up the garden!"),
    ("garden_is_clean", "Hooray! The garden is sparkling clean!"),
    ("plant_the_seeds", "Tap a garden bed, then plant a seed!"),
    ("flowers_grew", "Wow! All your flowers have grown!"),
    ("decorate_the_garden", "Tap the arrows to make the garden pretty!"),
    ("garden_is_pretty", "What a beautiful garden!"),
    ("make_the_bouquet", "Make the bouquet the customer asks for!"),
    ("customers_happy", "Your customers are so happy!"),
    ("time_is_up", "Time is up! Let's try again."),
    ("pick_a_level", "Pick a garden to play!"),
    ("pick_a_game", "Pick a game!"),
    ("tool_basket", "The basket, for the leaves!"), ("tool_bin", "The bin, for the rubbish!"),
    ("tool_scissors", "The scissors, for the branches!"), ("tool_broom", "The broom, for the cobwebs!"),
    ("tool_sponge", "The sponge, for the mud!"), ("tool_shower", "The shower, for the bubbles!"),
    ("tool_bucket", "The bucket, for the stones!"),
    ("seed_tulip", "A tulip!"), ("seed_sunflower", "A sunflower!"), ("seed_rose", "A rose!"),
    ("match_letters", "Put each small letter on its big letter!"),
    ("three_letters_matched", "Hooray! You matched all three letters!"),
    ("find_the_pair", "Find the two letters that are the same!"),
    ("you_found_the_pair", "Yes! You found the pair!"),
    ("pick_a_sticker", "Pick a sticker for your board!"),
    ("tap_a_fruit", "Tap a fruit to hear its name!"),
    ("tap_a_vegetable", "Tap a vegetable to hear its name!"),
    ("catch_the_fruit", "Move the basket and catch the fruit!"),
    ("great_catch", "Great catch!"),
    ("put_the_numbers", "Put each number in its place!"),
    ("all_numbers_placed", "Hooray! You put all ten numbers in their places!"),
    ("earn_more_coins", "You need more coins. Play a game to earn some!"),
    ("basket_full", "Hooray! The basket is full of fruit!"),
    ("you_built_it", "Wow! What a tall tower you built!"),
    ("garden_party", "Hooray! Your whole garden is finished. Party time!"),
]

# Praise libraries: each activity's finish says one of its lines (the scene's first line, then
# these), never the same one twice in a row; each names what the child did. And gentle words
# for a wrong move in the letter puzzle.
PHRASES += [
    ("letters_in_boxes", "All three letters are in their boxes!"),
    ("letters_big_small", "Big letter, small letter, you matched them all!"),
    ("letters_every", "You matched every letter! Well done!"),
    ("pair_same", "Those two are the same! Well spotted!"),
    ("pair_perfect", "A perfect pair of letters!"),
    ("pair_match", "You found the two that match!"),
    ("catch_basket", "Your basket is full of fruit!"),
    ("catch_yum", "Yum! You caught so much fruit!"),
    ("catch_catcher", "What a great fruit catcher you are!"),
    ("numbers_in_place", "Every number is in its place!"),
    ("numbers_all_ten", "Zero to nine, you placed them all!"),
    ("numbers_know", "You know your numbers!"),
    ("slice_chop", "Chop, chop! What a fruit slicer!"),
    ("slice_juicy", "So much juicy fruit, all sliced!"),
    ("clean_every", "You cleaned up every bit of mess!"),
    ("clean_thanks", "All clean! The garden says thank you!"),
    ("flowers_look", "Look at all the flowers you grew!"),
    ("flowers_pretty", "Your flowers are so pretty!"),
    ("decor_pretty", "Your garden is so pretty!"),
    ("decor_lovely", "You made the garden lovely!"),
    ("shop_right", "You made every bouquet just right!"),
    ("shop_smiles", "Happy customers, and lovely flowers!"),
    ("oops_try_again", "Oops, try again!"),
    ("miss_another", "Almost! Try another box."),
    ("miss_look", "Not that one. Look again!"),
]

# ---------------------------------------------------------------- colours


def rgba(c, a=None):
    """'#rrggbb' or a tuple -> RGBA tuple; a overrides the alpha."""
    if isinstance(c, str):
        c = c.lstrip("#")
        c = (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), 255)
    c = tuple(c) + (255,) * (4 - len(c))
    return c[:3] + ((c[3] if a is None else a),)


def shade(c, f):
    """Darken (f < 1) by scaling, or lighten (f > 1) by mixing towards white."""
    r, g, b, a = rgba(c)
    if f <= 1:
        return (round(r * f), round(g * f), round(b * f), a)
    t = min(f - 1, 1)
    return (round(r + (255 - r) * t), round(g + (255 - g) * t), round(b + (255 - b) * t), a)


WHITE = (255, 255, 255, 255)
SHADOW = (40, 30, 70)

# ---------------------------------------------------------------- drawing kit


class Mask:
    """A coverage mask at supersampled resolution; coordinates in output pixels."""

    def __init__(self, size, ss):
        self.ss = ss
        self.img = Image.new("L", size, 0)
        self.d = ImageDraw.Draw(self.img)

    def _xy(self, *v):
        return [c * self.ss for c in v]

    def _pts(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def circle(self, cx, cy, r, v=255):
        self.d.ellipse(self._xy(cx - r, cy - r, cx + r, cy + r), fill=v)

    def ellipse(self, x0, y0, x1, y1, v=255):
        self.d.ellipse(self._xy(x0, y0, x1, y1), fill=v)

    def rrect(self, x0, y0, x1, y1, r, v=255):
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        self.d.rounded_rectangle(self._xy(x0, y0, x1, y1), radius=r * self.ss, fill=v)

    def poly(self, pts, v=255):
        self.d.polygon(self._pts(pts), fill=v)

    def rpoly(self, pts, r, v=255):
        """Polygon grown by r with round corners (outline stroked at 2r)."""
        self.poly(pts, v)
        p = self._pts(pts)
        self.d.line(p + [p[0], p[1]], fill=v, width=max(1, round(2 * r * self.ss)), joint="curve")
        for x, y in pts:
            self.circle(x, y, r, v)

    def stroke(self, pts, w, v=255):
        """Thick polyline with round joints and caps."""
        self.d.line(self._pts(pts), fill=v, width=max(1, round(w * self.ss)), joint="curve")
        for x, y in (pts[0], pts[-1]):
            self.circle(x, y, w / 2, v)

    def arc(self, cx, cy, r, a0, a1, w, v=255):
        """Arc of radius r (centre line), degrees clockwise from +x, round caps."""
        R = r + w / 2
        self.d.arc(self._xy(cx - R, cy - R, cx + R, cy + R), a0, a1, fill=v,
                   width=max(1, round(w * self.ss)))
        for a in (a0, a1):
            t = math.radians(a)
            self.circle(cx + r * math.cos(t), cy + r * math.sin(t), w / 2, v)

    def pie(self, cx, cy, r, a0, a1, v=255):
        self.d.pieslice(self._xy(cx - r, cy - r, cx + r, cy + r), a0, a1, fill=v)

    def minus(self, other):
        out = Mask(self.img.size, self.ss)
        out.img = ImageChops.subtract(self.img, other.img)
        out.d = ImageDraw.Draw(out.img)
        return out

    def times(self, other):
        out = Mask(self.img.size, self.ss)
        out.img = ImageChops.multiply(self.img, other.img)
        out.d = ImageDraw.Draw(out.img)
        return out

    def plus(self, other):
        out = Mask(self.img.size, self.ss)
        out.img = ImageChops.lighter(self.img, other.img)
        out.d = ImageDraw.Draw(out.img)
        return out

    def grown(self, px):
        """The mask dilated by about px output pixels (blur and re-threshold: fast, round corners)."""
        blur = self.img.filter(ImageFilter.GaussianBlur(px * self.ss * 0.7))
        out = Mask(self.img.size, self.ss)
        out.img = ImageChops.lighter(self.img, blur.point(lambda v: max(0, min(255, (v - 24) * 6))))
        out.d = ImageDraw.Draw(out.img)
        return out

    def shifted(self, dx, dy):
        out = Mask(self.img.size, self.ss)
        out.img.paste(self.img, (round(dx * self.ss), round(dy * self.ss)))
        out.d = ImageDraw.Draw(out.img)
        return out


class Art:
    """An RGBA picture drawn supersampled (ss x) and shrunk at the end for clean edges."""

    def __init__(self, w, h, ss=4, background=None):
        self.w, self.h, self.ss = w, h, ss
        self.size = (w * ss, h * ss)
        self.img = Image.new("RGBA", self.size, rgba(background) if background else (0, 0, 0, 0))

    def mask(self):
        return Mask(self.size, self.ss)

    def paint(self, mask, fill, opacity=1.0):
        """Composite a colour or a full-size RGBA fill through a mask."""
        m = mask.img if isinstance(mask, Mask) else mask
        layer = fill.copy() if isinstance(fill, Image.Image) else Image.new("RGBA", self.size, rgba(fill))
        a = ImageChops.multiply(layer.getchannel("A"), m)
        if opacity < 1:
            a = a.point(lambda v: round(v * opacity))
        layer.putalpha(a)
        self.img.alpha_composite(layer)

    def shadow(self, mask, dx, dy, blur, alpha=90, colour=SHADOW):
        m = mask.shifted(dx, dy).img.filter(ImageFilter.GaussianBlur(blur * self.ss))
        self.paint(m, rgba(colour, alpha))

    def vgrad(self, stops):
        """Vertical gradient through (y, colour) stops, y in output pixels."""
        h = self.size[1]
        stops = [(y * self.ss, rgba(c)) for y, c in stops]
        col = []
        for y in range(h):
            if y <= stops[0][0]:
                col.append(stops[0][1])
                continue
            if y >= stops[-1][0]:
                col.append(stops[-1][1])
                continue
            for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
                if y0 <= y <= y1:
                    t = (y - y0) / max(1, y1 - y0)
                    t = t * t * (3 - 2 * t)  # smoothstep: no visible bands at the stops
                    col.append(tuple(round(a + (b - a) * t) for a, b in zip(c0, c1)))
                    break
        strip = Image.new("RGBA", (1, h))
        strip.putdata(col)
        return strip.resize(self.size, Image.NEAREST)

    def radial(self, cx, cy, r, inner, outer, soft=False):
        """Radial gradient from inner (centre) to outer (radius r and beyond); soft fades
        quadratically, for glows."""
        # Pillow's gradient reaches white at the corners (radius 128 * sqrt 2), not the edges.
        def level(v):
            d = min(1.0, v * math.sqrt(2) / 255)
            return round(255 * (1 - (1 - d) ** 2 if soft else d))
        g = Image.radial_gradient("L").point(level)
        g = g.resize((round(2 * r * self.ss),) * 2, Image.BILINEAR)
        t = Image.new("L", self.size, 255)
        t.paste(g, (round((cx - r) * self.ss), round((cy - r) * self.ss)))
        a = Image.new("RGBA", self.size, rgba(inner))
        b = Image.new("RGBA", self.size, rgba(outer))
        return Image.composite(b, a, t)

    def result(self):
        if self.ss == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def gloss(art, clip, x0, y0, x1, y1, alpha=120):
    """White top-lit highlight ellipse, fading downwards, clipped to a shape."""
    m = art.mask()
    m.ellipse(x0, y0, x1, y1)
    fill = art.vgrad([(y0, rgba(WHITE, alpha)), (y1, rgba(WHITE, 0))])
    art.paint(m.times(clip), fill)


# ---------------------------------------------------------------- emoji


class EmojiRenderer:
    """Renders one emoji at the font's strike, crops it and scales it into a square."""

    def __init__(self):
        self.font = ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE)
        self._check_colour(self._render("\U0001F34E"))  # a red apple proves colour glyphs work

    def _render(self, text):
        im = Image.new("RGBA", (240, 240), (0, 0, 0, 0))
        ImageDraw.Draw(im).text((50, 50), text, font=self.font, embedded_color=True)
        # Drawing blends the glyph's edge colours with the transparent black underneath, which
        # leaves premultiplied values (dark fringes); relabel as premultiplied and convert back.
        im = Image.frombytes("RGBa", im.size, im.tobytes()).convert("RGBA")
        box = im.getchannel("A").getbbox()
        if box is None or box[2] - box[0] < 40:
            raise RuntimeError(f"emoji {text!r} (U+{ord(text[0]):04X}) is missing from {EMOJI_FONT}")
        return im.crop(box)

    def sprite(self, text, size=ICON, pad=8):
        im = self._render(text)
        k = min((size - 2 * pad) / im.width, (size - 2 * pad) / im.height)
        im = im.resize((max(1, round(im.width * k)), max(1, round(im.height * k))), Image.LANCZOS)
        out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        out.alpha_composite(im, ((size - im.width) // 2, (size - im.height) // 2))
        return out

    @staticmethod
    def _check_colour(im):
        # Without colour support the glyph comes out grey: equal channels wherever it is opaque.
        px = [(r, g, b) for r, g, b, a in im.getdata() if a > 128]
        coloured = sum(1 for p in px if max(p) - min(p) > 30)
        if not px or coloured < 0.01 * len(px):
            raise RuntimeError("emoji render without colour: this Pillow lacks embedded_color support")


# ---------------------------------------------------------------- drawn items


def draw_coin():
    a = Art(ICON, ICON)
    cx, cy, R = 128, 122, 108
    rim = a.mask(); rim.circle(cx, cy + 10, R)
    face = a.mask(); face.circle(cx, cy, R)
    a.shadow(rim.plus(face), 0, 6, 6, 70)
    a.paint(rim, "#c98a10")
    a.paint(face, a.vgrad([(cy - R, "#ffe98a"), (cy + R, "#f7b718")]))
    ring = a.mask(); ring.circle(cx, cy, R - 14)
    inner = a.mask(); inner.circle(cx, cy, R - 22)
    a.paint(ring.minus(inner), "#e39e14")
    a.paint(inner, a.vgrad([(cy - R, "#ffdf55"), (cy + R, "#ffc21c")]))
    edge = a.mask(); edge.rpoly(star_points(cx, cy + 2, 56, 27), 9)
    a.paint(edge, "#e0960f")
    s = a.mask(); s.rpoly(star_points(cx, cy + 2, 56, 27), 4)
    a.paint(s, a.vgrad([(cy - 50, "#fff4b0"), (cy + 50, "#ffd232")]))
    gloss(a, face, cx - 80, cy - 100, cx + 40, cy - 10, 140)
    return a.result()


FRIEND_POSES = ["idle", "cheer", "shrug"]


def draw_friend(pose):
    """Pip, the game's friend: a round sunny-orange chick with big eyes and rosy cheeks, in the
    pictures' glossy style. pose: "idle" (wings down, a smile), "cheer" (wings up, mouth open),
    "shrug" (wings out, a small wobbly smile)."""
    a = Art(ICON, ICON)
    cx, cy, R = 128, 142, 86
    body = a.mask(); body.circle(cx, cy, R)
    tuft = a.mask(); tuft.ellipse(cx - 10, cy - R - 26, cx + 14, cy - R + 12)
    tuft.ellipse(cx + 6, cy - R - 18, cx + 30, cy - R + 14)
    feet = a.mask()
    for fx in (cx - 32, cx + 32):
        feet.rrect(fx - 20, cy + R - 12, fx + 20, cy + R + 10, 10)
    wings = a.mask()
    for side in (-1, 1):
        wx = cx + side * (R - 6)
        if pose == "cheer":      # up over the head: a clap
            wings.rpoly([(wx, cy - 10), (wx + side * 30, cy - 78), (wx + side * 8, cy - 84), (wx - side * 14, cy - 30)], 12)
        elif pose == "shrug":    # out to the sides, palms up
            wings.rpoly([(wx, cy - 6), (wx + side * 28, cy - 28), (wx + side * 30, cy - 10), (wx - side * 6, cy + 18)], 12)
        else:                    # resting at its sides
            wings.rpoly([(wx - side * 4, cy - 10), (wx + side * 16, cy + 30), (wx - side * 8, cy + 44)], 12)
    a.shadow(body.plus(feet).plus(wings), 0, 6, 6, 70)
    a.paint(feet, "#f57c00")
    a.paint(tuft, "#ffb300")
    a.paint(wings, a.vgrad([(cy - 90, "#ffcc3d"), (cy + 50, "#f59d00")]))
    a.paint(body, a.vgrad([(cy - R, "#ffe066"), (cy + R, "#ffab1a")]))
    belly = a.mask(); belly.ellipse(cx - 52, cy + 2, cx + 52, cy + R - 6)
    a.paint(belly, "#fff3c4", 0.9)
    for ex in (cx - 30, cx + 30):    # eyes: dark, with a shine
        eye = a.mask(); eye.ellipse(ex - 14, cy - 40, ex + 14, cy - 6)
        a.paint(eye, "#3b2a1a")
        shine = a.mask(); shine.circle(ex - 5, cy - 30, 6)
        a.paint(shine, WHITE)
    for chx in (cx - 52, cx + 52):   # rosy cheeks
        cheek = a.mask(); cheek.ellipse(chx - 14, cy - 4, chx + 14, cy + 12)
        a.paint(cheek, "#ff7a8a", 0.6)
    beak = a.mask()
    if pose == "cheer":              # open, as it cheers
        beak.rpoly([(cx - 16, cy - 2), (cx + 16, cy - 2), (cx, cy + 26)], 4)
        a.paint(beak, "#f06a00")
        inside = a.mask(); inside.rpoly([(cx - 8, cy + 4), (cx + 8, cy + 4), (cx, cy + 16)], 2)
        a.paint(inside, "#c2185b")
    else:
        beak.rpoly([(cx - 14, cy - 2), (cx + 14, cy - 2), (cx, cy + 14)], 4)
        a.paint(beak, "#f57c00")
    gloss(a, body, cx - 70, cy - R + 4, cx + 30, cy - 20, 120)
    return a.result()


def draw_wrap(colour):
    """A cone of wrapping paper, open at the top, for the bouquet."""
    a = Art(ICON, ICON)
    cone = a.mask(); cone.rpoly([(40, 60), (216, 60), (128, 240)], 14)
    a.shadow(cone, 0, 6, 6, 60)
    a.paint(cone, a.vgrad([(60, shade(colour, 1.15)), (240, shade(colour, 0.8))]))
    fold = a.mask(); fold.rpoly([(40, 60), (216, 60), (196, 92), (60, 92)], 8)
    a.paint(fold, shade(colour, 1.3))
    gloss(a, cone, 60, 70, 120, 200, 90)
    return a.result()


def draw_map_disc():
    """A level's pad on the garden map: a cream disc with a warm rim and a soft shadow, drawn
    large and smooth so it stays round at any size."""
    a = Art(ICON, ICON)
    disc = a.mask(); disc.circle(128, 124, 112)
    a.shadow(disc, 0, 5, 5, 70)
    a.paint(disc, a.vgrad([(12, "#ffd180"), (236, "#ffb74d")]))
    face = a.mask(); face.circle(128, 124, 100)
    a.paint(face, a.vgrad([(24, "#fffef5"), (224, "#fff3c4")]))
    gloss(a, face, 60, 34, 170, 110, 90)
    return a.result()


def draw_path_stone():
    """A stepping stone of the map's path: a flat, rounded, sandy oval with a lighter top."""
    a = Art(128, 128)
    stone = a.mask(); stone.ellipse(10, 30, 118, 102)
    a.shadow(stone, 0, 4, 3, 60)
    a.paint(stone, "#c8a36a")
    top = a.mask(); top.ellipse(14, 30, 114, 94)
    a.paint(top, a.vgrad([(30, "#f4dcaa"), (94, "#e2c088")]))
    return a.result()


def draw_glow():
    """A soft warm glow that lifts a chosen thing off the scene (drawn behind it)."""
    def level(v):  # opaque near the middle, fading to nothing at the edge
        d = min(1.0, v * math.sqrt(2) / 255)
        return round(255 * (1 - d ** 2.5))
    alpha = Image.radial_gradient("L").point(level).resize((ICON, ICON), Image.BILINEAR)
    glow = Image.new("RGBA", (ICON, ICON), (255, 236, 130, 255))
    glow.putalpha(alpha)
    return glow


def draw_pumpkin():
    a = Art(ICON, ICON)
    cx, cy = 128, 150
    whole = a.mask(); whole.ellipse(cx - 112, cy - 84, cx + 112, cy + 90)
    a.shadow(whole, 0, 5, 5, 60)
    # lobes from the outside in, each with a darker edge so the ribs show
    lobes = [(-62, 100, "#e8731c"), (62, 100, "#e8731c"), (-30, 104, "#f5861f"),
             (30, 104, "#f5861f"), (0, 96, "#ff9a2e")]
    for dx, w, col in lobes:
        edge = a.mask(); edge.ellipse(cx + dx - w / 2 - 4, cy - 88, cx + dx + w / 2 + 4, cy + 94)
        a.paint(edge, "#c85a12")
        body = a.mask(); body.ellipse(cx + dx - w / 2, cy - 84, cx + dx + w / 2, cy + 90)
        a.paint(body, a.vgrad([(cy - 84, shade(col, 1.25)), (cy + 90, col)]))
    stem = a.mask()
    stem.rpoly([(cx - 12, cy - 72), (cx + 12, cy - 72), (cx + 16, cy - 112), (cx + 2, cy - 118)], 5)
    a.paint(stem, "#6b8e23")
    leaf = a.mask()
    leaf.poly([(cx + 10, cy - 96), (cx + 40, cy - 126), (cx + 78, cy - 118), (cx + 48, cy - 92)])
    leaf.ellipse(cx + 12, cy - 124, cx + 80, cy - 90)
    a.paint(leaf, "#5cb85c")
    vein = a.mask(); vein.stroke([(cx + 16, cy - 100), (cx + 70, cy - 110)], 3)
    a.paint(vein, "#3e8e41")
    gloss(a, whole, cx - 70, cy - 80, cx + 10, cy - 10, 70)
    return a.result()


# ---------------------------------------------------------------- UI buttons
# Icons draw into a mask, centred on (cx, cy), sized by the button radius R.


def icon_play(m, cx, cy, R):
    x = cx + 0.08 * R
    m.rpoly([(x - 0.34 * R, cy - 0.42 * R), (x + 0.42 * R, cy), (x - 0.34 * R, cy + 0.42 * R)], 0.09 * R)


def icon_home(m, cx, cy, R):
    m.rpoly([(cx - 0.5 * R, cy - 0.04 * R), (cx, cy - 0.48 * R), (cx + 0.5 * R, cy - 0.04 * R)], 0.07 * R)
    m.rrect(cx - 0.36 * R, cy - 0.12 * R, cx + 0.36 * R, cy + 0.46 * R, 0.08 * R)
    m.rrect(cx - 0.11 * R, cy + 0.12 * R, cx + 0.11 * R, cy + 0.46 * R, 0.06 * R, v=0)


def _arrow(m, cx, cy, R, d):
    tip = cx + d * 0.5 * R
    base = cx + d * 0.02 * R
    m.rpoly([(tip, cy), (base, cy - 0.42 * R), (base, cy + 0.42 * R)], 0.07 * R)
    m.rrect(min(cx - d * 0.46 * R, base), cy - 0.17 * R, max(cx - d * 0.46 * R, base), cy + 0.17 * R, 0.08 * R)


def icon_back(m, cx, cy, R):
    _arrow(m, cx, cy, R, -1)


def icon_next(m, cx, cy, R):
    _arrow(m, cx, cy, R, 1)


def icon_close(m, cx, cy, R):
    k = 0.3 * R
    m.stroke([(cx - k, cy - k), (cx + k, cy + k)], 0.22 * R)
    m.stroke([(cx + k, cy - k), (cx - k, cy + k)], 0.22 * R)


def icon_check(m, cx, cy, R):
    m.stroke([(cx - 0.36 * R, cy + 0.02 * R), (cx - 0.1 * R, cy + 0.28 * R), (cx + 0.38 * R, cy - 0.26 * R)],
             0.2 * R)


def icon_settings(m, cx, cy, R):
    for i in range(8):
        t = math.radians(i * 45)
        ux, uy = math.cos(t), math.sin(t)
        vx, vy = -uy, ux

        def p(r, s):
            return (cx + ux * r * R + vx * s * R, cy + uy * r * R + vy * s * R)
        m.rpoly([p(0.3, -0.11), p(0.5, -0.08), p(0.5, 0.08), p(0.3, 0.11)], 0.04 * R)
    m.circle(cx, cy, 0.4 * R)
    m.circle(cx, cy, 0.16 * R, v=0)


def icon_star(m, cx, cy, R):
    m.rpoly(star_points(cx, cy + 0.04 * R, 0.5 * R, 0.24 * R), 0.06 * R)


def _speaker(m, cx, cy, R):
    m.rrect(cx - 0.5 * R, cy - 0.16 * R, cx - 0.22 * R, cy + 0.16 * R, 0.05 * R)
    m.rpoly([(cx - 0.28 * R, cy - 0.14 * R), (cx - 0.02 * R, cy - 0.38 * R),
             (cx - 0.02 * R, cy + 0.38 * R), (cx - 0.28 * R, cy + 0.14 * R)], 0.05 * R)


def icon_sound_on(m, cx, cy, R):
    _speaker(m, cx - 0.02 * R, cy, R)
    m.arc(cx + 0.02 * R, cy, 0.2 * R, -45, 45, 0.1 * R)
    m.arc(cx + 0.02 * R, cy, 0.42 * R, -45, 45, 0.1 * R)


def icon_sound_off(m, cx, cy, R):
    _speaker(m, cx - 0.04 * R, cy, R)
    k, x = 0.14 * R, cx + 0.3 * R
    m.stroke([(x - k, cy - k), (x + k, cy + k)], 0.11 * R)
    m.stroke([(x + k, cy - k), (x - k, cy + k)], 0.11 * R)


def icon_ear(m, cx, cy, R):
    """An ear, turned to listen, with two sound waves coming to it: "hear it again"."""
    ex, ey = cx + 0.14 * R, cy - 0.08 * R
    w = 0.15 * R
    m.arc(ex, ey, 0.3 * R, 160, 380, w)                 # the rim of the ear, over the top
    m.stroke([(ex + 0.3 * R * math.cos(math.radians(20)), ey + 0.3 * R * math.sin(math.radians(20))),
              (ex + 0.06 * R, ey + 0.38 * R), (ex - 0.04 * R, ey + 0.5 * R)], w)   # down to the lobe
    m.arc(ex - 0.1 * R, ey + 0.5 * R, 0.08 * R, 0, 160, w)                          # the lobe's curl
    m.arc(ex + 0.02 * R, ey + 0.02 * R, 0.11 * R, 180, 330, 0.1 * R)                # the inner fold
    for r in (0.2 * R, 0.36 * R):                                                   # sound coming in
        m.arc(cx - 0.32 * R, cy, r, 135, 225, 0.08 * R)


def _notes(m, cx, cy, R):
    """Two beamed eighth notes: the music switch, told apart from the speaker of sounds."""
    heads = [(cx - 0.3 * R, cy + 0.26 * R), (cx + 0.2 * R, cy + 0.18 * R)]
    for hx, hy in heads:
        m.ellipse(hx - 0.17 * R, hy - 0.12 * R, hx + 0.17 * R, hy + 0.12 * R)
    tops = []
    for hx, hy in heads:
        x1 = hx + 0.17 * R
        top = hy - 0.62 * R
        m.rrect(x1 - 0.08 * R, top, x1, hy, 0.02 * R)
        tops.append((x1, top))
    (ax, ay), (bx, by) = tops
    m.poly([(ax - 0.08 * R, ay), (bx, by), (bx, by + 0.16 * R), (ax - 0.08 * R, ay + 0.16 * R)])


def icon_music_on(m, cx, cy, R):
    _notes(m, cx, cy, R)


def icon_music_off(m, cx, cy, R):
    _notes(m, cx - 0.12 * R, cy, R * 0.9)
    k, x, y = 0.13 * R, cx + 0.34 * R, cy + 0.3 * R
    m.stroke([(x - k, y - k), (x + k, y + k)], 0.1 * R)
    m.stroke([(x + k, y - k), (x - k, y + k)], 0.1 * R)


def icon_video(m, cx, cy, R):
    m.rrect(cx - 0.5 * R, cy - 0.36 * R, cx + 0.5 * R, cy + 0.36 * R, 0.12 * R)
    x = cx + 0.05 * R
    m.rpoly([(x - 0.14 * R, cy - 0.17 * R), (x + 0.19 * R, cy), (x - 0.14 * R, cy + 0.17 * R)], 0.04 * R,
            v=0)


def icon_pause(m, cx, cy, R):
    m.rrect(cx - 0.34 * R, cy - 0.4 * R, cx - 0.08 * R, cy + 0.4 * R, 0.08 * R)
    m.rrect(cx + 0.08 * R, cy - 0.4 * R, cx + 0.34 * R, cy + 0.4 * R, 0.08 * R)


def icon_restart(m, cx, cy, R):
    m.arc(cx, cy, 0.34 * R, -60, 220, 0.15 * R)
    t = math.radians(-60)
    ex, ey = cx + 0.34 * R * math.cos(t), cy + 0.34 * R * math.sin(t)
    m.rpoly([(ex - 0.2 * R, ey - 0.12 * R), (ex + 0.16 * R, ey - 0.2 * R), (ex + 0.06 * R, ey + 0.2 * R)],
            0.04 * R)


def icon_games(m, cx, cy, R):
    """More games: four app tiles."""
    s, g = 0.36 * R, 0.1 * R
    for dx in (-1, 1):
        for dy in (-1, 1):
            x0 = cx + (g / 2 if dx > 0 else -g / 2 - s)
            y0 = cy + (g / 2 if dy > 0 else -g / 2 - s)
            m.rrect(x0, y0, x0 + s, y0 + s, 0.09 * R)


def icon_privacy(m, cx, cy, R):
    """Privacy policy: a shield with a keyhole."""
    m.rpoly([(cx, cy - 0.5 * R), (cx + 0.42 * R, cy - 0.32 * R), (cx + 0.36 * R, cy + 0.12 * R),
             (cx, cy + 0.5 * R), (cx - 0.36 * R, cy + 0.12 * R), (cx - 0.42 * R, cy - 0.32 * R)], 0.08 * R)
    m.circle(cx, cy - 0.08 * R, 0.11 * R, v=0)
    m.rpoly([(cx - 0.05 * R, cy - 0.04 * R), (cx + 0.05 * R, cy - 0.04 * R), (cx + 0.09 * R, cy + 0.24 * R),
             (cx - 0.09 * R, cy + 0.24 * R)], 0.02 * R, v=0)


def grown_up(icon):
    """A control for grown-ups: the icon a little smaller, with a padlock badge in the corner."""
    def draw(m, cx, cy, R):
        icon(m, cx - 0.08 * R, cy - 0.07 * R, 0.84 * R)
        bx, by = cx + 0.38 * R, cy + 0.36 * R
        m.circle(bx, by, 0.25 * R, v=0)
        m.rrect(bx - 0.15 * R, by - 0.05 * R, bx + 0.15 * R, by + 0.18 * R, 0.04 * R)
        m.arc(bx, by - 0.05 * R, 0.09 * R, 180, 360, 0.055 * R)
    return draw


def button(w, h, base, icon=None, icon_colour=WHITE, icon_edge=None, icon_x=None):
    """A glossy 3D button: round when w == h, a pill otherwise. The icon sits in the middle, or
    at icon_x (output pixels) on a pill that carries its word beside the icon."""
    a = Art(w, h)
    lip = 0.035 * h
    m = 0.06 * h                       # margin for the drop shadow
    x0, y0, x1, y1 = m, m * 0.6, w - m, h - m * 1.4 - lip
    r = (y1 - y0) / 2
    face = a.mask(); face.rrect(x0, y0, x1, y1, r)
    rim = a.mask(); rim.rrect(x0, y0 + lip, x1, y1 + lip, r)
    a.shadow(face.plus(rim), 0, 0.03 * h, 0.03 * h, 80)
    a.paint(rim, shade(base, 0.68))
    a.paint(face, a.vgrad([(y0, shade(base, 1.35)), (y1, base)]))
    inner = a.mask(); inner.rrect(x0 + 0.035 * h, y0 + 0.035 * h, x1 - 0.035 * h, y1 - 0.035 * h,
                                  r - 0.035 * h)
    a.paint(face.minus(inner), WHITE, 0.85)
    gloss(a, inner, x0 + 0.12 * h, y0 + 0.02 * h, x1 - 0.12 * h, y0 + (y1 - y0) * 0.55, 110)
    if icon:
        cx, cy, R = w / 2 if icon_x is None else icon_x, (y0 + y1) / 2, r
        im = a.mask()
        icon(im, cx, cy, R)
        if icon_edge:
            a.paint(im.grown(0.02 * h), icon_edge)
        a.paint(im.shifted(0, 0.018 * h), shade(base, 0.6), 0.8)
        a.paint(im, icon_colour)
    return a.result()


GROWN_UP = "#5c6f82"

BUTTONS = [
    # name, base colour, icon, icon colour, icon edge
    ("ui_button_play", "#43c443", icon_play, WHITE, None),
    ("ui_button_home", "#3aa6f2", icon_home, WHITE, None),
    ("ui_button_back", "#8e6cef", icon_back, WHITE, None),
    ("ui_button_next", "#ff9a1f", icon_next, WHITE, None),
    ("ui_button_close", "#f0524f", icon_close, WHITE, None),
    ("ui_button_settings", "#22bccf", icon_settings, WHITE, None),
    ("ui_button_rate", "#7e57c2", icon_star, "#ffd93d", "#d88b00"),
    ("ui_button_sound_on", "#3aa6f2", icon_sound_on, WHITE, None),
    ("ui_button_sound_off", "#9aa5b1", icon_sound_off, WHITE, None),
    ("ui_button_music_on", "#3aa6f2", icon_music_on, WHITE, None),
    ("ui_button_music_off", "#9aa5b1", icon_music_off, WHITE, None),
    ("ui_button_video", "#ff5fa2", icon_video, WHITE, None),
    ("ui_button_ok", "#43c443", icon_check, WHITE, None),
    ("ui_button_pause", "#ff9a1f", icon_pause, WHITE, None),
    ("ui_button_restart", "#8e6cef", icon_restart, WHITE, None),
    ("ui_button_ear", "#14a38b", icon_ear, WHITE, None),
    # Controls for grown-ups (links behind the grown-up gate): quiet slate with a padlock badge.
    ("ui_button_grownup_games", GROWN_UP, grown_up(icon_games), WHITE, None),
    ("ui_button_grownup_rate", GROWN_UP, grown_up(icon_star), "#ffd93d", "#d88b00"),
    ("ui_button_grownup_privacy", GROWN_UP, grown_up(icon_privacy), WHITE, None),
    ("ui_button_grownup_settings", GROWN_UP, grown_up(icon_settings), WHITE, None),
]
PILLS = [
    ("ui_pill_yes", "#43c443", icon_check),
    ("ui_pill_no", "#f0524f", icon_close),
    ("ui_pill_green", "#43c443", None),
    ("ui_pill_red", "#f0524f", None),
    ("ui_pill_blue", "#3aa6f2", None),
    ("ui_pill_orange", "#ff9a1f", None),
]
# Pills that show what they do to a child who cannot read: the icon at the left, the word
# (drawn by the game) beside it.
ICON_PILLS = [
    ("ui_pill_again", "#43c443", icon_restart),
    ("ui_pill_games", "#3aa6f2", icon_games),
]


def draw_arrow_next():
    """A bold standalone right arrow with a white edge, for 'next' hints."""
    a = Art(ICON, ICON)
    m = a.mask()
    m.rpoly([(222, 128), (138, 40), (138, 216)], 16)
    m.rrect(30, 88, 150, 168, 22)
    edge = m.grown(9)
    a.shadow(edge, 0, 6, 6, 70)
    a.paint(edge, WHITE)
    a.paint(m, a.vgrad([(40, "#ffc24a"), (216, "#ff7a1a")]))
    hi = a.mask(); hi.rrect(44, 96, 140, 116, 10)
    a.paint(hi, WHITE, 0.45)
    return a.result()


def draw_panel():
    a = Art(512, 400)
    card = a.mask(); card.rrect(20, 14, 492, 372, 44)
    # The shadow fades out inside the picture: one that reached its edge would end in a hard line.
    a.shadow(card, 0, 6, 7, 70)
    a.paint(card, "#ffc46b")
    inner = a.mask(); inner.rrect(30, 24, 482, 362, 36)
    a.paint(inner, a.vgrad([(24, "#fffdf6"), (362, "#fff1d6")]))
    return a.result()


def draw_label_pill():
    """A name tag for a label over a picture: a soft cream pill with a warm edge and a soft
    shadow, so a word stays readable on a busy background (a tree, a hill)."""
    a = Art(256, 112)
    pill = a.mask(); pill.rrect(12, 12, 244, 92, 40)
    a.shadow(pill, 0, 5, 7, 60)
    a.paint(pill, "#f2c17d")
    inner = a.mask(); inner.rrect(17, 17, 239, 87, 35)
    a.paint(inner, a.vgrad([(17, "#fffdf7"), (87, "#fff1d9")]), 0.94)
    return a.result()


def draw_progress():
    frame = Art(512, 64)
    outer = frame.mask(); outer.rrect(2, 2, 510, 62, 30)
    frame.paint(outer, frame.vgrad([(2, "#8a6fd6"), (62, "#5b45a8")]))
    track = frame.mask(); track.rrect(10, 10, 502, 54, 22)
    frame.paint(track, frame.vgrad([(10, "#d9d2ee"), (20, "#f6f3ff"), (54, "#ffffff")]))
    fill = Art(492, 44)
    bar = fill.mask(); bar.rrect(0, 0, 492, 44, 22)
    fill.paint(bar, fill.vgrad([(0, "#9be86f"), (44, "#3fb23f")]))
    hi = fill.mask(); hi.rrect(12, 6, 480, 16, 5)
    fill.paint(hi, WHITE, 0.5)
    return frame.result(), fill.result()


def draw_title_plate():
    w, h = 960, 300
    a = Art(w, h)
    tails = a.mask()
    tails.poly([(10, 90), (200, 90), (200, 250), (10, 250), (70, 170)])
    tails.poly([(w - 10, 90), (w - 200, 90), (w - 200, 250), (w - 10, 250), (w - 70, 170)])
    body = a.mask(); body.rrect(110, 30, w - 110, 240, 56)
    a.shadow(tails.plus(body), 0, 10, 10, 70)
    a.paint(tails, a.vgrad([(90, "#e2503a"), (250, "#b83424")]))
    folds = a.mask()
    folds.poly([(150, 240), (200, 240), (200, 262)])
    folds.poly([(w - 150, 240), (w - 200, 240), (w - 200, 262)])
    a.paint(folds, "#7e2218")
    a.paint(body, "#ffd75e")
    face = a.mask(); face.rrect(122, 42, w - 122, 228, 46)
    a.paint(face, a.vgrad([(42, "#ff9a4a"), (228, "#f0562e")]))
    line_out = a.mask(); line_out.rrect(140, 58, w - 140, 212, 34)
    line_in = a.mask(); line_in.rrect(146, 64, w - 146, 206, 28)
    a.paint(line_out.minus(line_in), WHITE, 0.45)
    gloss(a, face, 150, 40, w - 150, 130, 90)
    stars = a.mask()
    for x, y, r in ((150, 44, 26), (w - 150, 44, 26)):
        stars.rpoly(star_points(x, y, r, r * 0.48), 3)
    a.paint(stars.grown(4), "#d88b00")
    a.paint(stars, "#ffe24a")
    return a.result()


# ---------------------------------------------------------------- backgrounds


def hill_line(base, amp, period, phase):
    """The ridge height y(x) of a rolling hill: two sines so it does not look regular."""
    return lambda x: base + amp * math.sin(x / period + phase) + 0.4 * amp * math.sin(x / (period * 0.43) + 2 * phase)


def _hill(m, w, ridge, bottom):
    pts = [(x, ridge(x)) for x in range(-10, w + 11, 8)]
    m.poly(pts + [(w + 10, bottom), (-10, bottom)])


def _cloud(m, x, y, s):
    for dx, dy, r in ((0, 0, 42), (45, -22, 50), (95, -4, 40), (130, 12, 30), (-38, 14, 28)):
        m.circle(x + dx * s, y + dy * s, r * s)
    m.rrect(x - 60 * s, y + 4 * s, x + 158 * s, y + 42 * s, 19 * s)


def _clouds(a, clouds, alpha=1.0):
    m = a.mask()
    for x, y, s in clouds:
        _cloud(m, x, y, s)
    a.paint(m.shifted(0, 8), (150, 190, 230), 0.35 * alpha)
    a.paint(m, WHITE, 0.95 * alpha)


def _sun(a, cx, cy, r):
    a.img.alpha_composite(a.radial(cx, cy, r * 2.6, rgba("#fff6b0", 190), rgba("#fff6b0", 0), soft=True))
    rays = a.mask()
    for i in range(12):
        t = math.radians(i * 30 + 15)
        p = [(cx + math.cos(t) * r * 1.25, cy + math.sin(t) * r * 1.25)]
        p += [(cx + math.cos(t + d) * r * 1.7, cy + math.sin(t + d) * r * 1.7) for d in (-0.1, 0.1)]
        rays.rpoly(p, 5)
    a.paint(rays, "#ffd84a", 0.85)
    disc = a.mask(); disc.circle(cx, cy, r)
    a.paint(disc, "#ffb52e")
    core = a.mask(); core.circle(cx, cy, r - 7)
    a.paint(core, a.vgrad([(cy - r, "#fff3a0"), (cy + r, "#ffd23c")]))


def _flowers(a, rnd, count, x0, x1, ytop, ybot, size):
    cols = ["#ff6fa8", "#ffffff", "#ffd93d", "#ff6b5c", "#b388ff"]
    by_colour = {c: a.mask() for c in cols}
    centres = a.mask()
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(ytop, ybot)
        s = size * (0.7 + 0.6 * (y - ytop) / max(1, ybot - ytop))
        m = by_colour[rnd.choice(cols)]
        for k in range(5):
            t = math.radians(k * 72 + rnd.uniform(0, 72))
            m.circle(x + math.cos(t) * s * 0.55, y + math.sin(t) * s * 0.55, s * 0.45)
        centres.circle(x, y, s * 0.32)
    for c, m in by_colour.items():
        a.paint(m, c)
    a.paint(centres, "#ffb300")


def _tufts(a, rnd, w, ybase_fn, count, colour):
    m = a.mask()
    for _ in range(count):
        x = rnd.uniform(0, w)
        y = ybase_fn(x) + rnd.uniform(0, 40)
        hgt = rnd.uniform(10, 18)
        for dx in (-6, 0, 6):
            m.poly([(x + dx - 3, y), (x + dx * 1.8, y - hgt * (1.2 if dx == 0 else 0.9)), (x + dx + 3, y)])
    a.paint(m, colour)


def _tree(a, x, y, s):
    trunk = a.mask(); trunk.rrect(x - 8 * s, y - 40 * s, x + 8 * s, y, 5 * s)
    a.paint(trunk, "#9a6b3f")
    crown = a.mask()
    for dx, dy, r in ((0, -70, 36), (-26, -50, 28), (26, -50, 28), (0, -44, 30)):
        crown.circle(x + dx * s, y + dy * s, r * s)
    a.paint(crown, "#3fa34d")
    hi = a.mask(); hi.circle(x - 10 * s, y - 82 * s, 16 * s)
    a.paint(hi.times(crown), "#6cc56a")


def draw_bg_menu():
    W, H = 1280, 720
    a = Art(W, H, ss=2)
    rnd = random.Random(7)
    sky = a.mask(); sky.rrect(0, 0, W, H, 0)
    a.paint(sky, a.vgrad([(0, "#5cbcf8"), (480, "#c8ecff")]))
    _sun(a, 1120, 110, 62)
    _clouds(a, [(150, 120, 1.0), (560, 70, 0.8), (860, 200, 0.9), (330, 260, 0.6)])
    back_ridge = hill_line(470, 34, 190, 0.5)
    back = a.mask(); _hill(back, W, back_ridge, H)
    a.paint(back, a.vgrad([(400, "#a8e07a"), (720, "#86cc5c")]))
    for x, s in ((180, 0.8), (250, 0.65), (1010, 0.9)):
        _tree(a, x, back_ridge(x) + 6, s)
    mid_ridge = hill_line(560, 28, 240, 2.2)
    mid = a.mask(); _hill(mid, W, mid_ridge, H)
    a.paint(mid, a.vgrad([(520, "#7bcf4f"), (720, "#58b63c")]))
    front = a.mask(); _hill(front, W, hill_line(650, 18, 300, 4.0), H)
    a.paint(front, a.vgrad([(620, "#5fbf3f"), (720, "#3f9e2f")]))
    _tufts(a, rnd, W, mid_ridge, 70, "#4ea834")
    _flowers(a, rnd, 26, 20, W - 20, 600, 700, 11)
    return a.result().convert("RGB")


def draw_bg_select():
    W, H = 1280, 720
    a = Art(W, H, ss=2)
    rnd = random.Random(11)
    sky = a.mask(); sky.rrect(0, 0, W, H, 0)
    a.paint(sky, a.vgrad([(0, "#cfeaff"), (420, "#f3e8ff"), (720, "#fff4e6")]))
    for col in ("#ffffff", "#ffd6ea", "#d8f0ff", "#e6dcff"):
        m = a.mask()
        for _ in range(7):
            m.circle(rnd.uniform(0, W), rnd.uniform(0, 520), rnd.uniform(20, 70))
        a.paint(m, col, 0.35)
    _clouds(a, [(120, 110, 0.8), (980, 80, 0.9), (620, 170, 0.55)], alpha=0.8)
    back = a.mask(); _hill(back, W, hill_line(590, 26, 220, 1.3), H)
    a.paint(back, "#d4f1c4")
    front = a.mask(); _hill(front, W, hill_line(650, 16, 280, 3.1), H)
    a.paint(front, a.vgrad([(620, "#bfe8a8"), (720, "#a6dc8c")]))
    return a.result().convert("RGB")


def draw_bg_splash():
    W, H = 1280, 720
    a = Art(W, H, ss=2)
    cx, cy = 640, 340
    base = a.mask(); base.rrect(0, 0, W, H, 0)
    a.paint(base, "#ffcc3d")
    rays = a.mask()
    for i in range(24):
        if i % 2 == 0:
            rays.pie(cx, cy, 1600, i * 15 - 90, i * 15 - 75)
    a.paint(rays, "#ffe07a")
    a.img.alpha_composite(a.radial(cx, cy, 520, rgba("#fffbe6", 235), rgba("#fffbe6", 0)))
    a.img.alpha_composite(a.radial(cx, cy, 900, (255, 122, 26, 0), (255, 122, 26, 150)))
    rnd = random.Random(3)
    cols = ["#ff6fa8", "#3aa6f2", "#43c443", "#8e6cef", "#ffffff"]
    placed = []
    for col in cols:
        m = a.mask()
        for _ in range(5):
            x, y = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40)
            # keep the middle free for the logo, and stars apart from each other
            if abs(x - cx) < 380 and abs(y - cy) < 220 or any(math.hypot(x - px, y - py) < 70 for px, py in placed):
                continue
            placed.append((x, y))
            s = rnd.uniform(10, 20)
            m.rpoly(star_points(x, y, s, s * 0.45, rot=rnd.uniform(-110, -70)), 2)
        a.paint(m, col, 0.9)
    return a.result().convert("RGB")


def draw_bg_garden():
    W, H = 1280, 720
    a = Art(W, H, ss=2)
    rnd = random.Random(5)
    sky = a.mask(); sky.rrect(0, 0, W, H, 0)
    a.paint(sky, a.vgrad([(0, "#7ccbfa"), (440, "#dff4ff")]))
    _sun(a, 150, 100, 56)
    _clouds(a, [(420, 90, 0.8), (900, 130, 1.0)])
    far = a.mask(); _hill(far, W, hill_line(440, 20, 210, 0.2), H)
    a.paint(far, "#a9df82")
    fence = a.mask()
    for x in range(10, W, 64):
        fence.poly([(x, 550), (x, 420), (x + 20, 398), (x + 40, 420), (x + 40, 550)])
    fence.rrect(0, 440, W, 462, 4)
    fence.rrect(0, 505, W, 527, 4)
    a.shadow(fence, 4, 4, 3, 50)
    a.paint(fence, "#fff6e8")
    lines = a.mask()
    for x in range(10, W, 64):
        lines.rrect(x + 34, 424, x + 40, 550, 2)
    a.paint(lines, "#e6d6bd")
    ground_ridge = hill_line(545, 8, 260, 1.0)
    ground = a.mask(); _hill(ground, W, ground_ridge, H)
    a.paint(ground, a.vgrad([(530, "#74c84a"), (720, "#4aa93a")]))
    _tufts(a, rnd, W, ground_ridge, 90, "#3f9a30")
    _flowers(a, rnd, 14, 20, W - 20, 690, 712, 8)
    return a.result().convert("RGB")


def draw_tile_dots():
    """A 128x128 seamless tile of soft dots for sticker-book and panel backs."""
    a = Art(128, 128, ss=4, background="#fff4d9")
    m = a.mask()
    for x, y in ((0, 0), (128, 0), (0, 128), (128, 128), (64, 64)):
        m.circle(x, y, 14)
    small = a.mask()
    for x, y in ((64, 0), (64, 128), (0, 64), (128, 64)):
        small.circle(x, y, 6)
    a.paint(m, "#ffe2a8")
    a.paint(small, "#ffd1e3")
    return a.result().convert("RGB")


# ---------------------------------------------------------------- particles


def draw_particles():
    out = {}
    for name, inner, edge in (("particle_star", "#fff27a", "#ffb300"), ("particle_star_white", WHITE, None)):
        a = Art(64, 64)
        m = a.mask(); m.rpoly(star_points(32, 33, 27, 12), 2.5)
        if edge:
            a.paint(m.grown(2.5), edge)
        a.paint(m, inner)
        out[name] = a.result()
    a = Art(64, 64)
    glow = a.radial(32, 32, 31, rgba(WHITE, 255), rgba(WHITE, 0), soft=True)
    full = a.mask(); full.rrect(0, 0, 64, 64, 0)
    a.paint(full, glow)
    core = a.mask(); core.circle(32, 32, 8)
    a.paint(core, WHITE)
    out["particle_sparkle"] = a.result()
    a = Art(64, 64)
    m = a.mask()
    m.poly([(32, 2), (37, 27), (62, 32), (37, 37), (32, 62), (27, 37), (2, 32), (27, 27)])
    a.paint(m, WHITE)
    out["particle_twinkle"] = a.result()
    a = Art(32, 32)
    m = a.mask(); m.circle(16, 16, 14)
    a.paint(m, WHITE)
    out["particle_circle"] = a.result()
    shapes = [("rect", "red", "#ff5a5f"), ("circle", "yellow", "#ffd23f"), ("tri", "green", "#43c443"),
              ("rect", "blue", "#3aa6f2"), ("circle", "pink", "#ff6fa8"), ("tri", "purple", "#8e6cef"),
              ("rect", "orange", "#ff9a1f"), ("circle", "teal", "#22bccf"), ("rect", "white", WHITE)]
    for shape, cname, col in shapes:
        a = Art(32, 32)
        m = a.mask()
        if shape == "rect":
            m.rrect(9, 3, 23, 29, 3)
        elif shape == "circle":
            m.circle(16, 16, 11)
        else:
            m.rpoly([(16, 5), (28, 26), (4, 26)], 2)
        a.paint(m, col)
        if cname != "white":
            hi = a.mask(); hi.rrect(0, 0, 32, 13, 0)
            a.paint(hi.times(m), WHITE, 0.28)
        out[f"confetti_{shape}_{cname}"] = a.result()
    return out


# ---------------------------------------------------------------- sounds


def run(cmd):
    """Run a tool; on failure raise with its own error text, not just an exit code."""
    res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if res.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} failed ({res.returncode}): {res.stderr.strip()}")
    if res.stderr.strip() and os.environ.get("MAKE_ASSETS_VERBOSE"):
        print(f"{' '.join(cmd)}\n  {res.stderr.strip()}", file=sys.stderr)


def _arg(v):
    return f"{v:.5f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def sox(*args):
    # -R: seeded noise, so runs repeat; -D: no dither, so output is exact.
    run(["sox", "-R", "-D", *map(_arg, args)])


GEN = ["-r", str(RATE), "-c", "1", "-n"]                                  # silent input
TMP = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]    # lossless scratch
# Shipped format: Ogg Vorbis, mono, a fifth of the WAV's size. Speech keeps its clarity at
# quality 4; effects and music, small anyway, get 6 so short attacks stay crisp.
SPEECH_QUALITY = 4
EFFECT_QUALITY = 6


def ogg(quality, rate=RATE):
    return ["-r", str(rate), "-c", "1", "-C", str(quality)]


# SDL_mixer 2.6 loses the last block of an Ogg file it decodes when the decoded length is a whole
# number of 1024-frame blocks (the music loop would end 23 ms early). One sample of silence more
# takes a sound off that grid. The game's mixer now works at 22050 Hz mono; the grid is still
# reckoned at the 44100 Hz it used to play at, which is finer, so a sound kept off it is off the
# 22050 Hz one too (and the shipped sounds stay as they are).
MIXER_RATE = 44100
MIXER_BLOCK = 1024


def samples(path):
    res = subprocess.run(["soxi", "-s", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, check=True)
    return int(res.stdout.strip())


def off_mixer_grid(path, rate):
    """The effects that keep a sound of `path`'s length from decoding to whole mixer blocks."""
    n = samples(path)
    return ["pad", 0, "1s"] if n * MIXER_RATE % (rate * MIXER_BLOCK) == 0 else []


def check_no_clipping(path):
    """The lossy coder can raise peaks a little: fail the run rather than ship a clipped sound."""
    res = subprocess.run(["sox", path, "-n", "stat"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    peak = next((float(l.split()[-1]) for l in res.stderr.splitlines() if l.startswith("Maximum amplitude")), None)
    if res.returncode != 0 or peak is None or peak >= 0.999:
        raise RuntimeError(f"{path}: decoded peak {peak}: clipped or unreadable")


class SoundMaker:
    """Makes effects and music with sox and speech with Festival into a folder."""

    def __init__(self, out_dir, scratch):
        self.out = out_dir
        self.tmp = scratch
        self.n = 0

    def scratch(self):
        self.n += 1
        return os.path.join(self.tmp, f"s{self.n}.wav")

    def tone(self, length, wave, *effects):
        """A synth tone (wave: type and frequency) with 6 dB of headroom before its effects,
        so filters that overshoot do not clip."""
        f = self.scratch()
        sox(*GEN, *TMP, f, "synth", length, *wave, "vol", 0.5, *effects)
        return f

    def pluck(self, samples, freq, fade_out):
        """A plucked-string note of an exact length (sox plucks only at 44.1-48 kHz, so resample)."""
        f = self.scratch()
        sox("-r", 44100, "-c", 1, "-n", *TMP, f, "synth", f"{2 * samples}s", "pluck", freq,
            "fade", "q", 0.003, f"{2 * samples}s", fade_out, "rate", RATE)
        return f

    def mix(self, layers, effects=()):
        """layers: (file, volume, delay seconds); returns a scratch file."""
        f = self.scratch()
        args = []
        total = sum(vol for _, vol, _ in layers)  # keep the sum within full scale: no clipping
        for path, vol, delay in layers:
            if delay:
                d = self.scratch()
                sox(path, *TMP, d, "pad", delay)
                path = d
            args += ["-v", vol / total, path]
        if len(layers) == 1:
            sox(*args, *TMP, f, *effects)
        else:
            sox("-m", *args, *TMP, f, *effects)
        return f

    def ship(self, src, path, quality, rate=RATE):
        """Encode a finished scratch sound (at `rate`) as the shipped file."""
        sox(src, *ogg(quality, rate), path, *off_mixer_grid(src, rate))
        check_no_clipping(path)

    def save(self, src, name, peak=-1.0):
        """Normalise to the peak (dBFS) and write the shipped file."""
        f = self.scratch()
        sox(src, *TMP, f, "gain", "-n", peak)
        self.ship(f, os.path.join(self.out, name), EFFECT_QUALITY)

    @staticmethod
    def hz(midi):
        return 440.0 * 2 ** ((midi - 69) / 12)

    def effects(self):
        self.save(self.tone(0.05, ("sine", "1400-700"), "fade", "q", 0.002, 0.05, 0.045), "click.ogg", -3)
        self.save(self.tone(0.13, ("sine", "320-1150"), "fade", "q", 0.004, 0.13, 0.09), "pop.ogg", -2)
        n1 = self.tone(0.08, ("square", self.hz(83)), "fade", "q", 0.002, 0.08, 0.01)
        n2 = self.tone(0.42, ("square", self.hz(88)), "fade", "l", 0.002, 0.42, 0.4)
        coin = self.scratch()
        sox(n1, n2, *TMP, coin, "lowpass", 3500)
        self.save(coin, "coin.ogg", -3)
        self.save(self._arpeggio([72, 76, 79, 84], 0.1, 0.9), "success.ogg", -1)
        self.save(self._arpeggio([88, 91, 95, 100], 0.05, 0.6), "star.ogg", -3)
        self.save(self.tone(0.5, ("pinknoise",), "highpass", 300, "lowpass", 2600,
                            "fade", "h", 0.22, 0.5, 0.28), "whoosh.ogg", -4)
        self.save(self.tone(0.24, ("whitenoise",), "highpass", 1800, "lowpass", 9000,
                            "fade", "q", 0.03, 0.24, 0.2), "slice.ogg", -5)
        self.save(self._uh_oh(), "error.ogg", -4)
        boing = self.scratch()
        sox(*GEN, *TMP, boing, "synth", 0.55, "sine", 11, "synth", 0.55, "sine", "fmod", "360-170", "vol", 0.5,
            "fade", "q", 0.005, 0.55, 0.35, "lowpass", 2000)
        self.save(boing, "boing.ogg", -4)
        thud_low = self.tone(0.55, ("sine", "110-45"), "fade", "q", 0.003, 0.55, 0.5)
        thud_noise = self.tone(0.55, ("brownnoise",), "lowpass", 260, "fade", "q", 0.003, 0.55, 0.52)
        self.save(self.mix([(thud_low, 1.0, 0), (thud_noise, 0.8, 0)]), "bomb.ogg", -3)
        # A flying bomb's burning fuse: a soft crackling hiss, unlike any fruit's sound.
        self.save(self.tone(1.6, ("whitenoise",), "highpass", 2500, "lowpass", 7000, "tremolo", 17, 70,
                            "fade", "q", 0.12, 1.6, 0.5), "fuse.ogg", -9)

    def _arpeggio(self, notes, step, ring):
        layers = []
        for i, n in enumerate(notes):
            last = i == len(notes) - 1
            length = ring if last else step * 3
            pl = self.pluck(round(length * RATE), self.hz(n), length * 0.8)
            bell = self.tone(length, ("sine", self.hz(n)), "fade", "l", 0.002, length, length * 0.95)
            layers.append((self.mix([(pl, 0.7, 0), (bell, 0.5, 0)]), 1.0, round(i * step, 3)))
        end = step * (len(notes) - 1) + ring
        # explicit end positions: with -m, sox's idea of "the end" is not the longest input
        return self.mix(layers, ["pad", 0, 0.2, "reverb", 30, 50, 40, "fade", "q", 0, end + 0.2, 0.2])

    def _uh_oh(self):
        a = self.tone(0.16, ("triangle", self.hz(67)), "fade", "q", 0.01, 0.16, 0.06)
        b = self.tone(0.3, ("triangle", self.hz(62)), "fade", "q", 0.01, 0.3, 0.2)
        f = self.scratch()
        sox(a, b, *TMP, f, "lowpass", 1800)
        return f

    # -- music: 8 bars in C major, melody over a walking bass and a soft pad
    EIGHTH = 5400                      # samples; 8 bars = 345600 samples = 15.67 s
    MELODY = [  # (midi or None, eighths) per bar
        [(72, 2), (76, 2), (79, 2), (76, 2)],
        [(74, 2), (71, 2), (74, 2), (79, 2)],
        [(72, 2), (76, 1), (76, 1), (81, 2), (76, 2)],
        [(77, 2), (76, 2), (74, 2), (72, 2)],
        [(76, 1), (77, 1), (79, 2), (79, 2), (76, 2)],
        [(81, 2), (79, 2), (77, 2), (81, 2)],
        [(79, 2), (77, 1), (76, 1), (74, 2), (71, 2)],
        [(72, 6), (None, 2)],
    ]
    CHORDS = [(48, [60, 64, 67]), (43, [59, 62, 67]), (45, [60, 64, 69]), (41, [60, 65, 69]),
              (48, [60, 64, 67]), (41, [60, 65, 69]), (43, [59, 62, 67]), (48, [60, 64, 67])]

    def _note(self, voice, midi, eighths, cache):
        key = (voice, midi, eighths)
        if key in cache:
            return cache[key]
        n = eighths * self.EIGHTH
        sec = n / RATE
        if midi is None:
            f = self.tone(f"{n}s", ("sine", 0), "vol", 0)
        elif voice == "melody":
            pl = self.pluck(n, self.hz(midi), sec * 0.5)
            bell = self.tone(f"{n}s", ("sine", self.hz(midi)), "fade", "q", 0.003, f"{n}s", sec * 0.8)
            f = self.mix([(pl, 0.6, 0), (bell, 0.6, 0)])
        else:  # bass
            f = self.tone(f"{n}s", ("triangle", self.hz(midi)), "fade", "q", 0.004, f"{n}s", sec * 0.45)
        cache[key] = f
        return f

    def music(self):
        cache = {}
        mel = [self._note("melody", m, e, cache) for bar in self.MELODY for m, e in bar]
        bass = []
        for root, _ in self.CHORDS:
            for m in (root, root + 7, root + 12, root + 7):
                bass.append(self._note("bass", m, 2, cache))
        pads = []
        bar = 8 * self.EIGHTH
        for _, triad in self.CHORDS:
            waves = []
            for m in triad:
                waves += ["triangle", self.hz(m)]
            f = self.scratch()
            sox(*GEN, *TMP, f, "synth", f"{bar}s", *waves, "remix", "-", "vol", 0.3,
                "fade", "q", 0.15, f"{bar}s", 0.3)
            pads.append(f)
        lines = []
        for notes in (mel, bass, pads):
            f = self.scratch()
            sox(*notes, *TMP, f)
            lines.append(f)
        mixed = self.mix([(lines[0], 1.0, 0), (lines[1], 0.75, 0), (lines[2], 0.18, 0)],
                         ["lowpass", 5000])
        self.save(mixed, "music_loop.ogg", -6)

    # -- speech
    def say(self, text, rate=None):
        """Festival speaks `text` into a scratch WAV (its own rate, 32 kHz)."""
        raw = self.scratch()
        setup = self.scratch().replace(".wav", ".scm")
        with open(setup, "w") as f:
            f.write(VOICE_SETUP.format(rate=rate or SPEECH_RATE))
        words = self.scratch().replace(".wav", ".txt")
        with open(words, "w") as f:
            f.write(text + "\n")
        run(["text2wave", "-eval", setup, words, "-o", raw])
        return raw

    def quiet_ends(self, raw):
        """The line of `raw` without most of the voice's quiet either side: trim effects that keep
        SPEECH_LEAD and SPEECH_TAIL of its own soft room tone (not digital silence)."""
        rate = int(subprocess.run(["soxi", "-r", raw], stdout=subprocess.PIPE, text=True, check=True).stdout)
        total = samples(raw)
        probe = self.scratch()
        sox(raw, probe, "silence", 1, 0.01, "0.5%")
        lead = total - samples(probe)
        sox(raw, probe, "reverse", "silence", 1, 0.01, "0.5%")
        tail = total - samples(probe)
        start = max(0, lead - round(SPEECH_LEAD * rate))
        end = min(total, total - tail + round(SPEECH_TAIL * rate))
        return ["trim", f"{start}s", f"={end}s"]

    def speak(self, text, name):
        raw = self.say(text)
        f = self.scratch()
        sox(raw, *TMP, f, *self.quiet_ends(raw), "gain", "-n", -1)
        self.ship(f, name, SPEECH_QUALITY)

    def say_last_phrase(self, text):
        """Festival speaks `text` (two phrases, split by a pause) into a scratch WAV; returns it and
        the middle of the pause before the last phrase (seconds, as the voice timed it)."""
        raw = self.scratch()
        setup = self.scratch().replace(".wav", ".scm")
        found = self.scratch().replace(".wav", ".txt")
        with open(setup, "w") as f:
            f.write(VOICE_SETUP.format(rate=SPEECH_RATE) + "\n" + PAUSE_AT_PUNCTUATION + f"""
(set! utt (SynthText "{text.replace(chr(34), '')}"))
(set! pauses nil)
(mapcar (lambda (s) (if (string-equal (item.name s) "pau") (set! pauses (cons s pauses))))
        (utt.relation.items utt 'Segment))
(set! out (fopen "{found}" "w"))
(if (> (length pauses) 2)
    (format out "%f %f\\n" (item.feat (cadr pauses) "segment_start") (item.feat (cadr pauses) "end")))
(fclose out)
(utt.save.wave utt "{raw}" 'riff)
""")
        run(["festival", "-b", setup])
        with open(found) as f:
            times = f.read().split()
        if len(times) != 2:
            raise RuntimeError(f"Festival made no pause in {text!r}: cannot cut out its last phrase")
        return raw, (float(times[0]) + float(times[1])) / 2

    def speak_letter(self, letter, name):
        """The letter's name, said as the last phrase of LETTER_CARRIER and cut out of the pause
        before it; the usual quiet ends."""
        raw, cut = self.say_last_phrase(LETTER_CARRIER.format(letter))
        phrase = self.scratch()
        sox(raw, *TMP, phrase, "trim", cut)
        f = self.scratch()
        sox(phrase, *TMP, f, *self.quiet_ends(phrase), "gain", "-n", -1)
        self.ship(f, name, SPEECH_QUALITY)

    def toast(self, text, name):
        """A soft two-note chime (G5, E5: no alarm in it), then the spoken line, at TOAST_RATE."""
        bells = []
        for i, n in enumerate((79, 76)):
            bells.append((self.tone(0.5, ("sine", self.hz(n)), "fade", "q", 0.01, 0.5, 0.45), 1.0, 0.16 * i))
        chime = self.mix(bells, ["lowpass", 2500])
        raw = self.say(text)
        words = self.scratch()
        sox(raw, *TMP, words, *self.quiet_ends(raw))
        both = self.mix([(chime, 0.45, 0), (words, 1.0, 0.4)])
        f = self.scratch()
        sox(both, "-r", TOAST_RATE, "-c", 1, "-e", "floating-point", "-b", 32, f, "rate", TOAST_RATE, "gain", "-n", -1)
        self.ship(f, name, SPEECH_QUALITY, TOAST_RATE)


def make_sounds(out_dir, scratch):
    os.makedirs(out_dir)
    for sub in ("letters", "words", "phrases", "numbers"):
        os.makedirs(os.path.join(out_dir, sub))
    maker = SoundMaker(out_dir, scratch)
    maker.effects()
    maker.music()
    jobs = [(LETTER_SAID.get(c, c), f"letters/{c.lower()}.ogg", "speak_letter") for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"]
    jobs += [(n.replace("_", " "), f"words/{n}.ogg", "speak") for n, _ in FRUIT + VEGETABLES + ANIMALS]
    jobs += [(t, f"phrases/{n}.ogg", "speak") for n, t in PHRASES]
    jobs += [(str(i), f"numbers/{i}.ogg", "speak") for i in range(0, 11)]

    def one(job):
        text, rel, how = job
        sub = SoundMaker(out_dir, tempfile.mkdtemp(dir=scratch))
        getattr(sub, how)(text, os.path.join(out_dir, rel))
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        list(pool.map(one, jobs))


# ---------------------------------------------------------------- sprites


def save_png(img, path):
    img.save(path, "PNG", optimize=True)


def save_flat_png(img, path):
    """Save flat-shaded art as a 256-colour PNG with alpha: a third of the size, no visible change."""
    if features.check("libimagequant"):
        img = img.quantize(colors=256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
    save_png(img, path)


# ---------------------------------------------------------------- letters

# One colour per letter, a to z, each its own (no two closer than 17 in CIELAB), neighbours far
# apart; the digits take the first ten.
LETTER_COLOURS = [(229, 57, 53), (251, 140, 0), (253, 216, 53), (67, 160, 71), (30, 136, 229),
                  (142, 36, 170), (216, 27, 96), (0, 172, 193), (124, 179, 66), (255, 112, 67),
                  (93, 64, 55), (244, 143, 177), (48, 63, 159), (0, 96, 100), (27, 94, 32),
                  (186, 104, 200), (158, 157, 36), (100, 181, 246), (38, 50, 56), (129, 199, 132),
                  (255, 179, 0), (0, 137, 123), (192, 202, 51), (240, 98, 146), (141, 110, 99),
                  (94, 53, 177)]
# A letter or digit stands out from its card at least this much: WCAG AA for large text (the
# glyphs are bold and far larger than 14 pt), as (L1 + 0.05) / (L2 + 0.05) of relative luminance.
LETTER_CONTRAST = 3.0


def luminance(c):
    """WCAG relative luminance of an (r, g, b) colour."""
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = c[:3]
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def ink_on(colour, card):
    """The colour darkened just enough to stand out from `card` (the small letters and digits on
    their white discs): bright where it can be, never too pale to read."""
    f = 1.0
    ink = tuple(colour[:3])
    while contrast(ink, card) < LETTER_CONTRAST and f > 0.05:
        f -= 0.02
        ink = shade(colour, f)
    return tuple(ink[:3])


def capital_inks(tile):
    """(letter, outline) of a capital on its tile: white with a dark outline where white stands
    out from the tile, else a dark shade of the tile with a white outline (yellow, orange)."""
    if contrast(WHITE, tile) >= LETTER_CONTRAST:
        return WHITE, shade(tile, 0.45)
    return ink_on(tile, tile), WHITE


def letter_cards():
    """(letter, capital's tile, capital's ink, small letter's disc, small letter's ink) for a..z."""
    out = []
    for ch in "abcdefghijklmnopqrstuvwxyz":
        colour = LETTER_COLOURS[(ord(ch) - ord("a")) % len(LETTER_COLOURS)]
        out.append((ch, colour, capital_inks(colour)[0], WHITE, ink_on(colour, WHITE)))
    return out


def draw_letter(ch, capital):
    """A letter card: capitals on a rounded square (the surprise box's face), small letters on a
    disc (the pieces). Bold white letter with a dark rounded outline, drawn 4x and scaled down."""
    ss, size = 4, ICON
    big = size * ss
    colour = LETTER_COLOURS[(ord(ch.lower()) - ord("a")) % len(LETTER_COLOURS)]
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    edge = shade(colour, 0.7)
    inset = 10 * ss
    if capital:
        d.rounded_rectangle((inset, inset + 6 * ss, big - inset, big - inset + 4 * ss), 46 * ss, fill=rgba(SHADOW, 60))
        d.rounded_rectangle((inset, inset, big - inset, big - inset), 46 * ss, fill=rgba(edge))
        d.rounded_rectangle((inset + 9 * ss, inset + 9 * ss, big - inset - 9 * ss, big - inset - 9 * ss), 38 * ss, fill=rgba(colour))
    else:
        d.ellipse((inset, inset + 6 * ss, big - inset, big - inset + 4 * ss), fill=rgba(SHADOW, 60))
        d.ellipse((inset, inset, big - inset, big - inset), fill=rgba(edge))
        d.ellipse((inset + 9 * ss, inset + 9 * ss, big - inset - 9 * ss, big - inset - 9 * ss), fill=WHITE)
    font = ImageFont.truetype(DEJAVU_BOLD, int((150 if capital else 140) * ss))
    text = ch.upper() if capital else ch.lower()
    if capital:
        ink, outline = capital_inks(colour)
        fill, stroke = rgba(ink), rgba(outline)
    else:
        fill, stroke = rgba(ink_on(colour, WHITE)), rgba(edge)
    box = d.textbbox((0, 0), text, font=font, stroke_width=7 * ss)
    x = (big - (box[2] - box[0])) / 2 - box[0]
    y = (big - (box[3] - box[1])) / 2 - box[1]
    d.text((x, y), text, font=font, fill=fill, stroke_width=(7 if capital else 4) * ss, stroke_fill=stroke)
    return img.resize((size, size), Image.LANCZOS)


# The alphabet pairs' letters: white, with an outline of this grey, tinted in the game with a
# colour that stands out from the white card (the outline then takes a darker shade of it).
GLYPH_OUTLINE = (150, 150, 150)


def draw_letter_glyph(ch):
    """A capital alone, white with a grey rounded outline on nothing, for the game to tint."""
    ss, size = 4, ICON
    big = size * ss
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(DEJAVU_BOLD, int(150 * ss))
    text = ch.upper()
    box = d.textbbox((0, 0), text, font=font, stroke_width=6 * ss)
    x = (big - (box[2] - box[0])) / 2 - box[0]
    y = (big - (box[3] - box[1])) / 2 - box[1]
    d.text((x, y), text, font=font, fill=WHITE, stroke_width=6 * ss, stroke_fill=rgba(GLYPH_OUTLINE))
    return img.resize((size, size), Image.LANCZOS)


def draw_pair_card():
    """The alphabet pairs' tile: a white rounded card with a soft shadow and a pale rim."""
    ss, size = 4, ICON
    big = size * ss
    inset = 10 * ss
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    shadow = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((inset, inset + 8 * ss, big - inset, big - inset + 6 * ss), 46 * ss,
                                             fill=rgba(SHADOW, 70))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(5 * ss)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((inset, inset, big - inset, big - inset), 46 * ss, fill=(214, 208, 232, 255))
    d.rounded_rectangle((inset + 7 * ss, inset + 7 * ss, big - inset - 7 * ss, big - inset - 7 * ss), 40 * ss, fill=WHITE)
    return img.resize((size, size), Image.LANCZOS)


def make_letter_sprites(out_dir):
    for i in range(26):
        ch = chr(ord("a") + i)
        save_png(draw_letter(ch, True), os.path.join(out_dir, f"letter_capital_{ch}.png"))
        save_png(draw_letter(ch, False), os.path.join(out_dir, f"letter_small_{ch}.png"))
        save_png(draw_letter_glyph(ch), os.path.join(out_dir, f"letter_glyph_{ch}.png"))
    save_png(draw_pair_card(), os.path.join(out_dir, "pair_card.png"))


# ---------------------------------------------------------------- numbers


def draw_number(n, place):
    """A number piece: a bold coloured digit on a white disc with a coloured rim (the colours of
    the letters). Its place: the same disc, pale, with a dashed rim and a faint digit to match."""
    ss, size = 4, ICON
    big = size * ss
    colour = LETTER_COLOURS[n % len(LETTER_COLOURS)]
    edge = shade(colour, 0.7)
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    inset = 10 * ss
    if place:
        d.ellipse((inset, inset, big - inset, big - inset), fill=(255, 255, 255, 150))
        cx = cy = big / 2
        r = big / 2 - inset - 4 * ss
        for k in range(24):
            a0 = k * 15
            d.arc((cx - r, cy - r, cx + r, cy + r), a0, a0 + 9, fill=rgba(edge), width=9 * ss)
    else:
        d.ellipse((inset, inset + 6 * ss, big - inset, big - inset + 4 * ss), fill=rgba(SHADOW, 60))
        d.ellipse((inset, inset, big - inset, big - inset), fill=rgba(edge))
        d.ellipse((inset + 9 * ss, inset + 9 * ss, big - inset - 9 * ss, big - inset - 9 * ss), fill=WHITE)
    font = ImageFont.truetype(DEJAVU_BOLD, int(160 * ss))
    text = str(n)
    box = d.textbbox((0, 0), text, font=font, stroke_width=6 * ss)
    x = (big - (box[2] - box[0])) / 2 - box[0]
    y = (big - (box[3] - box[1])) / 2 - box[1]
    if place:
        d.text((x, y), text, font=font, fill=rgba(colour, 70), stroke_width=3 * ss, stroke_fill=rgba(edge, 110))
    else:
        d.text((x, y), text, font=font, fill=rgba(ink_on(colour, WHITE)), stroke_width=5 * ss,
               stroke_fill=rgba(shade(colour, 0.45)))
    return img.resize((size, size), Image.LANCZOS)


def make_number_sprites(out_dir):
    for n in range(10):
        save_png(draw_number(n, False), os.path.join(out_dir, f"number_{n}.png"))
        save_png(draw_number(n, True), os.path.join(out_dir, f"number_place_{n}.png"))


def draw_app_icon(emoji):
    """The launcher icon: an apple over a green hill on a sky-blue card."""
    S = 256
    a = Art(S, S, ss=2)
    card = a.mask(); card.rrect(8, 8, S - 8, S - 8, 52)
    a.paint(card, a.vgrad([(0, "#5cbcf8"), (S, "#c8ecff")]))
    hill = a.mask(); hill.ellipse(-70, 172, S + 70, 340)
    a.paint(hill.times(card), a.vgrad([(172, "#6fd46f"), (S, "#3fae3f")]))
    img = a.result()
    apple = emoji.sprite("\U0001F34E", size=168)
    img.alpha_composite(apple, ((S - apple.width) // 2, 34))
    return img


def make_sprites(out_dir):
    os.makedirs(out_dir)
    emoji = EmojiRenderer()
    drawn = {"coin": draw_coin, "pumpkin": draw_pumpkin, "wrap_pink": lambda: draw_wrap("#f06292"),
             "wrap_blue": lambda: draw_wrap("#4fc3f7"), "wrap_yellow": lambda: draw_wrap("#ffd54f")}
    for name, ch in FRUIT + VEGETABLES + ANIMALS + OBJECTS + NATURE + GARDEN:
        if ch is None:
            save_png(drawn[name](), os.path.join(out_dir, f"{name}.png"))
        else:
            save_flat_png(emoji.sprite(ch), os.path.join(out_dir, f"{name}.png"))
    for name, base, icon, colour, edge in BUTTONS:
        save_png(button(ICON, ICON, base, icon, colour, edge), os.path.join(out_dir, f"{name}.png"))
    for pose in FRIEND_POSES:
        save_png(draw_friend(pose), os.path.join(out_dir, f"friend_{pose}.png"))
    for name, base, icon in PILLS:
        save_png(button(ICON, 112, base, icon), os.path.join(out_dir, f"{name}.png"))
    for name, base, icon in ICON_PILLS:
        save_png(button(ICON, 112, base, icon, icon_x=50), os.path.join(out_dir, f"{name}.png"))
    save_png(draw_tick(), os.path.join(out_dir, "ui_tick.png"))
    save_png(draw_map_disc(), os.path.join(out_dir, "ui_map_disc.png"))
    save_png(draw_path_stone(), os.path.join(out_dir, "ui_path_stone.png"))
    save_png(draw_glow(), os.path.join(out_dir, "ui_glow.png"))
    save_png(draw_arrow_next(), os.path.join(out_dir, "ui_arrow_next.png"))
    save_png(draw_panel(), os.path.join(out_dir, "ui_panel.png"))
    save_png(draw_label_pill(), os.path.join(out_dir, "ui_label_pill.png"))
    frame, fill = draw_progress()
    save_png(frame, os.path.join(out_dir, "ui_progress_frame.png"))
    save_png(fill, os.path.join(out_dir, "ui_progress_fill.png"))
    path, hills = draw_sun_sky()
    save_png(path, os.path.join(out_dir, "ui_sun_path.png"))
    save_png(hills, os.path.join(out_dir, "ui_sun_hills.png"))
    save_png(draw_title_plate(), os.path.join(out_dir, "ui_title_plate.png"))
    save_png(draw_app_icon(emoji), os.path.join(out_dir, "app_icon.png"))
    for name, fn in (("bg_menu", draw_bg_menu), ("bg_select", draw_bg_select), ("bg_splash", draw_bg_splash),
                     ("bg_garden", draw_bg_garden), ("bg_tile_dots", draw_tile_dots)):
        save_png(fn(), os.path.join(out_dir, f"{name}.png"))
    for name, img in draw_particles().items():
        save_png(img, os.path.join(out_dir, f"{name}.png"))
    make_letter_sprites(out_dir)
    make_number_sprites(out_dir)
    make_slice_sprites(out_dir)
    make_toast_sprites(out_dir)


# The garden's time as a sun crossing the sky, left to right, setting behind hills as time runs
# out. Both pictures cover the same box (600x200); the game moves the sun along the arc of the
# path: its centre at (300, 157) in pixels, radii 250 across and 136 up.
SUN_ARC = (300, 157, 250, 136)


def draw_sun_sky():
    """(path, hills): a small window of sky with the dotted arc, and the hills in front of it,
    cut to the same rounded window, that the sun sets behind."""
    ss, w, h = 4, 600, 200
    cx, cy, rx, ry = SUN_ARC
    window = Image.new("L", (w * ss, h * ss), 0)
    ImageDraw.Draw(window).rounded_rectangle((4 * ss, 4 * ss, (w - 4) * ss, (h - 4) * ss), 44 * ss, fill=255)
    path = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(path)
    d.rounded_rectangle((0, 0, w * ss, h * ss), 48 * ss, fill=(255, 255, 255, 235))
    sky = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    ds = ImageDraw.Draw(sky)
    for y in range(h * ss):  # a soft sky, paler at the horizon
        t = y / (h * ss)
        ds.line((0, y, w * ss, y), fill=(int(140 + 90 * t), int(205 + 40 * t), 255, 255))
    path.paste(sky, (0, 0), window)
    d = ImageDraw.Draw(path)
    box = ((cx - rx) * ss, (cy - ry) * ss, (cx + rx) * ss, (cy + ry) * ss)
    for k in range(15):  # a dotted arc: the sun's way from morning to evening
        a0 = 180 + k * 12 + 2
        d.arc(box, a0, a0 + 7, fill=(255, 255, 255, 240), width=8 * ss)
    land = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    dl = ImageDraw.Draw(land)
    dl.ellipse((-60 * ss, 140 * ss, 330 * ss, 300 * ss), fill=rgba("#7cc35a"))
    dl.ellipse((250 * ss, 132 * ss, 660 * ss, 310 * ss), fill=rgba("#5fae45"))
    dl.rectangle((0, 180 * ss, w * ss, h * ss), fill=rgba("#5fae45"))
    hills = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    hills.paste(land, (0, 0), ImageChops.multiply(window, land.getchannel("A")))
    return path.resize((w, h), Image.LANCZOS), hills.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- toasts
# A toast tells a child who cannot read what went wrong: a picture beside the text and a short
# spoken line after a soft chime. Spoken at 11025 Hz: speech stays clear, the files stay small.

TOASTS = [
    ("no_network", "No internet right now."),
    ("no_video", "No video now. Try later!"),
]
TOAST_RATE = 11025


def _cloud_mask(m, cx, cy, s):
    # puffs over a flat bottom
    for dx, dy, r in ((-58, 8, 40), (-20, -22, 52), (30, -14, 46), (66, 12, 36)):
        m.circle(cx + dx * s, cy + dy * s, r * s)
    m.rrect(cx - 96 * s, cy + 4 * s, cx + 100 * s, cy + 48 * s, 24 * s)

def draw_toast_no_network():
    """A sleepy cloud whose cable hangs unplugged beside its socket: no internet."""
    a = Art(ICON, ICON)
    cloud = a.mask(); _cloud_mask(cloud, 120, 78, 0.95)
    edge = cloud.grown(6)
    a.shadow(edge, 0, 5, 5, 60)
    a.paint(edge, "#5d7fb5")
    a.paint(cloud, a.vgrad([(20, "#ffffff"), (130, "#dbe8fb")]))
    # a calm face: closed eyes and a small round mouth
    # a puzzled face: round eyes and a small "oh"
    face = a.mask(); face.circle(98, 82, 9); face.circle(144, 82, 9); face.ellipse(113, 98, 129, 114)
    a.paint(face, "#3d4f73")
    shine = a.mask(); shine.circle(101, 79, 3); shine.circle(147, 79, 3)
    a.paint(shine, WHITE)
    # the cable from the cloud down to the plug
    cable = a.mask()
    pts = []
    for i in range(21):
        t = i / 20
        x = 112 - 40 * t + 18 * math.sin(t * math.pi)
        y = 124 + 82 * t
        pts.append((x, y))
    cable.stroke(pts, 11)
    a.paint(cable, "#37474f")
    # plug: body with two prongs pointing right, towards the socket
    plug = a.mask(); plug.rrect(52, 188, 100, 232, 10)
    prongs = a.mask(); prongs.rrect(98, 196, 126, 204, 3); prongs.rrect(98, 216, 126, 224, 3)
    a.paint(prongs, "#b0bec5")
    a.shadow(plug, 0, 3, 3, 60)
    a.paint(plug, a.vgrad([(188, "#ff8a65"), (232, "#e64a19")]))
    gloss(a, plug, 56, 190, 96, 210, 110)
    # the wall socket, a gap away
    sock = a.mask(); sock.rrect(168, 176, 232, 244, 14)
    a.shadow(sock, 0, 4, 4, 60)
    rim = sock.grown(3)
    a.paint(rim, "#78909c")
    a.paint(sock, a.vgrad([(176, "#ffffff"), (244, "#e3e9ee")]))
    holes = a.mask(); holes.rrect(180, 196, 196, 204, 3); holes.rrect(180, 216, 196, 224, 3)
    a.paint(holes, "#455a64")
    # the gap: three little dashes
    gap = a.mask()
    for y in (194, 210, 226):
        gap.stroke([(136, y), (156, y)], 5)
    a.paint(gap, "#ffb300")
    return a.result()

def draw_toast_no_video():
    """A television fast asleep: closed eyes, a small smile and floating z's: no video now."""
    a = Art(ICON, ICON)
    ant = a.mask(); ant.stroke([(128, 64), (92, 22)], 8); ant.stroke([(128, 64), (166, 26)], 8)
    a.paint(ant, "#5d4037")
    knobs = a.mask(); knobs.circle(92, 22, 9); knobs.circle(166, 26, 9)
    a.paint(knobs, "#ff7043")
    body = a.mask(); body.rrect(22, 60, 234, 226, 34)
    a.shadow(body, 0, 6, 6, 70)
    a.paint(body, a.vgrad([(60, "#9575cd"), (226, "#5e35b1")]))
    screen = a.mask(); screen.rrect(42, 80, 214, 206, 22)
    a.paint(screen, a.vgrad([(80, "#3f5e8c"), (206, "#243b5e")]))
    gloss(a, screen, 50, 84, 150, 130, 60)
    face = a.mask()
    face.arc(95, 132, 16, 20, 160, 9)
    face.arc(161, 132, 16, 20, 160, 9)
    face.arc(128, 160, 14, 30, 150, 7)
    a.paint(face, "#e3f2fd")
    feet = a.mask(); feet.rrect(56, 222, 84, 240, 6); feet.rrect(172, 222, 200, 240, 6)
    a.paint(feet, "#4527a0")
    img = a.result()
    # the z's in bold, with a dark edge so they read on any background
    d = ImageDraw.Draw(img)
    for text, size, x, y in (("Z", 56, 176, 0), ("z", 38, 218, 42)):
        d.text((x, y), text, font=ImageFont.truetype(DEJAVU_BOLD, size), fill="#81d4fa",
               stroke_width=5, stroke_fill="#1a3b6e")
    return img


def make_toast_sprites(out_dir):
    for name, fn in (("no_network", draw_toast_no_network), ("no_video", draw_toast_no_video)):
        save_png(fn(), os.path.join(out_dir, f"toast_{name}.png"))


def make_toast_sounds(out_dir, scratch):
    os.makedirs(os.path.join(out_dir, "toasts"))
    maker = SoundMaker(out_dir, scratch)
    for name, text in TOASTS:
        maker.toast(text, os.path.join(out_dir, "toasts", f"{name}.ogg"))


# ---------------------------------------------------------------- fruit slicing

PHRASES += [
    ("slice_the_fruit", "Touch the fruit to slice it! Do not touch the bombs."),
    ("you_sliced_lots", "Hooray! You sliced so much fruit!"),
    ("good_try", "Good try! Let's play again!"),
]


def draw_bg_slice():
    """A warm wooden board: planks with soft grain, darker at the edges so fruit stand out."""
    W, H = 1280, 720
    a = Art(W, H, ss=1)
    rnd = random.Random(23)
    base = a.mask(); base.rrect(0, 0, W, H, 0)
    a.paint(base, a.vgrad([(0, "#b9804a"), (360, "#c98f57"), (720, "#a9703f")]))
    plank = 160
    for i, x in enumerate(range(0, W, plank)):
        m = a.mask(); m.rrect(x + 3, 0, x + plank - 3, H, 0)
        a.paint(m, "#d79c62" if i % 2 else "#cf9459", 0.55)
        for _ in range(9):
            gx = x + rnd.uniform(14, plank - 14)
            y0 = rnd.uniform(-40, H - 80)
            g = a.mask(); g.stroke([(gx, y0), (gx + rnd.uniform(-6, 6), y0 + rnd.uniform(90, 220))], 3)
            a.paint(g, "#9a6236", 0.35)
        knot = a.mask(); kx, ky = x + rnd.uniform(40, plank - 40), rnd.uniform(80, H - 80)
        knot.ellipse(kx - 10, ky - 16, kx + 10, ky + 16)
        a.paint(knot, "#8d5a31", 0.45)
        gap = a.mask(); gap.rrect(x, 0, x + 4, H, 0)
        a.paint(gap, "#6e4424", 0.8)
    edge = a.mask(); edge.rrect(0, 0, W, H, 0)
    a.paint(edge, a.radial(W / 2, H / 2, W * 0.75, rgba("#000000", 0), rgba("#000000", 110)))
    return a.result().convert("RGB")


def draw_splash(colour, seed):
    """A juice splash: a round blot with droplets thrown around it."""
    a = Art(ICON, ICON)
    rnd = random.Random(seed)
    m = a.mask()
    c = ICON / 2
    m.circle(c, c, 58)
    for k in range(9):
        t = 2 * math.pi * (k + rnd.uniform(-0.3, 0.3)) / 9
        r1, r2 = rnd.uniform(62, 80), rnd.uniform(90, 112)
        m.stroke([(c + 40 * math.cos(t), c + 40 * math.sin(t)), (c + r1 * math.cos(t), c + r1 * math.sin(t))],
                 rnd.uniform(16, 26))
        m.circle(c + r2 * math.cos(t + 0.2), c + r2 * math.sin(t + 0.2), rnd.uniform(7, 13))
    a.paint(m, colour, 0.9)
    hi = a.mask(); hi.circle(c - 18, c - 20, 16)
    a.paint(hi, WHITE, 0.35)
    return a.result()


def draw_puff():
    """The bomb's puff: a soft, friendly cloud of smoke with a few sparkles, nothing fiery."""
    a = Art(ICON, ICON)
    m = a.mask()
    for dx, dy, r in ((0, 10, 62), (-52, 22, 42), (52, 22, 42), (-30, -34, 44), (32, -30, 46), (0, -58, 36),
                      (-70, -12, 30), (70, -10, 30)):
        m.circle(128 + dx, 128 + dy, r)
    a.shadow(m, 0, 6, 6, alpha=50)
    a.paint(m, "#eceff4")
    shade_m = a.mask()
    for dx, dy, r in ((8, 30, 52), (-48, 34, 34), (54, 34, 32)):
        shade_m.circle(128 + dx, 128 + dy, r)
    a.paint(shade_m.times(m), "#cfd6e0", 0.8)
    for x, y, r in ((70, 60, 11), (190, 72, 9), (200, 190, 8), (58, 196, 10)):
        st = a.mask(); st.rpoly(star_points(x, y, r * 1.6, r * 0.7), 1.5)
        a.paint(st, "#ffd84d")
    return a.result()


def draw_trail():
    """The blade's stroke across its width (v): full in the middle, fading smoothly to nothing at
    both edges, so a band of it stretched along the stroke has soft, anti-aliased sides."""
    w, h = 4, 64
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = abs((y + 0.5) / h * 2 - 1)          # 0 in the middle, 1 at an edge
        a = 1.0 if t < 0.45 else max(0.0, 1 - (t - 0.45) / 0.55)
        a = a * a * (3 - 2 * a)                  # smoothstep: no visible edge of the fade
        for x in range(w):
            px[x, y] = (255, 255, 255, round(255 * a))
    return img


def draw_spark():
    """The bomb's burning fuse: a bright star of sparks in a warm glow (it flickers in play)."""
    a = Art(128, 128)
    glow = a.mask(); glow.circle(64, 64, 60)
    a.paint(glow, a.radial(64, 64, 60, rgba("#ffb300", 230), rgba("#ff6d00", 0), soft=True))
    rays = a.mask(); rays.rpoly(star_points(64, 64, 58, 14, n=8, rot=-90), 2)
    a.paint(rays, "#ffd54f")
    core = a.mask(); core.rpoly(star_points(64, 64, 34, 12, n=8, rot=-67.5), 2)
    a.paint(core, "#fff59d")
    dot = a.mask(); dot.circle(64, 64, 11)
    a.paint(dot, WHITE)
    return a.result()


def draw_tick():
    """An owned mark: a white tick on a green disc with a white rim, readable when small."""
    a = Art(128, 128)
    disc = a.mask(); disc.circle(64, 64, 56)
    a.shadow(disc, 0, 3, 3, 80)
    a.paint(disc, WHITE)
    face = a.mask(); face.circle(64, 64, 48)
    a.paint(face, a.vgrad([(16, "#66d96a"), (112, "#2e9e36")]))
    tick = a.mask(); icon_check(tick, 64, 66, 80)
    a.paint(tick, WHITE)
    return a.result()


def make_slice_sprites(out_dir):
    save_png(draw_bg_slice(), os.path.join(out_dir, "bg_slice.png"))
    for name, colour, seed in (("splash_red", "#e53935", 3), ("splash_orange", "#fb8c00", 5),
                               ("splash_yellow", "#fdd835", 7), ("splash_green", "#7cb342", 9),
                               ("splash_purple", "#8e44ad", 11)):
        save_png(draw_splash(colour, seed), os.path.join(out_dir, f"{name}.png"))
    save_png(draw_puff(), os.path.join(out_dir, "puff.png"))
    save_png(draw_trail(), os.path.join(out_dir, "trail_soft.png"))
    save_png(draw_spark(), os.path.join(out_dir, "fuse_spark.png"))


# ---------------------------------------------------------------- fonts, notes


def debian_licence_text(copyright_path, licence_name):
    """Pull one 'License:' paragraph's body out of a Debian copyright file."""
    lines = open(copyright_path, encoding="utf-8").read().splitlines()
    out, inside = [], False
    for line in lines:
        if inside and line.startswith(" "):
            body = line[1:]
            out.append("" if body.strip() == "." else body)
            continue
        if out:
            break
        # a Files paragraph names the licence with no text under it: only a standalone one counts
        inside = line.startswith("License:") and line.split(":", 1)[1].strip() == licence_name
    if not out:
        raise RuntimeError(f"licence {licence_name} not found in {copyright_path}")
    return "\n".join(out).rstrip() + "\n"


def make_fonts(out_dir):
    os.makedirs(out_dir)
    shutil.copyfile(DEJAVU_BOLD, os.path.join(out_dir, "DejaVuSans-Bold.ttf"))
    size = os.path.getsize(EMOJI_FONT)
    shipped = size < EMOJI_FONT_MAX_BYTES
    if shipped:
        shutil.copyfile(EMOJI_FONT, os.path.join(out_dir, "NotoColorEmoji.ttf"))
    else:
        print(f"make_assets: {EMOJI_FONT} is {size} bytes, not copied; load it from the system", file=sys.stderr)
    return shipped


def catalog():
    def items(group, with_word=True):
        return [{"name": n, "sprite": f"sprites/{n}.png", **({"word": f"sounds/words/{n}.ogg"} if with_word else {})}
                for n, _ in group]
    return {
        "fruit": items(FRUIT), "vegetables": items(VEGETABLES), "animals": items(ANIMALS),
        "objects": items(OBJECTS, False), "nature": items(NATURE, False),
        "garden": items(GARDEN, False),
        "letters": [{"letter": c, "sound": f"sounds/letters/{c.lower()}.ogg"} for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"],
        "numbers": [{"number": i, "sound": f"sounds/numbers/{i}.ogg"} for i in range(0, 11)],
        "phrases": [{"name": n, "text": t, "sound": f"sounds/phrases/{n}.ogg"} for n, t in PHRASES],
    }


def names(group):
    return ", ".join(n for n, _ in group)


def readme(emoji_shipped):
    btn = ", ".join(b[0][len("ui_button_"):] for b in BUTTONS)
    pills = ", ".join(p[0][len("ui_pill_"):] for p in PILLS + ICON_PILLS)
    loop_seconds = sum(e for bar in SoundMaker.MELODY for _, e in bar) * SoundMaker.EIGHTH / RATE
    emoji_font = ("`fonts/NotoColorEmoji.ttf` (colour emoji, one 109 ppem bitmap strike)" if emoji_shipped
                  else "not shipped: load `" + EMOJI_FONT + "` at run time")
    return f"""# Game assets

Generated by `tools/make_assets.sh` — do not edit by hand: change the script and run it again.
Every sprite is a PNG with a transparent background (backgrounds are opaque);
every sound is Ogg Vorbis, mono, 22050 Hz (the toasts' lines 11025 Hz), speech at quality {SPEECH_QUALITY},
effects and music at {EFFECT_QUALITY}, normalised, and checked after decoding to have no clipping.
`catalog.json` lists the fruit, vegetables, animals, objects, letters, numbers and phrases
with their sprite and sound paths, so a game can pick from a group without a file list of its own.

| group | files | naming | notes |
| --- | --- | --- | --- |
| fruit | `sprites/<name>.png` | {names(FRUIT)} | 256x256, emoji art |
| vegetables | `sprites/<name>.png` | {names(VEGETABLES)} | 256x256, emoji art; pumpkin drawn |
| animals | `sprites/<name>.png` | {names(ANIMALS)} | 256x256, emoji art |
| objects | `sprites/<name>.png` | {names(OBJECTS)} | 256x256; coin drawn (gold, embossed star); gift_box is the surprise box |
| nature | `sprites/<name>.png` | {names(NATURE)} | 256x256, emoji art, for the garden |
| garden | `sprites/<name>.png` | {names(GARDEN)} | 256x256, emoji art for the garden game; wrap_* drawn (bouquet wrapping) |
| round buttons | `sprites/ui_button_<name>.png` | {btn} | 256x256, icon built in; play is the big green one |
| the friend | `sprites/friend_<pose>.png` | {", ".join(FRIEND_POSES)} | 256x256: Pip, a round orange chick; idle, cheering (wings up, beak open), shrugging (wings out) |
| pill buttons | `sprites/ui_pill_<name>.png` | {pills} | 256x112; yes/no carry a tick/cross, the plain colours leave room for a label, again/games carry their icon at the left and room for the word beside it |
| owned mark | `sprites/ui_tick.png` | — | 128x128 white tick on a green disc |
| garden map | `sprites/ui_map_disc.png`, `sprites/ui_path_stone.png` | — | a level's pad (256x256 cream disc, warm rim) and a stepping stone of the path between levels (128x128) |
| glow | `sprites/ui_glow.png` | — | 256x256 soft warm glow, drawn behind a chosen tool or bed |
| arrow | `sprites/ui_arrow_next.png` | — | 256x256 bold right arrow |
| label pill | `sprites/ui_label_pill.png` | — | 256x112 soft cream name tag (pill at x 12..244, y 12..92) for a label over a picture |
| panel | `sprites/ui_panel.png` | — | 512x400 rounded card with soft shadow; card at x 20..492, y 14..372, corner 44: nine-slice with 64 px borders |
| time as the sun | `sprites/ui_sun_path.png`, `sprites/ui_sun_hills.png` | — | 600x200 each, one box: a rounded window of sky with a dotted arc (centre 300,157, radii 250 and 136) the sun follows, and the hills it sets behind |
| progress bar | `sprites/ui_progress_frame.png`, `sprites/ui_progress_fill.png` | — | frame 512x64 with its track at x 10..502, y 10..54; fill 492x44 fits the track, round caps 22 px (three-slice or clip) |
| title plate | `sprites/ui_title_plate.png` | — | 960x300 ribbon banner; the title text goes in the plate's inner frame at x 150..810, y 64..206 |
| backgrounds | `sprites/bg_<name>.png` | menu, select, splash, garden | 1280x720 opaque: menu = sky and grass hills, select = softer pastel, splash = sunburst, garden = fence and lawn |
| tile | `sprites/bg_tile_dots.png` | — | 128x128 seamless tile |
| fruit slicing | `sprites/bg_slice.png`, `sprites/splash_<colour>.png`, `sprites/puff.png`, `sprites/trail_soft.png`, `sprites/fuse_spark.png` | red, orange, yellow, green, purple | board 1280x720 opaque; juice splashes and the bomb's soft smoke puff 256x256; the blade's soft-edged stroke 4x64; the fuse spark 128x128 |
| particles | `sprites/particle_<name>.png` | star, star_white, sparkle, twinkle (64x64), circle (32x32) | white ones are for tinting |
| confetti | `sprites/confetti_<shape>_<colour>.png` | rect, circle, tri; red, yellow, green, blue, pink, purple, orange, teal, white | 32x32 |
| effects | `sounds/<name>.ogg` | click, pop, coin, success, star, whoosh, slice, error, boing, bomb, fuse | 0.05-1.6 s; success is a C-E-G-C arpeggio, error a soft two-note "uh-oh", bomb a soft thud, fuse the crackle of a flying bomb |
| music | `sounds/music_loop.ogg` | — | {loop_seconds:.2f} s seamless loop (8 bars, C major, melody over bass), peak -6 dBFS |
| letter cards | `sprites/letter_capital_<a..z>.png`, `sprites/letter_small_<a..z>.png` | a ... z | 256x256, a colour of its own per letter: capitals white on a coloured rounded square, small letters coloured on a white disc; DejaVu Sans Bold with a rounded outline |
| pair letters | `sprites/letter_glyph_<a..z>.png`, `sprites/pair_card.png` | a ... z | 256x256: a white capital with a grey outline, tinted by the game, on its white card |
| number cards | `sprites/number_<0..9>.png`, `sprites/number_place_<0..9>.png` | 0 ... 9 | 256x256: a coloured digit on a white disc (the piece), and its pale dashed place |
| letters | `sounds/letters/<a..z>.ogg` | a ... z | the letter's name as a teacher says it; Festival, HTS voice cmu_us_slt_arctic_hts, pace {SPEECH_RATE}; said as the last phrase of "{LETTER_CARRIER.format('B')}" and cut out of the pause before it |
| words | `sounds/words/<name>.ogg` | every fruit, vegetable and animal above | same voice |
| numbers | `sounds/numbers/<n>.ogg` | 0 ... 10 | same voice |
| phrases | `sounds/phrases/<name>.ogg` | {", ".join(n for n, _ in PHRASES)} | same voice |
| toasts | `sprites/toast_<name>.png`, `sounds/toasts/<name>.ogg` | {", ".join(n for n, _ in TOASTS)} | 256x256 pictures (an unplugged cloud, a sleepy television); a soft chime, then the line spoken, mono {TOAST_RATE} Hz |
| fonts | `fonts/DejaVuSans-Bold.ttf` | — | letters and texts |
| emoji font | {emoji_font} | — | render at size 109 and scale |
"""


def licences(emoji_shipped):
    ofl = debian_licence_text(EMOJI_COPYRIGHT, "SIL-1.1")
    vera = debian_licence_text(DEJAVU_COPYRIGHT, "bitstream-vera")
    voice = debian_licence_text(VOICE_COPYRIGHT, "EST-2003")
    font_line = ("unmodified copy" if emoji_shipped
                 else "not shipped: the pictures are pre-rendered and no text draws emoji; a text that does loads the system copy")
    return f"""# Licences of the game assets

Generated by `tools/make_assets.sh`, which makes every file here from Debian packages on the build machine.
Nothing was downloaded or taken from another game.

| assets | source | licence |
| --- | --- | --- |
| emoji sprites (fruit, vegetables, animals, objects, nature except coin and pumpkin) | rendered from Noto Color Emoji, Debian package fonts-noto-color-emoji, Copyright 2013-2017 Google Inc. and Arjen Nienhuis | SIL Open Font License 1.1 (font); the emoji artwork is also published by Google under the Apache License 2.0 |
| `fonts/NotoColorEmoji.ttf` | {font_line}, Debian package fonts-noto-color-emoji | SIL Open Font License 1.1, below |
| `fonts/DejaVuSans-Bold.ttf` | unmodified copy, Debian package fonts-dejavu-core | Bitstream Vera licence (DejaVu changes are public domain), below |
| drawn sprites (coin, pumpkin, ui_*, bg_*, particle_*, confetti_*, splash_*, puff, toast_*) | drawn by tools/make_assets.py with Pillow | our own work |
| number cards (number_*, number_place_*) | drawn by tools/make_assets.py with Pillow, digits set in DejaVu Sans Bold (fonts-dejavu-core) | our own work; the font under the Bitstream Vera licence, below |
| letter cards (letter_capital_*, letter_small_*, letter_glyph_*, pair_card) | drawn by tools/make_assets.py with Pillow, letters set in DejaVu Sans Bold (fonts-dejavu-core) | our own work; the font under the Bitstream Vera licence, below |
| sound effects and music | synthesised by tools/make_assets.py with SoX | our own work |
| speech (letters, words, numbers, phrases, toasts) | spoken by Festival (Debian package festival) with the HTS voice cmu_us_slt_arctic_hts (Debian package festvox-us-slt-hts, Copyright 2003 Carnegie Mellon University) | our own recordings; the voice's data is under its free licence (EST-2003), below, and puts no further terms on what it speaks |

## Noto Color Emoji — SIL Open Font License 1.1

Copyright 2013-2017 Google Inc.; Arjen Nienhuis <a.g.nienhuis@gmail.com>.

```
{ofl}```

## DejaVu Sans — Bitstream Vera licence

Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is a trademark of Bitstream, Inc.
DejaVu changes are in public domain.

```
{vera}```

## The voice cmu_us_slt_arctic_hts — EST-2003

Copyright 2003 Carnegie Mellon University.

```
{voice}```
"""


# ---------------------------------------------------------------- contact sheet


def contact_sheet(sprites_dir, path, cell=96, cols=14):
    files = sorted(f for f in os.listdir(sprites_dir) if f.endswith(".png"))
    rows = (len(files) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell, rows * (cell + 14)), (236, 236, 236, 255))
    d = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(DEJAVU_BOLD, 9)
    for i, f in enumerate(files):
        im = Image.open(os.path.join(sprites_dir, f)).convert("RGBA")
        im.thumbnail((cell - 6, cell - 6), Image.LANCZOS)
        x, y = (i % cols) * cell, (i // cols) * (cell + 14)
        # checkerboard so transparency shows
        for cy in range(0, cell, 12):
            for cx in range(0, cell, 12):
                if (cx + cy) // 12 % 2:
                    d.rectangle([x + cx, y + cy, x + cx + 11, y + cy + 11], fill=(214, 214, 214, 255))
        sheet.alpha_composite(im, (x + (cell - im.width) // 2, y + (cell - im.height) // 2))
        d.text((x + 2, y + cell), f[:-4][:18], font=font, fill=(30, 30, 30, 255))
    sheet.save(path)


# ---------------------------------------------------------------- main


def build(stage):
    scratch = tempfile.mkdtemp(prefix="make_assets_")
    try:
        make_sprites(os.path.join(stage, "sprites"))
        make_sounds(os.path.join(stage, "sounds"), scratch)
        make_toast_sounds(os.path.join(stage, "sounds"), scratch)
        shipped = make_fonts(os.path.join(stage, "fonts"))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    with open(os.path.join(stage, "catalog.json"), "w", encoding="utf-8") as f:
        json.dump(catalog(), f, indent=1)
        f.write("\n")
    with open(os.path.join(stage, "README.md"), "w", encoding="utf-8") as f:
        f.write(readme(shipped))
    with open(os.path.join(stage, "LICENSES.md"), "w", encoding="utf-8") as f:
        f.write(licences(shipped))


def swap_in(stage, out):
    for entry in MANAGED:
        old = os.path.join(out, entry)
        if os.path.isdir(old):
            shutil.rmtree(old)
        elif os.path.exists(old):
            os.remove(old)
        os.rename(os.path.join(stage, entry), old)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="the assets folder to (re)generate")
    ap.add_argument("--contact-sheet", help="also write a PNG overview of all sprites here")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):  # left over by an interrupted run
        if old.startswith(".staging-"):
            shutil.rmtree(os.path.join(args.out, old), ignore_errors=True)
    stage = tempfile.mkdtemp(prefix=".staging-", dir=args.out)
    try:
        build(stage)
        swap_in(stage, args.out)
    finally:
        shutil.rmtree(stage, ignore_errors=True)
    if args.contact_sheet:
        contact_sheet(os.path.join(args.out, "sprites"), args.contact_sheet)
    print(f"make_assets: wrote {args.out}")


if __name__ == "__main__":
    main()
