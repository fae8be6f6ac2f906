#!/usr/bin/env python3
"""Writes the chest and card screens: the card reveal (CardShowPanel), the new-item
panel (UiNewEquip), the trial-gun offer (UiWeaponTryOut), the won-chest panel (Box),
the airdrop offer (UiParadropPanel) under assets/Resources/Panels, the hub pieces a
hub places (ChestSlotRow, MainBoxRow, Parachute) under assets/Resources/Hub, and their
own pictures under assets/Resources/UI/Chests. Card, chest, gun and equipment pictures
are the registry's; these screens look them up. Deterministic.

usage: tools/content/gen_chest_screens.py [--out ASSETS_DIR]
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
from pictures import png, clamp, mix  # noqa: E402
from strings import STRINGS  # noqa: E402
from gen_economy_screens import rect, obj, image, text, label, rounded, write, FULL  # noqa: E402

SP = "UI/Chests/"
EC = "UI/Economy/"
KEY = {name: i for i, (name, _en, _ch) in enumerate(STRINGS)}


# ---------------------------------------------------------------- pictures

def card_back(w, h):
    face = rounded(w, h, 16, (64, 92, 150), (30, 44, 84), (170, 196, 240), 4)

    def px(x, y):
        r, g, b, a = face(x, y)
        u, v = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5
        # a question mark of two strokes and a dot, on a diamond lattice
        if ((x + y) // 12 + (x - y) // 12) % 2 == 0 and a > 0 and 6 < x < w - 6 and 6 < y < h - 6:
            r, g, b = mix((r, g, b), (90, 124, 190), 0.5)
        ring = abs(math.hypot(u, (v + 0.08) * 1.1) - 0.16) < 0.035 and (v < -0.02 or u > 0)
        stem = abs(u) < 0.035 and -0.02 < v < 0.1
        dot = math.hypot(u, v - 0.2) < 0.045
        if a > 0 and (ring or stem or dot):
            r, g, b = 255, 214, 96
        return (clamp(r), clamp(g), clamp(b), a)
    return px


def badge(n, top, bottom):
    def px(x, y):
        d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
        a = max(0.0, min(1.0, (1 - d) * n / 2 + 0.5))
        c = mix(top, bottom, y / n) if d < 0.8 else (255, 255, 255)
        # a jagged shard in the middle: a gun fragment
        u, v = (x + 0.5) / n - 0.5, (y + 0.5) / n - 0.5
        if abs(u) + abs(v) * 0.6 < 0.22 and u - v < 0.16:
            c = (255, 255, 255)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))
    return px


def ribbon(w, h, top, bottom, glyph):
    body = rounded(w, h, h // 2, top, bottom, (255, 240, 200), 3)

    def px(x, y):
        r, g, b, a = body(x, y)
        if a > 0 and glyph((x + 0.5) / w, (y + 0.5) / h):
            r, g, b = 255, 255, 255
        return (r, g, b, a)
    return px


def star(cx):
    def g(u, v):
        dx, dy = (u - cx) * 4.4, v - 0.5
        ang = math.atan2(dy, dx)
        return math.hypot(dx, dy) < 0.32 * (0.6 + 0.4 * math.cos(5 * ang))
    return g


def stars(u, v):
    return star(0.1)(u, v) or star(0.9)(u, v)


def flame(n, inner, outer):
    def px(x, y):
        u, v = (x + 0.5) / n - 0.5, (y + 0.5) / n - 0.5
        ang = math.atan2(v, u)
        rr = math.hypot(u, v) / (0.46 * (0.75 + 0.25 * math.cos(7 * ang)))
        if rr > 1:
            return (0, 0, 0, 0)
        c = mix(inner, outer, rr)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * min(1.0, (1 - rr) * 4)))
    return px


def crate(n):
    def px(x, y):
        u, v = (x + 0.5) / n, (y + 0.5) / n
        # canopy, strings, box
        if v < 0.42:
            d = math.hypot(u - 0.5, (v - 0.42) * 1.6)
            if 0.3 < d < 0.46 or (d <= 0.3 and v < 0.36):
                stripe = int((math.atan2(v - 0.42, u - 0.5) + math.pi) / math.pi * 6) % 2
                c = (235, 70, 60) if stripe else (250, 245, 235)
                return (c[0], c[1], c[2], 255)
            return (0, 0, 0, 0)
        if v < 0.6:
            for sx in (0.2, 0.8):
                t = (v - 0.42) / 0.18
                if abs(u - (sx + (0.5 - sx) * t * 0.5)) < 0.012:
                    return (220, 220, 220, 255)
            return (0, 0, 0, 0)
        if 0.28 < u < 0.72 and v < 0.94:
            c = (170, 120, 60) if (int(u * 30) % 5) else (120, 80, 40)
            if abs(v - 0.77) < 0.02 or abs(u - 0.5) < 0.015:
                c = (230, 190, 70)
            return (c[0], c[1], c[2], 255)
        return (0, 0, 0, 0)
    return px


def chest(n, body_top, body_bottom):
    box = rounded(n, int(n * 0.7), 12, body_top, body_bottom, (255, 220, 120), 5)
    off = n - int(n * 0.7)

    def px(x, y):
        if y < off:
            return (0, 0, 0, 0)
        r, g, b, a = box(x, y - off)
        if abs(y - off - n * 0.28) < 4 or (abs(x - n / 2) < 10 and abs(y - off - n * 0.3) < 14):
            r, g, b = 255, 214, 96
        return (r, g, b, a)
    return px


def bar(w, h, top, bottom):
    return rounded(w, h, h // 2, top, bottom)


def pictures(folder):
    os.makedirs(folder, exist_ok=True)
    items = {
        "CardBack": (180, 240, card_back(180, 240)),
        "Fragment": (48, 48, badge(48, (255, 180, 80), (220, 90, 40))),
        "CaptionGun": (520, 96, ribbon(520, 96, (255, 206, 90), (210, 120, 30), stars)),
        "CaptionFire": (520, 96, ribbon(520, 96, (255, 150, 80), (200, 50, 40), stars)),
        "Flame1": (96, 96, flame(96, (255, 250, 220), (240, 200, 80))),
        "Flame2": (96, 96, flame(96, (255, 250, 220), (90, 200, 255))),
        "Flame3": (96, 96, flame(96, (255, 240, 255), (190, 110, 255))),
        "Flame4": (96, 96, flame(96, (255, 250, 200), (255, 110, 40))),
        "FireRing": (200, 200, flame(200, (255, 255, 230), (255, 120, 40))),
        "FireStar": (200, 200, flame(200, (240, 250, 255), (80, 160, 255))),
        "Crate": (160, 200, crate(160)),
        "RewardChest": (120, 120, chest(120, (200, 140, 70), (130, 80, 40))),
        "SlotEmpty": (200, 230, rounded(200, 230, 20, (40, 50, 66), (28, 34, 46), (74, 88, 110), 3)),
        "BarBack": (170, 26, bar(170, 26, (24, 28, 36), (40, 46, 58))),
        "BarFill": (170, 26, bar(170, 26, (120, 230, 110), (50, 170, 70))),
        "Close": (64, 64, rounded(64, 64, 32, (220, 80, 70), (160, 40, 40), (255, 200, 190), 3)),
    }
    for name, (w, h, fn) in items.items():
        png(os.path.join(folder, name + ".png"), w, h, fn)


# ---------------------------------------------------------------- pieces

def particles(name, pos=(0, 0), burst=30, looping=False, speed=220.0, size=12.0):
    return obj(name, rect((10, 10), pos), [
        {"type": "ParticleSystem", "duration": 1.0, "looping": looping, "playOnAwake": False,
         "startLifetime": 1.0, "startSpeed": speed, "startSize": size, "burstCount": burst,
         "rateOverTime": 0.0}])


def pic(name, sprite, size, pos, color="#FFFFFF", raycast=False, active=True):
    return obj(name, rect(size, pos), [image(sprite, color, raycast)], active=active)


def button(name, sprite, size, pos, caption, extra=(), active=True, component=True):
    comps = [image(EC + sprite, raycast=True)]
    if component:
        comps.append({"type": "Button"})
    return obj(name, rect(size, pos), comps,
               list(extra) + [label("Label", caption, 30, (0, 0), (size[0] - 20, size[1] - 16), "#FFFFFF",
                                    "MiddleCenter", True)], active=active)


def shade(alpha="EE"):
    return obj("Shade", rect(anchor=FULL), [image("", "#05080C" + alpha, raycast=True)])


def labels(pairs):
    return {"type": "SetTextValue", "keys": [KEY[k] for k, _ in pairs], "texts": [p for _, p in pairs]}


CARD_W, CARD_H, GAP_X, GAP_Y = 180, 240, 30, 24


def card_template():
    kinds = [particles(k, (0, 0), 24) for k in ("Weapon", "Equip", "Diamond", "Gold")]
    return obj("Card", rect((CARD_W, CARD_H), (-(3 * (CARD_W + GAP_X)) / 2, 132)), [], [
        # The first card dealt is the template: the guide's open-the-crate step points at it.
        dict(pic("Bg", "", (CARD_W, CARD_H), (0, 0), raycast=True), tag="Nov6"),
        pic("Icon", "", (100, 100), (0, 28)),
        pic("Fragment", SP + "Fragment", (44, 44), (-62, 92)),
        label("Name", "", 22, (0, -62), (CARD_W - 10, 34), "#FFFFFF", "MiddleCenter", True),
        label("Count", "", 30, (0, -96), (CARD_W - 10, 40), "#FFD460", "MiddleCenter", True),
        pic("Mask", SP + "CardBack", (CARD_W, CARD_H), (0, 0)),
    ] + kinds, active=False)


def card_panel():
    grid = {"type": "GridLayoutGroup", "cellSize": [CARD_W, CARD_H], "spacing": [GAP_X, GAP_Y],
            "constraint": "FixedColumnCount", "constraintCount": 4}
    con = obj("Con", rect((4 * CARD_W + 3 * GAP_X, 2 * CARD_H + GAP_Y), (0, 30)), [grid], [card_template()])
    close = button("CloseBtn", "ButtonBlue", (300, 88), (0, -300), "Collect", active=False, component=False)
    hint = obj("TextCon", rect((900, 60), (0, 310)), [], [
        label("Text", "", 30, (0, 0), (900, 60), "#FFE7A0", "MiddleCenter", True)], active=False)
    panel = {"type": "CardPanel", "Con": "Con", "CloseBtn": "CloseBtn", "_text_con": "TextCon",
             "_text": "TextCon/Text"}
    return obj("CardShowPanel", rect(anchor=FULL), [panel, labels([("Collect", "CloseBtn/Label")])], [
        shade(), particles("Effects", (0, 150), 60, speed=320.0, size=16.0), con, close, hint])


def new_item_panel():
    panel = {"type": "UiNewEquip", "_icon": "Icon", "_des": "Des", "_caption": "Des/Caption", "_name": "Name",
             "_button_text": "Button/Label", "_getbutton": "Button", "_par": "Par",
             "_gunch": SP + "CaptionGun", "_gunzen": SP + "CaptionGun",
             "_firech": SP + "CaptionFire", "_fireen": SP + "CaptionFire",
             "_ZhuanPanfire": SP + "FireRing", "_SinFire": SP + "FireStar"}
    return obj("UiNewEquip", rect(anchor=FULL), [panel], [
        shade(),
        pic("Rays", EC + "Rays", (720, 720), (0, 40), "#FFD46070"),
        particles("Par", (0, 40), 50, speed=300.0),
        obj("Des", rect((520, 96), (0, 230)), [image(SP + "CaptionGun")], [
            label("Caption", "", 40, (0, 2), (400, 80), "#FFFFFF", "MiddleCenter", True)]),
        pic("Icon", "", (200, 100), (0, 40)),
        label("Name", "", 44, (0, -120), (700, 60), "#FFFFFF", "MiddleCenter", True),
        button("Button", "ButtonGreen", (320, 96), (0, -240), "Equip now"),
    ])


def trial_panel():
    panel = {"type": "UiWeaponTryOut", "_Tiledes": "Window/Title", "_des": "Window/Des",
             "_button_text": "Window/Get/Label", "_name": "Window/Name", "_icon": "Window/Icon",
             "_damage_text": "Window/Damage", "_bulletcount_text": "Window/Bullets",
             "damagetext": "Window/DamageLabel", "bullettext": "Window/BulletsLabel",
             "_qiangkouhuoyan": "Window/MuzzleLabel", "_houyanImage": "Window/Muzzle",
             "_huoyanSprite": [SP + "Flame%d" % g for g in (1, 2, 3, 4)], "_par": "Window/Par",
             "_getBtton": "Window/Get", "_CloseBtton": "Window/Close"}
    get = button("Get", "ButtonGreen", (360, 100), (0, -214), "FREE",
                 [pic("Video", EC + "Video", (56, 56), (-140, 0))])
    get["children"][-1]["rect"]["pos"] = [30, 0]
    close = obj("Close", rect((64, 64), (350, 250)), [image(SP + "Close", raycast=True), {"type": "Button"}],
                [label("X", "X", 34, (0, 0), (60, 60), "#FFFFFF", "MiddleCenter", True)])
    window = obj("Window", rect((780, 580), (0, 0)), [image(EC + "Panel")], [
        particles("Par", (0, 90), 40, looping=True, speed=160.0),
        label("Title", "", 44, (0, 240), (700, 60), "#FFD460", "MiddleCenter", True),
        label("Des", "", 28, (0, 194), (700, 40), "#B8C4D6"),
        obj("IconCard", rect((440, 170), (0, 90)), [image(EC + "Card")]),
        pic("Icon", "", (340, 150), (0, 90)),
        label("Name", "", 36, (0, -24), (700, 48), "#FFFFFF", "MiddleCenter", True),
        label("DamageLabel", "", 26, (-230, -70), (220, 36), "#B8C4D6"),
        label("Damage", "0", 40, (-230, -110), (220, 50), "#FF9A6A", "MiddleCenter", True),
        label("BulletsLabel", "", 26, (230, -70), (220, 36), "#B8C4D6"),
        label("Bullets", "0", 40, (230, -110), (220, 50), "#8FE4FF", "MiddleCenter", True),
        label("MuzzleLabel", "", 24, (0, -70), (220, 36), "#B8C4D6"),
        pic("Muzzle", "", (60, 60), (0, -112)),
        get, close,
    ])
    return obj("UiWeaponTryOut", rect(anchor=FULL), [panel], [shade(), window])


def won_chest_panel():
    panel = {"type": "BoxShow", "box": "Chest", "m_box": "Offer/Chest", "light": "Light",
             "openboxPanel": "Offer", "diacount": "Offer/Price", "OpenText": "Offer/OpenText",
             "No": "Offer/No", "Yes": "Offer/Yes", "AD": "Offer/Yes/Video", "DIM": "Offer/Yes/Diamond"}
    yes = obj("Yes", rect((340, 96), (90, -150)), [image(EC + "ButtonGreen", raycast=True)], [
        pic("Video", EC + "Video", (56, 56), (-120, 0)),
        pic("Diamond", EC + "DiamondSmall", (44, 44), (-120, 0), active=False),
        label("Label", "OPEN", 32, (30, 0), (240, 60), "#FFFFFF", "MiddleCenter", True)])
    no = obj("No", rect((220, 96), (-200, -150)), [image(EC + "ButtonBlue", raycast=True)], [
        label("Label", "X", 34, (0, 0), (200, 60), "#FFFFFF", "MiddleCenter", True)])
    offer = obj("Offer", rect((760, 460), (0, 0)), [image(EC + "Panel")], [
        label("Title", "", 38, (0, 175), (700, 56), "#FFD460", "MiddleCenter", True),
        pic("Chest", "", (180, 180), (0, 40)),
        label("OpenText", "", 30, (0, -62), (700, 44), "#FFFFFF"),
        label("Price", "", 28, (0, -95), (300, 40), "#8FE4FF"),
        no, yes], active=False)
    texts = labels([("new_Box", "Title"), ("BOXFull", "Offer/Title"), ("Open_Box", "Offer/OpenText"),
                    ("OPEN", "Offer/Yes/Label")])
    return obj("Box", rect(anchor=FULL), [panel, texts], [
        shade("CC"),
        pic("Light", EC + "Rays", (620, 620), (0, 40), "#FFD460"),
        pic("Chest", "", (200, 200), (0, 40)),
        label("Title", "", 48, (0, 270), (800, 70), "#FFD460", "MiddleCenter", True),
        offer,
    ])


def airdrop_panel():
    panel = {"type": "UiParadropPanel", "des": "Window/Des", "_tipText": "Window/Title",
             "_Getbutton_text": "Window/Get/Label", "_close": "Window/Close", "_GetBitton": "Window/Get"}
    get = button("Get", "ButtonGreen", (340, 96), (0, -130), "OPEN",
                 [pic("Video", EC + "Video", (56, 56), (-120, 0))], component=False)
    get["children"][-1]["rect"]["pos"] = [30, 0]
    close = obj("Close", rect((64, 64), (300, 170)), [image(SP + "Close", raycast=True)],
                [label("X", "X", 34, (0, 0), (60, 60), "#FFFFFF", "MiddleCenter", True)])
    window = obj("Window", rect((680, 420), (0, 0)), [image(EC + "Panel")], [
        label("Title", "", 44, (0, 160), (600, 60), "#FFD460", "MiddleCenter", True),
        pic("Crate", SP + "Crate", (128, 160), (0, 40)),
        label("Des", "", 30, (0, -58), (600, 44), "#FFFFFF"),
        get, close])
    return obj("UiParadropPanel", rect(anchor=FULL), [panel], [shade("CC"), window])


# ---------------------------------------------------------------- hub pieces


def slot(n, x):
    # References in a prefab count from its root: the row.
    here = "Box_%d/" % n
    con = obj("Con", rect((200, 230), (0, 0)), [], [
        pic("LvBg", "", (200, 230), (0, 0), raycast=True),
        pic("Box", "", (130, 130), (0, 28)),
        # Shown while the chest counts down: no word, the bar below tells the time left
        # (a counting chest does not open on a tap).
        label("OpenText", "", 24, (0, -44), (190, 34), "#FFFFFF", "MiddleCenter", True),
        obj("Slider", rect((170, 26), (0, -80)), [{"type": "Slider", "fillRect": here + "Con/Slider/Fill", "minValue": 0,
                                                     "maxValue": 1, "value": 0, "interactable": False}], [
            pic("Back", SP + "BarBack", (170, 26), (0, 0)),
            obj("Fill", rect(anchor=((0, 0), (1, 1))), [image(SP + "BarFill")]),
            label("SliderText", "00:00", 20, (0, 0), (170, 26), "#FFFFFF", "MiddleCenter", True)]),
        button("Open", "ButtonGreen", (170, 56), (0, -80), "OPEN", active=False, component=False),
        # The selected slot's two ways to open now stand above it: the row sits at the
        # bottom of the hub, where anything below a slot would be off the screen.
        obj("Ad", rect((170, 56), (0, 146)), [image(EC + "ButtonGreen", raycast=True)], [
            pic("Video", EC + "Video", (36, 36), (-58, 0)),
            label("Text", "OPEN", 25, (18, 0), (120, 44), "#FFFFFF", "MiddleCenter", True)], active=False),
        obj("Diamond", rect((170, 56), (0, 206)), [image(EC + "ButtonBlue", raycast=True),
                                                    {"type": "CanvasGroup", "alpha": 1}], [
            pic("Icon", EC + "DiamondSmall", (32, 32), (-50, 0)),
            label("DiamondText", "0", 26, (16, 0), (110, 44), "#FFFFFF", "MiddleCenter", True)],
            active=False),
    ], active=False)
    mask = obj("Mask", rect((200, 230), (0, 0)), [image("", "#00000001", raycast=True)], active=False)
    texts = labels([("OPEN", here + "Con/Open/Label")])
    return obj("Box_%d" % n, rect((200, 230), (x, 0)), [{"type": "BoxObj", "_Mask": here + "Mask"}, texts], [
        pic("Bg", SP + "SlotEmpty", (200, 230), (0, 0)),
        con,
        pic("MBox", "", (130, 130), (0, 28), active=False),
        mask,
    ])


def slot_row():
    return obj("ChestSlotRow", rect((680, 240), (0, 0)), [{"type": "BoxSlotRow"}],
               [slot(100, -230), slot(200, 0), slot(300, 230)])


def reward_box(name, icon, x):
    # The clear picture on the box gives the guide's hole its size when a hub points at it.
    return obj(name, rect((150, 170), (x, 0)), [image("", "#FFFFFF00"), labels([("OPEN", name + "/GetCon/Text")])], [
        pic("Bg", EC + "Card", (150, 170), (0, 0), raycast=True),
        pic("Iocn", icon, (90, 90), (0, 18)),
        label("Name", "", 24, (0, -42), (140, 32), "#FFD460", "MiddleCenter", True),
        obj("GetCon", rect((140, 40), (0, -66)), [], [
            label("Text", "OPEN", 24, (0, 0), (140, 40), "#90FF90", "MiddleCenter", True)], active=False),
        obj("Mask", rect((150, 170), (0, 0)), [image("", "#0000007A")], active=False),
        obj("TimeCon", rect((140, 40), (0, -66)), [], [
            label("Text", "00:00", 26, (0, 0), (140, 40), "#FFFFFF", "MiddleCenter", True)], active=False),
    ])


def main_box_row():
    return obj("MainBoxRow", rect((500, 180), (0, 0)), [{"type": "MainBoxMananger"}], [
        reward_box("Diamond", EC + "Diamond", -170),
        reward_box("Box", SP + "RewardChest", 0),
        reward_box("Gold", EC + "Coin", 170)])


def parachute():
    # The crate's heights count from the bottom of the screen, its sides from the middle.
    return obj("Parachute", rect(anchor=FULL, pivot=(0.5, 0)),
               [{"type": "UiParachute", "_con": "Con", "_get_button": "Con"}], [
        obj("Con", rect((128, 160), (-667, 604)), [image(SP + "Crate", raycast=True)], active=False)])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    pictures(os.path.join(res, "UI", "Chests"))
    panels = {"CardShowPanel": card_panel(), "UiNewEquip": new_item_panel(), "UiWeaponTryOut": trial_panel(),
              "Box": won_chest_panel(), "UiParadropPanel": airdrop_panel()}
    for name, data in panels.items():
        write(os.path.join(res, "Panels", name + ".json"), data)
    for name, data in {"ChestSlotRow": slot_row(), "MainBoxRow": main_box_row(), "Parachute": parachute()}.items():
        write(os.path.join(res, "Hub", name + ".json"), data)


if __name__ == "__main__":
    main()
