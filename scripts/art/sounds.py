#!/usr/bin/env python3
"""Synthesises the app's sounds into assets/sounds/ (mono, 22,050 Hz, 16 bit)."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
TARGET = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# A timbre is a list of (frequency ratio, level); higher partials die away sooner.
PURE = [(1, 1)]
WOOD = [(1, 1), (4, 0.2)]
BELL = [(1, 1), (2, 0.35), (3, 0.12), (4.2, 0.06)]
METAL = [(1, 1), (2.76, 0.3), (5.4, 0.1)]
REED = [(1, 1), (2, 0.5), (3, 0.35), (4, 0.15), (5, 0.08)]


def tone(note, seconds, timbre=BELL, level=1.0, glide=0):
    """A struck MIDI note that slides by `glide` semitones while it fades."""
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        progress = i / count
        hertz = 440 * 2 ** ((note + glide * progress - 69) / 12)
        phase += math.tau * hertz / RATE
        value = sum(gain * math.sin(phase * ratio) * math.exp(-progress * (3 + ratio * 0.7))
                    for ratio, gain in timbre if hertz * ratio < RATE * 0.45)
        samples.append(value * level * min(1, i / (0.002 * RATE)) * min(1, (1 - progress) * 5))
    return samples


def whoosh(seconds, level):
    """A swell of noise that brightens as it goes."""
    noise, count = random.Random(1), int(seconds * RATE)
    samples, value = [], 0.0
    for i in range(count):
        progress = i / count
        value += (noise.uniform(-1, 1) - value) * (0.03 + 0.3 * progress)
        samples.append(value * level * math.sin(math.pi * progress) ** 2)
    return samples


def run(notes, step, seconds, start=0.0, **voice):
    """Notes one after another, as (start time, samples) pairs."""
    return [(start + i * step, tone(note, seconds, **voice)) for i, note in enumerate(notes)]


def write(name, peak, parts):
    mix = [0.0] * max(int(start * RATE) + len(samples) + 1 for start, samples in parts)
    for start, samples in parts:
        for i, value in enumerate(samples, int(start * RATE)):
            mix[i] += value
    scale = peak * 32767 / max(map(abs, mix))
    with wave.open(str(TARGET / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(mix)}h", *(round(value * scale) for value in mix)))


def main():
    TARGET.mkdir(parents=True, exist_ok=True)
    write("click", 0.25, [(0, tone(79, 0.06, WOOD, glide=-5))])
    write("tick", 0.2, [(0, tone(91, 0.03, METAL, glide=-3))])
    write("popup", 0.28, [(0, tone(67, 0.13, PURE, glide=14)), (0.05, tone(86, 0.12, WOOD, 0.4))])
    write("coin", 0.3, [(0, tone(91, 0.09, METAL)), (0.05, tone(96, 0.26, METAL))])
    write("coins", 0.38, run([91, 96, 93, 98, 95, 100, 96, 103], 0.06, 0.28, timbre=METAL))
    write("open", 0.45, run([50, 57], 0.08, 0.14, timbre=METAL, glide=-7) + [(0.1, whoosh(0.5, 1.2))]
          + run([79, 84, 88, 91], 0.05, 0.4, start=0.35, level=0.3))
    write("win", 0.45, run([72, 76, 79], 0.09, 0.35) + run([84, 76, 88], 0.01, 0.9, start=0.28, level=0.7))
    write("jackpot", 0.5, run([67, 72, 76, 79, 76, 79], 0.1, 0.25, timbre=REED)
          + run([60, 76, 79, 84], 0.005, 1.4, start=0.64, timbre=REED, level=0.6)
          + run([91, 96, 100, 96, 100, 103, 100, 108], 0.09, 0.45, start=0.7, level=0.3))
    write("correct", 0.4, run([79, 84, 88], 0.08, 0.4))
    write("wrong", 0.35, run([58, 53], 0.15, 0.32, timbre=REED, glide=-1))
    write("purchase", 0.4, run([60, 67], 0.05, 0.07, timbre=METAL) + run([88, 93, 100], 0.04, 0.6, start=0.12))
    write("notification", 0.35, run([81, 88], 0.13, 0.5, timbre=WOOD))


if __name__ == "__main__":
    main()
