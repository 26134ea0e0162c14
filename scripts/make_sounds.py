#!/usr/bin/env python3
"""Synthesises the shared sound effects into content/common/sounds/.

Standard library only and fully deterministic (every noise source has a fixed seed), so running
it again rewrites byte-identical WAV files. All sounds are 22050 Hz, mono, 16-bit, short and soft,
and are levelled to one loudness so that no sound jumps out over the others.

    python3 scripts/make_sounds.py [output_dir]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TARGET_RMS = 0.10   # every sound is levelled to this loudness ...
PEAK_LIMIT = 0.70   # ... unless that would push its peak above this


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def mix(into, sound, at=0.0, gain=1.0):
    """Adds sound into the buffer starting at `at` seconds, growing the buffer if needed."""
    start = seconds(at)
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then an exponential-ish fall over the rest; `release` is the fade at the end."""
    a = max(1, seconds(attack))
    r = max(1, seconds(release))
    out = []
    for i in range(n):
        e = min(1.0, i / a)
        e *= (1.0 - i / n) ** curve
        if i > n - r:
            e *= (n - i) / r
        out.append(e)
    return out


def tone(freq, duration, attack=0.005, release=0.02, curve=1.0, harmonics=((1, 1.0),), glide_to=None, vibrato=0.0):
    """A sine tone with optional harmonics, a pitch glide and vibrato."""
    n = seconds(duration)
    env = envelope(n, attack, release, curve)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if glide_to is None else freq * (glide_to / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 6.0 * i / RATE)
        phase += 2 * math.pi * f / RATE
        v = sum(amp * math.sin(k * phase) for k, amp in harmonics)
        out.append(v * env[i])
    return out


def bell(freq, duration, attack=0.003):
    """A soft bell: fundamental plus two gentle overtones, each fading faster than the last."""
    n = seconds(duration)
    out = []
    a = max(1, seconds(attack))
    for i in range(n):
        t = i / RATE
        e = min(1.0, i / a)
        v = (math.sin(2 * math.pi * freq * t) * math.exp(-t * 3.0)
             + 0.35 * math.sin(2 * math.pi * freq * 2.0 * t) * math.exp(-t * 6.0)
             + 0.12 * math.sin(2 * math.pi * freq * 3.01 * t) * math.exp(-t * 10.0))
        out.append(v * e * (1.0 - i / n))
    return out


def noise(duration, seed, cutoff_start=2000.0, cutoff_end=None, attack=0.01, release=0.05, curve=1.0):
    """Low-passed white noise whose cutoff can sweep, for swishes, splashes and slides."""
    rng = random.Random(seed)
    n = seconds(duration)
    env = envelope(n, attack, release, curve)
    out = []
    y = 0.0
    y2 = 0.0
    for i in range(n):
        t = i / n
        c = cutoff_start if cutoff_end is None else cutoff_start * (cutoff_end / cutoff_start) ** t
        a = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += a * (rng.uniform(-1.0, 1.0) - y)
        y2 += a * (y - y2)
        out.append(y2 * env[i])
    return out


def level(samples, trim=1.0):
    """Scales a sound to the shared loudness, keeping its peak under the limit.

    `trim` lowers bright sounds, which the ear hears as louder than dull ones at equal RMS."""
    rms = math.sqrt(sum(v * v for v in samples) / len(samples)) or 1.0
    peak = max(abs(v) for v in samples) or 1.0
    gain = min(TARGET_RMS * trim / rms, PEAK_LIMIT / peak)
    return [v * gain for v in samples]


def fade_edges(samples, ms=4):
    k = min(len(samples) // 2, seconds(ms / 1000.0))
    for i in range(k):
        g = i / k
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def write_wav(path, samples, loop=False):
    if not loop:
        samples = fade_edges(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in samples))


# --- the sounds ---------------------------------------------------------------------------


def pick_up():
    return tone(380, 0.11, attack=0.004, glide_to=900, curve=1.5, harmonics=((1, 1.0), (2, 0.15)))


def drop():
    # pitched high enough that a phone speaker still plays the thump
    s = tone(210, 0.18, attack=0.002, glide_to=95, curve=2.0, harmonics=((1, 1.0), (2, 0.3)))
    return mix(s, noise(0.06, seed=2, cutoff_start=900, attack=0.001, curve=2.0), gain=0.6)


def bounce():
    return tone(180, 0.28, attack=0.004, glide_to=420, curve=1.2, vibrato=0.05, harmonics=((1, 1.0), (2, 0.2)))


def tap():
    return tone(1100, 0.035, attack=0.001, release=0.01, curve=3.0, glide_to=700)


def lamp_switch():
    s = tone(1500, 0.025, attack=0.001, release=0.008, curve=3.0, glide_to=900)
    mix(s, noise(0.02, seed=5, cutoff_start=3000, attack=0.001, release=0.01, curve=2.0), gain=0.3)
    out = silence(0.0)
    mix(out, s)
    mix(out, [v * 0.8 for v in tone(1200, 0.03, attack=0.001, release=0.01, curve=3.0, glide_to=800)], at=0.07)
    return out


def door():
    out = noise(0.35, seed=7, cutoff_start=300, cutoff_end=900, attack=0.08, release=0.1, curve=0.6)
    mix(out, tone(170, 0.16, attack=0.002, glide_to=110, curve=2.0, harmonics=((1, 1.0), (2, 0.3))), at=0.30, gain=1.6)
    mix(out, noise(0.05, seed=8, cutoff_start=700, attack=0.001, curve=2.0), at=0.30, gain=0.8)
    return out


def magic_chime():
    out = []
    notes = [1046.5, 1318.5, 1568.0, 2093.0]  # a rising major arpeggio
    for i, fr in enumerate(notes):
        mix(out, bell(fr, 1.0 - i * 0.1), at=i * 0.09, gain=0.7)
    mix(out, noise(0.6, seed=11, cutoff_start=6000, attack=0.1, release=0.3, curve=1.0), gain=0.06)
    return out


def radio_music():
    """A gentle music-box tune: 16 beats at 120 beats a minute, exactly 8 s, seamless as a loop."""
    beat = 0.5
    length = seconds(16 * beat)
    names = {"C4": 261.63, "E4": 329.63, "F4": 349.23, "G4": 392.0, "A4": 440.0, "B4": 493.88,
             "C5": 523.25, "D5": 587.33, "E5": 659.25, "F5": 698.46, "G5": 783.99, "A5": 880.0}
    melody = [("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("D5", 1),
              ("E5", 0.5), ("F5", 0.5), ("E5", 0.5), ("D5", 0.5), ("C5", 2),
              ("A4", 1), ("C5", 0.5), ("A4", 0.5), ("G4", 1), ("B4", 1),
              ("C5", 0.5), ("D5", 0.5), ("E5", 0.5), ("D5", 0.5), ("C5", 2)]
    bass = ["C4", "C4", "F4", "G4", "A4", "F4", "G4", "C4"]
    out = [0.0] * length
    tail = []
    t = 0.0
    for name, beats in melody:
        note = bell(names[name], 1.2)
        mix(tail, note, at=t, gain=0.55)
        t += beats * beat
    for i, name in enumerate(bass):
        mix(tail, bell(names[name] / 2, 1.6), at=i * 2 * beat, gain=0.35)
        mix(tail, bell(names[name], 0.8), at=i * 2 * beat + beat, gain=0.18)
    # wrap the ringing past the end back to the start so the loop has no seam
    for i, v in enumerate(tail):
        out[i % length] += v
    return out


def water_splash():
    out = noise(0.45, seed=13, cutoff_start=3500, cutoff_end=500, attack=0.005, release=0.1, curve=1.5)
    rng = random.Random(14)
    for k in range(6):
        fr = rng.uniform(500, 1100)
        mix(out, tone(fr, 0.06, attack=0.002, glide_to=fr * 1.8, curve=2.0), at=0.05 + k * 0.055, gain=0.35)
    return out


def printer_whirr():
    n = seconds(1.3)
    out = []
    phase = 0.0
    y = 0.0
    env = envelope(n, 0.08, 0.15, 0.3)
    for i in range(n):
        t = i / RATE
        fr = 150 + 20 * math.sin(2 * math.pi * 2.0 * t)
        phase += fr / RATE
        saw = 2.0 * (phase - math.floor(phase)) - 1.0
        y += 0.12 * (saw - y)   # rounded buzz, nothing harsh
        step = 0.7 + 0.3 * (1 if math.sin(2 * math.pi * 5.0 * t) > 0 else 0)
        out.append(y * env[i] * step)
    mix(out, noise(1.3, seed=17, cutoff_start=1200, attack=0.1, release=0.2, curve=0.3), gain=0.15)
    return out


def ticket_beep():
    out = tone(880, 0.09, attack=0.005, release=0.03, curve=0.5)
    mix(out, tone(1320, 0.12, attack=0.005, release=0.05, curve=0.8), at=0.12)
    return out


def sparkle():
    rng = random.Random(19)
    out = []
    for k in range(9):
        fr = rng.choice([1568.0, 1760.0, 2093.0, 2349.3, 2637.0])
        mix(out, bell(fr, 0.35), at=k * 0.05 + rng.uniform(0, 0.02), gain=0.5 * (1 - k / 12))
    return out


def drawer_slide():
    out = noise(0.5, seed=23, cutoff_start=500, cutoff_end=1400, attack=0.12, release=0.12, curve=0.4)
    mix(out, tone(180, 0.12, attack=0.002, glide_to=120, curve=2.0, harmonics=((1, 1.0), (2, 0.3))), at=0.46, gain=0.9)
    return out


def whoosh():
    return noise(0.45, seed=29, cutoff_start=400, cutoff_end=3000, attack=0.2, release=0.2, curve=0.2)


def munch():
    out = []
    for k in range(3):
        mix(out, noise(0.07, seed=31 + k, cutoff_start=1800, attack=0.003, release=0.02, curve=1.5), at=k * 0.13)
        mix(out, tone(220 - k * 20, 0.06, attack=0.003, glide_to=160, curve=2.0), at=k * 0.13, gain=0.4)
    return out


SOUNDS = [
    # file, synthesiser, loops, loudness trim
    ("pick_up.wav", pick_up, False, 1.0),
    ("drop.wav", drop, False, 1.0),
    ("bounce.wav", bounce, False, 1.0),
    ("tap.wav", tap, False, 0.85),
    ("lamp_switch.wav", lamp_switch, False, 0.85),
    ("door.wav", door, False, 1.0),
    ("magic_chime.wav", magic_chime, False, 0.85),
    ("radio_music.wav", radio_music, True, 0.9),
    ("water_splash.wav", water_splash, False, 0.9),
    ("printer_whirr.wav", printer_whirr, False, 0.9),
    ("ticket_beep.wav", ticket_beep, False, 0.85),
    ("sparkle.wav", sparkle, False, 0.7),
    ("drawer_slide.wav", drawer_slide, False, 1.0),
    ("whoosh.wav", whoosh, False, 0.9),
    ("munch.wav", munch, False, 1.0),
]


def write_sounds(sounds, folder="", pack="common"):
    """Levels and writes every sound of a list into content/<pack>/sounds/<folder> (the shared library
    unless a location's own), or into the folder given on the command line. An entry is
    (file, synthesiser) or (file, synthesiser, loops, trim)."""
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", pack, "sounds", folder)
    os.makedirs(out_dir, exist_ok=True)
    for name, make, *rest in sounds:
        loop, trim = rest if rest else (False, 1.0)
        samples = level(make(), trim)
        write_wav(os.path.join(out_dir, name), samples, loop)
        print("%-20s %5.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    write_sounds(SOUNDS)
