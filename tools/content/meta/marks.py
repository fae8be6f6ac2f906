"""Small marks the hubs name by resource path ("Sprite/0".."Sprite/9", "Sprite/E",
"Sprite/F", "Sprite/Yes", "Sprite/Lock"), the level-button pictures of the
second hub (one set per mode), and the enemies' ground shadow."""
import math

from raster import (Canvas, arc_points, arc_stroke, band, capsule, circle, moved, radial, rect, ring, rrect, shade,
                    stroke, vertical)

OUTLINE = (40, 22, 8)
GOLD_TOP, GOLD_BOTTOM = (255, 240, 160), (226, 140, 26)

# ---------------------------------------------------------------- digits

# Strokes of each numeral on a 60 x 100 plan (the "1" on a 30 x 100 one).
T = 15


def _digit(d):
    if d == 0:
        return arc_stroke(30, 50, 19, 0, 2 * math.pi, T, ry=35)
    if d == 1:
        return stroke([(5, 26), (17, 14), (17, 88)], T)
    if d == 2:
        return stroke(arc_points(30, 33, 19, math.pi + 0.35, 2 * math.pi + 0.6) + [(10, 86), (52, 86)], T)
    if d == 3:
        return stroke(arc_points(30, 31, 17, math.pi + 0.5, 2 * math.pi + math.pi / 2), T) + \
            stroke(arc_points(30, 67, 20, -math.pi / 2, math.pi - 0.45), T)
    if d == 4:
        return stroke([(42, 88), (42, 12), (8, 64), (56, 64)], T)
    if d == 5:
        return stroke([(48, 14), (16, 14), (14, 44)] + arc_points(30, 64, 22, -2.3, math.pi - 0.4), T)
    if d == 6:
        return arc_stroke(30, 64, 19, 0, 2 * math.pi, T, ry=22) + \
            stroke(arc_points(52, 64, 41, math.pi, math.pi + 1.45), T)
    if d == 7:
        return stroke([(8, 14), (52, 14), (24, 88)], T)
    if d == 8:
        return arc_stroke(30, 30, 15, 0, 2 * math.pi, T, ry=17) + arc_stroke(30, 67, 19, 0, 2 * math.pi, T, ry=20)
    return moved(_digit(6), rot=math.pi, about=(30, 50))


def digit(d, h=100):
    """A plate numeral: gold with a dark rim. The "1" is half as wide, as the plate sizes it."""
    w = 36 if d == 1 else 72
    plan_w = 30 if d == 1 else 60
    s = (h - 12) / 100.0
    shape = moved(_digit(d), (w - plan_w * s) / 2, 6, s, s)
    c = Canvas(w, h)
    c.fill(shape, vertical(6, h - 6, GOLD_TOP, GOLD_BOTTOM))
    c.fill(moved(shape, 0, 0), vertical(6, h * 0.45, (255, 255, 255, 90), (255, 255, 255, 0)), mode="atop")
    return c.outlined(3, OUTLINE).shadowed(1, 2, 2)


# ---------------------------------------------------------------- level marks


def path_line(filled, w=96, h=24):
    """The stretch of path between two level buttons: bright once reached, dim and dashed ahead."""
    c = Canvas(w, h)
    if filled:
        c.fill(rrect(0, 4, w, h - 8, (h - 8) / 2), vertical(4, h - 4, (255, 226, 120), (236, 140, 30)))
        c.fill(rrect(4, 6, w - 8, 4, 2), (255, 255, 255, 110))
    else:
        c.fill(rrect(0, 4, w, h - 8, (h - 8) / 2), (40, 46, 58, 220))
        for x in range(6, w - 10, 18):
            c.fill(rrect(x, 10, 10, 4, 2), (120, 130, 146))
    return c


def done_mark(n=64):
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 2), radial(n * 0.4, n * 0.35, n * 0.6, (120, 230, 120), (30, 140, 50)))
    c.fill(ring(n / 2, n / 2, n / 2 - 5, n / 2 - 2), (20, 90, 30))
    c.fill(stroke([(n * 0.28, n * 0.52), (n * 0.44, n * 0.68), (n * 0.73, n * 0.36)], n * 0.12), (255, 255, 255))
    return c.shadowed(1, 2, 2)


def lock_mark(n=64):
    c = Canvas(n, n)
    c.fill(arc_stroke(n / 2, n * 0.42, n * 0.17, math.pi, 2 * math.pi, n * 0.09), (176, 184, 196))
    c.fill(rect(n * 0.33 - n * 0.045, n * 0.42, n * 0.09, n * 0.08), (176, 184, 196))
    c.fill(rect(n * 0.67 - n * 0.045, n * 0.42, n * 0.09, n * 0.08), (176, 184, 196))
    body = rrect(n * 0.2, n * 0.46, n * 0.6, n * 0.44, n * 0.08)
    c.fill(body, vertical(n * 0.46, n * 0.9, (250, 204, 80), (200, 130, 30)))
    c.fill(circle(n / 2, n * 0.63, n * 0.06), (70, 44, 14))
    c.fill(rect(n / 2 - n * 0.025, n * 0.64, n * 0.05, n * 0.13), (70, 44, 14))
    return c.outlined(2, (30, 26, 22)).shadowed(1, 2, 2)


# ---------------------------------------------------------------- level buttons of the second hub

SELE = {"Start": ((255, 196, 60), (40, 92, 160)), "True": ((255, 90, 80), (120, 30, 60))}


def sele_pictures(mode):
    """scale (a halo that pulses), bg (the button), rotate (a dashed ring that turns), target (the aim mark)."""
    accent, base = SELE[mode]
    n = 128
    scale = Canvas(n, n)
    scale.fill(ring(n / 2, n / 2, n * 0.36, n * 0.48), radial(n / 2, n / 2, n * 0.48, accent + (0,), accent + (200,)))
    bg = Canvas(112, 112)
    bg.fill(circle(56, 56, 54), radial(44, 40, 70, shade(base, 1.5), shade(base, 0.6)))
    bg.fill(ring(56, 56, 48, 54), accent)
    bg.fill(circle(56, 56, 47), vertical(9, 56, (255, 255, 255, 60), (255, 255, 255, 0)), mode="atop")
    rotate = Canvas(n, n)
    for i in range(12):
        a0 = i * math.pi / 6
        rotate.fill(band(n / 2, n / 2, n * 0.4, n * 0.46, a0, a0 + math.pi / 10), accent)
    target = Canvas(64, 64)
    target.fill(ring(32, 32, 18, 23), accent)
    for a in range(4):
        ang = a * math.pi / 2
        target.fill(capsule(32 + 10 * math.cos(ang), 32 + 10 * math.sin(ang), 32 + 30 * math.cos(ang),
                            32 + 30 * math.sin(ang), 5), accent)
    target.fill(circle(32, 32, 4), (255, 255, 255))
    return {"scale": scale, "bg": bg.shadowed(1, 3, 3), "rotate": rotate, "target": target.outlined(1.5, (30, 20, 10))}


def shadow(n=128):
    """The round shadow under an enemy: darkest in the middle, fading out."""
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 1), radial(n / 2, n / 2, n / 2, (0, 0, 0, 170), (0, 0, 0, 0)))
    return c
