#!/usr/bin/python3
"""Listens to the game's spoken sounds with a machine listener and prints how many it understood.

Each sound of a set (the 26 letters, the numbers 0-10, the words, the phrases) is decoded by
pocketsphinx with its US English model against a grammar that allows exactly the candidates of
its set, so the listener chooses among them and only the sound decides. A clear voice is one
that a stranger picks out of a closed set: this is a check of the voice, not of the recogniser.

Needs the Debian packages pocketsphinx, pocketsphinx-en-us, sox and libsox-fmt-base.

Usage: tools/listen_assets.py [--assets DIR] [--sets letters,numbers,words,phrases] [--check]
       [--sound-dir DIR]
--check exits 1 when a set falls below its floor: the share this voice reaches today, held so
that a change to the voice or the generator cannot make speech harder to understand unnoticed.
The table shows each set's target too (letters 24/26, numbers 11/11, words and phrases 95 %).
--sound-dir listens to another folder laid out like assets/sounds (to compare voices).
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

MODEL = "/usr/share/pocketsphinx/model/en-us"
NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
# A listener for whole recorded files, not a live microphone: the cepstral mean of the whole
# file (the model's own feat.params sets that, and it wins over the flag here), no voice-activity
# cut (which clips a short word's first consonant), no noise estimate taken from the first
# frames, and a half-bit of dither so digital silence has a floor (from a fixed seed: the same
# sound is heard the same way every run, so the verdict never flickers).
LISTENER = os.environ.get("LISTENER", "-cmn batch -remove_silence no -remove_noise no -dither yes -seed 1").split()
# The letters' names as the listener's phones spell them. Its dictionary also reads "a" as the
# article (AH), a short grunt that would swallow every unclear letter; a letter's name is EY.
LETTER_NAMES = {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F", "g": "JH IY",
    "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY", "l": "EH L", "m": "EH M", "n": "EH N",
    "o": "OW", "p": "P IY", "q": "K Y UW", "r": "AA R", "s": "EH S", "t": "T IY", "u": "Y UW",
    "v": "V IY", "w": "D AH B AH L Y UW", "x": "EH K S", "y": "W AY", "z": "Z IY",
}
# The least share of each set the listener must pick out (letters: 24 of 26).
TARGETS = {"letters": 24 / 26, "numbers": 1.0, "words": 0.95, "phrases": 0.95}
# What the shipped voice reaches; --check fails below it. Letters: 20. Said alone, the voice
# clipped its letters (C and Z lost their first sound to this listener: 18); said as the last
# phrase of a short sentence they are whole. E, G, O and S stay out of reach for this listener
# with this speaker at every pace (0.6 to 1.2), in every sentence and cut tried, and with flite's
# voice of the same speaker: it hears her "ee" as "ay" (E, G), her "oh" as "el", her "ess" as
# "ef". Changing the sound further (pitch, treble, filters, fades) only moved other letters.
FLOORS = {"letters": 20 / 26, "numbers": 1.0, "words": 0.95, "phrases": 0.95}


def missing_tools():
    missing = []
    for tool, package in (("pocketsphinx_batch", "pocketsphinx"), ("sox", "sox")):
        if not any(os.access(os.path.join(p, tool), os.X_OK) for p in os.environ.get("PATH", "").split(":")):
            missing.append(package)
    if not os.path.isfile(os.path.join(MODEL, "cmudict-en-us.dict")):
        missing.append("pocketsphinx-en-us")
    return missing


def spoken(text):
    """A candidate as the listener's dictionary spells it: lower case, words only."""
    return " ".join(re.sub(r"[^a-z' ]", " ", text.lower().replace("-", " ")).split())


def sets_from_catalog(catalog):
    """(set name, [(sound path under assets/, candidate text)])."""
    words = [(i["word"], i["name"].replace("_", " ")) for g in ("fruit", "vegetables", "animals")
             for i in catalog[g] if "word" in i]
    return {
        "letters": [(i["sound"], i["letter"].lower()) for i in catalog["letters"]],
        "numbers": [(i["sound"], NUMBER_WORDS[i["number"]]) for i in catalog["numbers"]],
        "words": words,
        "phrases": [(i["sound"], i["text"]) for i in catalog["phrases"]],
    }


def decode(name, items, sound_root, work):
    """Runs one pocketsphinx_batch over a set; returns [(candidate, heard)]."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    candidates = sorted({spoken(t) for _, t in items})
    with open(os.path.join(folder, "g.jsgf"), "w") as g:
        g.write("#JSGF V1.0;\ngrammar candidates;\npublic <say> = " + " | ".join(candidates) + ";\n")
    for n, (path, _) in enumerate(items):
        raw = os.path.join(folder, f"{n}.raw")
        # -D: no dither of sox's own (random) when it cuts the samples to 16 bits.
        subprocess.run(["sox", "-D", os.path.join(sound_root, path), "-r", "16000", "-c", "1", "-b", "16",
                        "-e", "signed-integer", "-t", "raw", raw], check=True)
    with open(os.path.join(folder, "ctl"), "w") as f:
        f.write("".join(f"{n}\n" for n in range(len(items))))
    dictionary = os.path.join(MODEL, "cmudict-en-us.dict")
    if name == "letters":
        dictionary = os.path.join(folder, "letters.dict")
        with open(dictionary, "w") as f:
            f.write("".join(f"{c} {p}\n" for c, p in sorted(LETTER_NAMES.items())))
    hyp = os.path.join(folder, "hyp")
    subprocess.run(["pocketsphinx_batch", "-hmm", os.path.join(MODEL, "en-us"),
                    "-dict", dictionary, "-jsgf", os.path.join(folder, "g.jsgf"),
                    "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", os.path.join(folder, "ctl"),
                    *LISTENER, "-hyp", hyp, "-logfn", os.path.join(folder, "log")], check=True)
    heard = {}
    for line in open(hyp):
        m = re.match(r"^(.*?)\s*\((\d+)(?:\s+-?\d+)?\)\s*$", line)
        if m:
            heard[int(m.group(2))] = m.group(1).strip()
    return [(spoken(t), heard.get(n, "")) for n, (_, t) in enumerate(items)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(here), "assets"))
    ap.add_argument("--sound-dir", help="listen to this folder instead of the assets' sounds (same layout)")
    ap.add_argument("--sets", default="letters,numbers,words,phrases")
    ap.add_argument("--check", action="store_true", help="exit 1 when a set falls below its floor")
    args = ap.parse_args()
    missing = missing_tools()
    if missing:
        print(f"listen_assets: missing Debian packages: {' '.join(missing)}", file=sys.stderr)
        return 77
    with open(os.path.join(args.assets, "catalog.json")) as f:
        sets = sets_from_catalog(json.load(f))
    root = args.assets
    if args.sound_dir:
        # catalog paths are "sounds/<set>/<file>": point "sounds" at the other folder
        root = os.path.dirname(os.path.abspath(args.sound_dir.rstrip("/")))
        if os.path.basename(args.sound_dir.rstrip("/")) != "sounds":
            print("listen_assets: --sound-dir must be a folder named sounds", file=sys.stderr)
            return 2
    chosen = [s for s in args.sets.split(",") if s]
    unknown = [s for s in chosen if s not in sets]
    if unknown:
        print(f"listen_assets: unknown set(s) {', '.join(unknown)}; known: {', '.join(sets)}", file=sys.stderr)
        return 2
    start = time.monotonic()
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(max_workers=len(chosen)) as pool:
        results = dict(zip(chosen, pool.map(lambda s: decode(s, sets[s], root, work), chosen)))
    failed = False
    print("| set | understood | target | floor | missed (said -> heard) |")
    print("|---|---|---|---|---|")
    for s in chosen:
        res = results[s]
        good = sum(1 for said, heard in res if said == heard)
        reached = good >= TARGETS[s] * len(res) - 1e-9
        held = good >= FLOORS[s] * len(res) - 1e-9
        failed |= not held
        missed = ", ".join(f"{said} -> {heard or '(nothing)'}" for said, heard in res if said != heard)
        print(f"| {s} | {good} / {len(res)} ({100 * good / len(res):.0f} %) | "
              f"{TARGETS[s] * 100:.0f} % {'reached' if reached else 'not reached'} | "
              f"{FLOORS[s] * 100:.0f} % {'held' if held else 'FALLEN BELOW'} | {missed or '-'} |")
    print(f"listened in {time.monotonic() - start:.1f} s")
    return 1 if args.check and failed else 0


if __name__ == "__main__":
    sys.exit(main())
