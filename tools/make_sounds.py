#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ as 16-bit mono WAV files.

Every sound has its own seeded noise, so running this again gives the same files.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 32000
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def mix(*layers):
    """Adds up (start in seconds, gain, samples) layers."""
    result = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for index, sample in enumerate(samples, int(start * RATE)):
            result[index] += gain * sample
    return result


def struck(modes, attack=0.0005):
    """A struck body: (frequency, gain, decay time) modes that ring until they are inaudible."""
    length = 6 * max(decay for _, _, decay in modes)
    return [
        min(1, t / attack) * sum(gain * math.exp(-t / decay) * math.sin(math.tau * pitch * t) for pitch, gain, decay in modes)
        for t in times(length)
    ]


def swish(rng, seconds, from_pitch, to_pitch, peak_at):
    """Friction: noise through a gliding band-pass filter, swelling until the fraction `peak_at` of its length."""
    low = band = 0.0
    result = []
    for t in times(seconds):
        progress = t / seconds
        tuning = 2 * math.sin(math.pi * (from_pitch + (to_pitch - from_pitch) * progress) / RATE)
        low += tuning * band
        band += tuning * (rng.uniform(-1, 1) - low - 0.9 * band)
        swell = progress / peak_at if progress < peak_at else (1 - progress) / (1 - peak_at)
        result.append(band * swell * swell)
    return result


def clack(rng):
    """One clay chip against another."""
    pitch = rng.uniform(2300, 3100)
    ring = struck([(pitch, 1, 0.008), (pitch * 1.58, 0.6, 0.006), (pitch * 2.31, 0.3, 0.004), (pitch * 0.31, 0.35, 0.006)])
    return mix((0, 1, ring), (0, 0.7, swish(rng, 0.008, 4200, 3000, 0.1)))


def chips(rng, count, seconds):
    """Chips that land one after another, each a little softer."""
    step = seconds / count
    return mix(*[
        (step * (index + rng.uniform(0, 0.6)), rng.uniform(0.65, 1) * (1 - 0.5 * index / count), clack(rng))
        for index in range(count)
    ])


def knock(rng, pitch):
    wood = struck([(pitch, 1, 0.022), (pitch * 2.2, 0.7, 0.014), (pitch * 4.1, 0.4, 0.008)], attack=0.001)
    return mix((0, 1, wood), (0, 0.8, swish(rng, 0.012, 1400, 700, 0.1)))


def bell(pitch, decay):
    return struck([(pitch, 1, decay), (pitch * 2, 0.3, decay / 2), (pitch * 2.76, 0.14, decay / 4)], attack=0.003)


def beep(pitch):
    return struck([(pitch, 1, 0.035), (pitch * 3, 0.18, 0.02)], attack=0.004)


def deal(rng):
    return mix((0, 1, swish(rng, 0.08, 1800, 4200, 0.6)), (0.06, 0.25, struck([(420, 1, 0.007), (1500, 0.6, 0.004)])))


def fold(rng):
    return mix((0, 1, swish(rng, 0.24, 3000, 900, 0.25)), (0.07, 0.6, swish(rng, 0.2, 2400, 700, 0.3)))


def check(rng):
    return mix((0, 1, knock(rng, 205)), (0.135, 0.85, knock(rng, 190)))


def call(rng):
    return chips(rng, 3, 0.17)


def raise_bet(rng):
    return mix((0, 0.5, knock(rng, 150)), (0, 1, chips(rng, 4, 0.14)), (0.19, 1, chips(rng, 6, 0.2)))


def collect(rng):
    return mix((0, 1, swish(rng, 0.42, 600, 1300, 0.5)), (0.06, 0.45, chips(rng, 11, 0.38)))


def pay(rng):
    chord = [(0.08 * index, 0.3, bell(pitch, 0.11)) for index, pitch in enumerate((523.25, 659.25, 783.99, 1046.5))]
    return mix((0, 1, chips(rng, 18, 0.6)), *chord)


def your_turn(_):
    return mix((0, 0.7, bell(783.99, 0.1)), (0.11, 1, bell(1174.66, 0.15)))


def time_running_out(_):
    return mix((0, 1, beep(740)), (0.16, 1, beep(740)), (0.32, 1, beep(587.33)))


# The name the game asks for, the recipe, and the peak level. What is heard most often is softest.
SOUNDS = [
    ("flip_c", deal, 0.25),
    ("fold_sound", fold, 0.28),
    ("check_sound", check, 0.55),
    ("call_sound", call, 0.42),
    ("raise_sound", raise_bet, 0.5),
    ("paymoney_dealer", collect, 0.36),
    ("paymoney", pay, 0.5),
    ("DingYourTurn", your_turn, 0.45),
    ("timeout_snd", time_running_out, 0.45),
]


def write(path, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, recipe, peak in SOUNDS:
        write(OUTPUT / f"{name}.wav", recipe(random.Random(name)), peak)


if __name__ == "__main__":
    main()
