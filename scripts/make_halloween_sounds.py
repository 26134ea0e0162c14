#!/usr/bin/env python3
"""Synthesises the haunted house's sounds into content/sampler/sounds/halloween/, with the same
building blocks and loudness as make_sounds.py: the neighbour's doorbell, the children at the
door, the bag bursting, the cauldron's bubbling brew and the colour laser's spacey warble.

    python3 scripts/make_halloween_sounds.py [output_dir]
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import bell, mix, noise, tone, write_sounds  # noqa: E402


def doorbell():
    # ding ... dong, a falling major third
    out = []
    mix(out, bell(659.3, 0.9), at=0.0, gain=0.9)
    mix(out, bell(523.3, 1.2), at=0.45, gain=0.9)
    return out


def children():
    # three small voices chirping up and down, like a cheerful shout at the door
    rng = random.Random(61)
    out = []
    for voice, base in enumerate((520.0, 610.0, 700.0)):
        t = voice * 0.04
        for syllable in range(4):
            fr = base * rng.uniform(0.9, 1.15)
            mix(out, tone(fr, 0.14, attack=0.01, release=0.04, curve=0.8, glide_to=fr * rng.choice((1.25, 0.85)),
                          vibrato=0.03, harmonics=((1, 1.0), (2, 0.35), (3, 0.12))), at=t, gain=0.45)
            t += 0.17 + rng.uniform(0.0, 0.04)
    return out


def bag_pop():
    # a paper pop, then sweets pattering down
    out = noise(0.08, seed=63, cutoff_start=2500, cutoff_end=600, attack=0.001, release=0.03, curve=2.0)
    rng = random.Random(64)
    for k in range(7):
        fr = rng.uniform(900, 1600)
        mix(out, tone(fr, 0.04, attack=0.001, release=0.015, curve=2.5, glide_to=fr * 0.7),
            at=0.10 + k * 0.045 + rng.uniform(0, 0.02), gain=0.5)
    return out


def cauldron_bubble():
    # low bubbles rising through a thick brew, then a little magic on top
    rng = random.Random(66)
    out = noise(1.2, seed=67, cutoff_start=250, cutoff_end=450, attack=0.2, release=0.3, curve=0.4)
    for k in range(10):
        fr = rng.uniform(140, 260)
        mix(out, tone(fr, 0.09, attack=0.005, release=0.03, curve=1.5, glide_to=fr * 2.2),
            at=k * 0.11 + rng.uniform(0, 0.04), gain=0.8)
    for i, fr in enumerate((784.0, 988.0, 1175.0)):
        mix(out, bell(fr, 0.6), at=0.6 + i * 0.08, gain=0.35)
    return out


def laser_warble():
    # a wobbling rising tone, the sound of a light from another world
    out = tone(300, 1.4, attack=0.08, release=0.3, curve=0.3, glide_to=900, vibrato=0.12,
               harmonics=((1, 1.0), (2, 0.25), (3, 0.1)))
    mix(out, tone(450, 1.2, attack=0.1, release=0.3, curve=0.4, glide_to=1200, vibrato=0.18), at=0.15, gain=0.4)
    return out


SOUNDS = [
    ("doorbell.wav", doorbell),
    ("children.wav", children),
    ("bag_pop.wav", bag_pop),
    ("cauldron_bubble.wav", cauldron_bubble),
    ("laser_warble.wav", laser_warble),
]


if __name__ == "__main__":
    write_sounds(SOUNDS, "halloween", pack="sampler")
