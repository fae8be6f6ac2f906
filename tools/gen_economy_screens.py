#!/usr/bin/env python3
"""Writes the battle result screen (assets/Scenes/BalanceScene.json), the reward
pop-up (assets/Resources/Panels/UIRewardPanel.json) and their pictures
(assets/Resources/UI/Economy/*.png). Deterministic: same output on every machine.

usage: tools/gen_economy_screens.py [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from pictures import png, clamp, mix  # noqa: E402
from textfit import fitted  # noqa: E402

SP = "UI/Economy/"


# ---------------------------------------------------------------- pictures


def rounded(w, h, r, top, bottom, border=None, bw=0):
    """A rounded box with a vertical gradient and an optional border."""
    def px(x, y):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        a = max(0.0, min(1.0, r - d + 0.5))
        c = mix(top, bottom, y / max(1, h - 1))
        if border and d > r - bw - 0.5:
            c = border
        elif border and (x < bw or y < bw or x >= w - bw or y >= h - bw):
            c = border
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))
    return px


def coin(n):
    def px(x, y):
        d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
        a = max(0.0, min(1.0, (1 - d) * n / 2 + 0.5))
        light = 1 - (y / n) * 0.45
        if d > 0.78:
            c = (200 * light, 140 * light, 30 * light)
        elif d > 0.68:
            c = (255 * light, 220 * light, 90 * light)
        else:
            c = (245 * light, 185 * light, 40 * light)
            # a raised star-like mark in the middle
            ang = math.atan2(y + 0.5 - n / 2, x + 0.5 - n / 2)
            if d < 0.45 * (0.75 + 0.25 * math.cos(5 * ang)):
                c = (255 * light, 232 * light, 130 * light)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))
    return px


def diamond(n):
    def px(x, y):
        u = (x + 0.5) / n - 0.5
        v = (y + 0.5) / n - 0.5
        top = -0.18
        inside = (v >= -0.36 and v <= top and abs(u) <= 0.22 + (v + 0.36) * 1.2) or \
                 (v > top and abs(u) <= 0.43 * (0.46 - v) / (0.46 - top) and v <= 0.46)
        if not inside:
            return (0, 0, 0, 0)
        facet = (u * 3 + v * 2) % 0.5 < 0.25
        base = (120, 230, 255) if v <= top else (60, 170, 240)
        c = mix(base, (255, 255, 255), 0.35 if facet else 0.0)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
    return px


def rays(n, count=14):
    def px(x, y):
        u = x + 0.5 - n / 2
        v = y + 0.5 - n / 2
        d = math.hypot(u, v) / (n / 2)
        ang = (math.atan2(v, u) / (2 * math.pi) * count) % 1.0
        on = max(0.0, 1 - abs(ang - 0.5) * 4)
        a = on * max(0.0, 1 - d) * (1 if d > 0.08 else d / 0.08)
        glow = max(0.0, 1 - d * 1.6) * 0.5
        return (255, 255, 255, clamp(255 * min(1.0, a + glow)))
    return px


def wheel(n):
    def px(x, y):
        u = x + 0.5 - n / 2
        v = y + 0.5 - n / 2
        d = math.hypot(u, v) / (n / 2)
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.86:
            return (240, 190, 60, 255)
        if d < 0.16:
            return (250, 240, 220, 255)
        seg = int((math.atan2(v, u) / (2 * math.pi) + 1) * 8) % 8
        cols = [(230, 70, 60), (250, 200, 70), (70, 160, 230), (90, 200, 110)]
        c = cols[seg % 4]
        return (c[0], c[1], c[2], 255)
    return px


def dice(n):
    pips = [(0.28, 0.28), (0.72, 0.72), (0.5, 0.5), (0.28, 0.72), (0.72, 0.28)]

    def px(x, y):
        r = n * 0.16
        cx = min(max(x + 0.5, r + 4), n - r - 4)
        cy = min(max(y + 0.5, r + 4), n - r - 4)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        a = max(0.0, min(1.0, r - d + 0.5))
        c = mix((255, 255, 255), (205, 210, 220), y / n)
        for (pu, pv) in pips:
            if math.hypot((x + 0.5) / n - pu, (y + 0.5) / n - pv) < 0.085:
                c = (200, 40, 50)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))
    return px


def ticket(n, top, bottom):
    body = rounded(n, int(n * 0.62), 10, top, bottom)
    off = (n - int(n * 0.62)) // 2

    def px(x, y):
        yy = y - off
        if yy < 0 or yy >= int(n * 0.62):
            return (0, 0, 0, 0)
        # notches on both sides and a dashed tear line
        if min(math.hypot(x, yy - n * 0.31), math.hypot(n - x, yy - n * 0.31)) < n * 0.09:
            return (0, 0, 0, 0)
        r, g, b, a = body(x, yy)
        if abs(x - n * 0.68) < 1.5 and (yy // 6) % 2 == 0:
            r, g, b = 255, 255, 255
        return (r, g, b, a)
    return px


def video(n):
    def px(x, y):
        r = rounded(n, n, 10, (255, 255, 255), (230, 235, 240))(x, y)
        u = (x + 0.5) / n
        v = (y + 0.5) / n
        if 0.36 <= u <= 0.72 and abs(v - 0.5) <= (0.72 - u) * 0.75:
            return (40, 150, 80, 255)
        return r
    return px


def gun(w, h):
    """A rifle seen from the side, for guns whose own picture is missing."""
    parts = [  # (x0, y0, x1, y1) as fractions of the picture
        (0.02, 0.36, 0.30, 0.56),  # stock
        (0.26, 0.30, 0.70, 0.56),  # body
        (0.70, 0.38, 0.98, 0.47),  # barrel
        (0.44, 0.22, 0.62, 0.30),  # sight
        (0.50, 0.56, 0.60, 0.92),  # magazine
        (0.34, 0.56, 0.42, 0.84),  # grip
    ]

    def px(x, y):
        u = (x + 0.5) / w
        v = (y + 0.5) / h
        for (x0, y0, x1, y1) in parts:
            if x0 <= u <= x1 and y0 <= v <= y1:
                c = mix((190, 200, 214), (110, 120, 136), (v - y0) / max(1e-6, y1 - y0))
                return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        return (0, 0, 0, 0)
    return px


def pictures(folder):
    os.makedirs(folder, exist_ok=True)
    items = {
        "Coin": (160, 160, coin(160)),
        "CoinSmall": (48, 48, coin(48)),
        "Diamond": (160, 160, diamond(160)),
        "DiamondSmall": (48, 48, diamond(48)),
        "Wheel": (160, 160, wheel(160)),
        "Dice": (160, 160, dice(160)),
        "AdTicket": (160, 160, ticket(160, (120, 200, 255), (60, 120, 220))),
        "DiamondTicket": (160, 160, ticket(160, (210, 140, 255), (140, 70, 220))),
        "Video": (56, 56, video(56)),
        "Rays": (720, 720, rays(720)),
        "Panel": (700, 300, rounded(700, 300, 26, (38, 48, 66), (24, 30, 42), (92, 110, 140), 3)),
        "Card": (440, 230, rounded(440, 230, 22, (70, 86, 112), (40, 50, 68), (150, 170, 200), 3)),
        "BannerWin": (600, 120, rounded(600, 120, 30, (255, 214, 96), (214, 140, 30), (255, 240, 190), 4)),
        "BannerLose": (600, 120, rounded(600, 120, 30, (200, 70, 64), (120, 30, 30), (240, 150, 140), 4)),
        "ButtonGreen": (400, 104, rounded(400, 104, 28, (112, 214, 96), (44, 150, 60), (190, 250, 170), 3)),
        "ButtonBlue": (300, 88, rounded(300, 88, 26, (92, 160, 240), (44, 96, 190), (170, 210, 255), 3)),
        "Line": (600, 4, lambda x, y: (110, 128, 160, 200)),
        "Gun": (340, 150, gun(340, 150)),
    }
    for name, (w, h, fn) in items.items():
        png(os.path.join(folder, name + ".png"), w, h, fn)


# ---------------------------------------------------------------- objects

def rect(size=(0, 0), pos=(0, 0), anchor=None, pivot=None):
    r = {"size": list(size), "pos": list(pos)}
    if anchor is not None:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


FULL = ((0, 0), (1, 1))


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "layer": 5, "rect": r, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(sprite="", color="#FFFFFF", raycast=False):
    return {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}


def text(t, size, color="#FFFFFF", align="MiddleCenter", bold=False):
    return {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color,
            "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False, **fitted(size)}


def label(name, t, size, pos, box, color="#FFFFFF", align="MiddleCenter", bold=False):
    return obj(name, rect(box, pos), [text(t, size, color, align, bold)])


def pic(name, sprite, size, pos, color="#FFFFFF"):
    return obj(name, rect(size, pos), [image(SP + sprite, color)])


def canvas():
    return {
        "name": "Canvas", "tag": "Canvas", "layer": 5,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "scaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 0}],
    }


# STR keys shown as fixed texts
KILL, HEADSHOT, COLLECT, DOUBLE, LOSE, REWARD, RECEIVE, EQUIP_NOW = 74, 75, 77, 60, 78, 64, 59, 192


def balance_scene():
    row_label = dict(size=30, color="#B8C4D6", align="MiddleLeft")
    info = obj("Info", rect((700, 300), (0, 10)), [image(SP + "Panel")], [
        label("KillLabel", "KILLS", 30, (-185, 95), (260, 50), "#B8C4D6", "MiddleLeft"),
        label("Kill", "0", 34, (10, 95), (120, 50), "#FFFFFF", "MiddleCenter", True),
        label("KillMoney", "+ 0", 30, (180, 95), (180, 50), "#FFD460", "MiddleRight"),
        pic("KillCoin", "CoinSmall", (40, 40), (300, 95)),
        label("HeadLabel", "HEADSHOTS", 30, (-185, 35), (260, 50), "#B8C4D6", "MiddleLeft"),
        label("Head", "0", 34, (10, 35), (120, 50), "#FFFFFF", "MiddleCenter", True),
        label("HeadMoney", "+ 0", 30, (180, 35), (180, 50), "#FFD460", "MiddleRight"),
        pic("HeadCoin", "CoinSmall", (40, 40), (300, 35)),
        pic("Line", "Line", (600, 4), (0, -5)),
        pic("TotalCoin", "Coin", (84, 84), (-150, -62)),
        label("Total", "0", 60, (40, -62), (300, 80), "#FFD460", "MiddleLeft", True),
        obj("WinDiamond", rect((300, 56), (0, -118)), [], [
            pic("Icon", "DiamondSmall", (44, 44), (-40, 0)),
            label("Count", "+2", 36, (50, 0), (120, 50), "#8FE4FF", "MiddleLeft", True),
        ]),
    ])
    double = obj("Double", rect((400, 104), (-220, 0)), [image(SP + "ButtonGreen", raycast=True)], [
        pic("Video", "Video", (56, 56), (-150, 0)),
        label("Label", "Double", 30, (30, 24), (260, 40), "#FFFFFF", "MiddleCenter", True),
        pic("Coin", "CoinSmall", (34, 34), (-50, -20)),
        label("Gold", "0", 28, (20, -20), (110, 36), "#FFFFFF", "MiddleLeft", True),
        # the icon sits inside its count, so the two hide together after a defeat
        obj("Diamonds", rect((70, 36), (150, -20)), [text("0", 28, "#FFFFFF", "MiddleLeft", True)], [
            pic("Icon", "DiamondSmall", (34, 34), (-55, 0)),
        ]),
    ])
    home = obj("Collect", rect((300, 88), (250, 0)), [image(SP + "ButtonBlue", raycast=True)], [
        label("Label", "Collect", 32, (0, 0), (280, 60), "#FFFFFF", "MiddleCenter", True),
    ])
    win = obj("WinPanel", rect(anchor=FULL), [], [
        obj("Rays", rect((820, 820), (0, 240)), [image(SP + "Rays", "#FFD46055")]),
    ])
    lose = obj("LosePanel", rect(anchor=FULL), [image("", "#4A101466")])
    victory = obj("Victory", rect((600, 120), (0, 255)), [image(SP + "BannerWin")], [
        label("Text", "VICTORY", 62, (0, 0), (580, 110), "#3A2406", "MiddleCenter", True),
    ])
    failure = obj("Failure", rect((600, 120), (0, 255)), [image(SP + "BannerLose")], [
        label("Text", "MISSION FAILED", 52, (0, 0), (580, 110), "#FFF0EC", "MiddleCenter", True),
    ])
    effect = obj("ResultEffect", rect((10, 10), (0, 255)), [
        {"type": "ParticleSystem", "duration": 1.0, "looping": False, "playOnAwake": False, "startLifetime": 1.2,
         "startSpeed": 240.0, "startSize": 14.0, "burstCount": 40, "rateOverTime": 0.0}])
    panel = {
        "type": "UIBalancePanel",
        "WinPanel": "WinPanel", "LosePanel": "LosePanel",
        "victory": "WinPanel/Victory", "Failure": "LosePanel/Failure",
        "_infoBgTran": "Info", "_buttonConTran": "Buttons",
        "_doubleButton": "Buttons/Double", "_GetHomeButotn": "Buttons/Collect",
        "btn_Get": "Buttons/Collect", "btn_DoubleGet": "Buttons/Double",
        "text_Kill": "Info/Kill", "text_Head": "Info/Head",
        "text_AddKillMoney": "Info/KillMoney", "text_AddHeadMoney": "Info/HeadMoney",
        "text_VirMoney": "Info/Total", "text_MoneyToTal": "Buttons/Double/Gold",
        "text_DiamondTotal": "Buttons/Double/Diamonds", "text_Windiamond": "Info/WinDiamond/Count",
        "go_WinDiamond": "Info/WinDiamond", "resultEffect": "ResultEffect",
    }
    # A scene's references run from its root object, the canvas.
    for k, v in list(panel.items()):
        if k != "type":
            panel[k] = "UIBalancePanel/" + v
    win["children"].append(victory)
    lose["children"] = [failure]
    labels = {"type": "SetTextValue",
              "keys": [KILL, HEADSHOT, COLLECT, DOUBLE, LOSE],
              "texts": ["UIBalancePanel/" + t for t in ["Info/KillLabel", "Info/HeadLabel", "Buttons/Collect/Label",
                                                        "Buttons/Double/Label", "LosePanel/Failure/Text"]]}
    screen = obj("UIBalancePanel", rect(anchor=FULL), [panel, labels], [
        win, lose, info, obj("Buttons", rect((1280, 140), (0, -240)), [], [double, home]), effect,
    ])
    c = canvas()
    c["children"] = [obj("Background", rect(anchor=FULL), [image("", "#10161F")]), screen]
    return {"objects": [c]}


def reward_panel():
    btn = lambda name, sprite, size, pos, key_text: obj(  # noqa: E731
        name, rect(size, pos), [image(SP + sprite, raycast=True), {"type": "Button"}],
        [label("Label", key_text, 32, (0, 0), (size[0] - 20, size[1] - 16), "#FFFFFF", "MiddleCenter", True)],
        active=False)
    double = btn("Btn_Double", "ButtonGreen", (400, 104), (-215, -262), "Double")
    double["children"].insert(0, pic("Video", "Video", (56, 56), (-150, 0)))
    root = obj("Root", rect(anchor=FULL), [], [
        obj("ImageA", rect((720, 720), (0, 70)), [image(SP + "Rays", "#FFD46080")]),
        obj("ImageB", rect((720, 720), (0, 70)), [image(SP + "Rays", "#FFFFFF40")]),
        label("Title", "REWARD", 56, (0, 262), (700, 80), "#FFD460", "MiddleCenter", True),
        obj("GoReward", rect((400, 360), (0, 60)), [], [
            obj("ImageReward", rect((160, 160), (0, 40)), [image(SP + "Coin")]),
            label("Count", "+0", 64, (0, -100), (400, 90), "#FFFFFF", "MiddleCenter", True),
        ], active=False),
        obj("GoGun", rect((440, 360), (0, 70)), [], [
            obj("Card", rect((440, 230), (0, 40)), [image(SP + "Card")], [
                obj("ImageGun", rect((300, 150), (0, 0)), [image(SP + "Gun")]),  # gun icons are 2:1
            ]),
            label("Name", "", 40, (0, -110), (440, 56), "#FFFFFF", "MiddleCenter", True),
            label("Lv", "Lv:1", 30, (0, -150), (440, 40), "#FFD460", "MiddleCenter"),
        ], active=False),
        double,
        btn("Btn_Get", "ButtonBlue", (300, 88), (215, -262), "Claim"),
        btn("Btn_GetSingle", "ButtonBlue", (300, 88), (0, -262), "Claim"),
        btn("Btn_Equipped", "ButtonGreen", (300, 88), (0, -160), "Equip now"),
    ])
    marks = [obj("Pos_Ori", rect((10, 10), (0, 100))),
             obj("Pos_Wheel", rect((10, 10), (-540, 300))),
             obj("Pos_Dice", rect((10, 10), (540, 300))),
             obj("Pos_Ticket", rect((10, 10), (540, -300)))]
    flying = obj("RewardImage", rect((160, 160), (0, 100)), [image(SP + "Coin")], active=False)
    panel = {
        "type": "UIRewardPanel",
        "Root": "Root", "GoReward": "Root/GoReward", "GoGun": "Root/GoGun",
        "ImageReward": "Root/GoReward/ImageReward", "txt_RewardCount": "Root/GoReward/Count",
        "ImageGun": "Root/GoGun/Card/ImageGun", "txt_GunName": "Root/GoGun/Name", "txt_GunLv": "Root/GoGun/Lv",
        "RewardImage": "RewardImage",
        "Pos_Ori": "Pos_Ori", "Pos_Wheel": "Pos_Wheel", "Pos_Dice": "Pos_Dice", "Pos_Ticket": "Pos_Ticket",
        "Gold": SP + "Coin", "Diamond": SP + "Diamond", "Wheel": SP + "Wheel", "Dice": SP + "Dice",
        "AdTicket": SP + "AdTicket", "DiamondTicket": SP + "DiamondTicket",
        "Btn_Get": "Root/Btn_Get", "Btn_GetSingle": "Root/Btn_GetSingle", "Btn_Double": "Root/Btn_Double",
        "Btn_Equipped": "Root/Btn_Equipped", "ImageA": "Root/ImageA", "ImageB": "Root/ImageB",
    }
    labels = {"type": "SetTextValue", "keys": [REWARD, DOUBLE, RECEIVE, RECEIVE, EQUIP_NOW],
              "texts": ["Root/Title", "Root/Btn_Double/Label", "Root/Btn_Get/Label", "Root/Btn_GetSingle/Label",
                        "Root/Btn_Equipped/Label"]}
    shade = obj("Shade", rect(anchor=FULL), [image("", "#05080CEE", raycast=True)])
    return obj("UIRewardPanel", rect(anchor=FULL), [panel, labels], [shade, root] + marks + [flying])


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    a = ap.parse_args()
    pictures(os.path.join(a.out, "Resources", "UI", "Economy"))
    write(os.path.join(a.out, "Scenes", "BalanceScene.json"), balance_scene())
    write(os.path.join(a.out, "Resources", "Panels", "UIRewardPanel.json"), reward_panel())


if __name__ == "__main__":
    main()
