#!/usr/bin/env python3
"""Synthesises every sound of the game as 22050 Hz mono 16-bit WAV (stdlib only).

Music loops go to assets/sound/music/, effects to assets/sound/sfx/; a clip's
file name is the name the game plays it by.  Loops wrap their note tails
around to the start so they repeat without a seam.
Usage: tools/gen_sounds.py [--assets DIR]
"""

import argparse
import array
import math
import os
import random
import wave

RATE = 22050
TAU = 2 * math.pi


def buf(seconds):
    return [0.0] * int(seconds * RATE)


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    o = int(at * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = o + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def env(n, attack, release, shape=1.0):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = min(1.0, i / a)
        if i > n - r:
            e *= max(0.0, (n - i) / r) ** shape
        out.append(e)
    return out


def tone(freq, seconds, harmonics=((1, 1.0),), decay=3.0, attack=0.005, vibrato=0.0, sweep_to=None):
    n = int(seconds * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (t / seconds)
        f *= 1 + vibrato * math.sin(TAU * 5 * t)
        ph += TAU * f / RATE
        v = sum(a * math.sin(ph * h) for h, a in harmonics)
        e = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(v * e)
    return out


def noise(seconds, rnd, lowpass=1.0, decay=8.0, attack=0.002, highpass=0.0):
    n = int(seconds * RATE)
    out, y, lp = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        x = rnd.uniform(-1, 1)
        y += lowpass * (x - y)
        lp += 0.02 * (y - lp)
        v = y - highpass * lp
        out.append(v * min(1.0, t / attack) * math.exp(-decay * t))
    return out


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def normalise(x, peak=0.8):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade_edges(x, seconds=0.004):
    n = int(seconds * RATE)
    for i in range(min(n, len(x))):
        x[i] *= i / n
        x[-1 - i] *= i / n
    return x


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


# --- music ----------------------------------------------------------------------

def above_water(rnd):
    """A light, sunny pluck tune over I-vi-IV-V, 120 beats a minute, 16 s."""
    beat = 0.5
    out = buf(16)
    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)] * 2
    pent = [72, 74, 76, 79, 81, 84]
    for bar, ch in enumerate(chords):
        t0 = bar * 4 * beat
        for b in (0, 2):
            add(out, tone(midi(ch[0] - 12), 0.9, ((1, 1.0), (2, 0.2)), decay=3.5), t0 + b * beat, 0.35, wrap=True)
        for b in range(4):
            for k, n in enumerate(ch):
                add(out, tone(midi(n), 0.35, ((1, 1.0), (3, 0.15)), decay=9), t0 + b * beat + 0.25 + k * 0.02, 0.07,
                    wrap=True)
        # melody: two or three notes per bar from the pentatonic scale, landing on chord tones
        for b in range(4):
            if rnd.random() < 0.75:
                n = rnd.choice(pent) if b % 2 else min(pent, key=lambda p: abs(p - (ch[b % 3] + 12)))
                add(out, tone(midi(n), 0.8, ((1, 1.0), (2, 0.3), (4, 0.1)), decay=4.5), t0 + b * beat, 0.22,
                    wrap=True)
        for b in range(8):
            add(out, noise(0.06, rnd, 0.9, 60, highpass=0.9), t0 + b * beat / 2 + beat / 4, 0.04, wrap=True)
    return normalise(out, 0.7)


def under_water(rnd):
    """Slow minor pads, a low drone and far-off bubbles, 16 s."""
    out = buf(16)
    chords = [(57, 60, 64), (53, 57, 60), (50, 53, 57), (52, 56, 59)]
    for i, ch in enumerate(chords):
        for n in ch:
            p = tone(midi(n - 12), 5.0, ((1, 1.0), (2, 0.25), (3, 0.08)), decay=0.25, attack=1.2, vibrato=0.003)
            p = [v * e for v, e in zip(p, env(len(p), 1.2, 1.6))]
            add(out, p, i * 4.0, 0.16, wrap=True)
    drone = tone(midi(33), 16.0, ((1, 1.0), (2, 0.3)), decay=0.0, attack=0.01, vibrato=0.002)
    add(out, drone, 0, 0.12)
    for _ in range(14):
        t = rnd.uniform(0, 16)
        f = rnd.uniform(500, 1100)
        add(out, tone(f, 0.12, decay=25, sweep_to=f * 1.8), t, 0.05, wrap=True)
    return normalise(out, 0.65)


# --- effects ----------------------------------------------------------------------

def splash(rnd, rising=False):
    out = buf(0.6)
    add(out, noise(0.55, rnd, 0.5, 7), 0.0, 0.8)
    a, b = (220, 700) if rising else (700, 180)
    add(out, tone(a, 0.3, decay=9, sweep_to=b), 0.02, 0.6)
    for _ in range(5):
        t = rnd.uniform(0.08, 0.4)
        f = rnd.uniform(600, 1200)
        add(out, tone(f, 0.08, decay=40, sweep_to=f * 1.6), t, 0.2)
    return normalise(out)


def effects(rnd):
    fx = {}
    fx["HookSplashIn"] = splash(rnd)
    fx["HookSplashOut"] = splash(rnd, True)
    hit = buf(0.18)
    add(hit, tone(180, 0.16, decay=20, sweep_to=70), 0, 1.0)
    add(hit, noise(0.03, rnd, 0.8, 120), 0, 0.5)
    fx["FishHit"] = normalise(hit)
    walk = buf(0.5)
    for t in (0.0, 0.24):
        add(walk, noise(0.07, rnd, 0.35, 55), t, 1.0)
        add(walk, tone(140, 0.06, decay=50), t, 0.6)
    fx["Walk"] = normalise(walk, 0.6)
    fx["Bell"] = normalise(tone(880, 1.4, ((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.1)), decay=3.2))
    meat = buf(0.3)
    add(meat, tone(320, 0.22, decay=14, sweep_to=110), 0, 1.0)
    add(meat, noise(0.12, rnd, 0.3, 30), 0.01, 0.5)
    fx["Meat"] = normalise(meat)
    coin = buf(0.45)
    add(coin, tone(988, 0.1, ((1, 1.0), (3, 0.3)), decay=12), 0, 0.8)
    add(coin, tone(1319, 0.35, ((1, 1.0), (3, 0.3)), decay=8), 0.08, 0.9)
    fx["Coin"] = normalise(coin)
    perf = buf(1.0)
    for i, n in enumerate((84, 88, 91, 96)):
        add(perf, tone(midi(n), 0.6, ((1, 1.0), (2, 0.3)), decay=6), i * 0.09, 0.6)
    for _ in range(8):
        add(perf, tone(rnd.uniform(2500, 4000), 0.08, decay=40), rnd.uniform(0.3, 0.8), 0.15)
    fx["Perfect"] = normalise(perf)
    fx["PopOff"] = normalise(tone(900, 0.05, decay=60, sweep_to=380), 0.7)
    crack = buf(0.25)
    add(crack, noise(0.2, rnd, 0.9, 30), 0, 1.0)
    for _ in range(6):
        add(crack, noise(0.01, rnd, 1.0, 300), rnd.uniform(0, 0.15), 0.8)
    fx["Crack"] = normalise(crack, 0.75)
    fx["scrape_1"] = normalise(noise(0.3, rnd, 0.15, 10), 0.5)
    whoosh = noise(0.35, rnd, 0.25, 0.0, attack=0.15)
    whoosh = [v * e for v, e in zip(whoosh, env(len(whoosh), 0.15, 0.2))]
    fx["knife_1"] = normalise(whoosh, 0.5)
    shop = buf(0.7)
    add(shop, tone(midi(79), 0.4, ((1, 1.0), (2, 0.4)), decay=7), 0, 0.7)
    add(shop, tone(midi(84), 0.6, ((1, 1.0), (2, 0.4)), decay=5), 0.12, 0.8)
    fx["ShopOpen"] = normalise(shop)
    fx["UIClick"] = normalise(tone(1200, 0.03, ((1, 1.0), (2, 0.5)), decay=120), 0.6)
    wm = buf(1.0)
    add(wm, noise(0.5, rnd, 0.6, 6, highpass=0.9), 0, 0.3)
    for i, n in enumerate((67, 71, 74, 79, 83, 86)):
        add(wm, tone(midi(n), 0.5, ((1, 1.0), (2, 0.2)), decay=6), 0.1 + i * 0.06, 0.4)
    fx["Worldmap"] = normalise(wm)
    th = buf(3.2)
    add(th, noise(0.3, rnd, 0.9, 12), 0, 0.7)
    rumble = noise(3.0, rnd, 0.02, 0.9, attack=0.2)
    add(th, rumble, 0.05, 6.0)
    fx["Thunder"] = normalise(th, 0.85)
    reel = buf(0.8)
    for k in range(16):
        add(reel, noise(0.012, rnd, 1.0, 250), k * 0.05, 0.8)
        add(reel, tone(2200, 0.01, decay=300), k * 0.05, 0.3)
    fx["ReelingDrop"] = normalise(reel, 0.5)
    come = buf(0.7)
    for k in range(6):
        f = 300 + k * 90
        add(come, tone(f, 0.1, decay=30, sweep_to=f * 1.7), k * 0.08, 0.6)
    add(come, noise(0.4, rnd, 0.4, 8), 0.1, 0.3)
    fx["cutomerCome"] = normalise(come)
    eat = buf(0.55)
    for t in (0.0, 0.17, 0.34):
        add(eat, noise(0.08, rnd, 0.3, 40), t, 1.0)
        add(eat, tone(200, 0.06, decay=50, sweep_to=120), t, 0.5)
    fx["customerEat"] = normalise(eat, 0.7)
    fx["WalkAwaySplash"] = splash(rnd)
    flap = buf(0.7)
    for k in range(4):
        add(flap, noise(0.1, rnd, 0.2, 25, attack=0.03), k * 0.15, 1.0)
    fx["customerCome_sky"] = normalise(flap, 0.6)
    fx["WalkAwayFly"] = normalise(list(reversed(flap)), 0.6)
    # The soft click of an ordinary tap: lower and duller than UIClick, so the screens that open with
    # UIClick still stand out.
    tap = buf(0.05)
    add(tap, tone(650, 0.045, ((1, 1.0), (2, 0.25)), decay=110), 0, 1.0)
    add(tap, noise(0.01, rnd, 0.5, 400), 0, 0.25)
    fx["Tap"] = normalise(tap, 0.45)
    # Added after the others so the random draws of the older sounds, and so their files, stay the same.
    # A catch: a bright rising plop with a sparkle on top, apart from the dull knock of FishHit.
    catch = buf(0.4)
    add(catch, tone(420, 0.14, decay=18, sweep_to=980), 0, 0.9)
    add(catch, tone(1568, 0.25, ((1, 1.0), (2, 0.3)), decay=10), 0.07, 0.5)
    add(catch, noise(0.05, rnd, 0.6, 60), 0, 0.25)
    fx["Catch"] = normalise(catch, 0.8)
    # The hook bumping a wall: a low muffled thud.
    bump = buf(0.22)
    add(bump, tone(95, 0.2, decay=22, sweep_to=60), 0, 1.0)
    add(bump, noise(0.06, rnd, 0.08, 45), 0, 0.7)
    fx["Bump"] = normalise(bump, 0.7)
    # One tick of a counting total: short and high, soft enough to repeat.
    fx["CountUp"] = normalise(tone(1760, 0.04, ((1, 1.0), (2, 0.35)), decay=90), 0.4)
    return {k: fade_edges(v) for k, v in fx.items()}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    args = ap.parse_args()
    root = os.path.join(args.assets, "sound")
    rnd = random.Random(20260623)
    write(os.path.join(root, "music", "AboveWater.wav"), above_water(rnd))
    write(os.path.join(root, "music", "UnderWater.wav"), under_water(rnd))
    for name, samples in effects(rnd).items():
        write(os.path.join(root, "sfx", name + ".wav"), samples)
    print("sounds written to", root)


if __name__ == "__main__":
    main()
