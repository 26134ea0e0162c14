#!/usr/bin/env python3
"""Synthesises the farm's sounds into content/sampler/sounds/farm/, with the same building blocks and
loudness as make_sounds.py: the animals' soft calls when a finger picks one up, and the pony's
hair-dye twinkle.

    python3 scripts/make_farm_sounds.py [output_dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import bell, mix, noise, tone, write_sounds  # noqa: E402

VOICE = ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1))


def moo():
    # a low, round call that rises a little and sinks again
    out = tone(150, 0.35, attack=0.08, release=0.05, curve=0.4, harmonics=VOICE, glide_to=175, vibrato=3.0)
    mix(out, tone(175, 0.45, attack=0.02, release=0.2, curve=0.8, harmonics=VOICE, glide_to=130, vibrato=3.0), at=0.3)
    return out


def baa():
    # a wobbly bleat: strong vibrato on a mid voice
    out = tone(420, 0.5, attack=0.03, release=0.15, curve=0.7, harmonics=VOICE, glide_to=380, vibrato=14.0)
    mix(out, noise(0.5, seed=61, cutoff_start=1800, cutoff_end=900, attack=0.03, release=0.15, curve=0.7), gain=0.15)
    return out


def oink():
    # two short snorts
    out = []
    for i, f in enumerate((260, 300)):
        mix(out, tone(f, 0.12, attack=0.005, release=0.04, curve=1.5, harmonics=VOICE, glide_to=f * 0.7), at=i * 0.17)
        mix(out, noise(0.12, seed=62 + i, cutoff_start=700, attack=0.005, release=0.04, curve=1.5), at=i * 0.17, gain=0.5)
    return out


def neigh():
    # a high whinny falling away in little steps
    out = tone(700, 0.55, attack=0.02, release=0.2, curve=0.6, harmonics=VOICE, glide_to=420, vibrato=18.0)
    mix(out, noise(0.55, seed=64, cutoff_start=2500, cutoff_end=1200, attack=0.02, release=0.2), gain=0.12)
    return out


def dye_twinkle():
    # three rising bells with a soft swish: the mane changes colour
    out = noise(0.35, seed=65, cutoff_start=1500, cutoff_end=4000, attack=0.05, release=0.2, curve=0.8)
    for i, f in enumerate((1046.5, 1318.5, 1568.0)):
        mix(out, bell(f, 0.5), at=0.06 * i, gain=0.6)
    return out


SOUNDS = [
    ("moo.wav", moo),
    ("baa.wav", baa),
    ("oink.wav", oink),
    ("neigh.wav", neigh),
    ("dye_twinkle.wav", dye_twinkle),
]


if __name__ == "__main__":
    write_sounds(SOUNDS, "farm", pack="sampler")
