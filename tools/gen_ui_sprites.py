#!/usr/bin/env python3
"""Draws the small pictures of the core's screen shells into assets/Resources/UI/:
the tip's dark bar (TipBg.png) and the power pop-up's arrow (Arrow.png).

Plain RGBA PNGs written with zlib, so the output is the same on every machine.

usage: tools/gen_ui_sprites.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from pictures import png, clamp  # noqa: E402


def tip_bar(x, y, w=256, h=48, r=20):
    # A dark bar with round ends whose edges fade out, lighter along its middle.
    cx = min(max(x + 0.5, r), w - r)
    cy = h / 2
    d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
    edge = max(0.0, min(1.0, r - d + 0.5))
    shade = 28 + 14 * (1 - abs(y + 0.5 - cy) / cy)
    return (clamp(shade), clamp(shade), clamp(shade + 6), clamp(215 * edge))


def arrow(x, y, n=32):
    # An upward arrow: a triangle head over a stem, white, anti-aliased by 4x4 samples.
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px = (x + (sx + 0.5) / 4) / n
            py = (y + (sy + 0.5) / 4) / n
            head = 0.08 <= py <= 0.55 and abs(px - 0.5) <= (py - 0.08) * 0.9
            stem = 0.55 < py <= 0.92 and abs(px - 0.5) <= 0.12
            inside += head or stem
    return (255, 255, 255, clamp(255 * inside / 16))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    a = ap.parse_args()
    folder = os.path.join(a.out, "Resources", "UI")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "TipBg.png"), 256, 48, tip_bar)
    png(os.path.join(folder, "Arrow.png"), 32, 32, arrow)


if __name__ == "__main__":
    main()
