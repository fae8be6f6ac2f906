#!/usr/bin/env python3
"""Writes the Hero skills' badges (the pick buttons and the owned-skill row show
them) and lists them in the registry. Each badge is a disc in the skill's colour
with a darker glyph, so the white label over it stays readable. Deterministic;
the output is committed."""
import json
import math
import os

from pictures import disc_badge

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "assets", "Resources")
N = 120

# skill type, file name, disc colour, glyph
SKILLS = [
    (100000, "Hp", (210, 60, 60), "plus"),
    (100001, "AddHp", (160, 40, 90), "double_plus"),
    (100002, "AddDamage", (225, 130, 40), "triangle"),
    (100003, "Gold", (230, 185, 40), "coin"),
    (100004, "Bullet", (90, 110, 140), "bars"),
    (100005, "Dodge", (40, 160, 150), "chevrons"),
    (100006, "Seckill", (120, 60, 170), "cross"),
]


def glyph(kind, u, v):
    """True where the glyph covers the point (u, v), both in -1..1 from the centre."""
    if kind == "plus":
        return (abs(u) < 0.14 and abs(v) < 0.5) or (abs(v) < 0.14 and abs(u) < 0.5)
    if kind == "double_plus":
        return any((abs(u - c) < 0.09 and abs(v) < 0.32) or (abs(v) < 0.09 and abs(u - c) < 0.32)
                   for c in (-0.3, 0.3))
    if kind == "triangle":
        return -0.45 < v < 0.4 and abs(u) < (v + 0.45) * 0.6  # rows run downwards: the point is on top
    if kind == "coin":
        r = math.hypot(u, v)
        return 0.28 < r < 0.46 or (abs(u) < 0.08 and abs(v) < 0.2)
    if kind == "bars":
        return -0.4 < v < 0.45 and any(abs(u - c) < 0.08 for c in (-0.28, 0.0, 0.28))
    if kind == "chevrons":
        return any(abs(v - (abs(u) * 0.8 - c)) < 0.1 and abs(u) < 0.45 for c in (0.35, 0.0, -0.35))
    if kind == "cross":
        return abs(u) < 0.5 and abs(v) < 0.5 and (abs(u - v) < 0.16 or abs(u + v) < 0.16)
    return False


def badge(path, rgb, kind):
    dark = tuple(int(c * 0.45) for c in rgb)
    rim = tuple(min(255, int(c * 1.25)) for c in rgb)
    disc_badge(path, N, rgb, rim, dark, lambda u, v: glyph(kind, u, v))


def main():
    folder = os.path.join(RES, "UI", "Skills")
    os.makedirs(folder, exist_ok=True)
    for _, name, rgb, kind in SKILLS:
        badge(os.path.join(folder, name + ".png"), rgb, kind)
    reg_path = os.path.join(RES, "AssetsBundle", "Registry.json")
    with open(reg_path, encoding="utf-8") as f:
        reg = json.load(f)
    reg["skillSprites"] = [{"skillType": t, "sprite": "UI/Skills/" + name} for t, name, _, _ in SKILLS]
    with open(reg_path, "w", encoding="utf-8") as f:
        json.dump(reg, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
