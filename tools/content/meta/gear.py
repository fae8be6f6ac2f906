"""Equipment, chests, cards, coins and gems, gun-grade frames, chest-slot
backgrounds, pack item tiles and the gun-effect shop's pictures."""
import math

from raster import (Canvas, arc_stroke, band, capsule, circle, ellipse, hole, linear, lit, mix, moved, poly,
                    radial, rect, ring, rrect, shade, star, stroke, vertical)
import guns

OUTLINE = (20, 22, 28)

# Tier colours as the equipment views tint their texts (GameMananger.IntJieGetColor):
# tier 1 white, 2 green, 3 blue, 4 gold.
TIER = {1: (236, 238, 242), 2: (95, 187, 50), 3: (61, 129, 179), 4: (209, 175, 112)}
# Gun grades 1..4 in the colours the pack table gives its items.
GRADE = {1: (120, 220, 120), 2: (90, 160, 255), 3: (190, 110, 255), 4: (255, 170, 40)}

KINDS = ["Hp", "Power", "Crit", "Clip", "Gold", "Dodge"]


def finish(layer, rim=1.6):
    return layer.outlined(rim, OUTLINE).shadowed(2, 3, 3, (0, 0, 0, 110))


def fill_lit(c, shape, colour, top=1.35, bottom=0.7, opacity=1.0):
    c.fill(shape, lit(shape, colour, top, bottom), opacity)


# ---------------------------------------------------------------- equipment (128 x 128)


def metal_of(tier):
    """The painted finish of an item of a tier: tier 1 bare steel, the others in their colour."""
    if tier == 1:
        return (176, 182, 190)
    if tier == 4:
        return (232, 184, 74)  # the tier's gold, richer so it reads as metal, not sand
    return TIER[tier]


def helmet(c, col):
    dome = poly([(18, 78), (20, 56), (30, 36), (48, 24), (64, 20), (80, 24), (98, 36), (108, 56), (110, 78)])
    fill_lit(c, dome, col)
    c.fill(rrect(10, 74, 108, 14, 6), lit(rrect(10, 74, 108, 14, 6), shade(col, 0.8)))
    c.fill(rrect(30, 48, 68, 12, 6), (40, 44, 52))
    c.fill(rrect(34, 50, 26, 8, 4), (110, 190, 230))
    c.fill(rrect(68, 50, 26, 8, 4), (110, 190, 230))
    c.fill(arc_stroke(64, 88, 34, 0.15, math.pi - 0.15, 4, ry=22), (60, 48, 36))
    c.fill(poly([(44, 28), (64, 22), (60, 30), (40, 40)]), (255, 255, 255, 90))


def bullets(c, col):
    for i, x in enumerate((30, 56, 82)):
        y = 30 + (i % 2) * 8
        case = rrect(x, y + 26, 20, 62 - (i % 2) * 8, 3)
        c.fill(case, lit(case, (214, 164, 64)))
        tip = poly([(x, y + 28)] + [(x + 10 + 10 * math.cos(a), y + 28 - 26 * math.sin(a))
                                     for a in (i2 * math.pi / 12 for i2 in range(13))] + [(x + 20, y + 28)])
        fill_lit(c, tip, col)
        c.fill(rect(x, y + 30, 20, 3), (150, 110, 40))
        c.fill(rect(x - 1, y + 84 - (i % 2) * 8, 22, 4), (170, 124, 48))


def scope(c, col):
    tube = poly([(10, 52), (26, 52), (32, 56), (96, 56), (106, 48), (120, 48), (120, 82), (106, 82), (96, 74),
                 (32, 74), (26, 78), (10, 78)])
    fill_lit(c, tube, col)
    c.fill(rect(56, 40, 14, 16), lit(rect(56, 40, 14, 16), shade(col, 0.85)))
    c.fill(circle(72, 90, 26), (30, 34, 42))
    c.fill(circle(72, 90, 21), radial(66, 84, 24, (150, 220, 255), (40, 110, 170)))
    for k in (stroke([(72, 72), (72, 108)], 2.2), stroke([(54, 90), (90, 90)], 2.2)):
        c.fill(k, (20, 24, 30))
    c.fill(ring(72, 90, 6, 8), (220, 50, 40))
    c.fill(ellipse(62, 80, 7, 4, -0.6), (255, 255, 255, 120))


def magazine(c, col):
    n = 10
    left = [(38 + 22 * t * t, 34 + 80 * t) for t in (i / n for i in range(n + 1))]
    right = [(x + 34, y) for x, y in reversed(left)]
    body = poly(left + right)
    fill_lit(c, body, col)
    for i in range(4):
        t = 0.25 + 0.18 * i
        x, y = 38 + 22 * t * t, 34 + 80 * t
        c.fill(rrect(x + 6, y, 22, 3, 1.5), shade(col, 0.6))
    c.fill(rrect(32, 108, 48, 10, 3), lit(rrect(32, 108, 48, 10, 3), shade(col, 0.75)))
    for x in (44, 58):
        c.fill(rrect(x, 20, 12, 18, 5), lit(rrect(x, 20, 12, 18, 5), (214, 164, 64)))
        c.fill(ellipse(x + 6, 20, 6, 5), (184, 110, 60))


def badge(c, col):
    for dx, tilt in ((-14, 0.25), (14, -0.25)):
        tail = moved(poly([(56, 8), (72, 8), (72, 58), (64, 50), (56, 58)]), dx, 0, rot=tilt, about=(64, 8))
        c.fill(tail, lit(tail, (200, 52, 46) if dx < 0 else (44, 86, 170)))
    medal = circle(64, 78, 36)
    fill_lit(c, medal, col, 1.3, 0.75)
    c.fill(ring(64, 78, 28, 32), shade(col, 0.7))
    c.fill(star(64, 79, 22, 9), lit(star(64, 79, 22, 9), shade(col, 1.25), 1.3, 0.85))
    c.fill(ellipse(52, 62, 9, 5, -0.5), (255, 255, 255, 110))


def boot(c, col):
    shaft = poly([(30, 12), (74, 12), (76, 70), (104, 80), (118, 92), (118, 104), (22, 104), (24, 60)])
    fill_lit(c, shaft, col)
    c.fill(rrect(18, 100, 104, 14, 5), (40, 36, 34))
    for i in range(5):
        c.fill(capsule(40, 24 + 9 * i, 66, 24 + 9 * i, 3), shade(col, 0.55))
    c.fill(rrect(26, 10, 52, 8, 3), shade(col, 0.7))
    c.fill(poly([(80, 72), (104, 82), (100, 86), (78, 78)]), (255, 255, 255, 70))


EQUIP = {"Hp": helmet, "Power": bullets, "Crit": scope, "Clip": magazine, "Gold": badge, "Dodge": boot}


def equipment(kind, tier, n=128):
    """The item alone, over a soft glow of its tier colour so the tier reads at a glance."""
    c = Canvas(n, n)
    glow = Canvas(n, n)
    glow.fill(circle(n / 2, n / 2, n * 0.48), radial(n / 2, n / 2, n * 0.48, TIER[tier] + (150,), TIER[tier] + (0,)))
    item = Canvas(n, n)
    EQUIP[kind](item, metal_of(tier))
    item = finish(item)
    c.draw(glow)
    c.draw(item)
    return c


# ---------------------------------------------------------------- chests (level 1..3)

CHESTS = {
    1: {"wood": (150, 92, 48), "band": (96, 100, 108), "lock": (200, 170, 90), "gem": None},
    2: {"wood": (70, 110, 170), "band": (200, 206, 214), "lock": (220, 226, 234), "gem": (90, 220, 255)},
    3: {"wood": (176, 40, 40), "band": (240, 196, 70), "lock": (250, 214, 90), "gem": (90, 255, 140)},
}


def chest_layer(level, w=144, h=128):
    k = CHESTS[level]
    c = Canvas(w, h)
    s = w / 144.0
    body = rrect(14 * s, 58 * s, 116 * s, 58 * s, 6 * s)
    lid = poly([(14 * s, 60 * s)] + [(72 * s + 58 * s * math.cos(a), 56 * s - 40 * s * math.sin(a))
                                     for a in (math.pi - i * math.pi / 24 for i in range(25))] + [(130 * s, 60 * s)])
    fill_lit(c, body, k["wood"], 1.2, 0.65)
    fill_lit(c, lid, k["wood"], 1.45, 0.9)
    for x in (36, 56, 88, 108):
        c.fill(rect(x * s, 64 * s, 1.5 * s, 50 * s), shade(k["wood"], 0.65))
    c.fill(rrect(10 * s, 54 * s, 124 * s, 10 * s, 3 * s), lit(rrect(10 * s, 54 * s, 124 * s, 10 * s, 3 * s), k["band"]))
    for x in (22, 110):
        band_shape = poly([(x * s, 112 * s), (x * s, 40 * s), (x * s + 12 * s, 30 * s), (x * s + 12 * s, 112 * s)])
        c.fill(band_shape, lit(band_shape, k["band"]))
    c.fill(rrect(12 * s, 108 * s, 120 * s, 9 * s, 3 * s), lit(rrect(12 * s, 108 * s, 120 * s, 9 * s, 3 * s), k["band"]))
    plate = rrect(58 * s, 50 * s, 28 * s, 34 * s, 5 * s)
    c.fill(plate, lit(plate, k["lock"]))
    c.fill(circle(72 * s, 64 * s, 5 * s), (40, 30, 20))
    c.fill(poly([(70 * s, 66 * s), (74 * s, 66 * s), (75 * s, 76 * s), (69 * s, 76 * s)]), (40, 30, 20))
    if k["gem"]:
        for x in (40, 104):
            g = poly([(x * s, 28 * s), (x * s + 7 * s, 36 * s), (x * s, 44 * s), (x * s - 7 * s, 36 * s)])
            c.fill(g, lit(g, k["gem"], 1.5, 0.8))
    c.fill(poly([(30 * s, 44 * s), (60 * s, 26 * s), (70 * s, 24 * s), (40 * s, 46 * s)]), (255, 255, 255, 80))
    return finish(c, 1.8 * s)


# ---------------------------------------------------------------- coins and gems


def coin_shape(c, cx, cy, r, face=(246, 190, 52)):
    c.fill(ellipse(cx, cy + r * 0.18, r, r * 0.55), shade(face, 0.62))
    c.fill(ellipse(cx, cy, r, r * 0.55), lit(ellipse(cx, cy, r, r * 0.55), face, 1.3, 0.9))
    c.fill(moved(ring(cx, cy, r * 0.62, r * 0.74), sy=0.55, about=(cx, cy)), shade(face, 0.8))


def gold_pile(n=128):
    c = Canvas(n, n)
    s = n / 128.0
    spots = [(34, 96, 22), (64, 100, 24), (94, 96, 22), (48, 80, 22), (80, 80, 22), (64, 62, 22), (40, 62, 18),
             (88, 60, 18), (64, 42, 20)]
    for x, y, r in spots:
        coin_shape(c, x * s, y * s, r * s)
    c.fill(star(84 * s, 34 * s, 9 * s, 3 * s, 4, 0), (255, 255, 230))
    return finish(c)


def gem(c, cx, cy, r, col):
    top = poly([(cx - r, cy - r * 0.2), (cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7),
                (cx + r, cy - r * 0.2)])
    bottom = poly([(cx - r, cy - r * 0.2), (cx + r, cy - r * 0.2), (cx, cy + r)])
    c.fill(bottom, linear(cx - r, cy, cx + r, cy, shade(col, 1.1), shade(col, 0.6)))
    c.fill(top, linear(cx, cy - r, cx, cy, shade(col, 1.6), shade(col, 1.1)))
    c.fill(poly([(cx - r * 0.3, cy - r * 0.2), (cx + r * 0.3, cy - r * 0.2), (cx, cy + r)]), shade(col, 1.35))
    c.fill(poly([(cx - r * 0.55, cy - r * 0.7), (cx - r * 0.2, cy - r * 0.7), (cx - r * 0.45, cy - r * 0.2)]),
           (255, 255, 255, 140))


def diamond_pile(n=128):
    c = Canvas(n, n)
    s = n / 128.0
    for x, y, r in ((36, 84, 24), (92, 84, 24), (64, 92, 28), (64, 52, 30)):
        gem(c, x * s, y * s, r * s, (60, 170, 250))
    c.fill(star(96 * s, 30 * s, 9 * s, 3 * s, 4, 0), (255, 255, 255))
    return finish(c)


# ---------------------------------------------------------------- tiles, cards, frames


def tile(w, h, col, radius=14, rim=5, glow=True):
    """A rounded tile of a colour: a darker rim, a lit face and a glassy top."""
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, radius), vertical(0, h, shade(col, 0.75), shade(col, 0.35)))
    face = rrect(rim, rim, w - 2 * rim, h - 2 * rim, radius - rim / 2)
    c.fill(face, radial(w / 2, h * 0.4, max(w, h) * 0.7, shade(col, 1.05), shade(col, 0.45)))
    if glow:
        c.fill(rrect(rim, rim, w - 2 * rim, (h - 2 * rim) * 0.42, radius - rim / 2),
               vertical(rim, h * 0.45, (255, 255, 255, 70), (255, 255, 255, 0)))
    return c


def grade_frame(grade, w=220, h=120):
    """The background of a gun in the gun list, in its grade's colour, with corner marks."""
    col = GRADE[grade]
    c = tile(w, h, col, 16, 5)
    for i in range(grade):
        c.fill(star(w - 18 - i * 16, 16, 7, 3), (255, 240, 180))
    c.fill(poly([(w * 0.55, 5), (w * 0.7, 5), (w * 0.4, h - 5), (w * 0.25, h - 5)]), (255, 255, 255, 28))
    return c


CARD = {0: (214, 92, 40), 1: (150, 80, 210), 2: (50, 140, 230), 3: (230, 170, 40)}


def card(kind, w=160, h=220):
    """A card face of a reward kind (Weapon, Equip, Diamond, Gold): its colour, a burst of light
    where the picture sits and a frame."""
    col = CARD[kind]
    c = tile(w, h, col, 16, 7, glow=False)
    for i in range(12):
        a = i * math.pi / 6
        c.fill(poly([(w / 2, h * 0.42), (w / 2 + 160 * math.cos(a - 0.12), h * 0.42 + 160 * math.sin(a - 0.12)),
                     (w / 2 + 160 * math.cos(a + 0.12), h * 0.42 + 160 * math.sin(a + 0.12))]),
               (255, 255, 255, 26), mode="atop")
    c.fill(circle(w / 2, h * 0.42, w * 0.36), radial(w / 2, h * 0.42, w * 0.36, (255, 255, 230, 120),
                                                       (255, 255, 230, 0)))
    c.fill(rrect(12, h - 52, w - 24, 38, 8), (0, 0, 0, 70))
    for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        c.fill(star(x, y, 7, 3, 4, 0), (255, 246, 210, 200))
    return c


def slot_bg(ready, n=168):
    """A chest slot's background: a cool dark tile while counting, a warm glowing one when ready."""
    if not ready:
        c = tile(n, n, (52, 70, 98), 18, 6)
        c.fill(ring(n / 2, n / 2, n * 0.36, n * 0.38), (255, 255, 255, 40))
        return c
    c = tile(n, n, (236, 170, 40), 18, 6)
    for i in range(16):
        a = i * math.pi / 8
        c.fill(poly([(n / 2, n / 2), (n / 2 + n * math.cos(a - 0.1), n / 2 + n * math.sin(a - 0.1)),
                     (n / 2 + n * math.cos(a + 0.1), n / 2 + n * math.sin(a + 0.1))]), (255, 255, 220, 50),
               mode="atop")
    c.fill(circle(n / 2, n / 2, n * 0.4), radial(n / 2, n / 2, n * 0.4, (255, 255, 210, 170), (255, 255, 210, 0)))
    return c


def item_tile(kind, name, rgb, n=128):
    """A pack item: the item drawn on a tile of the colour its row gives it."""
    c = tile(n, n, rgb, 16, 5)
    if kind == "Weapon":
        g = guns.gun_layer(name, n, n, 0.46, 5, 36)
        c.draw(g.shadowed(1, 2, 2))
    elif kind == "Equip":
        tier = int(name[-1])
        item = Canvas(n, n)
        EQUIP[name[:-1]](item, metal_of(tier))
        c.draw(moved_canvas(finish(item), 0.82, n))
    else:
        c.draw(chest_layer(1 if name == "SmallBox" else 3, int(n * 0.86), int(n * 0.78)), int(n * 0.07), int(n * 0.12))
    return c


def moved_canvas(src, scale, n):
    """A square canvas shrunk about its centre (nearest area average)."""
    out = Canvas(n, n)
    off = n * (1 - scale) / 2
    for y in range(n):
        for x in range(n):
            sx, sy = (x - off) / scale, (y - off) / scale
            ix, iy = int(sx), int(sy)
            if 0 <= ix < src.w and 0 <= iy < src.h:
                k = iy * src.w + ix
                t = y * n + x
                out.r[t], out.g[t], out.b[t], out.a[t] = src.r[k], src.g[k], src.b[k], src.a[k]
    return out


# ---------------------------------------------------------------- gun-effect shop (ids 1..23)

# Colour pairs (core, tip) and shapes of the 23 muzzle effects, in id order.
EFFECT_COLOURS = [((255, 236, 150), (255, 120, 30)), ((180, 240, 255), (40, 140, 255)),
                  ((200, 255, 190), (40, 200, 80)), ((255, 190, 250), (200, 50, 220)),
                  ((255, 255, 255), (255, 60, 60)), ((255, 246, 200), (240, 190, 40))]
EFFECT_SHAPES = ["burst", "star", "ring", "spikes", "bloom", "cross", "flare", "spiral"]


def effect(i, n=128):
    """Gun effect i (1-based): a dark round badge with a flash of one colour and shape."""
    core, tip = EFFECT_COLOURS[(i - 1) % len(EFFECT_COLOURS)]
    kind = EFFECT_SHAPES[(i - 1) % len(EFFECT_SHAPES)]
    big = (i - 1) // 8
    c = Canvas(n, n)
    cx = cy = n / 2
    c.fill(circle(cx, cy, n * 0.47), radial(cx, cy * 0.8, n * 0.5, (40, 46, 60), (14, 16, 24)))
    c.fill(ring(cx, cy, n * 0.43, n * 0.47), shade(tip, 0.6))
    fx = Canvas(n, n)
    reach = n * (0.3 + 0.04 * big)
    if kind in ("burst", "spikes", "flare"):
        points = {"burst": 8, "spikes": 12, "flare": 6}[kind]
        inner = {"burst": 0.45, "spikes": 0.25, "flare": 0.3}[kind]
        fx.fill(star(cx, cy, reach, reach * inner, points, i * 0.3), radial(cx, cy, reach, core, tip + (200,)))
    elif kind == "star":
        fx.fill(star(cx, cy, reach, reach * 0.42, 5), radial(cx, cy, reach, core, tip))
    elif kind == "ring":
        fx.fill(ring(cx, cy, reach * 0.55, reach * 0.8), radial(cx, cy, reach, core, tip))
        fx.fill(circle(cx, cy, reach * 0.35), core)
    elif kind == "bloom":
        for k in range(6):
            a = k * math.pi / 3 + i * 0.2
            fx.fill(ellipse(cx + reach * 0.5 * math.cos(a), cy + reach * 0.5 * math.sin(a), reach * 0.5, reach * 0.22,
                            a), radial(cx, cy, reach, core, tip + (220,)))
    elif kind == "cross":
        for a in (0.0, math.pi / 2, math.pi / 4, -math.pi / 4):
            ln = reach if a in (0.0, math.pi / 2) else reach * 0.6
            fx.fill(capsule(cx - ln * math.cos(a), cy - ln * math.sin(a), cx + ln * math.cos(a),
                            cy + ln * math.sin(a), reach * 0.18), radial(cx, cy, reach, core, tip))
    else:
        for k in range(3):
            a0 = k * 2 * math.pi / 3
            fx.fill(arc_stroke(cx, cy, reach * 0.7, a0, a0 + 1.6, reach * 0.2), radial(cx, cy, reach, core, tip))
        fx.fill(circle(cx, cy, reach * 0.3), core)
    for k in range(3 + big):
        a = k * 2.1 + i
        d = reach * (0.9 + 0.1 * k)
        fx.fill(star(cx + d * math.cos(a), cy + d * math.sin(a), 5, 1.6, 4, 0), (255, 255, 255, 220))
    glow = fx.silhouette(tip + (160,), fx.blurred_alpha(4))
    c.draw(glow)
    c.draw(fx)
    return c
