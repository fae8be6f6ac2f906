"""Icons of the hub's buttons and the start-up page's pictures."""
import math

from raster import (Canvas, arc_stroke, band, capsule, circle, ellipse, hole, linear, moved, poly, radial, rect,
                    ring, rrect, shade, star, stroke, vertical)
import gear
import guns

WHITE = (255, 255, 255)
INK = (30, 26, 34)


def disc(col, n=128):
    """The button face: a lit disc of the button's colour with a darker rim and a glassy top."""
    c = Canvas(n, n)
    r = n / 2 - 3
    c.fill(circle(n / 2, n / 2, r), shade(col, 0.55))
    c.fill(circle(n / 2, n / 2, r - 5), radial(n * 0.42, n * 0.36, r * 1.3, shade(col, 1.3), shade(col, 0.75)))
    c.fill(ellipse(n / 2, n * 0.33, r * 0.72, r * 0.42), vertical(n * 0.1, n * 0.5, (255, 255, 255, 80),
                                                                    (255, 255, 255, 0)))
    return c


def glyph_on(col, draw, n=128):
    """A disc with a white glyph drawn on a 128 plan, the glyph outlined in dark ink."""
    g = Canvas(n, n)
    draw(g)
    g = g.outlined(2.5, INK + (200,))
    c = disc(col, n)
    c.draw(g)
    return c.shadowed(1, 3, 3, (0, 0, 0, 90))


def build(g):
    g.fill(moved([rrect(58, 14, 12, 74, 5), ring(64, 22, 9, 19)], rot=-0.75, about=(64, 64)), WHITE)
    g.fill(moved([circle(64, 22, 9), rect(58, 0, 12, 22)], rot=-0.75, about=(64, 64)), (0, 0, 0), mode="erase")
    hammer = [rrect(59, 30, 10, 78, 4), rrect(40, 18, 48, 20, 5)]
    g.fill(moved(hammer, rot=0.75, about=(64, 64)), (255, 214, 120))


def dice(g):
    face = moved(rrect(30, 30, 68, 68, 14), rot=0.2, about=(64, 64))
    g.fill(face, WHITE)
    for px, py in ((46, 46), (82, 46), (64, 64), (46, 82), (82, 82)):
        x, y = moved([(px, py)], rot=0.2, about=(64, 64))[0]
        g.fill(circle(x, y, 6.5), (200, 40, 50))


def wheel(g):
    cols = [(255, 90, 80), (255, 210, 70), (90, 200, 120), (90, 160, 255)]
    for i in range(8):
        a0 = -math.pi / 2 + i * math.pi / 4
        g.fill(band(64, 68, 0, 40, a0, a0 + math.pi / 4), cols[i % 4])
    g.fill(ring(64, 68, 38, 44), WHITE)
    g.fill(circle(64, 68, 7), WHITE)
    g.fill(poly([(54, 14), (74, 14), (64, 34)]), WHITE)


def gun_glyph(g):
    layer = guns.gun_layer("AK47", 128, 128, 0.44, 8, 38)
    g.draw(layer.silhouette(WHITE, layer.a))


def talent(g):
    g.fill(star(64, 60, 40, 17), (255, 220, 90))
    g.fill(poly([(64, 74), (84, 96), (72, 96), (72, 112), (56, 112), (56, 96), (44, 96)]), WHITE)


def free(g):
    gem = Canvas(128, 128)
    gear.gem(gem, 58, 62, 38, (120, 210, 255))
    g.draw(gem)
    g.fill(circle(90, 90, 18), (240, 70, 60))
    g.fill(poly([(84, 80), (100, 90), (84, 100)]), WHITE)


def idle_gold(g):
    """Gold waiting to be collected: a stack of coins with one more standing beside it."""
    gold = vertical(30, 110, (255, 236, 130), (214, 150, 32))
    rim = (176, 112, 18)
    for i, y in enumerate((92, 78, 64, 50)):
        g.fill(ellipse(52, y, 30, 10), rim)
        g.fill(ellipse(52, y - 3, 30, 10), gold)
    g.fill(circle(90, 76, 24), rim)
    g.fill(circle(90, 76, 20), gold)
    g.fill(rrect(86, 62, 8, 28, 3), rim)


def store(g):
    g.fill(arc_stroke(64, 46, 18, math.pi, 2 * math.pi, 7), WHITE)
    g.fill(poly([(32, 46), (96, 46), (104, 106), (24, 106)]), WHITE)
    gem = Canvas(128, 128)
    gear.gem(gem, 64, 78, 18, (90, 180, 250))
    g.draw(gem)


def tasks(g):
    g.fill(rrect(32, 22, 64, 88, 8), WHITE)
    g.fill(rrect(48, 14, 32, 16, 5), (180, 190, 200))
    for i, y in enumerate((46, 68, 90)):
        g.fill(stroke([(40, y), (46, y + 6), (56, y - 5)], 5), (60, 170, 80) if i < 2 else (180, 186, 196))
        g.fill(rrect(62, y - 3, 26, 6, 3), (150, 158, 170))


def signin(g):
    g.fill(rrect(24, 26, 80, 78, 10), WHITE)
    g.fill(rrect(24, 26, 80, 22, 10), (230, 70, 60))
    g.fill(rect(24, 38, 80, 10), (230, 70, 60))
    for x in (42, 86):
        g.fill(rrect(x - 4, 16, 8, 20, 4), (120, 126, 140))
    g.fill(stroke([(44, 74), (58, 88), (84, 60)], 9), (60, 170, 80))


def plus(g):
    g.fill(rrect(56, 26, 16, 76, 6), WHITE)
    g.fill(rrect(26, 56, 76, 16, 6), WHITE)


def rank(g):
    gold = vertical(20, 100, (255, 236, 130), (220, 150, 30))
    g.fill(poly([(36, 20), (92, 20), (90, 50), (80, 70), (48, 70), (38, 50)]), gold)
    g.fill(arc_stroke(36, 38, 14, math.pi / 2, 3 * math.pi / 2, 6), gold)
    g.fill(arc_stroke(92, 38, 14, -math.pi / 2, math.pi / 2, 6), gold)
    g.fill(rect(58, 68, 12, 18), gold)
    g.fill(rrect(40, 86, 48, 14, 4), gold)
    g.fill(star(64, 42, 12, 5), (255, 255, 255))


def setting(g):
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(moved(rrect(56, 18, 16, 24, 4), rot=a, about=(64, 64)))
    g.fill([circle(64, 64, 32)] + teeth, WHITE)
    g.fill(circle(64, 64, 13), (0, 0, 0), mode="erase")


# Button colours follow the hub's buttons.
HUB_ICONS = {
    "Build": ((200, 134, 46), build), "Dice": ((60, 154, 106), dice), "Wheel": ((138, 79, 192), wheel),
    "Guns": ((192, 68, 60), gun_glyph), "Talent": ((60, 111, 180), talent), "Free": ((43, 163, 216), free),
    "Store": ((214, 80, 120), store), "Tasks": ((40, 150, 150), tasks), "SignIn": ((230, 140, 40), signin),
    "Plus": ((76, 196, 96), plus), "Rank": ((52, 84, 150), rank), "Setting": ((86, 101, 122), setting),
    "IdleGold": ((196, 120, 36), idle_gold),
}


def hub_icon(name, n=128):
    col, draw = HUB_ICONS[name]
    return glyph_on(col, draw, n)


# ---------------------------------------------------------------- start-up page


def backdrop(w=640, h=360):
    """Dusk over the hills, a watch tower with a lit window, embers rising."""
    c = Canvas(w, h)
    c.fill(rect(0, 0, w, h), vertical(0, h * 0.75, (28, 22, 52), (236, 110, 50)))
    c.fill(circle(w * 0.7, h * 0.66, h * 0.16), radial(w * 0.7, h * 0.66, h * 0.16, (255, 220, 140), (255, 150, 60)))
    c.fill(circle(w * 0.7, h * 0.66, h * 0.4), radial(w * 0.7, h * 0.66, h * 0.4, (255, 170, 80, 90),
                                                       (255, 170, 80, 0)))
    far = [(0, h)] + [(x, h * 0.66 - h * 0.06 * math.sin(x / w * 7) - h * 0.03 * math.sin(x / w * 19))
                      for x in range(0, w + 8, 8)] + [(w, h)]
    c.fill(poly(far), (70, 40, 60))
    near = [(0, h)] + [(x, h * 0.8 - h * 0.05 * math.sin(x / w * 4 + 1)) for x in range(0, w + 8, 8)] + [(w, h)]
    c.fill(poly(near), (26, 18, 30))
    tx, base = w * 0.26, h * 0.8
    c.fill(poly([(tx - 30, base), (tx - 14, base - 150), (tx + 14, base - 150), (tx + 30, base)]), (26, 18, 30))
    c.fill(rect(tx - 30, base - 176, 60, 28), (26, 18, 30))
    c.fill(poly([(tx - 38, base - 176), (tx, base - 204), (tx + 38, base - 176)]), (26, 18, 30))
    c.fill(rect(tx - 10, base - 170, 20, 14), (255, 190, 90))
    for i in range(40):
        x = (i * 97.3) % w
        y = h * 0.2 + (i * 53.7) % (h * 0.7)
        r = 1.2 + (i % 3) * 0.8
        c.fill(circle(x, y, r * 3), (255, 140, 50, 40))
        c.fill(circle(x, y, r), (255, 200, 120, 220))
    c.fill(rect(0, 0, w, h), radial(w / 2, h / 2, w * 0.65, (0, 0, 0, 0), (0, 0, 0, 150)))
    return c


def emblem(n=180):
    """The game's emblem: a shield with a flame inside a sight ring."""
    c = Canvas(n, n)
    s = n / 200.0
    shield = poly([(100 * s, 8 * s), (178 * s, 34 * s), (172 * s, 110 * s), (100 * s, 192 * s), (28 * s, 110 * s),
                   (22 * s, 34 * s)])
    c.fill(shield, linear(0, 0, 0, n, (70, 80, 100), (24, 28, 40)))
    c.fill(moved(shield, sx=0.86, sy=0.86, about=(100 * s, 100 * s)), linear(0, 0, 0, n, (40, 48, 66), (16, 18, 28)))
    c.fill(ring(100 * s, 96 * s, 50 * s, 58 * s), (240, 200, 120))
    for a in range(4):
        ang = a * math.pi / 2
        c.fill(capsule(100 * s + 44 * s * math.cos(ang), 96 * s + 44 * s * math.sin(ang),
                       100 * s + 70 * s * math.cos(ang), 96 * s + 70 * s * math.sin(ang), 7 * s), (240, 200, 120))
    flame = poly([(100 * s, 44 * s), (122 * s, 80 * s), (128 * s, 108 * s), (118 * s, 132 * s), (100 * s, 142 * s),
                  (82 * s, 132 * s), (72 * s, 108 * s), (80 * s, 84 * s), (90 * s, 96 * s)])
    c.fill(flame, vertical(44 * s, 142 * s, (255, 220, 100), (230, 70, 30)))
    inner = poly([(100 * s, 84 * s), (112 * s, 106 * s), (110 * s, 126 * s), (100 * s, 134 * s), (90 * s, 126 * s),
                  (88 * s, 108 * s)])
    c.fill(inner, (255, 246, 200))
    return c.outlined(2.5 * s, (12, 12, 16)).shadowed(2, 4, 4)


def studio_mark(n=96):
    """The small corner mark of the start-up page: the tower under an ember."""
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 2), radial(n * 0.4, n * 0.3, n * 0.7, (250, 170, 70), (150, 50, 20)))
    c.fill(ring(n / 2, n / 2, n / 2 - 6, n / 2 - 2), (255, 230, 170))
    s = n / 96.0
    c.fill(poly([(40 * s, 76 * s), (44 * s, 40 * s), (52 * s, 40 * s), (56 * s, 76 * s)]), (30, 16, 12))
    c.fill(rect(38 * s, 30 * s, 20 * s, 12 * s), (30, 16, 12))
    c.fill(poly([(34 * s, 30 * s), (48 * s, 20 * s), (62 * s, 30 * s)]), (30, 16, 12))
    c.fill(circle(66 * s, 24 * s, 5 * s), (255, 240, 180))
    return c.shadowed(1, 2, 2)
