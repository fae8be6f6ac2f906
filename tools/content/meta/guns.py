"""The 20 gun pictures, drawn as side views facing right on a 256 x 128 plan.

Each gun is a list of parts in plan coordinates (x from the butt to the
muzzle, y down). The class reads from the outline at a glance: pistols are
short with a big grip, sub-machine guns compact, rifles carry a curved or
straight magazine, shotguns a long barrel over a tube with a pump, sniper
rifles a long scope, machine guns a bipod and a drum or box.
"""
import math

from raster import (Canvas, arc_stroke, capsule, circle, ellipse, hole, lit, moved, poly, rect, rrect,
                    shade, stroke)

W, H = 256, 128

# Finishes.
BLACK = (46, 48, 53)
METAL = (70, 74, 80)
STEEL = (128, 134, 142)
WOOD = (156, 96, 50)
DARK_WOOD = (112, 66, 36)
TAN = (184, 156, 108)
OD = (96, 108, 68)
GREEN = (84, 108, 66)
POLY = (82, 86, 92)
LIGHT = (164, 166, 154)
BAKELITE = (136, 64, 38)
SMOKE = (118, 122, 130, 200)
LENS = (96, 170, 220)
OUTLINE = (16, 18, 22)


class Part:
    """One filled piece of a gun: a shape and its finish. Flat parts skip the
    vertical shading (grooves, holes, lens glints); cut parts erase what lies
    under them."""

    def __init__(self, shape, colour, flat=False, cut=False, opacity=1.0):
        self.shape, self.colour, self.flat, self.cut, self.opacity = shape, colour, flat, cut, opacity


def P(shape, colour, **kw):
    return Part(shape, colour, **kw)


# ---------------------------------------------------------------- shared pieces


def barrel(x0, x1, y, t, colour=METAL):
    return P(rect(x0, y - t / 2, x1 - x0, t), colour)


def magazine(x, y, w, h, curve=0.0, colour=BLACK, lean=0.0):
    """A box magazine hanging from (x, y); curve bends its foot forward."""
    n = 10
    left = [(x + lean * t + curve * t * t, y + h * t) for t in (i / n for i in range(n + 1))]
    right = [(px + w, py) for px, py in reversed(left)]
    return P(poly(left + right), colour)


def grip(x, y, w=12, h=28, rake=8, colour=BLACK):
    """A pistol grip under the receiver, raked back towards the butt."""
    return P(poly([(x, y), (x + w, y), (x + w - rake + 1, y + h - 2), (x + w - rake - 2, y + h),
                   (x - rake + 1, y + h), (x - rake, y + h - 3)]), colour)


def guard(x, y, w=20, depth=9, t=2.6):
    """A trigger guard loop below the receiver, with its trigger."""
    return [P(arc_stroke(x + w / 2, y, w / 2, 0, math.pi, t, ry=depth), BLACK, flat=True),
            P(stroke([(x + w * 0.45, y), (x + w * 0.42, y + depth * 0.55)], 2.2), BLACK, flat=True)]


def rail(x0, x1, y, colour=BLACK):
    """A toothed mounting rail whose top edge is y."""
    parts = [P(rect(x0, y + 2, x1 - x0, 3), colour)]
    x = x0 + 1
    while x < x1 - 3:
        parts.append(P(rect(x, y, 3, 2.5), colour))
        x += 6
    return parts


def vents(x0, x1, y0, y1, step=7, w=3, colour=(24, 26, 30)):
    """Slots along a handguard, darkened onto it."""
    out, x = [], x0
    while x + w <= x1:
        out.append(P(rrect(x, y0, w, y1 - y0, w / 2), colour, flat=True))
        x += step
    return out


def holes(x0, x1, y, r, step, colour=(20, 22, 26)):
    out, x = [], x0
    while x <= x1:
        out.append(P(ellipse(x, y, r * 1.4, r), colour, flat=True))
        x += step
    return out


def scope(x0, x1, y, r, colour=BLACK, mounts=(), base=None):
    """A telescope: a tube with a wide objective at the front and an eyepiece at the back."""
    bell = r * 1.7
    body = poly([(x0, y - r * 1.3), (x0 + 12, y - r * 1.3), (x0 + 18, y - r), (x1 - 26, y - r), (x1 - 16, y - bell),
                 (x1, y - bell), (x1, y + bell), (x1 - 16, y + bell), (x1 - 26, y + r), (x0 + 18, y + r),
                 (x0 + 12, y + r * 1.3), (x0, y + r * 1.3)])
    parts = []
    for mx in mounts:
        parts.append(P(rect(mx - 3, y + r - 1, 7, (base or y + r + 6) - (y + r - 1)), BLACK))
    parts.append(P(body, colour))
    parts.append(P(rect((x0 + x1) / 2 - 5, y - r - 6, 10, 7), colour))
    parts.append(P(rect(x1 - 2, y - bell + 2, 2, 2 * bell - 4), LENS, flat=True))
    return parts


def red_dot(x, y, w=22, h=14):
    return [P(rrect(x, y, w, h, 3), BLACK), P(rect(x + w - 3, y + 3, 2, h - 6), (220, 60, 50), flat=True)]


def bipod(x, y, spread=13, drop=40):
    return [P(stroke([(x, y), (x - spread, y + drop)], 3.4), BLACK, flat=True),
            P(stroke([(x, y), (x + spread, y + drop)], 3.4), BLACK, flat=True),
            P(circle(x, y, 3.5), METAL)]


def muzzle(x, y, w=9, h=9, colour=BLACK):
    return P(rrect(x, y - h / 2, w, h, 1.5), colour)


def butt(x, y0, y1, colour=(30, 30, 34)):
    return P(rrect(x, y0, 5, y1 - y0, 2), colour)


def tube_stock(colour, dx=0.0):
    """A sliding stock on its buffer tube, as carbines and tactical shotguns carry."""
    return [P(rect(30 + dx, 50, 42, 7), BLACK),
            P(poly([(12 + dx, 42), (44 + dx, 44), (48 + dx, 52), (44 + dx, 74), (12 + dx, 76)]), colour),
            butt(8 + dx, 41, 77)]


# ---------------------------------------------------------------- the guns


def ar15():
    return [
        P(poly([(12, 46), (72, 48), (72, 62), (18, 78), (12, 78)]), BLACK),
        butt(8, 45, 79),
        P(rect(70, 52, 62, 12), BLACK),
        P(rect(70, 41, 72, 13), METAL),
        P(rect(82, 28, 44, 5), BLACK),
        P(rect(82, 28, 5, 14), BLACK), P(rect(118, 28, 5, 14), BLACK),
        P(rrect(140, 41, 54, 17, 6), BLACK), *vents(146, 190, 44, 55, 6, 2),
        barrel(192, 240, 50, 5),
        P(poly([(200, 48), (204, 30), (208, 30), (210, 48)]), BLACK),
        muzzle(236, 50, 10, 9),
        magazine(106, 63, 17, 38, 6),
        grip(88, 63, 11, 24),
        *guard(94, 63, 22, 8),
    ]


def m4a1():
    return [
        *tube_stock(TAN),
        P(rect(70, 52, 60, 12), BLACK),
        P(rect(70, 42, 76, 12), METAL),
        *rail(72, 186, 38),
        *red_dot(96, 24),
        P(rect(146, 41, 42, 18), TAN), *vents(150, 184, 45, 55, 7, 3),
        barrel(186, 234, 50, 5),
        muzzle(232, 50, 12, 9),
        magazine(106, 63, 17, 36, 5),
        grip(88, 63, 11, 24, colour=TAN),
        *guard(94, 63, 22, 8),
    ]


def ak47():
    return [
        P(poly([(12, 48), (76, 46), (76, 58), (18, 82), (12, 82)]), WOOD),
        butt(8, 47, 83, DARK_WOOD),
        P(rrect(74, 41, 66, 19, 3), METAL),
        P(poly([(74, 41), (136, 41), (138, 38), (78, 37)]), METAL),
        P(rect(138, 38, 8, 8), METAL),
        P(rect(146, 38, 40, 9), WOOD),
        P(rect(186, 40, 26, 5), METAL),
        P(poly([(146, 49), (190, 49), (186, 61), (150, 63)]), WOOD),
        barrel(184, 236, 52, 5),
        P(poly([(208, 54), (212, 30), (217, 30), (220, 54)]), METAL),
        P(poly([(234, 48), (244, 48), (246, 52), (244, 56), (234, 56)]), METAL),
        magazine(118, 59, 15, 40, 15, BAKELITE),
        grip(96, 59, 12, 26, 7, DARK_WOOD),
        *guard(102, 60, 18, 8),
    ]


def scar():
    return [
        P([poly([(12, 42), (64, 44), (68, 50), (68, 60), (46, 64), (16, 76), (10, 76)]),
           hole(rrect(26, 52, 24, 8, 4))], TAN),
        butt(6, 41, 77, BLACK),
        P(rect(66, 40, 112, 15), TAN),
        P(rect(70, 55, 60, 10), BLACK),
        *rail(70, 178, 36),
        P(poly([(168, 36), (172, 28), (176, 28), (178, 36)]), BLACK),
        *vents(142, 174, 44, 52, 8, 3),
        barrel(178, 228, 48, 5, BLACK),
        P(rect(224, 43, 18, 10), BLACK), *vents(229, 240, 45, 51, 5, 2, (70, 70, 74)),
        magazine(106, 63, 15, 27, 1),
        grip(86, 64),
        *guard(92, 64, 22, 8),
    ]


def g36(colour=POLY, elite=False):
    parts = [
        P([poly([(12, 44), (66, 44), (66, 62), (14, 78), (8, 78)]), hole(poly([(22, 52), (58, 52), (58, 58), (24, 68)]))],
          colour),
        P(rrect(64, 41, 104, 22, 6), colour),
        P(rrect(82, 22, 70, 10, 4), colour),
        P(rect(86, 30, 8, 12), colour), P(rect(140, 30, 8, 12), colour),
        P(circle(86, 27, 3.5), LENS, flat=True),
        P(poly([(168, 43), (198, 46), (198, 58), (168, 62)]), colour), *vents(172, 194, 48, 56, 6, 2),
        barrel(196, 232 if not elite else 220, 51, 5),
        magazine(116, 63, 15, 32, 6, SMOKE),
        grip(90, 63, colour=colour),
        *guard(96, 63, 22, 8),
    ]
    if elite:
        parts += [P(rrect(212, 44, 34, 13, 4), BLACK), *red_dot(104, 9, 22, 13)]
    else:
        parts.append(muzzle(232, 51, 11, 9))
    return parts


def aug():
    return [
        P(poly([(12, 48), (22, 42), (118, 42), (150, 45), (164, 45), (164, 62), (128, 64), (60, 66), (40, 68),
                (14, 68)]), OD),
        butt(8, 47, 69, BLACK),
        P(rect(94, 34, 10, 9), OD),
        *scope(64, 148, 28, 5, OD),
        barrel(164, 234, 51, 6),
        muzzle(232, 51, 12, 9),
        P(poly([(148, 62), (160, 62), (158, 92), (150, 92)]), OD),
        P(stroke([(120, 64), (124, 88), (146, 88), (148, 64)], 3.2), OD, flat=True),
        grip(126, 64, 12, 24, 4, OD),
        magazine(72, 66, 14, 26, 4, SMOKE),
    ]


def f2000():
    body = [poly([(14, 44), (30, 36), (150, 36), (170, 42), (176, 50), (170, 66), (150, 72), (60, 72), (30, 70),
                  (14, 64)]),
            hole(rrect(118, 54, 30, 12, 6))]
    return [
        P(body, BLACK),
        P(rrect(40, 40, 70, 8, 4), (96, 100, 106), flat=True),
        P(rrect(92, 24, 42, 13, 5), METAL),
        P(rect(132, 27, 2, 7), LENS, flat=True),
        barrel(174, 226, 50, 5),
        muzzle(224, 50, 12, 9),
        P(stroke([(128, 57), (127, 63)], 2.2), METAL, flat=True),
        P(rrect(72, 70, 14, 6, 2), (30, 30, 34)),
    ]


def xm8():
    return [
        P([poly([(12, 44), (62, 40), (62, 64), (18, 74), (10, 74)]), hole(rrect(24, 52, 26, 8, 4))], LIGHT),
        butt(6, 43, 75, BLACK),
        P(rrect(58, 38, 118, 26, 10), LIGHT),
        P(rrect(84, 20, 68, 12, 6), LIGHT),
        P(rect(90, 30, 8, 10), LIGHT), P(rect(136, 30, 8, 10), LIGHT),
        P(circle(150, 26, 3.5), LENS, flat=True),
        P(rrect(150, 48, 22, 4, 2), (120, 122, 112), flat=True),
        barrel(174, 232, 51, 5),
        muzzle(230, 51, 12, 9),
        magazine(114, 63, 15, 30, 6),
        grip(90, 63, colour=LIGHT),
        *guard(96, 63, 22, 8),
    ]


def mg34():
    return [
        P(poly([(10, 46), (62, 48), (62, 60), (18, 78), (10, 78)]), WOOD),
        butt(6, 45, 79, DARK_WOOD),
        P(rect(60, 40, 56, 18), METAL),
        P(rect(64, 34, 46, 7), METAL),
        P(rect(114, 42, 90, 13), METAL), *holes(122, 198, 48.5, 2.6, 10),
        barrel(202, 230, 48, 6),
        P(poly([(228, 43), (246, 40), (246, 56), (228, 53)]), METAL),
        P(poly([(212, 42), (216, 28), (221, 28), (224, 42)]), METAL),
        *bipod(192, 56, 14, 40),
        P(circle(92, 70, 14), METAL), P(circle(92, 70, 6), (40, 42, 46), flat=True),
        grip(74, 58, 11, 22, 8, BLACK),
    ]


def m249():
    return [
        P(poly([(10, 44), (58, 46), (62, 54), (62, 64), (16, 74), (10, 74)]), BLACK),
        *vents(20, 52, 54, 64, 7, 2),
        butt(6, 43, 75),
        P(rect(60, 40, 74, 20), METAL),
        P(rect(68, 33, 58, 8), BLACK),
        P(stroke([(142, 40), (150, 27), (176, 27), (182, 40)], 4), BLACK, flat=True),
        P(rect(134, 41, 56, 7), BLACK), *vents(138, 186, 42, 47, 6, 2, (70, 72, 78)),
        barrel(134, 232, 50, 6),
        muzzle(230, 50, 13, 8),
        *bipod(204, 54, 12, 42),
        P(rrect(90, 60, 34, 28, 3), OD), *vents(95, 120, 64, 84, 7, 2, (62, 70, 44)),
        grip(74, 60, 11, 24, 7),
        *guard(78, 60, 14, 7),
    ]


def kar98k():
    return [
        P(poly([(10, 46), (22, 44), (82, 50), (186, 50), (190, 54), (188, 59), (104, 60), (88, 63), (72, 66), (24, 82),
                (10, 82)]), WOOD),
        butt(6, 45, 83, DARK_WOOD),
        barrel(186, 244, 49, 4),
        P(rect(150, 47, 5, 14), METAL), P(rect(182, 47, 5, 14), METAL),
        P(rect(80, 43, 48, 8), METAL),
        *scope(84, 184, 30, 5, BLACK, mounts=(98, 166), base=44),
        P(stroke([(114, 48), (121, 60)], 3), METAL, flat=True),
        P(circle(122, 62, 4), METAL),
        *guard(98, 60, 16, 7),
    ]


def awm():
    stock = [poly([(8, 42), (20, 40), (62, 44), (76, 46), (136, 46), (178, 48), (178, 60), (106, 62), (100, 76),
                   (86, 76), (82, 62), (60, 62), (22, 78), (8, 78)]),
             hole(rrect(60, 50, 16, 9, 4))]
    return [
        P(stock, GREEN),
        butt(4, 41, 79, BLACK),
        P(rrect(22, 36, 36, 7, 3), GREEN),
        barrel(176, 232, 52, 5),
        P(rect(228, 46, 16, 12), BLACK), *vents(232, 242, 48, 56, 4, 2, (70, 72, 78)),
        P(rect(82, 42, 52, 7), METAL),
        *scope(80, 180, 26, 6, BLACK, mounts=(98, 160), base=43),
        P(stroke([(112, 46), (118, 56)], 3), METAL, flat=True),
        P(circle(119, 57, 4.5), BLACK),
        *bipod(166, 60, 12, 38),
        P(rect(108, 60, 16, 10), BLACK),
        *guard(88, 62, 14, 7),
    ]


def m10():
    return [
        P(rrect(64, 36, 88, 28, 3), METAL),
        P(rect(70, 30, 70, 7), METAL),
        P(rect(80, 32, 8, 5), BLACK),
        P(rrect(150, 40, 84, 20, 4), BLACK), *vents(160, 226, 44, 56, 9, 2, (70, 72, 78)),
        P(poly([(84, 64), (106, 64), (104, 104), (82, 104)]), BLACK),
        P(rrect(80, 102, 28, 8, 2), METAL),
        *guard(106, 64, 20, 9),
        P(stroke([(64, 40), (40, 42), (36, 60), (64, 60)], 3), STEEL, flat=True),
    ]


def ump9():
    return [
        P([poly([(12, 42), (62, 42), (62, 60), (14, 70)]), hole(poly([(24, 48), (54, 48), (54, 54), (26, 60)]))],
          POLY),
        butt(8, 41, 71, BLACK),
        P(rrect(60, 38, 112, 26, 3), POLY),
        *rail(66, 150, 34),
        P(poly([(80, 64), (98, 64), (94, 96), (76, 96)]), POLY),
        P([poly([(98, 64), (134, 64), (130, 78), (100, 78)]), hole(rrect(104, 66, 22, 8, 3))], POLY),
        magazine(134, 64, 14, 34, 2, BLACK, 2),
        barrel(172, 200, 50, 6),
        muzzle(198, 50, 12, 11),
        P(rrect(150, 44, 18, 4, 2), (40, 42, 46), flat=True),
    ]


def pistol(x0, slide_col, frame_col, grip_col, hammer, rail_teeth, open_top):
    """A pistol on the plan, longer than a rifle's receiver so it fills the frame."""
    rake = 0.22  # the grip leans back about 13 degrees
    grip_shape = moved(poly([(x0 + 8, 50), (x0 + 48, 50), (x0 + 46, 106), (x0 + 40, 112), (x0 + 8, 112),
                             (x0 + 4, 104)]), rot=rake, about=(x0 + 28, 50))
    panel = moved(rrect(x0 + 13, 60, 28, 44, 6), rot=rake, about=(x0 + 28, 50))
    parts = [
        P(poly([(x0 + 10, 50), (x0 + 124, 50), (x0 + 124, 60), (x0 + 64, 62), (x0 + 54, 70), (x0 + 44, 60)]),
          frame_col),
        P(grip_shape, frame_col),
        P(panel, grip_col),
        *[P(moved(rect(x0 + 17, y, 20, 1.4), rot=rake, about=(x0 + 28, 50)), shade(grip_col, 1.6), flat=True)
          for y in range(66, 102, 6)],
        P(arc_stroke(x0 + 66, 60, 14, 0, math.pi, 3.4, ry=14), frame_col, flat=True),
        P(stroke([(x0 + 62, 60), (x0 + 60, 68)], 2.6), BLACK, flat=True),
        P(rrect(x0 + 2, 30, 126, 21, 3), slide_col),
    ]
    if open_top:
        parts += [P(rect(x0 + 74, 28, 40, 8), None, cut=True),
                  P(rect(x0 + 74, 34, 44, 6), STEEL)]
    parts += vents(x0 + 10, x0 + 30, 34, 47, 5, 2, shade(slide_col, 0.6))
    parts.append(P(rect(x0 + 118, 26, 4, 5), slide_col))
    parts.append(P(rect(x0 + 8, 26, 8, 5), slide_col))
    if hammer:
        parts.append(P(poly([(x0 + 2, 34), (x0 - 8, 28), (x0 - 9, 34), (x0 + 2, 44)]), BLACK))
    if rail_teeth:
        parts += [P(rect(x0 + 84 + 6 * i, 60, 3, 3), frame_col) for i in range(6)]
    return parts


def m9():
    return pistol(66, (58, 60, 66), BLACK, (40, 34, 32), True, False, True)


def xdm():
    return pistol(64, (72, 76, 82), (36, 38, 42), (30, 32, 36), False, True, False)


def shotgun(stock_col, metal_col, pump_col, pistol_grip, tube_to, ghost_ring):
    if pistol_grip:
        stock = poly([(8, 44), (60, 48), (78, 48), (78, 62), (66, 62), (62, 58), (20, 76), (8, 76)])
    else:
        stock = poly([(8, 44), (22, 42), (76, 48), (76, 62), (22, 80), (8, 80)])
    parts = [P(stock, stock_col), butt(4, 43, 81 if not pistol_grip else 77)]
    if pistol_grip:
        parts.append(grip(74, 60, 12, 26, 8, stock_col))
    parts += [
        P(rect(76, 41, 48, 20), metal_col),
        P(rrect(86, 45, 22, 5, 2), (24, 26, 30), flat=True),
        barrel(124, 242, 46, 7, STEEL),
        barrel(124, tube_to, 54.5, 7, metal_col),
        P(rect(tube_to - 4, 50, 6, 9), metal_col),
        P(rrect(140, 49, 48, 13, 4), pump_col), *vents(146, 184, 51, 60, 6, 2, shade(pump_col, 0.55)),
        P(circle(238, 41.5, 2.2), (220, 220, 210), flat=True),
        *guard(90, 61, 20, 8),
    ]
    if ghost_ring:
        parts.append(P(arc_stroke(112, 36, 4, 0, 2 * math.pi, 2.4), metal_col, flat=True))
        parts.append(P(rect(110, 39, 4, 3), metal_col))
    return parts


def m870():
    return shotgun(WOOD, METAL, WOOD, False, 212, False)


def m3s90():
    return shotgun(BLACK, BLACK, BLACK, True, 206, True)


def m1216():
    return [
        *tube_stock(BLACK, -2),
        P(rect(70, 38, 54, 28), METAL),
        *rail(72, 224, 34),
        P(rrect(122, 46, 84, 24, 4), BLACK),
        *[P(rect(124, y, 80, 1.6), (90, 94, 100), flat=True) for y in (52, 58, 64)],
        barrel(122, 238, 42, 6),
        muzzle(234, 42, 10, 8),
        P(poly([(214, 34), (218, 26), (222, 26), (224, 34)]), BLACK),
        grip(88, 66),
        *guard(94, 66, 22, 8),
    ]


# GunType names (the icon names) and their drawings.
GUNS = {
    "AR_15": ar15, "AUG": aug, "FNF2000": f2000, "AK47": ak47, "M9": m9, "SCAR": scar, "M10": m10,
    "MG34": mg34, "XM8": xm8, "G36": g36, "G362": lambda: g36(OD, True), "Kar98K": kar98k, "XDM": xdm,
    "M4A1": m4a1, "UMP9": ump9, "AWM": awm, "M249": m249, "M1216": m1216, "M870": m870, "M3S90": m3s90,
}


def flatten(parts):
    out = []
    for p in parts:
        if isinstance(p, list):
            out += flatten(p)
        else:
            out.append(p)
    return out


def gun_layer(name, w=W, h=H, scale=1.0, dx=0.0, dy=0.0):
    """The gun alone on a clear canvas, outlined; the plan scaled and moved onto it."""
    layer = Canvas(w, h)
    for part in flatten(GUNS[name]()):
        shape = moved(part.shape, dx, dy, scale, scale)
        if part.cut:
            layer.fill(shape, (0, 0, 0), mode="erase")
        elif part.flat:
            layer.fill(shape, part.colour, part.opacity)
        else:
            layer.fill(shape, lit(shape, part.colour, 1.35, 0.72), part.opacity)
    return layer.outlined(1.5 * max(0.7, scale), OUTLINE)


def icon(name):
    """The gun's icon: the side view with a faint light rim, so it reads on dark cards too,
    over a soft shadow."""
    return gun_layer(name, W, H, 0.94, 8, 5).outlined(1.2, (214, 224, 238, 110)).shadowed(2, 3, 3, (0, 0, 0, 120))
