#!/usr/bin/env python3
"""Writes the battle display's kill pictures: the gold (head shot) and silver
medals, the glow behind the gold one, and the kill feed's gun and head-shot mark. The
display tints them white, so their colours are their own. Deterministic; the
output is committed."""
import math
import os

from pictures import disc_badge, png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Resources", "UI", "Medals")


def star(u, v, outer=0.55, inner=0.23):
    """True inside a five-pointed star centred on (0, 0), one point up (v grows downwards)."""
    r = math.hypot(u, v)
    if r == 0:
        return True
    a = math.atan2(u, -v) % (2 * math.pi / 5)
    half = math.pi / 5
    t = abs(a - half) / half  # 1 at a point, 0 between two points
    return r < inner + (outer - inner) * t


def medal(path, face, rim, n=96):
    dark = tuple(int(c * 0.55) for c in face)
    # A little light from the top left.
    disc_badge(path, n, face, rim, dark, star, rim_at=0.86, light=0.18)


def glow(path, n=128):
    def pixel(x, y):
        u = (x + 0.5) / n * 2 - 1
        v = (y + 0.5) / n * 2 - 1
        a = max(0.0, 1 - math.hypot(u, v))
        return (255, 220, 120, int(200 * a * a))

    png(path, n, n, pixel)


def head_mark(path, n=32):
    """A crosshair ring with a dot: the kill feed's sign of a head shot."""
    def pixel(x, y):
        u = (x + 0.5) / n * 2 - 1
        v = (y + 0.5) / n * 2 - 1
        r = math.hypot(u, v)
        on = 0.62 < r < 0.82 or r < 0.2 or ((abs(u) < 0.09 or abs(v) < 0.09) and 0.45 < r < 1)
        return (255, 70, 50, 255) if on else (0, 0, 0, 0)

    png(path, n, n, pixel)


def feed_gun(path, w=64, h=20):
    """A rifle in profile, muzzle to the right: the kill feed's "killed with"."""
    def pixel(x, y):
        barrel = 5 <= y <= 8 and 30 <= x <= 62
        body = 4 <= y <= 11 and 12 <= x <= 40
        stock = 5 <= y <= 13 and 1 <= x <= 14 and y - 5 >= (14 - x) * 0.2
        grip = 11 <= y <= 18 and 18 + (y - 11) * 0.3 <= x <= 23 + (y - 11) * 0.3
        clip = 11 <= y <= 17 and 29 <= x <= 34
        return (240, 240, 240, 255) if barrel or body or stock or grip or clip else (0, 0, 0, 0)

    png(path, w, h, pixel)


def main():
    os.makedirs(OUT, exist_ok=True)
    medal(os.path.join(OUT, "Gold.png"), (235, 185, 45), (255, 230, 130))
    medal(os.path.join(OUT, "Silver.png"), (185, 190, 200), (235, 240, 245))
    glow(os.path.join(OUT, "Glow.png"))
    head_mark(os.path.join(OUT, "HeadShot.png"))
    feed_gun(os.path.join(OUT, "FeedGun.png"))


if __name__ == "__main__":
    main()
