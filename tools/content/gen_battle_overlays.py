#!/usr/bin/env python3
"""Writes the battle display's screen overlays and level banners: the red
vignette of the hit flash and the low-health tint (edges red, centre clear),
the screen-edge glow of an elite's shot and the bomb's last seconds, and the
gold and drone level banners; names the banners in the resource registry.

The overlays are drawn small and stretched over the screen (the renderer
filters them smoothly), so their gradients stay soft at any size.

Deterministic. Run from the repository root:
    python3 tools/content/gen_battle_overlays.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_battle_content import RES, set_registry  # noqa: E402
from pictures import clamp, mix, png  # noqa: E402

OVERLAY_W, OVERLAY_H = 320, 180  # the screen's 16:9, a quarter of 1280 x 720
BANNER_W, BANNER_H = 640, 64     # the size of the banner's place in the display


def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def vignette(x, y):
    """Clear over the middle of the view, deepening to red towards the edges and corners."""
    u = (x + 0.5) / OVERLAY_W * 2 - 1
    v = (y + 0.5) / OVERLAY_H * 2 - 1
    d = math.hypot(u, v)
    a = smoothstep(0.55, 1.3, d)
    rgb = mix((225, 30, 24), (150, 0, 0), smoothstep(1.0, 1.4, d))
    return tuple(clamp(c) for c in rgb) + (clamp(235 * a),)


def edge_glow(x, y):
    """A narrow hot band along all four edges of the screen."""
    e = min(x + 0.5, OVERLAY_W - x - 0.5, y + 0.5, OVERLAY_H - y - 0.5)
    t = e / (OVERLAY_H * 0.085)
    if t >= 1:
        return (0, 0, 0, 0)
    a = (1 - t) ** 2
    rgb = mix((255, 40, 12), (255, 120, 40), 1 - t)
    return tuple(clamp(c) for c in rgb) + (clamp(255 * a),)


def banner_ends(x):
    """Alpha of a banner that thins out at both ends."""
    return smoothstep(0, 26, x) * smoothstep(0, 26, BANNER_W - 1 - x)


def gold_banner(x, y):
    """Warm gold behind the text, a bright rim top and bottom, a coin at the left."""
    a = banner_ends(x)
    cx, cy, r = 36, BANNER_H / 2, 19
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d < r:
        # The coin: a lit face, a darker rim and a cut "$"-like bar.
        shade = 1.1 - 0.35 * (x + y - cx - cy + 2 * r) / (4 * r)
        face = (250, 200, 40) if d < r - 3 else (190, 130, 10)
        if d < r - 6 and abs(x + 0.5 - cx) < 2.2:
            face = (170, 110, 0)
        return tuple(clamp(c * shade) for c in face) + (255,)
    if y < 3 or y >= BANNER_H - 3:
        return (255, 214, 90, clamp(255 * a))
    # Dark amber at the centre line so white text reads, warmer at the rims.
    t = abs(y + 0.5 - BANNER_H / 2) / (BANNER_H / 2)
    rgb = mix((92, 52, 6), (170, 112, 18), t * t)
    return tuple(clamp(c) for c in rgb) + (clamp(225 * a),)


def drone_banner(x, y):
    """Dark steel behind the text with hazard stripes at both ends and red rims."""
    a = banner_ends(x)
    if y < 3 or y >= BANNER_H - 3:
        return (220, 40, 36, clamp(255 * a))
    stripe_zone = x < 46 or x >= BANNER_W - 46
    if stripe_zone and ((x + y) // 10) % 2 == 0:
        return (240, 190, 30, clamp(240 * a))
    t = abs(y + 0.5 - BANNER_H / 2) / (BANNER_H / 2)
    rgb = mix((22, 28, 40), (48, 58, 76), t * t)
    return tuple(clamp(c) for c in rgb) + (clamp(230 * a),)


def main():
    overlays = os.path.join(RES, "UI", "Overlays")
    banners = os.path.join(RES, "UI", "Banners")
    os.makedirs(overlays, exist_ok=True)
    os.makedirs(banners, exist_ok=True)
    png(os.path.join(overlays, "Vignette.png"), OVERLAY_W, OVERLAY_H, vignette)
    png(os.path.join(overlays, "EdgeGlow.png"), OVERLAY_W, OVERLAY_H, edge_glow)
    png(os.path.join(banners, "GoldBg.png"), BANNER_W, BANNER_H, gold_banner)
    png(os.path.join(banners, "DroneBg.png"), BANNER_W, BANNER_H, drone_banner)
    set_registry({"_goldjiBg": "UI/Banners/GoldBg", "_wurenjiBg": "UI/Banners/DroneBg"})


if __name__ == "__main__":
    main()
