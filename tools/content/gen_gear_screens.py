#!/usr/bin/env python3
"""Writes the equipment board's screens, the hub's guidance layers and their pictures:

  Resources/Panels/UIEquipPanel.json     the equipment board (slots, totals, tooltip, confirmation, tutorial)
  Resources/Item.json                    the view of one equipment item
  Resources/Panels/UITutorialPanel.json  the picture tutorial after the first missions
  Resources/Hub/NoviceGuidePanel.json    the novice guide's layer (placed in "StartScene")
  Resources/Hub/UIGoldfinger.json        the developer console (placed in "StartScene"; it removes itself
                                         unless the developer setting is on)
  Resources/Material/*.json              the guide's hole materials
  Resources/UI/Gear/*.png                slots, kind icons, stars, trash, tutorial pictures

The equipment pictures themselves come from gen_meta_pictures.py.

Laid out for 1280x720. Output is deterministic (plain zlib PNGs, sorted JSON).

usage: tools/content/gen_gear_screens.py [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "meta"))
from gen_hub_screens import (BTN, DISC, STRETCH, button, img, label, node, round_rect, txt,  # noqa: E402
                             write_json)
from strings import STRINGS  # noqa: E402
from raster import Canvas, arc_stroke, capsule, circle, lit, poly, rect, ring, rrect, star  # noqa: E402

GEAR = "UI/Gear/"
HAND = GEAR + "Finger"
KEY = {k: i for i, (k, _, _) in enumerate(STRINGS)}
# The totals rows in their own order (health, crit, clip, damage, gold, dodge) and each row's kind.
ROW_KINDS = [0, 2, 3, 1, 4, 5]
ROW_TITLES = ["Health", "Crit damage", "Clip", "Damage", "Gold", "Defence"]
ROW_KEYS = ["HP", "CritDamage", "Clip", "Damage", "COIN", "Defence"]
# The bubble of each tutorial page: two merges, then two equips.
PAGE_KEYS = ["EquipGUide2", "EquipGUide2", "EquipGUide1", "EquipGUide1"]

# ---------------------------------------------------------------- pictures


def kind_icon(kind, n=48):
    c = Canvas(n, n)
    colours = [(232, 84, 84), (236, 170, 60), (90, 180, 240), (170, 176, 188), (246, 196, 60), (120, 210, 120)]
    col = colours[kind]
    c.fill(circle(n / 2, n / 2, n / 2 - 1), (24, 30, 42))
    c.fill(ring(n / 2, n / 2, n / 2 - 4, n / 2 - 1), col)
    s = n / 48.0
    if kind == 0:  # a cross of health
        c.fill(rect(20 * s, 12 * s, 8 * s, 24 * s), col)
        c.fill(rect(12 * s, 20 * s, 24 * s, 8 * s), col)
    elif kind == 1:  # a round of ammunition
        c.fill(rrect(19 * s, 20 * s, 10 * s, 17 * s, 2 * s), col)
        c.fill(poly([(19 * s, 21 * s), (24 * s, 10 * s), (29 * s, 21 * s)]), (250, 230, 170))
    elif kind == 2:  # cross hairs
        c.fill(ring(24 * s, 24 * s, 8 * s, 11 * s), col)
        for x, y, w, h in ((23, 9, 2, 10), (23, 29, 2, 10), (9, 23, 10, 2), (29, 23, 10, 2)):
            c.fill(rect(x * s, y * s, w * s, h * s), col)
    elif kind == 3:  # a magazine
        c.fill(poly([(18 * s, 12 * s), (30 * s, 12 * s), (33 * s, 36 * s), (21 * s, 36 * s)]), col)
        c.fill(rect(20 * s, 16 * s, 10 * s, 2 * s), (24, 30, 42))
    elif kind == 4:  # a coin
        c.fill(circle(24 * s, 24 * s, 11 * s), col)
        c.fill(rect(22 * s, 17 * s, 4 * s, 14 * s), (190, 130, 30))
    else:  # a winged boot: a chevron of speed
        c.fill(poly([(14 * s, 16 * s), (24 * s, 26 * s), (34 * s, 16 * s), (34 * s, 23 * s), (24 * s, 33 * s),
                     (14 * s, 23 * s)]), col)
    return c


def slot_frame(w, h, rim, face):
    def px(x, y):
        inset = min(x, y, w - 1 - x, h - 1 - y)
        a = round_rect(w, h, 14)(x, y)[3]
        col = rim if inset < 3 else face
        return (col[0], col[1], col[2], a)

    return px


def star_picture(n=24):
    c = Canvas(n, n)
    c.fill(star(n / 2, n / 2 + 1, n / 2 - 1, n / 4.4), (255, 214, 90))
    return c


def trash_picture(n=64):
    c = Canvas(n, n)
    c.fill(rrect(18, 20, 28, 34, 4), lit(rrect(18, 20, 28, 34, 4), (150, 160, 172)))
    c.fill(rrect(13, 13, 38, 6, 2), (170, 178, 190))
    c.fill(rrect(27, 8, 10, 6, 2), (170, 178, 190))
    for x in (24, 31, 38):
        c.fill(rect(x - 1, 25, 3, 24), (80, 88, 100))
    return c


def plus_picture(n=48):
    c = Canvas(n, n)
    c.fill(capsule(24, 12, 24, 36, 7), (255, 255, 255, 150))
    c.fill(capsule(12, 24, 36, 24, 7), (255, 255, 255, 150))
    return c


def max_picture(w=44, h=20):
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, 6), (214, 64, 52))
    # "MAX" in three strokes of plain block letters.
    m = [(5, 15), (5, 5), (10, 11), (15, 5), (15, 15)]
    for a, b in zip(m, m[1:]):
        c.fill(capsule(a[0], a[1], b[0], b[1], 2.2), (255, 255, 255))
    c.fill(capsule(19, 15, 23, 5, 2.2), (255, 255, 255))
    c.fill(capsule(23, 5, 27, 15, 2.2), (255, 255, 255))
    c.fill(capsule(21, 11, 25, 11, 2.0), (255, 255, 255))
    c.fill(capsule(31, 5, 39, 15, 2.2), (255, 255, 255))
    c.fill(capsule(39, 5, 31, 15, 2.2), (255, 255, 255))
    return c


def spark_picture(n=32):
    c = Canvas(n, n)
    c.fill(star(n / 2, n / 2, n / 2 - 1, n / 7, n=4, rot=0), (255, 244, 200))
    return c


FINGER_SKIN = (255, 232, 190)


def finger_picture(n=128):
    """A hand pointing up with its index finger (tip at FINGER_TIP); the guide presses it at its target."""
    c = Canvas(n, n)
    s = n / 128.0
    ink = (40, 44, 56)

    def hand(grow):
        g = grow * s
        folded = [capsule(x * s, 62 * s, x * s, 70 * s, 17 * s + 2 * g) for x in (65, 80, 95)]
        return [capsule(48 * s, 14 * s, 48 * s, 76 * s, 24 * s + 2 * g),        # the index finger
                rrect(34 * s - g, 62 * s - g, 72 * s + 2 * g, 52 * s + 2 * g, 18 * s + g),  # the palm
                capsule(40 * s, 92 * s, 22 * s, 74 * s, 18 * s + 2 * g)] + folded  # the thumb, the fist

    for shape in hand(4):
        c.fill(shape, ink)
    for shape in hand(0):
        c.fill(shape, FINGER_SKIN)
    for x in (72, 87):  # the creases between the folded fingers
        c.fill(capsule(x * s, 58 * s, x * s, 72 * s, 2.5 * s), (206, 170, 130))
    return c


def tutorial_page_picture(kind, w=300, h=170):
    """A small drawing of the page's move: two items and an arrow between them."""
    c = Canvas(w, h)
    c.fill(rrect(0, 0, w, h, 16), (30, 40, 58))
    c.fill(arc_stroke(w / 2, h / 2 + 10, 70, math.pi * 1.15, math.pi * 1.85, 5), (255, 226, 122))
    c.fill(poly([(w / 2 + 58, h / 2 - 40), (w / 2 + 78, h / 2 - 18), (w / 2 + 50, h / 2 - 16)]), (255, 226, 122))
    left, right = (80, h / 2 + 20), (w - 80, h / 2 + 20)
    target = {"merge": (130, 180, 240), "equip": (95, 187, 50), "sell": (232, 84, 76)}[kind]
    for (x, y), col in ((left, (130, 180, 240)), (right, target)):
        c.fill(rrect(x - 34, y - 34, 68, 68, 10), col)
        c.fill(rrect(x - 28, y - 28, 56, 56, 8), (24, 30, 42))
    return c


# ---------------------------------------------------------------- the equipment board

EQUIP_X = [-546 + 108 * i for i in range(5)]
BAG_X = [76 + 112 * i for i in range(5)]
BAG_Y = [168, 56, -56, -168]
EQUIP_Y = 170


def bag_pos(k):
    """Centre of bag slot k (1..19) in the window; 20 is the trash."""
    return BAG_X[(k - 1) % 5], BAG_Y[(k - 1) // 5]


def slot(name, tag, pos, extra=None):
    n = node(name, size=(104, 104), pos=pos, comps=[img(GEAR + "Slot", "#FFFFFF", True), {"type": "GridPoolItem"}],
             children=extra)
    n["tag"] = tag
    return n


def item_prefab():
    stars = [node("Star%d" % i, size=(14, 14), pos=(-21 + 14 * i, 0), comps=[img(GEAR + "Star")], active=False)
             for i in range(4)]
    children = [
        node("Item", size=(76, 76), pos=(0, 4), comps=[img("", "#FFFFFF")]),
        node("InfoBg", anchor=STRETCH, children=[
            node("Icon", size=(24, 24), pos=(-36, 36), comps=[img("", "#FFFFFF")]),
            # The bonus takes the whole bottom line ("+2800.00%" is wide); the level sits above its left end.
            node("Level", size=(34, 18), pos=(-31, -23), comps=[txt("1", 14, "MiddleLeft", style="Bold")]),
            node("Add", size=(100, 20), pos=(0, -40), comps=[txt("+0.00%", 13, "MiddleCenter", style="Bold")]),
        ]),
        node("StarPool", size=(60, 14), pos=(18, 38), children=stars),
        node("Max", size=(44, 20), pos=(0, 18), comps=[img(GEAR + "Max")], active=False),
    ]
    return node("Item", size=(100, 100), comps=[{"type": "GridItem"}], children=children)


def totals_rows():
    rows = []
    for r, kind in enumerate(ROW_KINDS):
        x = -465 if r < 3 else -195
        y = 40 - 62 * (r % 3)
        rows.append(node("Row%d" % r, size=(250, 52), pos=(x, y), comps=[img(BTN, "#0E1522C0")], children=[
            node("Icon", size=(36, 36), pos=(-100, 0), comps=[img(GEAR + "Kind%d" % kind)]),
            # The title and the total share the row without overlapping: a long total shrinks in its own box.
            label("Title", ROW_TITLES[r], 18, box=(96, 30), pos=(-32, 0), align="MiddleLeft", color="#C9D2DC"),
            node("Num", size=(98, 30), pos=(68, 0), comps=[txt("+0.00%", 20, "MiddleRight", style="Bold")]),
        ]))
    return rows


def tutorial_pages():
    """One page per tutorial step: the move it asks for, with a finger from Pos1 to Pos2."""
    moves = [("bag", 1, "bag", 2), ("bag", 3, "bag", 4), ("bag", 2, "equip", 2), ("bag", 4, "equip", 4)]
    pages = []
    for i, (sp, sn, tp, tn) in enumerate(moves):
        text = STRINGS[KEY[PAGE_KEYS[i]]][1]
        a = bag_pos(sn) if sp == "bag" else (EQUIP_X[sn - 1], EQUIP_Y)
        b = bag_pos(tn) if tp == "bag" else (EQUIP_X[tn - 1], EQUIP_Y)
        pages.append(node("Page%d" % i, anchor=STRETCH, active=False, children=[
            node("Bubble", size=(430, 84), pos=(-330, -265), comps=[img(BTN, "#F2E6C8")], children=[
                label("Text", text, 22, box=(410, 76), color="#1B2433", style="Bold")]),
            node("Pos1", size=(4, 4), pos=(a[0] + 20, a[1] - 30)),
            node("Pos2", size=(4, 4), pos=(b[0] + 20, b[1] - 30)),
            node("Finger", size=(64, 64), pos=(a[0] + 20, a[1] - 30),
                 comps=[img(HAND, "#FFFFFF")]),
        ]))
    return pages


def tooltip():
    stars = [node("Star%d" % i, size=(24, 24), pos=(-36 + 24 * i, 0), comps=[img(GEAR + "Star")]) for i in range(4)]
    # As wide as the totals rows, which it covers while it shows.
    return node("EquipProp", size=(560, 230), pos=(-330, -40), comps=[img(BTN, "#0B1320")], active=False, children=[
        node("Frame", size=(120, 120), pos=(-180, 25), comps=[img(GEAR + "Slot")], children=[
            node("EquipIcon", size=(96, 96), comps=[img("", "#FFFFFF")])]),
        label("EquipName", "Hp1", 28, box=(300, 36), pos=(50, 70), align="MiddleLeft", style="Bold"),
        label("EquipLv", "Lv:1", 22, box=(300, 30), pos=(50, 34), align="MiddleLeft", color="#C9D2DC"),
        node("StarGrid", size=(100, 24), pos=(-50, 0), children=stars),
        node("PropTp", size=(36, 36), pos=(-210, -70), comps=[img("", "#FFFFFF")]),
        label("PropName", "Health", 24, box=(220, 34), pos=(-80, -70), align="MiddleLeft"),
        label("PropValue", "+1%", 28, box=(200, 34), pos=(150, -70), align="MiddleRight", style="Bold"),
    ])


def confirmation():
    return node("DestroyCheck", anchor=STRETCH, comps=[img("", "#000000A8", True)], active=False, children=[
        node("Dialog", size=(520, 260), comps=[img(BTN, "#22304AF8", True)], children=[
            node("Trash", size=(64, 64), pos=(0, 70), comps=[img(GEAR + "Trash")]),
            label("text_Check", "Sell the selected item?", 26, box=(480, 50), pos=(0, 10), style="Bold"),
            button("CancelDestroy", (190, 64), (-110, -80), "#56657A", "Cancel", 24),
            button("SureDestroy", (190, 64), (110, -80), "#C0443C", "Sure", 24),
        ]),
    ])


def particle(name, colour):
    return node(name, size=(10, 10), comps=[
        {"type": "ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": False, "startLifetime": 0.6,
         "startSpeed": 120, "startSize": 14, "startColor": colour, "burstCount": 18, "rateOverTime": 0}])


def equip_panel_prefab():
    equipped = [slot(str(i + 1), "Equip", (EQUIP_X[i], EQUIP_Y), [
        node("Add", size=(44, 44), comps=[img(GEAR + "Plus", "#FFFFFF")])]) for i in range(5)]
    bag = [slot(str(k), "Bag", bag_pos(k)) for k in range(1, 20)]
    bag.append(slot("Trash", "Trash", bag_pos(20), [
        node("Icon", size=(64, 64), comps=[img(GEAR + "Trash")]),
        node("Trash_red", anchor=STRETCH, comps=[img(GEAR + "Slot", "#E8453CB0")], active=False)]))
    hint = node("_equipHitText", size=(420, 40), pos=(-330, -160), children=[
        node("text_Hint", anchor=STRETCH, comps=[txt("Tap an item to see what it does.", 20, color="#FFE27A")])])
    window = node("Window", size=(1240, 680), comps=[img(BTN, "#1B2433", True)], children=[
        label("Title", "EQUIPMENT", 30, box=(400, 44), pos=(-390, 295), align="MiddleLeft", color="#F2E6C8",
              style="Bold"),
        button("btn_Close", (56, 56), (585, 300), "#C0443C", "X", 28, sprite=DISC),
        node("EquipBar", size=(560, 130), pos=(-330, EQUIP_Y), comps=[img(BTN, "#0E1522A0")]),
        node("MainGridPool", anchor=STRETCH, children=equipped),
        node("InfoPool", anchor=STRETCH, children=totals_rows()),
        node("GridPool", anchor=STRETCH, children=bag),
        hint,
    ])
    # The halves are as large as an item's picture in its slot.
    halves = [node("Image_Left", size=(76, 76), comps=[img("", "#FFFFFFE0")], active=False),
              node("Image_Right", size=(76, 76), comps=[img("", "#FFFFFFE0")], active=False)]
    tiers = ["#FFFFFF", "#5FBB32", "#3D81B3", "#D1AF70"]
    children = [
        node("Bg", anchor=STRETCH, comps=[img("", "#05080EE6")]),
        window,
        node("NewTutorial", anchor=STRETCH, children=tutorial_pages()),
        tooltip(),
        node("Merge", anchor=STRETCH, children=halves),
        particle("SellPar", "#C9D2DC"),
    ] + [particle("ComposePar%d" % i, tiers[i]) for i in range(4)] + [
        node("image_CloneIcon", size=(90, 90), comps=[img("", "#FFFFFFD0")], active=False),
        confirmation(),
    ]
    tip = "EquipProp/"
    fields = {
        "type": "UIEquipPanel", "Bg": "Bg", "InfoPool": "Window/InfoPool", "MainGridPool": "Window/MainGridPool",
        "GridPool": "Window/GridPool", "NewTutorial": "NewTutorial", "image_CloneIcon": "image_CloneIcon",
        "Image_Left": "Merge/Image_Left", "Image_Right": "Merge/Image_Right", "SellPar": "SellPar",
        "ComposePar": ["ComposePar%d" % i for i in range(4)],
        "fingerImages": ["NewTutorial/Page%d/Finger" % i for i in range(4)],
        "sprites": [GEAR + "Kind%d" % k for k in range(6)],
        "EquipProp": "EquipProp", "EquipIcon": tip + "Frame/EquipIcon", "PropTp": tip + "PropTp",
        "EquipName": tip + "EquipName", "EquipLv": tip + "EquipLv", "PropName": tip + "PropName",
        "PropValue": tip + "PropValue", "StarGrid": tip + "StarGrid", "DestroyCheck": "DestroyCheck",
        "SureDestroy": "DestroyCheck/Dialog/SureDestroy", "CancelDestroy": "DestroyCheck/Dialog/CancelDestroy",
        "_equipHitText": "Window/_equipHitText", "btn_Close": "Window/btn_Close",
    }
    texts = [("EquipCheck", "DestroyCheck/Dialog/text_Check"), ("Sure", "DestroyCheck/Dialog/SureDestroy/Text"),
             ("Cancel", "DestroyCheck/Dialog/CancelDestroy/Text"), ("Hitp", "Window/_equipHitText/text_Hint"),
             ("EQUIPMENT", "Window/Title")]
    texts += [(k, "Window/InfoPool/Row%d/Title" % r) for r, k in enumerate(ROW_KEYS)]
    texts += [(k, "NewTutorial/Page%d/Bubble/Text" % i) for i, k in enumerate(PAGE_KEYS)]
    return node("UIEquipPanel", anchor=STRETCH, comps=[fields, fixed_texts(texts, stars=True)], children=children)


# ---------------------------------------------------------------- tutorial pages

def tutorial_prefab():
    """The panel itself is the backdrop, which takes every tap while the pages show;
    page 0 is an empty place holder (the pages start at 1); pages 1 to 3 are cards
    whose buttons step on (2, 3) and close (4: there is no page 4)."""
    pages = [node("Page0", anchor=STRETCH)]
    pictures = {1: "Tutorial1", 2: "Tutorial2", 3: "Tutorial3"}
    for i in (1, 2, 3):
        key = "EquipGUide%d" % i
        step = i + 1
        pages.append(node("Page%d" % i, anchor=STRETCH, active=False, children=[
            node("Card", size=(640, 500), comps=[img(BTN, "#22304A", True)], children=[
                label("Title", "EQUIPMENT  %d / 3" % i, 30, box=(500, 50), pos=(0, 200), color="#F2E6C8",
                      style="Bold"),
                node("Picture", size=(300, 170), pos=(0, 70), comps=[img(GEAR + pictures[i])]),
                label("Text", STRINGS[KEY[key]][1], 26, box=(580, 90), pos=(0, -70)),
                button("btn_Step%d" % step, (220, 70), (0, -190), "#4CA85C" if step == 4 else "#F08A24",
                       "OK" if step == 4 else ">>", 28),
            ]),
        ]))
    fields = {"type": "UITutorialPanel", "btn_Step2": "Page1/Card/btn_Step2",
              "btn_Step3": "Page2/Card/btn_Step3", "btn_Step4": "Page3/Card/btn_Step4"}
    texts = [("EquipGUide%d" % i, "Page%d/Card/Text" % i) for i in (1, 2, 3)]
    texts += [("EQUIPMENT", "Page%d/Card/Title" % i) for i in (1, 2, 3)]
    texts += [("YES", "Page3/Card/btn_Step4/Text")]
    return node("UITutorialPanel", anchor=STRETCH,
                comps=[img("", "#05080EC8", True), fields, fixed_texts(texts, stars=True)], children=pages)


# ---------------------------------------------------------------- novice guide and console

def guide_prefab():
    # At rest a hand is at half scale (its press loop returns it there), so it is drawn at 64 units.
    hands = [dict(node("Hand%d" % i, size=(128, 128), comps=[img(HAND)], active=False), scale=[0.5, 0.5, 1])
             for i in range(1, 7)]
    layer = node("NovComponentCon", anchor=STRETCH, active=False, children=[
        node("Mask", anchor=STRETCH, comps=[img("", "#000000B4", True), {"type": "GuidanceEventPenetrate"}]),
        node("Hands", anchor=STRETCH, children=hands),
        node("Bubble", size=(420, 96), comps=[img(BTN, "#F2E6C8")], children=[
            node("Text", size=(400, 86), comps=[txt("", 22, color="#1B2433", style="Bold")])]),
    ])
    fields = {"type": "NoviceGuidePanel", "_Click_sprites": ["NovComponentCon/Hands/Hand%d" % i for i in range(1, 7)],
              "_mask": "NovComponentCon/Mask", "_Novdes": "NovComponentCon/Bubble/Text",
              "_novdesCon": "NovComponentCon/Bubble", "_NovComponentCon": "NovComponentCon"}
    return node("NoviceGuidePanel", anchor=STRETCH, comps=[fields], children=[layer])


def console_prefab():
    field = node("InputField", size=(520, 56), pos=(-900, 0),
                 comps=[img(BTN, "#0E1522F0", True), {"type": "InputField", "textComponent": "Console/InputField/Text",
                                                       "placeholder": "Console/InputField/Placeholder"}],
                 children=[
                     # The run button sits inside the field, so that it slides off the screen with it.
                     node("Text", size=(410, 46), pos=(-45, 0), comps=[txt("", 22, "MiddleLeft")]),
                     node("Placeholder", size=(410, 46), pos=(-45, 0),
                          comps=[txt("Gold_100, Equip_1 ...", 22, "MiddleLeft", color="#7A8594")]),
                     button("_GetButton", (80, 44), (212, 0), "#4CA85C", "RUN", 20),
                 ])
    fields = {"type": "UIGoldfinger", "InputField": "Console/InputField", "_GetButton": "Console/InputField/_GetButton",
              "_Movenutton": "Console/_Movenutton"}
    return node("UIGoldfinger", anchor=STRETCH, comps=[fields], children=[
        # In the free band of the hub between the chests and the start button.
        node("Console", size=(1280, 64), pos=(0, 190), anchor=((0.5, 0), (0.5, 0)), children=[
            button("_Movenutton", (64, 48), (-300, 0), "#56657A", "DEV", 18),
            field,
        ])])


def fixed_texts(pairs, stars=False):
    """The screen's fixed texts: (string-table key, path of the text element) pairs."""
    return {"type": "SetTextValue", "keys": [KEY[k] for k, _ in pairs], "texts": [p for _, p in pairs],
            "starBreaks": stars}


def material(shader):
    return {"shader": shader}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    for sub in ("Panels", "Hub", "Material", os.path.join("UI", "Gear")):
        os.makedirs(os.path.join(res, sub), exist_ok=True)
    write_json(os.path.join(res, "Panels", "UIEquipPanel.json"), equip_panel_prefab())
    write_json(os.path.join(res, "Item.json"), item_prefab())
    write_json(os.path.join(res, "Panels", "UITutorialPanel.json"), tutorial_prefab())
    write_json(os.path.join(res, "Hub", "NoviceGuidePanel.json"), guide_prefab())
    write_json(os.path.join(res, "Hub", "UIGoldfinger.json"), console_prefab())
    write_json(os.path.join(res, "Material", "RectGuidanceMat.json"), material("UI/HoleRect"))
    write_json(os.path.join(res, "Material", "CircleGuidanceMat.json"), material("UI/HoleCircle"))
    gear = os.path.join(res, "UI", "Gear")
    from pictures import png  # noqa: E402
    png(os.path.join(gear, "Slot.png"), 104, 104, slot_frame(104, 104, (92, 110, 140), (34, 44, 62)))
    for k in range(6):
        kind_icon(k).save(os.path.join(gear, "Kind%d.png" % k))
    star_picture().save(os.path.join(gear, "Star.png"))
    trash_picture().save(os.path.join(gear, "Trash.png"))
    plus_picture().save(os.path.join(gear, "Plus.png"))
    max_picture().save(os.path.join(gear, "Max.png"))
    spark_picture().save(os.path.join(gear, "Spark.png"))
    finger_picture().save(os.path.join(gear, "Finger.png"))
    for i, kind in ((1, "equip"), (2, "merge"), (3, "sell")):
        tutorial_page_picture(kind).save(os.path.join(gear, "Tutorial%d.png" % i))


if __name__ == "__main__":
    main()
