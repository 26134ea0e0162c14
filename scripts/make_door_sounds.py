#!/usr/bin/env python3
"""Synthesises the sounds of doors, the elevator and the trips between locations into
content/common/sounds/doors/, with the same building blocks and loudness as make_sounds.py.

    python3 scripts/make_door_sounds.py [output_dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import bell, mix, noise, silence, tone, write_sounds  # noqa: E402


def door_open():
    # a soft creak up, then the latch lets go
    out = noise(0.30, seed=41, cutoff_start=350, cutoff_end=1100, attack=0.05, release=0.12, curve=0.6)
    mix(out, tone(520, 0.05, attack=0.001, release=0.02, curve=3.0, glide_to=380), at=0.0, gain=0.7)
    return out


def door_close():
    # a swish, then a gentle thud as the door meets the frame
    out = noise(0.22, seed=43, cutoff_start=900, cutoff_end=300, attack=0.06, release=0.05, curve=0.7)
    mix(out, tone(150, 0.16, attack=0.002, glide_to=95, curve=2.0, harmonics=((1, 1.0), (2, 0.3))), at=0.18, gain=1.6)
    mix(out, noise(0.05, seed=44, cutoff_start=650, attack=0.001, curve=2.0), at=0.18, gain=0.7)
    return out


def elevator_doors():
    # the two leaves gliding together, with a soft bump at the end
    out = noise(0.75, seed=47, cutoff_start=250, cutoff_end=700, attack=0.15, release=0.1, curve=0.5)
    mix(out, tone(140, 0.12, attack=0.002, glide_to=100, curve=2.0), at=0.72, gain=1.2)
    return out


def elevator_ding():
    out = []
    mix(out, bell(1318.5, 0.9), gain=0.8)
    mix(out, bell(1046.5, 1.1), at=0.22, gain=0.8)
    return out


def footsteps():
    # four soft steps on the stairs
    out = silence(0.0)
    for k in range(4):
        step = tone(200 + 25 * k, 0.08, attack=0.002, glide_to=130, curve=2.5, harmonics=((1, 1.0), (2, 0.25)))
        mix(step, noise(0.04, seed=50 + k, cutoff_start=800, attack=0.001, curve=2.0), gain=0.5)
        mix(out, step, at=k * 0.14)
    return out


def button():
    return tone(700, 0.06, attack=0.002, release=0.02, curve=2.0, glide_to=950, harmonics=((1, 1.0), (2, 0.2)))


SOUNDS = [
    ("door_open.wav", door_open),
    ("door_close.wav", door_close),
    ("elevator_doors.wav", elevator_doors),
    ("elevator_ding.wav", elevator_ding),
    ("footsteps.wav", footsteps),
    ("button.wav", button),
]


if __name__ == "__main__":
    write_sounds(SOUNDS, "doors")
