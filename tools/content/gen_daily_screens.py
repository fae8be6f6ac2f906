#!/usr/bin/env python3
"""Writes the panels of the daily round (the daily gun build, the daily tasks,
the dice board, the prize wheel and the seven-day sign-in) as prefabs under
assets/Resources/Panels/, and the pictures only they use under
assets/Resources/UI/Daily/. Coins, diamonds, tickets, buttons and the video
mark come from the economy screens' pictures; gun and effect icons from the
registry's folders. Deterministic: same output on every machine.

usage: tools/content/gen_daily_screens.py [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "meta"))
sys.path.insert(0, os.path.dirname(HERE))
from gen_economy_screens import FULL, label, obj, text  # noqa: E402
from gen_economy_screens import image as eco_image, rect as rect_of  # noqa: E402
from raster import Canvas, circle, linear, moved, poly, radial, rect, ring, rrect, shade, star, stroke, vertical  # noqa: E402

SP = "UI/Daily/"
ECO = "UI/Economy/"
CHECK = "UI/Hub/Check"
GRADES = [(132, 140, 152), (95, 187, 50), (61, 129, 179), (209, 175, 112)]  # the tier colours, grade 1..4
SQUARES = [("Gold", (222, 170, 40)), ("Diamond", (60, 150, 225)), ("Dice", (200, 70, 80)),
           ("Wheel", (150, 90, 210)), ("Ticket", (60, 170, 140)), ("Empty", (70, 84, 104))]
SLOTS = [(214, 76, 66), (246, 196, 72), (70, 150, 224), (90, 190, 110), (230, 120, 40), (160, 100, 220)]

# STR keys of fixed captions
RECEIVE, DOUBLE, ALL_TASKS = 59, 60, 61


# ---------------------------------------------------------------- pictures


def window(w, h):
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, 28), (120, 140, 176))
    c.fill(rrect(4, 4, w - 8, h - 8, 25), vertical(0, h, (40, 52, 74), (22, 28, 42)))
    c.fill(rrect(4, 4, w - 8, 70, 25), vertical(0, 74, (64, 82, 116), (44, 56, 82)))
    return c


def plate(w, h, col, r=14, border=None):
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, r), border or shade(col, 0.55))
    c.fill(rrect(3, 3, w - 6, h - 6, r - 2), vertical(0, h, shade(col, 1.2), shade(col, 0.8)))
    return c


def frame(w, h, col, width=6, r=16):
    c = Canvas(w, h)
    c.fill([rrect(0, 0, w, h, r), rrect(width, width, w - 2 * width, h - 2 * width, r - width)], col, rule="evenodd")
    return c


def glow(w, h):
    c = Canvas(w, h)
    c.fill([rrect(0, 0, w, h, 20), rrect(8, 8, w - 16, h - 16, 14)], (255, 226, 120, 235), rule="evenodd")
    c.fill([rrect(8, 8, w - 16, h - 16, 14), rrect(14, 14, w - 28, h - 28, 10)], (255, 240, 180, 110),
           rule="evenodd")
    return c


def close_button(n=72):
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 1), (120, 30, 30))
    c.fill(circle(n / 2, n / 2, n / 2 - 5), radial(n * 0.4, n * 0.35, n * 0.6, (240, 96, 86), (180, 40, 40)))
    arm = [rrect(-4, -n * 0.26, 8, n * 0.52, 3)]
    for a in (math.pi / 4, -math.pi / 4):
        c.fill(moved(arm, dx=n / 2, dy=n / 2, rot=a), (255, 255, 255))
    return c


def coin_glyph(c, cx, cy, r):
    c.fill(circle(cx, cy, r), (196, 132, 20))
    c.fill(circle(cx, cy, r * 0.84), radial(cx - r * 0.3, cy - r * 0.3, r * 1.6, (255, 232, 120), (230, 160, 30)))
    c.fill(star(cx, cy, r * 0.5, r * 0.22), (255, 244, 190))


def diamond_glyph(c, cx, cy, r):
    c.fill(poly([(cx - r, cy - r * 0.35), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8),
                 (cx + r, cy - r * 0.35), (cx, cy + r)]), (70, 190, 250))
    c.fill(poly([(cx - r, cy - r * 0.35), (cx + r, cy - r * 0.35), (cx, cy + r)]), (40, 140, 230))
    c.fill(poly([(cx - r * 0.45, cy - r * 0.35), (cx, cy - r * 0.8), (cx + r * 0.45, cy - r * 0.35)]),
           (190, 240, 255))


def pips(c, x, y, s, n, col):
    spots = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.27, 0.27), (0.5, 0.5), (0.73, 0.73)],
             4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
             5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
             6: [(0.27, 0.25), (0.73, 0.25), (0.27, 0.5), (0.73, 0.5), (0.27, 0.75), (0.73, 0.75)]}[n]
    for u, v in spots:
        c.fill(circle(x + u * s, y + v * s, s * 0.09), col)


def die_face(n, size=112):
    c = Canvas(size, size)
    c.fill(rrect(2, 2, size - 4, size - 4, 20), (150, 156, 170))
    c.fill(rrect(5, 5, size - 10, size - 10, 17), vertical(0, size, (255, 255, 255), (214, 220, 232)))
    pips(c, 10, 10, size - 20, n, (200, 36, 48) if n == 1 else (34, 38, 52))
    return c


def wheel_glyph(c, cx, cy, r):
    for i in range(6):
        a0 = i * math.pi / 3
        c.fill(poly([(cx, cy)] + [(cx + r * math.cos(a0 + k * math.pi / 18), cy + r * math.sin(a0 + k * math.pi / 18))
                                  for k in range(7)]), SLOTS[i])
    c.fill(ring(cx, cy, r * 0.86, r), (250, 210, 90))
    c.fill(circle(cx, cy, r * 0.2), (250, 244, 230))


def ticket_glyph(c, cx, cy, r):
    c.fill(rrect(cx - r, cy - r * 0.6, 2 * r, 1.2 * r, 6), (120, 200, 255))
    c.fill(circle(cx - r, cy, r * 0.22), (0, 0, 0), mode="erase")
    c.fill(circle(cx + r, cy, r * 0.22), (0, 0, 0), mode="erase")
    c.fill(star(cx, cy, r * 0.42, r * 0.18), (255, 255, 255))


def square(kind, col, n=64):
    c = plate(n, n, col, r=12)
    cx = cy = n / 2
    if kind == "Gold":
        coin_glyph(c, cx, cy, n * 0.3)
    elif kind == "Diamond":
        diamond_glyph(c, cx, cy + 2, n * 0.3)
    elif kind == "Dice":
        c.fill(rrect(cx - n * 0.26, cy - n * 0.26, n * 0.52, n * 0.52, 6), (255, 255, 255))
        pips(c, cx - n * 0.26, cy - n * 0.26, n * 0.52, 5, (200, 40, 50))
    elif kind == "Wheel":
        wheel_glyph(c, cx, cy, n * 0.3)
    elif kind == "Ticket":
        ticket_glyph(c, cx, cy, n * 0.3)
    return c


def start_square(n=64):
    c = plate(n, n, (60, 170, 80), r=12)
    c.fill(rect(n * 0.3, n * 0.18, 5, n * 0.64), (255, 255, 255))
    c.fill(poly([(n * 0.3 + 5, n * 0.18), (n * 0.78, n * 0.3), (n * 0.3 + 5, n * 0.44)]), (255, 236, 120))
    return c


def pawn(n=56):
    c = Canvas(n, int(n * 1.3))
    h = int(n * 1.3)
    c.fill(poly([(n * 0.22, h - 6), (n * 0.5, h * 0.36), (n * 0.78, h - 6)]), (190, 30, 40))
    c.fill(rrect(n * 0.14, h - 14, n * 0.72, 12, 5), (150, 20, 30))
    c.fill(circle(n / 2, h * 0.28, n * 0.24), radial(n * 0.42, h * 0.22, n * 0.4, (255, 120, 120), (200, 34, 44)))
    return c.shadowed(2, 3, 3, (0, 0, 0, 120))


def wheel_face(n=440):
    """The wheel's face: a rim with lights round a plain face. The slots carry
    their own round badges, which look the same at any turn, so the face does
    not have to turn with them."""
    c = Canvas(n, n)
    cx = cy = n / 2
    r = n / 2 - 4
    c.fill(circle(cx, cy, r + 4), (120, 80, 20))
    c.fill(circle(cx, cy, r), radial(cx, cy * 0.9, r, (96, 70, 150), (44, 30, 80)))
    c.fill(ring(cx, cy, r * 0.55, r * 0.57), (255, 236, 170, 90))
    c.fill(ring(cx, cy, r - 14, r), vertical(0, n, (255, 226, 120), (200, 140, 40)))
    for i in range(24):
        a = math.radians(i * 15)
        c.fill(circle(cx + (r - 7) * math.cos(a), cy - (r - 7) * math.sin(a), 3.5), (255, 250, 230))
    c.fill(circle(cx, cy, 44), vertical(cy - 44, cy + 44, (255, 236, 150), (210, 150, 40)))
    c.fill(circle(cx, cy, 34), (250, 244, 230))
    return c


def badge(col, n=120):
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 1), shade(col, 0.5))
    c.fill(circle(n / 2, n / 2, n / 2 - 5), radial(n * 0.42, n * 0.36, n * 0.62, shade(col, 1.3), shade(col, 0.8)))
    return c


def pointer(w=64, h=80):
    c = Canvas(w, h)
    c.fill(poly([(4, 4), (w - 4, 4), (w / 2, h - 4)]), (120, 20, 20))
    c.fill(poly([(10, 8), (w - 10, 8), (w / 2, h - 14)]), vertical(0, h, (255, 110, 90), (210, 40, 40)))
    return c.shadowed(2, 3, 3, (0, 0, 0, 110))


def padlock(n=96):
    c = Canvas(n, n)
    c.fill([rrect(n * 0.28, n * 0.08, n * 0.44, n * 0.52, n * 0.22),
            rrect(n * 0.38, n * 0.18, n * 0.24, n * 0.46, n * 0.12)], (210, 214, 224), rule="evenodd")
    c.fill(rrect(n * 0.18, n * 0.42, n * 0.64, n * 0.5, 10), vertical(n * 0.42, n * 0.92, (255, 214, 90), (200, 140, 30)))
    c.fill(circle(n / 2, n * 0.62, n * 0.07), (90, 60, 20))
    c.fill(rect(n / 2 - 3, n * 0.62, 6, n * 0.16), (90, 60, 20))
    return c


def disc_shade(n=440):
    c = Canvas(n, n)
    c.fill(circle(n / 2, n / 2, n / 2 - 2), (8, 10, 16, 170))
    return c


def chest(w=150, h=120):
    c = Canvas(w, h)
    c.fill(rrect(8, h * 0.38, w - 16, h * 0.58, 10), vertical(h * 0.38, h, (176, 96, 40), (116, 58, 24)))
    c.fill(rrect(4, h * 0.12, w - 8, h * 0.34, 16), vertical(h * 0.12, h * 0.46, (214, 124, 54), (150, 76, 30)))
    for x in (w * 0.2, w * 0.8):
        c.fill(rect(x - 7, h * 0.12, 14, h * 0.84), (250, 200, 70))
    c.fill(rect(4, h * 0.44, w - 8, 9), (250, 200, 70))
    c.fill(rrect(w / 2 - 14, h * 0.36, 28, 30, 6), (255, 236, 140))
    c.fill(circle(w / 2, h * 0.47, 5), (110, 60, 20))
    return c.shadowed(2, 4, 4, (0, 0, 0, 120))


def slider_back(w, h):
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, h / 2), (18, 22, 32))
    c.fill(rrect(2, 2, w - 4, h - 4, h / 2 - 2), (46, 54, 72))
    return c


def slider_fill(w, h):
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, h / 2), vertical(0, h, (140, 230, 110), (60, 170, 60)))
    return c


def pictures(folder):
    out = {
        "Window": window(1000, 640),
        "Close": close_button(),
        "Select": frame(180, 150, (255, 236, 120), 7, 18),
        "Tile": plate(180, 150, (58, 74, 104), 16, (104, 126, 166)),
        "TileItem": plate(180, 150, (120, 70, 150), 16, (255, 210, 110)),
        "Light": glow(180, 150),
        "Row": plate(920, 88, (50, 62, 88), 14, (86, 104, 138)),
        "TitleBg": plate(130, 40, (90, 120, 170), 12),
        "BarBack": slider_back(300, 24),
        "BarFill": slider_fill(300, 24),
        "Chest": chest(),
        "WheelFace": wheel_face(),
        "Pointer": pointer(),
        "Lock": padlock(),
        "LockShade": disc_shade(),
        "Pawn": pawn(),
        "Start": start_square(),
        "Passed": plate(64, 64, (40, 46, 58), 12, (60, 68, 84)),
        "Stage": plate(360, 250, (34, 44, 64), 22, (90, 110, 150)),
    }
    for g, col in enumerate(GRADES):
        out["Grade%d" % (g + 1)] = plate(180, 150, shade(col, 0.8), 16, col)
    for kind, col in SQUARES:
        out["Square" + kind] = square(kind, col)
    for n in range(1, 7):
        out["Die%d" % n] = die_face(n)
    for i, col in enumerate(SLOTS):
        out["Badge%d" % i] = badge(col)
    for name, c in out.items():
        c.save(os.path.join(folder, name + ".png"))


# ---------------------------------------------------------------- objects


def image(sprite="", color="#FFFFFF", raycast=False, **extra):
    return dict(eco_image(sprite, color, raycast), **extra)


def pic(name, sprite, size, pos=(0, 0), color="#FFFFFF", active=True, children=()):
    return obj(name, rect_of(size, pos), [image(sprite, color)], children, active)


def button(name, sprite, size, pos, caption, size_text=30, children=(), label_name="Text", active=True):
    kids = list(children) + [label(label_name, caption, size_text, (0, 0), (size[0] - 24, size[1] - 14), "#FFFFFF",
                                   "MiddleCenter", True)]
    return obj(name, rect_of(size, pos), [image(sprite, raycast=True), {"type": "Button"}], kids, active)


def video_button(name, size, pos, caption, label_name="Text", active=True):
    kids = [pic("Video", ECO + "Video", (48, 48), (-size[0] / 2 + 40, 0))]
    b = button(name, ECO + "ButtonGreen", size, pos, caption, 28, kids, label_name, active)
    b["children"][-1]["rect"] = rect_of((size[0] - 80, size[1] - 14), (24, 0))
    return b


def close(pos=(462, 282)):
    return obj("btn_Close", rect_of((72, 72), pos), [image(SP + "Close", raycast=True), {"type": "Button"}])


def particles(name, pos, colour):
    return obj(name, rect_of((10, 10), pos), [
        {"type": "ParticleSystem", "duration": 1.2, "looping": False, "playOnAwake": False, "startLifetime": 1.0,
         "startSpeed": 220.0, "startSize": 18.0, "startColor": colour, "burstCount": 36, "rateOverTime": 0.0}])


def screen(name, panel, children, labels=None):
    comps = [panel] + ([labels] if labels else [])
    shade_obj = obj("Shade", rect_of(anchor=FULL), [image("", "#05080CDD", raycast=True)])
    win = pic("Window", SP + "Window", (1000, 640))
    return obj(name, rect_of(anchor=FULL), comps, [shade_obj, win] + children)


def title(t, x=0):
    return label("Title", t, 40, (x, 282), (520, 60), "#FFE28A", "MiddleCenter", True)


def counter(name, icon, pos, value="0"):
    return obj(name + "Bar", rect_of((170, 48), pos), [image("", "#0B0F18AA")], [
        pic("Icon", icon, (40, 40), (-58, 0)),
        label(name, value, 28, (22, 0), (110, 44), "#FFFFFF", "MiddleLeft", True),
    ])


# ---- the daily gun build


def build_panel():
    entries = []
    for i in range(6):
        x = -300 + 300 * (i % 3)
        y = 110 - 170 * (i // 3)
        entries.append(obj("Gun%d" % i, rect_of((180, 150), (x, y)), [
            image(SP + "Grade1", raycast=True),
            {"type": "Toggle", "group": "Go_DaySelect/GunListRoot", "isOn": False},
        ], [
            pic("GunIcon", ECO + "Gun", (150, 75), (0, 12)),
            label("Name", "", 22, (0, -48), (170, 34), "#FFFFFF", "MiddleCenter", True),
            pic("Quality", SP + "Select", (196, 166), active=False),
        ]))
    day_select = obj("Go_DaySelect", rect_of(anchor=FULL), [], [
        label("Hint", "Pick a gun to build today", 26, (0, 218), (700, 40), "#B8C4D6"),
        obj("GunListRoot", rect_of((900, 360), (0, 0)), [{"type": "ToggleGroup", "allowSwitchOff": True}],
            entries),
        video_button("Btn_Refresh", (300, 88), (-180, -240), "New guns"),
        button("Btn_SetPrize", ECO + "ButtonBlue", (300, 88), (180, -240), "Choose"),
    ])

    def prize_view(name, caption, children):
        return obj(name, rect_of(anchor=FULL), [], [
            pic("Stage", SP + "Stage", (420, 250), (0, 50)),
            pic("GunIcon", ECO + "Gun", (340, 170), (0, 70)),
            label("GunName", "", 34, (0, -50), (420, 50), "#FFFFFF", "MiddleCenter", True),
            label("Caption", caption, 28, (0, 214), (700, 44), "#B8C4D6"),
        ] + children, active=False)

    def countdown():
        return obj("CountDown", rect_of((420, 70), (0, -130)), [image("", "#0B0F18AA")], [
            label("Left", "00:00:00", 44, (0, 0), (400, 64), "#FFE28A", "MiddleCenter", True)])

    views = [
        day_select,
        prize_view("Go_Prepare", "Preparing the parts...", [countdown()]),
        prize_view("Go_ToBuild", "The parts are ready", [
            button("Btn_Build", ECO + "ButtonGreen", (360, 96), (0, -200), "Build")]),
        prize_view("Go_Building", "Building...", [countdown()]),
        prize_view("Go_GetGun", "Your gun is ready", [
            button("Btn_GetPrize", ECO + "ButtonGreen", (360, 96), (0, -200), "Collect")]),
    ]
    panel = {
        "type": "UIBuildGunPanel",
        "Particle_Blue": "Particle_Blue", "Particle_Yellow": "Particle_Yellow",
        "Go_DaySelect": "Go_DaySelect", "Go_Prepare": "Go_Prepare", "Go_ToBuild": "Go_ToBuild",
        "Go_Building": "Go_Building", "Go_GetGun": "Go_GetGun", "GunListRoot": "Go_DaySelect/GunListRoot",
        "GunQualityBG": [SP + "Grade%d" % g for g in range(1, 5)], "SelectBG": [SP + "Select"],
        "Btn_Refresh": "Go_DaySelect/Btn_Refresh", "Btn_SetPrize": "Go_DaySelect/Btn_SetPrize",
        "Btn_Build": "Go_ToBuild/Btn_Build", "Btn_GetPrize": "Go_GetGun/Btn_GetPrize", "Btn_Close": "btn_Close",
        "Weight1": 50, "Weight2": 30, "Weight3": 15, "Weight4": 5,
    }
    return screen("UIBuildGunPanel", panel, [title("DAILY BUILD")] + views + [
        particles("Particle_Blue", (0, 70), "#6CC8FFFF"), particles("Particle_Yellow", (0, 70), "#FFD860FF"),
        close()])


# ---- the daily tasks


def task_panel():
    bar = lambda name, size, pos, with_text: obj(  # noqa: E731
        name, rect_of(size, pos),
        [image(SP + "BarBack"), {"type": "Slider", "fillRect": "", "value": 0, "interactable": False}],
        [obj("Fill", rect_of(anchor=((0, 0), (1, 1))), [image(SP + "BarFill", imageType="Filled",
                                                              fillMethod="Horizontal", fillOrigin=0)])] +
        ([label("Progross", "(0/0)", 22, (0, 0), (size[0], size[1] + 8), "#FFFFFF", "MiddleCenter", True)]
         if with_text else []))
    item = obj("TaskItem", rect_of((900, 84), (0, 0)), [image(SP + "Row"), {"type": "CanvasGroup"}], [
        obj("TitleBg", rect_of((130, 40), (-375, 0)), [image(SP + "TitleBg")], [
            label("Title", "", 20, (0, 0), (126, 36), "#FFFFFF", "MiddleCenter", True)]),
        label("Content", "", 22, (-135, 16), (330, 36), "#FFFFFF", "MiddleLeft", True),
        bar("Slider", (300, 24), (-150, -18), True),
        obj("Gold", rect_of((40, 40), (56, 0)), [image(ECO + "CoinSmall")], [
            label("Money", "0", 26, (72, 0), (90, 40), "#FFE28A", "MiddleLeft", True)]),
        obj("Btns", rect_of((300, 84), (300, 0)), [], [
            obj("AdButton", rect_of((120, 64), (-70, 0)), [image(ECO + "ButtonGreen", raycast=True),
                                                            {"type": "Button"}], [
                pic("Video", ECO + "Video", (36, 36), (-30, 0)),
                label("Text", "x2", 26, (20, 0), (60, 40), "#FFFFFF", "MiddleCenter", True)]),
            button("ReceiveButton", ECO + "ButtonBlue", (150, 64), (75, 0), "Claim", 24),
        ]),
    ], active=False)
    # The slider's fill of each row names its own child once the row is copied.
    item["components"][0]["raycastTarget"] = False
    for c in item["children"][2]["components"]:
        if c["type"] == "Slider":
            c["fillRect"] = "TaskItem/Slider/Fill"
    scroll = obj("Scroll", rect_of((940, 420), (0, 40)), [
        {"type": "ScrollRect", "content": "Scroll/Viewport/Content", "viewport": "Scroll/Viewport",
         "horizontal": False, "vertical": True}], [
        obj("Viewport", rect_of(anchor=FULL), [image("", "#00000001", raycast=True), {"type": "RectMask"}], [
            obj("Content", rect_of((920, 0), (0, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)), [
                {"type": "VerticalLayoutGroup", "spacing": 8, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": {"left": 0, "right": 0, "top": 6, "bottom": 6}, "childAlignment": "UpperCenter"},
                {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
        ]),
    ])
    box_bar = bar("BoxProcess", (420, 30), (-40, -238), True)
    box_bar["components"][1]["fillRect"] = "BoxArea/BoxProcess/Fill"
    box = obj("BoxArea", rect_of((940, 110), (0, 0)), [], [
        pic("BoxIcon", SP + "Chest", (120, 96), (-330, -232)),
        label("BoxCaption", "Finish all tasks", 24, (-120, -204), (300, 30), "#B8C4D6"),
        box_bar,
        # Right of the caption, so the claim buttons never cover it.
        obj("BoxBtns", rect_of((420, 90), (255, -232)), [], [
            button("BtnBoxReceive", ECO + "ButtonBlue", (190, 80), (-105, 0), "Claim", 28),
            video_button("BtnBoxAd", (190, 80), (105, 0), "x2"),
        ], active=False),
        pic("Image_FinalBox", SP + "Chest", (120, 96), (-330, -232), active=False),
    ])
    panel = {
        "type": "UITaskPanel", "TaskItem": "TaskItem", "Content": "Scroll/Viewport/Content",
        "SpriteGold": ECO + "CoinSmall", "SpriteDiamond": ECO + "DiamondSmall", "btn_Close": "btn_Close",
        "BoxBtns": "BoxArea/BoxBtns", "BtnBoxReceive": "BoxArea/BoxBtns/BtnBoxReceive",
        "BtnBoxAd": "BoxArea/BoxBtns/BtnBoxAd", "BoxProcess": "BoxArea/BoxProcess",
        "Image_FinalBox": "BoxArea/Image_FinalBox",
    }
    labels = {"type": "SetTextValue", "keys": [RECEIVE, ALL_TASKS],
              "texts": ["BoxArea/BoxBtns/BtnBoxReceive/Text", "BoxArea/BoxCaption"]}
    return screen("UITaskPanel", panel, [title("DAILY TASKS"), scroll, box, item, close()], labels)


# ---- the dice board


def ring_positions(cols=9, rows=7, step=70):
    """Board order: along the bottom left to right, up the right side, along
    the top right to left and down the left side."""
    x0, y0 = -(cols - 1) * step / 2, -(rows - 1) * step / 2
    cells = [(c, 0) for c in range(cols)] + [(cols - 1, r) for r in range(1, rows)] + \
            [(c, rows - 1) for c in range(cols - 2, -1, -1)] + [(0, r) for r in range(rows - 2, 0, -1)]
    return [(x0 + c * step, y0 + r * step) for c, r in cells]


def dice_panel():
    spots = ring_positions()
    squares = [obj("Brick%d" % i, rect_of((64, 64), p), [image(SP + ("Start" if i == 0 else "SquareEmpty"))])
               for i, p in enumerate(spots)]
    board = obj("Board", rect_of((630, 490), (0, -30)), [], squares + [
        obj("Marker", rect_of((48, 62), spots[0]), [image(SP + "Pawn")])])
    die_anim = {"defaultState": "Idle",
                "states": [{"name": "Idle", "length": 1.0, "loop": True},
                           {"name": "Roll", "length": 0.6, "loop": False}],
                "parameters": [{"name": "RollStart", "type": "Bool"}],
                "transitions": [{"from": "Idle", "to": "Roll", "conditions": [{"parameter": "RollStart", "mode": "If"}]},
                                {"from": "Roll", "to": "Idle",
                                 "conditions": [{"parameter": "RollStart", "mode": "IfNot"}]}]}
    middle = obj("Middle", rect_of((470, 330), (0, -30)), [], [
        obj("Die", rect_of((112, 112), (-120, 60)), [image(SP + "Die1"), {"type": "Animator", "controllerData": die_anim},
                                                     {"type": "DiceAnimCallback", "parent": ""}]),
        pic("DiceIcon", ECO + "Dice", (48, 48), (40, 86)),
        label("text_RollNum", "20", 40, (136, 86), (120, 56), "#FFFFFF", "MiddleLeft", True),
        label("text_Next", "Next die in", 22, (80, 38), (220, 30), "#B8C4D6"),
        label("text_CountDown", "10:00", 30, (80, 6), (220, 40), "#FFE28A", "MiddleCenter", True),
        button("btn_Roll", ECO + "ButtonGreen", (260, 88), (0, -90), "ROLL", 34),
        video_button("btn_Ad", (260, 88), (0, -90), "+10 dice", active=False),
    ])
    # The callback's parent is the panel on the prefab's root.
    middle["children"][0]["components"][2]["parent"] = "."
    panel = {
        "type": "UIDicePanel", "img_Bricks": ["Board/Brick%d" % i for i in range(28)],
        "trans_CurrentStep": "Board/Marker", "btn_Roll": "Board/Middle/btn_Roll", "btn_Ad": "Board/Middle/btn_Ad",
        "Btn_Close": "btn_Close", "txt_GoldCount": "GoldBar/Gold", "txt_DiamondCount": "DiamondBar/Diamond",
        "text_RollNum": "Board/Middle/text_RollNum", "text_CountDown": "Board/Middle/text_CountDown",
        "text_Next": "Board/Middle/text_Next", "img_Dice": "Board/Middle/Die",
        "sp_DiceResults": [SP + "Die%d" % n for n in range(1, 7)],
        "sp_BrickTypes": [SP + "Square" + k for k, _ in SQUARES], "sp_oldbrick": SP + "Passed", "upMaxY": 100.0,
    }
    board["children"].insert(len(squares), middle)
    return screen("UIDicePanel", panel, [title("DICE BOARD", 110), counter("Gold", ECO + "CoinSmall", (-380, 282)),
                                         counter("Diamond", ECO + "DiamondSmall", (-200, 282)), board, close()])


# ---- the prize wheel


def prize_panel(prizes):
    slots = []
    for i in range(6):
        mid = math.radians(60 - 60 * i)
        x, y = 140 * math.cos(mid), 140 * math.sin(mid)
        kind = prizes[i]["Type"] if i < len(prizes) else "Gold"
        icon = {"Diamond": ECO + "DiamondSmall", "Ticket": ECO + "DiamondTicket"}.get(kind, ECO + "CoinSmall")
        slots.append(obj("Slot%d" % i, rect_of((120, 120), (x, y)), [image(SP + "Badge%d" % i)], [
            pic("Icon", icon, (56, 56), (0, 14)),
            label("Money", "0", 26, (0, -30), (120, 36), "#FFFFFF", "MiddleCenter", True),
        ]))
    face = pic("Face", SP + "WheelFace", (440, 440), (-150, -20))
    wheel = obj("Pan", rect_of((440, 440), (-150, -20)), [], slots)
    side = obj("Side", rect_of((360, 420), (290, -20)), [], [
        pic("SpinsIcon", ECO + "Wheel", (64, 64), (-60, 120)),
        label("txt_LeftTicket", "X20", 40, (40, 120), (140, 56), "#FFFFFF", "MiddleLeft", True),
        button("_free_button", ECO + "ButtonGreen", (300, 96), (0, 10), "SPIN", 36),
        video_button("btn_AdVideo", (300, 96), (0, 10), "Unlock now", active=False),
        obj("ResetTime", rect_of((300, 80), (0, -96)), [image("", "#0B0F18AA")], [
            label("Caption", "Unlocks in", 22, (0, 18), (280, 30), "#B8C4D6"),
            label("txt_UnlockTime", "60:00", 32, (0, -14), (280, 40), "#FFE28A", "MiddleCenter", True),
        ], active=False),
    ])
    panel = {
        "type": "UIPrizePanel", "Pan": "Pan", "_free_button": "Side/_free_button", "btn_AdVideo": "Side/btn_AdVideo",
        "btn_Close": "btn_Close", "LockBG": "LockBG", "LockIcon": "LockIcon", "ResetTime": "Side/ResetTime",
        "txt_LeftTicket": "Side/txt_LeftTicket", "txt_UnlockTime": "Side/ResetTime/txt_UnlockTime",
        "txt_Money": "GoldBar/Gold", "txt_Diamond": "DiamondBar/Diamond",
    }
    return screen("UIPrizePanel", panel, [
        title("PRIZE WHEEL", 110), counter("Gold", ECO + "CoinSmall", (-380, 282)),
        counter("Diamond", ECO + "DiamondSmall", (-200, 282)), face, wheel,
        pic("Pointer", SP + "Pointer", (64, 80), (-150, 212)),
        pic("LockBG", SP + "LockShade", (440, 440), (-150, -20), active=False),
        pic("LockIcon", SP + "Lock", (120, 120), (-150, -20), active=False), side, close()])


# ---- the seven-day sign-in


def day_tile(name, pos, sprite, icon, money, big=False):
    size = (200, 160) if not big else (200, 160)
    return obj(name, rect_of(size, pos), [image(sprite)], [
        pic("Light", SP + "Light", (size[0] + 16, size[1] + 16), active=False),
        label("Name", "", 26, (0, 54), (190, 36), "#FFE28A", "MiddleCenter", True),
        pic("Icon", icon[0], icon[1], (0, 4)),
        label("Money", money, 26, (0, -50), (190, 36), "#FFFFFF", "MiddleCenter", True),
        pic("Right", CHECK, (60, 60), (74, 50), active=False),
    ])


def signin_panel(days):
    spots = [(-345 + 230 * (i % 4), 150) for i in range(4)] + [(-230 + 230 * (i - 4), -40) for i in range(4, 7)]
    diamond = (ECO + "DiamondSmall", (64, 64))
    tiles = [day_tile("Day%d" % (i + 1), spots[i], SP + "Tile", diamond, str(days[i]["Num"]) if i < len(days) else "")
             for i in range(7)]
    items = [day_tile("EffectDay", spots[2], SP + "TileItem", ("ParShopSprite/16", (80, 80)), ""),
             day_tile("GunDay", spots[6], SP + "TileItem", ("WeaponIcon/M249", (150, 75)), "M249")]
    panel = {"type": "UISignInPanel", "btn_Check": "btn_Check", "btn_Close": "btn_Close",
             "_double_btn": "_double_btn", "Content": "Content", "_gunfireCon": "_gunfireCon",
             "_double_Text": "_double_btn/Label"}
    return screen("UISignInPanel", panel, [
        title("DAILY SIGN-IN"),
        obj("Content", rect_of((940, 420), (0, 0)), [], tiles),
        obj("_gunfireCon", rect_of((940, 420), (0, 0)), [], items),
        button("btn_Check", ECO + "ButtonBlue", (240, 70), (-150, -220), "Sign in", 30),
        video_button("_double_btn", (300, 96), (190, -220), "Double", label_name="Label"),
        close()])


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    a = ap.parse_args()
    with open(os.path.join(a.out, "Resources", "AssetsBundle", "Data.json"), encoding="utf-8") as f:
        data = json.load(f)
    pictures(os.path.join(a.out, "Resources", "UI", "Daily"))
    panels = os.path.join(a.out, "Resources", "Panels")
    write(os.path.join(panels, "UIBuildGunPanel.json"), build_panel())
    write(os.path.join(panels, "UITaskPanel.json"), task_panel())
    write(os.path.join(panels, "UIDicePanel.json"), dice_panel())
    write(os.path.join(panels, "UIPrizePanel.json"), prize_panel(data["prizeDatas"]))
    write(os.path.join(panels, "UISignInPanel.json"), signin_panel(data["signInDatas"]))


if __name__ == "__main__":
    main()
