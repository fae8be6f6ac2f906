"""The 42 flags of the leaderboards, in flag-index order, and the round
ranking-state badges made from them. Coats of arms are left out; what is left
is each flag's stripes, crosses, discs and stars, which is what reads at the
sizes the boards draw them."""
import math

from raster import (Canvas, arc_stroke, capsule, circle, ellipse, hole, moved, poly, radial, rect, ring, rrect,
                    star, vertical)

RED = (206, 32, 43)
WHITE = (248, 248, 248)
BLUE = (0, 56, 147)
NAVY = (1, 33, 105)
GREEN = (0, 122, 61)
YELLOW = (255, 206, 0)
BLACK = (20, 20, 20)
ORANGE = (255, 136, 62)
SKY = (116, 172, 223)


def stripes(c, x, y, w, h, colours, weights=None, across=True):
    """Bands of colour in the given proportions: across (top to bottom) or down (left to right).
    Each band but the last overlaps the next by a little, so no seam shows."""
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    length = h if across else w
    at = 0.0
    for col, wt in zip(colours, weights):
        size = length * wt / total
        grow = 0.6 if at + size < length - 0.1 else 0
        c.fill(rect(x, y + at, w, size + grow) if across else rect(x + at, y, size + grow, h), col)
        at += size


def hstripes(c, x, y, w, h, colours, weights=None):
    stripes(c, x, y, w, h, colours, weights, True)


def vstripes(c, x, y, w, h, colours, weights=None):
    stripes(c, x, y, w, h, colours, weights, False)


def band(x0, y0, x1, y1, width):
    """A straight band between two points, square-ended."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
    return poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def nordic(c, x, y, w, h, bg, cross, inner=None):
    c.fill(rect(x, y, w, h), bg)
    t = h * 0.2
    cx = x + w * 0.36
    c.fill(rect(cx - t / 2, y, t, h), cross)
    c.fill(rect(x, y + h / 2 - t / 2, w, t), cross)
    if inner:
        t2 = t * 0.5
        c.fill(rect(cx - t2 / 2, y, t2, h), inner)
        c.fill(rect(x, y + h / 2 - t2 / 2, w, t2), inner)


def union_jack(c, x, y, w, h):
    jack = Canvas(int(w), int(h))
    jack.fill(rect(0, 0, w, h), NAVY)
    d = h * 0.2
    for a, b in (((0, 0), (w, h)), ((0, h), (w, 0))):
        jack.fill(band(a[0], a[1], b[0], b[1], d), WHITE)
        jack.fill(band(a[0], a[1], b[0], b[1], d * 0.4), RED)
    jack.fill(rect(w / 2 - h / 6, 0, h / 3, h), WHITE)
    jack.fill(rect(0, h / 3, w, h / 3), WHITE)
    jack.fill(rect(w / 2 - h / 10, 0, h / 5, h), RED)
    jack.fill(rect(0, h / 2 - h / 10, w, h / 5), RED)
    c.draw(jack, int(x), int(y))


def crescent(c, cx, cy, r, bg, col, shift=0.28, turn=0.0):
    c.fill(circle(cx, cy, r), col)
    c.fill(circle(cx + r * shift * math.cos(turn), cy + r * shift * math.sin(turn), r * 0.82), bg)


def sun(c, cx, cy, r, col, rays=16):
    c.fill(star(cx, cy, r, r * 0.62, rays, 0), col)
    c.fill(circle(cx, cy, r * 0.52), col)


# ---------------------------------------------------------------- the flags (drawn on x, y, w, h)


def usa(c, x, y, w, h):
    hstripes(c, x, y, w, h, [RED, WHITE] * 6 + [RED])
    cw, ch = w * 0.4, h * 7 / 13
    c.fill(rect(x, y, cw, ch), (10, 49, 97))
    for row in range(9):
        n = 6 if row % 2 == 0 else 5
        for col in range(n):
            sx = x + cw * ((col + (0.5 if row % 2 == 0 else 1.0)) / 6.0) - cw / 24
            sy = y + ch * (row + 1) / 10.0
            c.fill(star(sx + cw / 24, sy, h * 0.022, h * 0.009), WHITE)


def china(c, x, y, w, h):
    c.fill(rect(x, y, w, h), (222, 41, 16))
    c.fill(star(x + w * 0.17, y + h * 0.27, h * 0.15, h * 0.06), (255, 222, 0))
    for sx, sy, rot in ((0.33, 0.1, 0.5), (0.4, 0.2, 0.2), (0.4, 0.35, 0.0), (0.33, 0.45, -0.3)):
        c.fill(star(x + w * sx, y + h * sy, h * 0.05, h * 0.02, 5, -math.pi / 2 + rot), (255, 222, 0))


def japan(c, x, y, w, h):
    c.fill(rect(x, y, w, h), WHITE)
    c.fill(circle(x + w / 2, y + h / 2, h * 0.3), (188, 0, 45))


def uk(c, x, y, w, h):
    union_jack(c, x, y, w, h)


def canada(c, x, y, w, h):
    vstripes(c, x, y, w, h, [RED, WHITE, RED], [1, 2, 1])
    leaf = [(0, -1.0), (.12, -.72), (.3, -.8), (.25, -.35), (.48, -.55), (.55, -.42), (.8, -.48), (.7, -.22),
            (.85, -.12), (.5, .12), (.56, .28), (.08, .22), (.06, .6), (-.06, .6), (-.08, .22), (-.56, .28),
            (-.5, .12), (-.85, -.12), (-.7, -.22), (-.8, -.48), (-.55, -.42), (-.48, -.55), (-.25, -.35),
            (-.3, -.8), (-.12, -.72)]
    s = h * 0.36
    c.fill(poly([(x + w / 2 + px * s, y + h * 0.52 + py * s) for px, py in leaf]), RED)


def india(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(255, 153, 51), WHITE, (19, 136, 8)])
    cx, cy, r = x + w / 2, y + h / 2, h * 0.13
    c.fill(ring(cx, cy, r * 0.8, r), (0, 0, 128))
    for i in range(24):
        a = i * math.pi / 12
        c.fill(capsule(cx, cy, cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a), h * 0.012), (0, 0, 128))


def brazil(c, x, y, w, h):
    c.fill(rect(x, y, w, h), (0, 151, 57))
    c.fill(poly([(x + w * 0.08, y + h / 2), (x + w / 2, y + h * 0.1), (x + w * 0.92, y + h / 2),
                 (x + w / 2, y + h * 0.9)]), (254, 221, 0))
    c.fill(circle(x + w / 2, y + h / 2, h * 0.25), (1, 33, 105))
    c.fill(arc_stroke(x + w * 0.47, y + h * 0.85, h * 0.42, -2.2, -0.95, h * 0.05), WHITE)


def mexico(c, x, y, w, h):
    vstripes(c, x, y, w, h, [(0, 104, 71), WHITE, (206, 17, 38)])
    c.fill(ellipse(x + w / 2, y + h / 2, h * 0.13, h * 0.15), (140, 90, 40))
    c.fill(ellipse(x + w / 2, y + h * 0.62, h * 0.14, h * 0.05), (0, 104, 71))


def korea(c, x, y, w, h):
    c.fill(rect(x, y, w, h), WHITE)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.25
    tilt = math.radians(33.7)
    disc = Canvas(int(w), int(h))
    lx, ly = cx - x, cy - y
    disc.fill(circle(lx, ly, r), (0, 71, 160))
    disc.fill(moved(poly([(lx - r - 1, ly)] + [(lx + r * math.cos(a), ly + r * math.sin(a))
                                               for a in (math.pi + i * math.pi / 40 for i in range(41))]),
                    rot=tilt, about=(lx, ly)), (205, 46, 58))
    for side, col in ((-1, (205, 46, 58)), (1, (0, 71, 160))):
        disc.fill(circle(lx + side * r / 2 * math.cos(tilt), ly + side * r / 2 * math.sin(tilt), r / 2), col)
    c.draw(disc, int(x), int(y))
    for ax, ay in ((-1, -1), (1, 1), (1, -1), (-1, 1)):
        a = math.atan2(ay * h, ax * w)
        d = h * 0.39
        bx, by = cx + d * math.cos(a), cy + d * math.sin(a)
        for i in (-1, 0, 1):
            px, py = bx + math.cos(a) * i * h * 0.045, by + math.sin(a) * i * h * 0.045
            c.fill(moved(rect(px - h * 0.08, py - h * 0.014, h * 0.16, h * 0.028), rot=a + math.pi / 2,
                         about=(px, py)), BLACK)


def australia(c, x, y, w, h, red_stars=False):
    c.fill(rect(x, y, w, h), NAVY)
    union_jack(c, x, y, w / 2, h / 2)
    c.fill(star(x + w / 4, y + h * 0.75, h * 0.13, h * 0.06, 7), WHITE)
    for sx, sy in ((0.75, 0.78), (0.62, 0.42), (0.75, 0.18), (0.87, 0.36), (0.8, 0.52)):
        if red_stars:
            if (sx, sy) == (0.8, 0.52):
                continue
            c.fill(star(x + w * sx, y + h * sy, h * 0.085, h * 0.035), WHITE)
            c.fill(star(x + w * sx, y + h * sy, h * 0.06, h * 0.024), RED)
        else:
            r = h * (0.04 if (sx, sy) == (0.8, 0.52) else 0.07)
            c.fill(star(x + w * sx, y + h * sy, r, r * 0.45, 7), WHITE)


def new_zealand(c, x, y, w, h):
    australia(c, x, y, w, h, True)


def turkey(c, x, y, w, h):
    bg = (227, 10, 23)
    c.fill(rect(x, y, w, h), bg)
    crescent(c, x + w * 0.38, y + h / 2, h * 0.25, bg, WHITE)
    c.fill(star(x + w * 0.54, y + h / 2, h * 0.125, h * 0.05, 5, math.pi), WHITE)


def greece(c, x, y, w, h):
    blue = (13, 94, 175)
    hstripes(c, x, y, w, h, [blue, WHITE] * 4 + [blue])
    s = h * 5 / 9
    c.fill(rect(x, y, s, s), blue)
    c.fill(rect(x + s * 0.4, y, s * 0.2, s), WHITE)
    c.fill(rect(x, y + s * 0.4, s, s * 0.2), WHITE)


def switzerland(c, x, y, w, h):
    c.fill(rect(x, y, w, h), (213, 43, 30))
    cx, cy, a, t = x + w / 2, y + h / 2, h * 0.3, h * 0.1
    c.fill(rect(cx - t, cy - a, 2 * t, 2 * a), WHITE)
    c.fill(rect(cx - a, cy - t, 2 * a, 2 * t), WHITE)


def argentina(c, x, y, w, h):
    hstripes(c, x, y, w, h, [SKY, WHITE, SKY])
    sun(c, x + w / 2, y + h / 2, h * 0.13, (246, 180, 14))


def thailand(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(165, 25, 49), WHITE, (45, 42, 74), WHITE, (165, 25, 49)], [1, 1, 2, 1, 1])


def vietnam(c, x, y, w, h):
    c.fill(rect(x, y, w, h), (218, 37, 29))
    c.fill(star(x + w / 2, y + h / 2, h * 0.3, h * 0.12), (255, 255, 0))


def philippines(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(0, 56, 168), (206, 17, 38)])
    c.fill(poly([(x, y), (x + h * 0.866, y + h / 2), (x, y + h)]), WHITE)
    sun(c, x + h * 0.3, y + h / 2, h * 0.12, (252, 209, 22), 8)
    for sx, sy in ((0.08, 0.1), (0.08, 0.9), (0.75, 0.5)):
        c.fill(star(x + h * sx, y + h * sy, h * 0.045, h * 0.018), (252, 209, 22))


def portugal(c, x, y, w, h):
    vstripes(c, x, y, w, h, [(0, 102, 0), (255, 0, 0)], [2, 3])
    cx, cy = x + w * 0.4, y + h / 2
    c.fill(ring(cx, cy, h * 0.15, h * 0.21), (255, 204, 0))
    c.fill(rrect(cx - h * 0.11, cy - h * 0.13, h * 0.22, h * 0.26, h * 0.08), WHITE)
    c.fill(rrect(cx - h * 0.08, cy - h * 0.1, h * 0.16, h * 0.2, h * 0.06), (255, 0, 0))


def egypt(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(206, 17, 38), WHITE, BLACK])
    cx, cy = x + w / 2, y + h / 2
    c.fill(poly([(cx - h * 0.12, cy - h * 0.08), (cx, cy - h * 0.14), (cx + h * 0.12, cy - h * 0.08),
                 (cx + h * 0.06, cy + h * 0.12), (cx - h * 0.06, cy + h * 0.12)]), (192, 147, 0))


def south_africa(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(224, 60, 49), (0, 35, 149)])
    g = (0, 119, 73)
    for col, t in ((WHITE, h * 0.33), (g, h * 0.2)):
        c.fill(band(x - 2, y - 2, x + w * 0.4, y + h / 2, t * 1.2), col)
        c.fill(band(x - 2, y + h + 2, x + w * 0.4, y + h / 2, t * 1.2), col)
        c.fill(rect(x + w * 0.4 - 2, y + h / 2 - t / 2, w * 0.6 + 2, t), col)
    c.fill(poly([(x, y + h * 0.17), (x + w * 0.28, y + h / 2), (x, y + h * 0.83)]), (255, 184, 28))
    c.fill(poly([(x, y + h * 0.26), (x + w * 0.21, y + h / 2), (x, y + h * 0.74)]), BLACK)


def israel(c, x, y, w, h):
    c.fill(rect(x, y, w, h), WHITE)
    blue = (0, 56, 184)
    c.fill(rect(x, y + h * 0.1, w, h * 0.15), blue)
    c.fill(rect(x, y + h * 0.75, w, h * 0.15), blue)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.2
    for turn in (-math.pi / 2, math.pi / 2):
        outer = [(cx + r * math.cos(turn + k * 2 * math.pi / 3), cy + r * math.sin(turn + k * 2 * math.pi / 3))
                 for k in range(3)]
        inner = [(cx + r * 0.78 * math.cos(turn + k * 2 * math.pi / 3),
                  cy + r * 0.78 * math.sin(turn + k * 2 * math.pi / 3)) for k in range(3)]
        c.fill([poly(outer), hole(inner)], blue)


def chile(c, x, y, w, h):
    hstripes(c, x, y, w, h, [WHITE, (213, 43, 30)])
    c.fill(rect(x, y, h / 2, h / 2), (0, 57, 166))
    c.fill(star(x + h / 4, y + h / 4, h * 0.12, h * 0.047), WHITE)


def pakistan(c, x, y, w, h):
    bg = (1, 65, 28)
    vstripes(c, x, y, w, h, [WHITE, bg], [1, 3])
    crescent(c, x + w * 0.6, y + h / 2, h * 0.3, bg, WHITE, 0.28, -0.75)
    c.fill(star(x + w * 0.68, y + h * 0.38, h * 0.09, h * 0.036, 5, -0.4), WHITE)


def ireland(c, x, y, w, h):
    vstripes(c, x, y, w, h, [(22, 155, 98), WHITE, ORANGE])


def nigeria(c, x, y, w, h):
    vstripes(c, x, y, w, h, [(0, 135, 81), WHITE, (0, 135, 81)])


def colombia(c, x, y, w, h):
    hstripes(c, x, y, w, h, [(252, 209, 22), (0, 56, 147), (206, 17, 38)], [2, 1, 1])


def stripes_h(*cols, weights=None):
    return lambda c, x, y, w, h: hstripes(c, x, y, w, h, list(cols), weights)


def stripes_v(*cols):
    return lambda c, x, y, w, h: vstripes(c, x, y, w, h, list(cols))


FLAGS = [
    ("United States", usa), ("China", china), ("Japan", japan),
    ("Germany", stripes_h(BLACK, (221, 0, 0), YELLOW)), ("United Kingdom", uk),
    ("France", stripes_v((0, 35, 149), WHITE, (237, 41, 57))), ("Italy", stripes_v((0, 146, 70), WHITE, (206, 43, 55))),
    ("Spain", stripes_h((170, 21, 27), (241, 191, 0), (170, 21, 27), weights=[1, 2, 1])),
    ("Russia", stripes_h(WHITE, (0, 57, 166), (213, 43, 30))), ("Brazil", brazil), ("Canada", canada),
    ("India", india), ("Mexico", mexico), ("South Korea", korea), ("Australia", australia), ("Turkey", turkey),
    ("Netherlands", stripes_h((174, 28, 40), WHITE, (33, 70, 139))),
    ("Sweden", lambda c, x, y, w, h: nordic(c, x, y, w, h, (0, 106, 167), (254, 204, 0))),
    ("Norway", lambda c, x, y, w, h: nordic(c, x, y, w, h, (186, 12, 47), WHITE, (0, 32, 91))),
    ("Denmark", lambda c, x, y, w, h: nordic(c, x, y, w, h, (200, 16, 46), WHITE)),
    ("Finland", lambda c, x, y, w, h: nordic(c, x, y, w, h, WHITE, (0, 47, 108))),
    ("Switzerland", switzerland), ("Poland", stripes_h(WHITE, (220, 20, 60))),
    ("Ukraine", stripes_h((0, 87, 183), (255, 215, 0))), ("Argentina", argentina),
    ("Indonesia", stripes_h((255, 0, 0), WHITE)), ("Thailand", thailand), ("Vietnam", vietnam),
    ("Philippines", philippines), ("Greece", greece), ("Ireland", ireland),
    ("Belgium", stripes_v(BLACK, (253, 218, 36), (239, 51, 64))),
    ("Austria", stripes_h((200, 16, 46), WHITE, (200, 16, 46))), ("Portugal", portugal), ("Egypt", egypt),
    ("South Africa", south_africa), ("Nigeria", nigeria), ("Israel", israel), ("Chile", chile),
    ("Colombia", colombia), ("Pakistan", pakistan), ("New Zealand", new_zealand),
]
assert len(FLAGS) == 42


def flag(i, w=120, h=80):
    """Flag i in its rectangle, with a thin darker edge and a faint sheen."""
    inner = Canvas(w, h)
    FLAGS[i][1](inner, 0, 0, w, h)
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, 4), (30, 32, 36))
    inner.fill([rect(0, 0, w, h), hole(rrect(1, 1, w - 2, h - 2, 3.5))], (0, 0, 0), mode="erase")
    c.draw(inner)
    c.fill(rrect(1, 1, w - 2, h - 2, 3.5), vertical(0, h, (255, 255, 255, 40), (0, 0, 0, 30)), mode="atop")
    return c


def state_badge(i, n=96):
    """Ranking-state badge i: flag i in a round frame."""
    inner = Canvas(n, n)
    fw = int(n * 1.5)
    FLAGS[i][1](inner, -(fw - n) / 2, 0, fw, n)
    r = n / 2 - 5
    inner.fill([rect(0, 0, n, n), hole(circle(n / 2, n / 2, r))], (0, 0, 0), mode="erase")
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 1), radial(n * 0.4, n * 0.3, n, (250, 226, 150), (150, 110, 40)))
    c.draw(inner)
    c.fill(circle(n / 2, n / 2, r), vertical(n / 2 - r, n / 2 + r, (255, 255, 255, 70), (0, 0, 0, 40)),
           mode="atop")
    c.fill(ring(n / 2, n / 2, r - 1, r + 0.5), (90, 64, 20, 200))
    return c
