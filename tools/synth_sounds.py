#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/Resources/Audio/<name>.wav.

One clip per sound id, named as the id (16-bit mono PCM, 22050 Hz). Every clip
is made from tones, noise and envelopes by a recipe below, so the set is small,
needs no outside files and comes out byte for byte the same on every run (the
noise comes from our own fixed-seed generator, not the platform's).

usage: tools/synth_sounds.py [--out ASSETS_DIR] [--list]
"""
import argparse
import math
import os
import struct
import wave

RATE = 22050

# The sound ids in id order (100000 upwards); each name is also its clip's name.
NAMES = [
    "Upgrade", "Failure", "BulletFly", "HitDie", "Clik", "Headshot", "Victory", "Run", "A3", "A5", "A7", "A9",
    "A11", "A13", "A15", "A17", "GameStart", "CutGun", "Hp", "VZBg", "Die2", "Die3", "VZUiCon", "UIBg",
    "GetMoney", "Win", "Unlock", "Spnie", "FlashBomb", "HitFe", "HuoJianBaoZa", "HuoJianHit", "Blue",
    "ColorCompose", "Green", "TakeUp", "Yellow", "CompuseEquip", "FlyDing", "FeiJIFeixing", "HitFeiJi",
    "BoxOpen", "OpenCard", "level2card", "level3card", "obtaiBox", "Buy", "LevelUp", "ChooseGun", "RandomGun",
    "RandomGunChoose", "Dice", "DiceMove", "Wheel", "BuildGun",
]


class Noise:
    """A small linear congruential generator: the same stream everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def note(n):
    """Frequency of a note number, 69 = A4 = 440 Hz."""
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def silence(dur):
    return [0.0] * int(dur * RATE)


def env(i, n, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if a > 0 and i < a:
        return i / a
    if r > 0 and i >= n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def tone(freq, dur, shape="sine", vol=1.0, attack=0.005, release=0.05, to=None, decay=0.0, vibrato=0.0):
    """A tone that may glide to another frequency and decay exponentially."""
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if to is None else freq + (to - freq) * (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + 0.01 * math.sin(2 * math.pi * vibrato * t)
        phase += f / RATE
        p = phase - math.floor(phase)
        if shape == "sine":
            s = math.sin(2 * math.pi * p)
        elif shape == "square":
            s = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            s = 2.0 * p - 1.0
        else:  # triangle
            s = 4.0 * abs(p - 0.5) - 1.0
        g = env(i, n, attack, release) * (math.exp(-decay * t) if decay else 1.0)
        out.append(s * g * vol)
    return out


def noise(dur, seed, vol=1.0, smooth=0.0, attack=0.002, release=0.05, decay=0.0, smooth_to=None):
    """Noise through a one-pole low-pass; smooth 0 is white, near 1 is a rumble."""
    n = int(dur * RATE)
    g = Noise(seed)
    out = []
    y = 0.0
    for i in range(n):
        k = smooth if smooth_to is None else smooth + (smooth_to - smooth) * (i / max(1, n - 1))
        y = k * y + (1.0 - k) * g.next()
        t = i / RATE
        e = env(i, n, attack, release) * (math.exp(-decay * t) if decay else 1.0)
        out.append(y * e * vol)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, s in enumerate(p):
            out[i] += s
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def at(offset, part):
    return silence(offset) + part


def tremolo(samples, rate, depth):
    return [s * (1.0 - depth * 0.5 * (1.0 + math.sin(2 * math.pi * rate * i / RATE))) for i, s in enumerate(samples)]


def arpeggio(notes, step, shape="sine", vol=0.6, hold=None, decay=6.0):
    hold = hold or step * 2.5
    return mix(*[at(i * step, tone(note(n), hold, shape, vol, decay=decay)) for i, n in enumerate(notes)])


def chord(notes, dur, shape="sine", vol=0.35, decay=2.0):
    return mix(*[tone(note(n), dur, shape, vol, attack=0.01, release=0.2, decay=decay) for n in notes])


def thud(freq, dur, seed, vol=1.0):
    return mix(tone(freq, dur, "sine", vol, to=freq * 0.5, decay=9.0), noise(dur * 0.5, seed, vol * 0.5, 0.7, decay=20))


def metal(freq, dur, vol=0.7, decay=8.0):
    # Inharmonic partials ring like struck metal.
    return mix(*[tone(freq * r, dur, "sine", vol / (k + 1), decay=decay * (1 + k * 0.5)) for k, r in
                 enumerate([1.0, 1.56, 2.37, 3.11])])


def music_loop(progression, beat, seed_shape):
    """A gentle loop: one arpeggiated chord per bar, four beats a bar."""
    bars = []
    for root in progression:
        notes = [root, root + 4 if seed_shape else root + 3, root + 7, root + 12]
        bar = mix(chord([root - 12, root - 5], beat * 4, "triangle", 0.25, decay=0.8),
                  seq(*[tone(note(n), beat, "sine", 0.3, attack=0.01, release=beat * 0.6, decay=3.0)
                        for n in notes]))
        bars.append(bar[:int(beat * 4 * RATE)])
    return seq(*bars)


def footsteps():
    step = seq(thud(95, 0.12, 71, 0.9), silence(0.18))
    step2 = seq(thud(80, 0.12, 72, 0.8), silence(0.18))
    return seq(step, step2)


def kill_call(level):
    base = note(64 + 2 * level)
    return seq(tone(base, 0.12, "square", 0.35, release=0.03), silence(0.03),
               tone(base * 1.5, 0.22, "square", 0.35, release=0.1, decay=3.0))


def ticks(count, gap, freq, seed):
    parts = []
    for k in range(count):
        parts.append(mix(tone(freq, 0.025, "square", 0.4, release=0.02), noise(0.02, seed + k, 0.3)))
        parts.append(silence(gap))
    return seq(*parts)


RECIPES = {
    "Upgrade": lambda: arpeggio([72, 76, 79, 84], 0.08, "triangle"),
    "Failure": lambda: seq(tone(note(67), 0.25, "saw", 0.3, decay=2), tone(note(65), 0.25, "saw", 0.3, decay=2),
                           tone(note(62), 0.45, "saw", 0.3, decay=2, vibrato=5)),
    "BulletFly": lambda: noise(0.22, 3, 0.9, 0.3, smooth_to=0.85, attack=0.01, release=0.08),
    "HitDie": lambda: thud(120, 0.35, 4),
    "Clik": lambda: tone(1800, 0.035, "square", 0.5, attack=0.001, release=0.02),
    "Headshot": lambda: mix(metal(2500, 0.35, 0.5, 12), thud(140, 0.2, 6, 0.6)),
    "Victory": lambda: seq(arpeggio([72, 76, 79], 0.12, "square", 0.3), chord([72, 76, 79, 84], 0.8, "square", 0.2)),
    "Run": footsteps,
    "A3": lambda: kill_call(0), "A5": lambda: kill_call(1), "A7": lambda: kill_call(2),
    "A9": lambda: kill_call(3), "A11": lambda: kill_call(4), "A13": lambda: kill_call(5),
    "A15": lambda: kill_call(6), "A17": lambda: kill_call(7),
    "GameStart": lambda: mix(tone(220, 0.8, "saw", 0.35, to=440, attack=0.05, release=0.2),
                             tone(330, 0.8, "saw", 0.2, to=660, attack=0.05, release=0.2)),
    "CutGun": lambda: seq(noise(0.04, 17, 0.8, 0.2), silence(0.06), noise(0.06, 18, 0.9, 0.4, decay=30)),
    "Hp": lambda: seq(tone(880, 0.15, "square", 0.35, release=0.02), silence(0.35)),
    "VZBg": lambda: music_loop([57, 53, 60, 55], 0.3, False),
    "Die2": lambda: thud(100, 0.4, 20),
    "Die3": lambda: mix(thud(85, 0.45, 21), noise(0.3, 22, 0.3, 0.9, decay=8)),
    "VZUiCon": lambda: arpeggio([79, 84], 0.06, "sine", 0.4),
    "UIBg": lambda: music_loop([60, 57, 53, 55], 0.25, True),
    "GetMoney": lambda: seq(tone(note(83), 0.07, "square", 0.3, release=0.02),
                            tone(note(88), 0.3, "square", 0.3, decay=8)),
    "Win": lambda: arpeggio([67, 72, 76, 79, 84], 0.07, "square", 0.3),
    "Unlock": lambda: mix(tone(600, 0.5, "sine", 0.4, to=1800, decay=3), noise(0.5, 26, 0.1, 0.0, decay=6)),
    "Spnie": lambda: mix(noise(0.08, 27, 1.0, 0.0, decay=40), thud(70, 0.5, 28, 0.7)),
    "FlashBomb": lambda: noise(0.8, 29, 1.0, 0.5, smooth_to=0.95, decay=4),
    "HitFe": lambda: metal(1200, 0.3),
    "HuoJianBaoZa": lambda: mix(noise(1.0, 31, 1.0, 0.9, smooth_to=0.97, decay=3), tone(55, 0.8, "sine", 0.6, decay=4)),
    "HuoJianHit": lambda: noise(0.5, 32, 0.8, 0.95, smooth_to=0.5, attack=0.1, release=0.15),
    "Blue": lambda: tone(note(64), 0.4, "sine", 0.5, decay=4),
    "ColorCompose": lambda: arpeggio([84, 88, 91, 96, 100], 0.04, "sine", 0.35),
    "Green": lambda: tone(note(67), 0.4, "sine", 0.5, decay=4),
    "TakeUp": lambda: tone(500, 0.1, "triangle", 0.5, to=900, release=0.03),
    "Yellow": lambda: tone(note(71), 0.4, "sine", 0.5, decay=4),
    "CompuseEquip": lambda: seq(thud(160, 0.12, 37, 0.6), chord([72, 79, 84], 0.5, "triangle", 0.3, decay=4)),
    "FlyDing": lambda: tone(1568, 0.25, "sine", 0.5, decay=12),
    "FeiJIFeixing": lambda: tremolo(mix(tone(110, 1.0, "saw", 0.35, attack=0, release=0),
                                        tone(221, 1.0, "saw", 0.15, attack=0, release=0)), 8, 0.4),
    "HitFeiJi": lambda: mix(noise(0.35, 40, 0.8, 0.4, decay=10), metal(700, 0.35, 0.4)),
    "BoxOpen": lambda: seq(tone(180, 0.25, "saw", 0.25, to=260, vibrato=12), arpeggio([84, 88, 91], 0.05)),
    "OpenCard": lambda: noise(0.18, 42, 0.7, 0.2, smooth_to=0.8, attack=0.03, release=0.06),
    "level2card": lambda: arpeggio([76, 81], 0.09, "triangle", 0.5),
    "level3card": lambda: arpeggio([76, 81, 88], 0.09, "triangle", 0.5),
    "obtaiBox": lambda: seq(thud(110, 0.15, 45, 0.7), tone(note(86), 0.3, "sine", 0.4, decay=8)),
    "Buy": lambda: seq(tone(note(88), 0.06, "square", 0.3), tone(note(93), 0.2, "square", 0.3, decay=8),
                       noise(0.1, 46, 0.4, 0.3, decay=20)),
    "LevelUp": lambda: seq(tone(300, 0.25, "saw", 0.3, to=900), chord([72, 76, 79, 84], 0.5, "triangle", 0.3)),
    "ChooseGun": lambda: seq(noise(0.03, 48, 0.9, 0.1), silence(0.08), noise(0.05, 49, 0.9, 0.3, decay=40)),
    "RandomGun": lambda: tone(1200, 0.04, "square", 0.4, release=0.02),
    "RandomGunChoose": lambda: seq(tone(note(79), 0.15, "sine", 0.5), tone(note(72), 0.35, "sine", 0.5, decay=4)),
    "Dice": lambda: ticks(6, 0.04, 900, 51),
    "DiceMove": lambda: thud(220, 0.12, 52, 0.7),
    "Wheel": lambda: ticks(12, 0.05, 1400, 53),
    "BuildGun": lambda: seq(metal(900, 0.18, 0.6, 14), metal(950, 0.18, 0.6, 14), metal(1000, 0.35, 0.7, 8)),
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--list", action="store_true", help="print id, name and length of each clip")
    a = ap.parse_args()
    assert len(NAMES) == 55 and set(NAMES) == set(RECIPES), "every sound id needs exactly one recipe"
    folder = os.path.join(a.out, "Resources", "Audio")
    os.makedirs(folder, exist_ok=True)
    for i, name in enumerate(NAMES):
        samples = RECIPES[name]()
        write_wav(os.path.join(folder, name + ".wav"), samples)
        if a.list:
            print("%d %s %.3f s" % (100000 + i, name, len(samples) / RATE))


if __name__ == "__main__":
    main()
