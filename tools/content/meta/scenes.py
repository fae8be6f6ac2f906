"""The level pictures: one look per battle scene, as the section card shows it
(Normal "_N", and the red dusk of a Hard replay "_H") and as a full-width
background (the scene's bare name)."""
import math

from raster import Canvas, circle, mix, poly, rect, rrect, vertical

# Sky top, sky bottom, far hills, near ground, and a skyline kind.
SCENES = {
    "Desert": ((246, 170, 92), (252, 222, 160), (206, 140, 84), (228, 184, 116), "dunes"),
    "Downtown": ((70, 96, 140), (170, 190, 214), (60, 70, 92), (96, 100, 110), "towers"),
    "Harbor": ((96, 160, 210), (200, 226, 240), (52, 96, 140), (40, 110, 160), "cranes"),
    "Jungle": ((70, 140, 110), (170, 214, 170), (34, 96, 52), (52, 120, 60), "trees"),
    "Outpost": ((150, 160, 120), (220, 214, 170), (110, 110, 80), (150, 136, 96), "tower"),
    "Ridge": ((110, 90, 150), (220, 170, 180), (80, 60, 110), (110, 90, 100), "peaks"),
    "Snowfield": ((150, 180, 220), (236, 244, 252), (190, 206, 228), (240, 244, 250), "peaks"),
    "Valley": ((110, 170, 230), (210, 236, 250), (70, 140, 80), (110, 170, 80), "hills"),
}


def skyline(kind, u):
    """Height (0 = top, 1 = bottom) of the far silhouette at u in 0..1."""
    if kind == "dunes":
        return 0.62 - 0.06 * math.sin(u * 7.0) - 0.03 * math.sin(u * 17 + 1)
    if kind == "towers":
        b = int(u * 14)
        return 0.62 - 0.32 * (((b * 37) % 11) / 11.0) * (0.4 + 0.6 * ((b * 13) % 3 != 0))
    if kind == "cranes":
        if any(abs(u - cx) < 0.012 for cx in (0.22, 0.64)):
            return 0.2
        return 0.6 if int(u * 9) % 2 else 0.64
    if kind == "trees":
        return 0.5 - 0.1 * abs(math.sin(u * 23)) - 0.05 * math.sin(u * 5)
    if kind == "tower":
        if abs(u - 0.6) < 0.025:
            return 0.2
        if abs(u - 0.6) < 0.045:
            return 0.26
        return 0.6 - 0.04 * math.sin(u * 9)
    if kind == "peaks":
        return 0.58 - 0.3 * abs(((u * 3.2) % 1.0) - 0.5) * 1.3
    return 0.55 - 0.08 * math.sin(u * 6 + 0.5) - 0.04 * math.sin(u * 13)


def picture(name, hard=False, w=480, h=240, card=True):
    sky_top, sky_bottom, far, ground, kind = SCENES[name]
    c = Canvas(w, h)
    c.fill(rect(0, 0, w, h), vertical(0, h * 0.7, sky_top, sky_bottom))
    c.fill(circle(w * 0.78, h * 0.22, h * 0.1), mix(sky_bottom, (255, 250, 220), 0.85))
    step = 1.0
    top = [(x, h * skyline(kind, x / w)) for x in frange(0, w, step)]
    c.fill(poly([(0, h)] + top + [(w, h)]), mix(far, sky_bottom, 0.15))
    g = [(x, h * (0.78 - 0.04 * math.sin(x / w * 5 + 1))) for x in frange(0, w, 4)]
    c.fill(poly([(0, h)] + g + [(w, h)]), vertical(h * 0.74, h, ground, mix(ground, (30, 30, 30), 0.2)))
    if hard:
        # Hard replays: a red dusk and darker edges.
        c.fill(rect(0, 0, w, h), (176, 36, 24, 118))
        reach = math.hypot(w, h) / 2

        def edges(x, y):
            t = (math.hypot(x - w / 2, y - h / 2) / reach - 0.45) / 0.55
            return mix((20, 6, 6, 0), (20, 6, 6, 220), t)

        c.fill(rect(0, 0, w, h), edges)
    if card:
        c.fill([rect(0, 0, w, h), rrect(0, 0, w, h, 18)[::-1]], (0, 0, 0), mode="erase", rule="evenodd")
    return c


def frange(a, b, step):
    out, x = [], float(a)
    while x < b:
        out.append(x)
        x += step
    out.append(float(b))
    return out
