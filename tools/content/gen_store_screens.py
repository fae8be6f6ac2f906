#!/usr/bin/env python3
"""Writes the store and offer panels and their pictures:

  Resources/Panels/OfflineEarningsPanel.json  offline gold pop-up
  Resources/Panels/UIOffLinePanel.json        idle income panel
  Resources/Panels/UIGetGoldPanel.json        gold offer
  Resources/Panels/UIAddTiLiPanel.json        stamina refill
  Resources/Panels/UIStorePanel.json          the store page (placed by a hub, shown by activating it)
  Resources/Panels/UIPurchasePanel.json       the pack panel
  Resources/Panels/UIStoreGiftBags.json       the one-pack gift offer
  Resources/Panels/PurchasingShowPanel.json   the bought-pack celebration
  Resources/Panels/UIParShopPanel.json        the gun-effect shop
  Resources/Panels/UIThanksPanel.json         rate-us
  Resources/UI/Store/*.png                    their pictures

Laid out for 1280x720. Deterministic output.

usage: tools/content/gen_store_screens.py [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
from pictures import png, clamp, mix  # noqa: E402
from strings import STRINGS  # noqa: E402
from gen_economy_screens import rect, obj, image, text, label, rounded, FULL  # noqa: E402
from gen_data import PURCHASES  # noqa: E402

KEY = {k: i for i, (k, _, _) in enumerate(STRINGS)}
SP = "UI/Store/"
ECO = "UI/Economy/"
BOX = "UI/Hub/Button"  # a white rounded box that tints
DISC = "UI/Hub/Disc"

FRAME = "#22304AF5"
GOLD_TEXT = "#FFD460"
DIAMOND_TEXT = "#8FE4FF"


# ---------------------------------------------------------------- pictures


def star(n, filled):
    def px(x, y):
        u = (x + 0.5) / n * 2 - 1
        v = (y + 0.5) / n * 2 - 1
        ang = math.atan2(v, u) + math.pi / 2
        r = math.hypot(u, v)
        # a five-pointed outline: radius swings between the inner and outer points
        k = (ang / (2 * math.pi) * 5) % 1.0
        edge = 0.42 + 0.53 * abs(k - 0.5) * 2
        if r > edge:
            return (0, 0, 0, 0)
        if filled:
            c = mix((255, 236, 120), (240, 160, 30), (v + 1) / 2)
        else:
            c = (90, 100, 120) if r < edge - 0.12 else (170, 180, 200)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
    return px


def bolt(n):
    pts = [(0.58, 0.04), (0.2, 0.56), (0.47, 0.56), (0.38, 0.96), (0.8, 0.4), (0.53, 0.4), (0.66, 0.04)]

    def inside(u, v):
        c = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi + 1e-9) + xi:
                c = not c
            j = i
        return c

    def px(x, y):
        if not inside((x + 0.5) / n, (y + 0.5) / n):
            return (0, 0, 0, 0)
        c = mix((255, 240, 120), (250, 170, 20), y / n)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
    return px


def lock(n):
    def px(x, y):
        u = (x + 0.5) / n
        v = (y + 0.5) / n
        body = 0.22 <= u <= 0.78 and 0.45 <= v <= 0.9
        ring = 0.08 < math.hypot(u - 0.5, v - 0.45) * 2 < 0.5 and v < 0.47 and abs(u - 0.5) < 0.25
        shackle = abs(math.hypot(u - 0.5, v - 0.42) - 0.19) < 0.055 and v < 0.45
        if body:
            hole = math.hypot(u - 0.5, v - 0.63) < 0.06 or (abs(u - 0.5) < 0.025 and 0.63 < v < 0.77)
            c = (60, 50, 40) if hole else mix((255, 210, 90), (200, 140, 40), v)
            return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        if shackle and not ring:
            return (200, 205, 215, 255)
        if shackle:
            return (200, 205, 215, 255)
        return (0, 0, 0, 0)
    return px


def flash(n):
    def px(x, y):
        u = (x + 0.5) / n * 2 - 1
        v = (y + 0.5) / n * 2 - 1
        r = math.hypot(u, v)
        ang = math.atan2(v, u)
        spikes = 0.55 + 0.45 * abs(math.cos(ang * 4))
        a = max(0.0, 1 - r / spikes)
        c = mix((255, 255, 255), (255, 170, 40), min(1.0, r * 1.4))
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))
    return px


def hand_gun(w, h):
    """A gloved hand on a pistol grip, pointing right."""
    def px(x, y):
        u = (x + 0.5) / w
        v = (y + 0.5) / h
        if 0.45 <= u <= 0.98 and 0.3 <= v <= 0.48:
            c = mix((150, 158, 170), (80, 86, 98), (v - 0.3) / 0.18)
            return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        if 0.45 <= u <= 0.62 and 0.48 < v <= 0.8:
            return (70, 74, 84, 255)
        if math.hypot((u - 0.38) / 0.3, (v - 0.62) / 0.28) < 1:
            c = mix((120, 90, 60), (80, 58, 40), v)
            return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        return (0, 0, 0, 0)
    return px


def burst(n):
    def px(x, y):
        d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
        a = max(0.0, 1 - d) ** 1.5
        return (255, 255, 255, clamp(255 * a))
    return px


def pictures(folder):
    os.makedirs(folder, exist_ok=True)
    items = {
        "Star": (96, 96, star(96, True)),
        "StarEmpty": (96, 96, star(96, False)),
        "Bolt": (96, 96, bolt(96)),
        "Lock": (64, 64, lock(64)),
        "Flash": (128, 128, flash(128)),
        "Hand": (240, 160, hand_gun(240, 160)),
        "Burst": (64, 64, burst(64)),
        "ButtonGrey": (300, 88, rounded(300, 88, 26, (170, 170, 170), (120, 120, 120), (210, 210, 210), 3)),
        "ButtonRed": (300, 88, rounded(300, 88, 26, (240, 100, 80), (180, 40, 40), (255, 180, 160), 3)),
        "Card": (380, 250, rounded(380, 250, 22, (60, 76, 104), (34, 44, 62), (120, 140, 176), 3)),
        "Detail": (400, 260, rounded(400, 260, 20, (40, 48, 64), (24, 28, 38), (200, 170, 90), 3)),
        "Row": (880, 180, rounded(880, 180, 20, (56, 68, 92), (34, 42, 58), (110, 128, 160), 3)),
        "SelectFrame": (880, 180, lambda x, y: (255, 210, 90, 255) if min(x, y, 879 - x, 179 - y) < 6 else (0, 0, 0, 0)),
    }
    for name, (w, h, fn) in items.items():
        png(os.path.join(folder, name + ".png"), w, h, fn)


# ---------------------------------------------------------------- objects


def spr(name, sprite, size, pos, color="#FFFFFF", raycast=False, active=True, children=()):
    return obj(name, rect(size, pos), [image(sprite, color, raycast)], children, active)


def button(name, size, pos, caption, color="#3FA34D", caption_size=30, children=(), active=True):
    """A tinted rounded button with a centred caption "Text"."""
    kids = list(children) + [label("Text", caption, caption_size, (0, 0), (size[0] - 16, size[1] - 8), "#FFFFFF",
                                   "MiddleCenter", True)]
    return obj(name, rect(size, pos), [image(BOX, color, True), {"type": "Button"}], kids, active)


def close_button(pos):
    return obj("btn_Close", rect((56, 56), pos), [image(DISC, "#C0443C", True), {"type": "Button"}],
               [label("Text", "X", 30, (0, 0), (56, 56), "#FFFFFF", "MiddleCenter", True)])


def shade(name="Shade", button_too=False):
    comps = [image("", "#000000B0", True)]
    if button_too:
        comps.append({"type": "Button"})
    return obj(name, rect(anchor=FULL), comps)


def window(size, title, children, pos=(0, 0), title_key=None):
    kids = [label("Title", title, 36, (0, size[1] / 2 - 40), (size[0] - 140, 56), "#F2E6C8", "MiddleCenter", True)]
    return obj("Window", rect(size, pos), [image(BOX, FRAME)], kids + list(children))


def labels(pairs):
    """Texts filled from the string table when the panel is made: (key name, path)."""
    return {"type": "SetTextValue", "keys": [KEY[k] for k, _ in pairs], "texts": [p for _, p in pairs]}


def panel(name, component, children, extra_components=()):
    return obj(name, rect(anchor=FULL), [component] + list(extra_components), children)


def coin_line(name, pos, amount, icon=ECO + "CoinSmall", color=GOLD_TEXT, size=44):
    return obj(name, rect((300, 64), pos), [], [
        spr("Icon", icon, (size, size), (-70, 0)),
        label("Count", amount, 40, (55, 0), (190, 60), color, "MiddleLeft", True),
    ])


# ---------------------------------------------------------------- offers


def offline_earnings():
    win = window((620, 420), "OFFLINE EARNINGS", [
        label("Des", "Your squad earned gold\nwhile you were away", 26, (0, 110), (560, 80), "#C8D2E0"),
        spr("Coin", ECO + "Coin", (120, 120), (0, 10)),
        label("Count", "0", 52, (0, -80), (400, 70), GOLD_TEXT, "MiddleCenter", True),
        button("Double", (250, 84), (-140, -160), "Double", "#3FA34D", 30,
               [spr("Video", ECO + "Video", (44, 44), (-95, 0))]),
        button("Get", (220, 84), (150, -160), "Collect", "#3F7FD0"),
        close_button((270, 170)),
    ])
    comp = {"type": "OfflineEarningsPanel", "_goldCount_text": "Window/Count", "_get_button": "Window/Get",
            "_double_button": "Window/Double", "_close_button": "Window/btn_Close"}
    return panel("OfflineEarningsPanel", comp, [shade(), win], [labels([
        ("Offline_Earnings", "Window/Title"), ("Double", "Window/Double/Text"), ("Collect", "Window/Get/Text")])])


def idle_income():
    win = window((700, 500), "GOLD GAIN", [
        spr("Box", "UI/Meta/Box/Box1", (150, 134), (-200, 70)),
        label("Level", "Lv.0", 32, (-200, -30), (200, 44), "#FFFFFF", "MiddleCenter", True),
        label("NowLabel", "Now", 24, (90, 120), (300, 36), "#9FB0C8", "MiddleLeft"),
        label("Money1", "60/min", 30, (90, 86), (300, 44), "#FFFFFF", "MiddleLeft", True),
        label("NextLabel", "Next level", 24, (90, 40), (300, 36), "#9FB0C8", "MiddleLeft"),
        label("Money2", "72/min", 30, (90, 6), (300, 44), "#FFFFFF", "MiddleLeft", True),
        button("LevelUp", (260, 70), (120, -56), "Level up", "#D08A2E", 28,
               [spr("Video", ECO + "Video", (40, 40), (-100, 0))]),
        coin_line("Money", (-170, -130), "0"),
        button("Get", (220, 80), (-170, -200), "Collect", "#3F7FD0"),
        coin_line("DoubleMoney", (170, -130), "0"),
        button("Double", (250, 80), (170, -200), "Double", "#3FA34D", 30,
               [spr("Video", ECO + "Video", (40, 40), (-95, 0))]),
        close_button((310, 210)),
    ])
    comp = {"type": "UIOffLinePanel", "btn_Get": "Window/Get", "btn_Double": "Window/Double",
            "btn_Close": "Window/btn_Close", "btn_LevelUp": "Window/LevelUp", "text_Money": "Window/Money/Count",
            "text_DoubleMoney": "Window/DoubleMoney/Count", "text_Money1": "Window/Money1",
            "text_Money2": "Window/Money2", "text_Level": "Window/Level", "Image_Box": "Window/Box",
            "sprite_Box": ["UI/Meta/Box/Box1", "UI/Meta/Box/Box2", "UI/Meta/Box/Box3", "UI/Meta/Items/SmallBox",
                           "UI/Meta/Items/BigBox"]}
    return panel("UIOffLinePanel", comp, [shade(), win], [labels([
        ("GOLD_GAIN", "Window/Title"), ("LevelUp", "Window/LevelUp/Text"), ("Collect", "Window/Get/Text"),
        ("Double", "Window/Double/Text")])])


def gold_offer():
    block = obj("ButtonInfo", rect((560, 420), (0, 0)), [image(BOX, FRAME)], [
        label("Des", "Free gold", 36, (0, 170), (480, 56), "#F2E6C8", "MiddleCenter", True),
        spr("Coin", ECO + "Coin", (120, 120), (0, 85)),
        label("Count", "600", 54, (0, -10), (400, 70), GOLD_TEXT, "MiddleCenter", True),
        label("AddDes", "Watch a short video*to collect the gold", 24, (0, -78), (480, 60), "#C8D2E0"),
        button("Get", (260, 80), (0, -160), "Free", "#3FA34D", 32, [spr("Video", ECO + "Video", (44, 44), (-95, 0))]),
        obj("Close", rect((56, 56), (250, 180)), [image(DISC, "#C0443C", True), {"type": "Button"}],
            [label("Text", "X", 30, (0, 0), (56, 56), "#FFFFFF", "MiddleCenter", True)]),
    ])
    comp = {"type": "UIGetGoldPanel", "_countBase": 600, "_addgoldcount": 100,
            "_goldcount_text": "ButtonInfo/Count", "_Des_text": "ButtonInfo/Des", "_button_text": "ButtonInfo/Get/Text",
            "_AddDes_Text": "ButtonInfo/AddDes", "_bg_CloseBut": "Shade", "_close": "ButtonInfo/Close",
            "_getbutton": "ButtonInfo/Get", "_buttonInfo_con": "ButtonInfo"}
    return panel("UIGetGoldPanel", comp, [shade(button_too=True), block])


def stamina():
    win = window((600, 400), "GET STAMINA", [
        spr("Bolt", SP + "Bolt", (120, 120), (0, 40)),
        label("Des", "Refill your stamina", 28, (0, -40), (520, 44), "#C8D2E0"),
        button("RewardAd", (240, 84), (-130, -130), "Video", "#3FA34D", 30,
               [spr("Video", ECO + "Video", (44, 44), (-85, 0))]),
        button("Diamond", (240, 84), (130, -130), "10", "#3F7FD0", 34,
               [spr("Icon", ECO + "DiamondSmall", (44, 44), (-70, 0))]),
        close_button((260, 160)),
    ])
    comp = {"type": "UIAddTiLiPanel", "btn_Close": "Window/btn_Close", "btn_RewardAd": "Window/RewardAd",
            "btn_Diamond": "Window/Diamond"}
    return panel("UIAddTiLiPanel", comp, [shade(), win], [labels([
        ("GetTili", "Window/Title"), ("Video", "Window/RewardAd/Text")])])


# ---------------------------------------------------------------- the store page

GREEN = ECO + "ButtonGreen"
BLUE = ECO + "ButtonBlue"
GREY = SP + "ButtonGrey"
RED = SP + "ButtonRed"


def offer_button(name, pos, children, sprite=GREEN, size=(260, 68)):
    """A store button drawn by its own picture (the store tints it grey when spent)."""
    return obj(name, rect(size, pos), [image(sprite, "#FFFFFF", True), {"type": "Button"}], children)


def card(name, pos, title, children):
    return obj(name, rect((380, 250), pos), [image(SP + "Card")], [
        label("Title", title, 26, (0, 100), (340, 40), "#F2E6C8", "MiddleCenter", True)] + list(children))


def store_page():
    ad_diamonds = card("AdDiamonds", (-400, 150), "DIAMONDS", [
        spr("Icon", ECO + "Diamond", (90, 90), (-90, 30)),
        label("Count", "30", 44, (40, 30), (140, 56), DIAMOND_TEXT, "MiddleLeft", True),
        label("Times", " 6/6", 24, (140, 100), (80, 36), "#FFFFFF", "MiddleRight"),
        offer_button("Button", (0, -60), [
            spr("Video", ECO + "Video", (44, 44), (-90, 0)),
            label("Text", "Free", 28, (20, 0), (160, 50), "#FFFFFF", "MiddleCenter", True)]),
        label("CountDown", "", 22, (0, -108), (300, 30), "#C8D2E0"),
    ])
    ad_box = card("AdBox", (0, 150), "SUPPLY CRATE", [
        spr("SmallBox", "UI/Meta/Items/SmallBox", (110, 98), (-90, 30), raycast=True),
        label("Pity", "", 18, (70, 30), (200, 70), "#FFD460"),
        label("Count", "3/3", 24, (140, 100), (80, 36), "#FFFFFF", "MiddleRight"),
        offer_button("Button", (0, -60), [
            spr("Video", ECO + "Video", (44, 44), (-90, 0)),
            label("Text", "Open", 28, (20, 0), (160, 50), "#FFFFFF", "MiddleCenter", True)]),
        label("CountDown", "", 22, (0, -108), (300, 30), "#C8D2E0"),
        spr("Flying", "UI/Meta/Items/SmallBox", (110, 98), (-90, 30), active=False),
    ])
    big_box = card("BigBox", (400, 150), "LEGENDARY CRATE", [
        spr("BigBox", "UI/Meta/Items/BigBox", (120, 107), (-90, 30), raycast=True),
        label("Pity", "", 18, (70, 30), (200, 70), "#FFD460"),
        offer_button("Button", (0, -60), [
            label("Free", "FREE", 30, (0, 0), (200, 50), "#FFFFFF", "MiddleCenter", True),
            obj("Price", rect((200, 50), (10, 0)), [], [
                spr("Icon", ECO + "DiamondSmall", (40, 40), (-50, 0)),
                label("Text", "100", 30, (30, 0), (120, 50), "#FFFFFF", "MiddleLeft", True)]),
        ], FREE_SPRITE),
        label("Time", "", 20, (0, -108), (360, 30), "#C8D2E0"),
        spr("Flying", "UI/Meta/Items/BigBox", (120, 107), (-90, 30), active=False),
    ])
    free_diamonds = card("FreeDiamond", (-400, -120), "FREE DIAMONDS", [
        spr("Icon", ECO + "Diamond", (90, 90), (-90, 30)),
        label("Count", "x10", 44, (40, 30), (140, 56), DIAMOND_TEXT, "MiddleLeft", True),
        offer_button("Button", (0, -60), [
            label("Text", "FREE", 28, (0, 0), (200, 50), "#FFFFFF", "MiddleCenter", True),
            spr("Red", DISC, (26, 26), (118, 26), "#E03A30")], size=(260, 67.57)),
        label("CountDown", "", 22, (0, -108), (300, 30), "#C8D2E0"),
    ])
    gold = card("AdGold", (0, -120), "GOLD", [
        spr("Icon", ECO + "Coin", (90, 90), (-90, 30)),
        label("Count", "600", 44, (40, 30), (160, 56), GOLD_TEXT, "MiddleLeft", True),
        offer_button("Button", (0, -60), [
            obj("Free", rect((220, 50), (0, 0)), [], [
                label("Text", "FREE", 28, (-20, 0), (140, 50), "#FFFFFF", "MiddleCenter", True),
                label("Num", "2", 24, (70, 0), (60, 50), "#FFFFFF", "MiddleLeft", True)]),
            obj("Video", rect((220, 50), (0, 0)), [], [
                spr("Icon", ECO + "Video", (44, 44), (-70, 0)),
                label("Text", "Video", 28, (20, 0), (140, 50), "#FFFFFF", "MiddleCenter", True)], active=False),
        ], GREEN),
    ])
    gold_diamonds = card("DiamondGold", (400, -120), "GOLD PILE", [
        spr("Icon", ECO + "Coin", (90, 90), (-90, 30)),
        label("Count", "x300", 44, (40, 30), (160, 56), GOLD_TEXT, "MiddleLeft", True),
        offer_button("Button", (0, -60), [
            spr("Icon", ECO + "DiamondSmall", (40, 40), (-40, 0)),
            label("Text", "30", 30, (20, 0), (80, 50), "#FFFFFF", "MiddleLeft", True)], BLUE),
    ])
    packs = []
    # The amounts and prices come from the pack rows when the page starts.
    for i, (code, price, kind, dia, *_rest) in enumerate(PURCHASES):
        caption = "" if kind == 1 else "CRATE PACK"
        packs.append(obj(f"Pack{i + 1}", rect((220, 84), (-480 + 240 * i, 0)),
                         [image(BOX, "#2E6FB8", True), {"type": "Button"}], [
            label("Name", caption, 26, (0, 14), (200, 36), "#FFFFFF", "MiddleCenter", True),
            label("Price", "", 22, (0, -18), (200, 30), "#FFE08A")]))
    header = obj("Header", rect((1280, 70), (0, 320)), [image("", "#141C28E0")], [
        label("Title", "SHOP", 36, (-500, 0), (200, 56), "#F2E6C8", "MiddleLeft", True),
        spr("CoinIcon", ECO + "CoinSmall", (40, 40), (300, 0)),
        label("Gold", "0", 28, (380, 0), (120, 44), GOLD_TEXT, "MiddleLeft", True),
        spr("DiamondIcon", ECO + "DiamondSmall", (40, 40), (480, 0)),
        label("Diamond", "0", 28, (560, 0), (120, 44), DIAMOND_TEXT, "MiddleLeft", True),
    ])
    strip = obj("Packs", rect((1280, 100), (0, -300)), [], packs)
    detail = obj("Detail", rect((400, 260), (0, 0)), [image(SP + "Detail")], [
        obj("EquipIcon", rect((110, 110), (-120, 40)), [image("")]),
        label("Name", "", 30, (60, 90), (250, 44), "#FFFFFF", "MiddleLeft", True),
        obj("StarGrid", rect((250, 40), (60, 44)), [],
            [spr(f"Star{i}", SP + "Star", (36, 36), (-105 + 42 * i, 0)) for i in range(5)]),
        label("Lv", "", 22, (60, 0), (250, 36), "#C8D2E0", "MiddleLeft"),
        label("Value", "", 22, (0, -80), (360, 70), "#FFD460"),
    ], active=False)
    c = {"type": "UIStorePanel",
         "btn_AdDiamonds": "AdDiamonds/Button", "DiamondCount": "AdDiamonds/Count",
         "text_AdDiamondTimes": "AdDiamonds/Times", "text_AdDiamondCountDown": "AdDiamonds/CountDown",
         "btn_AdBox": "AdBox/Button", "text_BoxCount": "AdBox/Count", "text_BoxCountDown": "AdBox/CountDown",
         "_ADBoxOpenCount_Text": "AdBox/Pity", "image_SmallBox": "AdBox/Flying",
         "btn_DiamondBox": "BigBox/Button", "ADBox": "BigBox/Button", "text_DiamondBoxPrice": "BigBox/Button/Price/Text",
         "_BoxTimeText": "BigBox/Time", "_Open3BoxShow": "BigBox/Pity", "_Diamondtext": "BigBox/Button/Free",
         "__DiamondtextCon": "BigBox/Button/Price", "_diamondIocn": "BigBox/Button/Price/Icon",
         "_dimaondBox": "BigBox/BigBox", "image_BigBox": "BigBox/Flying",
         "btn_FreeDiamond": "FreeDiamond/Button", "FreeDiamondCount": "FreeDiamond/Count",
         "text_FreeDiamondCountDown": "FreeDiamond/CountDown", "FreeDiamondRed": "FreeDiamond/Button/Red",
         "btn_AdGold": "AdGold/Button", "ADgold": "AdGold/Button", "text_AdGold": "AdGold/Count",
         "text_FreeGoldNum": "AdGold/Button/Free/Num", "_Goldtext": "AdGold/Button/Free",
         "_GoldtextCon": "AdGold/Button/Video", "btn_DiamondGold": "DiamondGold/Button",
         "text_DiamondGold": "DiamondGold/Count",
         "sprite_GrayBtn": GREY, "sprite_BtnFree": GREEN, "FREE": FREE_SPRITE, "redBg": RED,
         "Gratis": GREEN, "Ad": BLUE}
    shop = {"type": "UIShoPpurchase", "buttons": [f"Packs/Pack{i + 1}" for i in range(len(PURCHASES))],
            "_stroegold_text": "Header/Gold", "_stroeDia_text": "Header/Diamond"}
    tooltip = {"type": "InPurchasingiTemShow", "_EquipDetail": "Detail", "Rect": "Detail", "Canvas": "."}
    page = obj("UIStorePanel", rect(anchor=FULL), [c, shop, tooltip, labels([
        ("SHOP", "Header/Title"), ("DIAMONDS", "AdDiamonds/Title"), ("SmallBox", "AdBox/Title"),
        ("BigBox", "BigBox/Title"), ("FREE", "BigBox/Button/Free"), ("FREE", "FreeDiamond/Button/Text"),
        ("COIN", "AdGold/Title"), ("FREE", "AdGold/Button/Free/Text"), ("Video", "AdGold/Button/Video/Text"),
        ("GetMoreGold", "DiamondGold/Title"), ("Free", "AdDiamonds/Button/Text"),
        ("OPEN", "AdBox/Button/Text")])], [
        obj("Backdrop", rect(anchor=FULL), [image("", "#182232")]),
        header, ad_diamonds, ad_box, big_box, free_diamonds, gold, gold_diamonds, strip, detail])
    for path in ("AdBox/SmallBox", "BigBox/BigBox"):
        node = page
        for part in path.split("/"):
            node = next(ch for ch in node["children"] if ch["name"] == part)
        node["components"].append({"type": "ItemDrag"})
    return page


FREE_SPRITE = GREEN


# ---------------------------------------------------------------- packs


def pack_panel():
    rows = []
    # The amounts and prices come from the pack rows when the panel starts.
    for i in range(3):
        rows.append(obj(f"Pack{i + 1}", rect((230, 250), (-250 + 250 * i, 30)), [image(SP + "Card")], [
            spr("Icon", ECO + "Diamond", (110, 110), (0, 40)),
            label("Count", "", 40, (0, -40), (200, 50), DIAMOND_TEXT, "MiddleCenter", True),
            button("Buy", (190, 64), (0, -95), "", "#D08A2E", 28),
        ]))
    win = window((860, 520), "DIAMONDS", rows + [
        button("AdDiamonds", (300, 76), (0, -190), "", "#3FA34D", 30,
               [spr("Video", ECO + "Video", (44, 44), (-110, 0)), spr("Icon", ECO + "DiamondSmall", (36, 36), (70, 0))]),
        close_button((400, 230)),
    ])
    comp = {"type": "UIPurchasePanel", "btn_AdDiamonds": "Window/AdDiamonds", "btn_Buy1": "Window/Pack1/Buy",
            "btn_Buy2": "Window/Pack2/Buy", "btn_Buy3": "Window/Pack3/Buy", "btn_Close": "Window/btn_Close"}
    return panel("UIPurchasePanel", comp, [shade(), win], [labels([("DIAMONDS", "Window/Title")])])


def gift_bags():
    # The picture, amount and price come from the first pack row when the offer starts.
    win = window((640, 460), "GIFT CRATE", [
        spr("Box", "", (150, 134), (-150, 40)),
        spr("Diamond", ECO + "Diamond", (90, 90), (90, 70)),
        label("Count", "", 40, (200, 70), (140, 50), DIAMOND_TEXT, "MiddleLeft", True),
        label("Price", "", 30, (120, -10), (240, 44), "#FFE08A", "MiddleCenter", True),
        button("Buy", (250, 80), (-130, -150), "Buy now", "#D08A2E"),
        button("More", (250, 80), (150, -150), "View more", "#3F7FD0"),
        close_button((290, 200)),
    ])
    comp = {"type": "UIStoreGiftBags", "_Get_Button": "Window/Buy", "_close_Button": "Window/btn_Close",
            "_MoreAndMore_button": "Window/More", "_buybuttong_text": "Window/Buy/Text",
            "_MoreAndMore_text": "Window/More/Text", "_pack_image": "Window/Box", "_count_text": "Window/Count",
            "_price_text": "Window/Price", "_crate_sprite": "UI/Meta/Box/Box2", "_diamond_sprite": ECO + "Diamond"}
    return panel("UIStoreGiftBags", comp, [shade(), win], [labels([("gift_box", "Window/Title")])])


def burst_system(name, pos, active=True):
    return obj(name, rect((20, 20), pos), [
        {"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": False, "startLifetime": 0.6,
         "startSpeed": 90.0, "startSize": 14.0, "burstCount": 12, "rateOverTime": 30.0},
        image(SP + "Burst", "#FFFFFF")], active=active)


def pack_fly_in():
    row = obj("Row", rect((1280, 200), (0, 40)), [], [
        burst_system("Template", (0, 0), active=False),
        obj("GoldPos", rect((10, 10), (-520, 300))),
        obj("DiaPos", rect((10, 10), (-300, 300))),
        obj("BoxPos", rect((10, 10), (480, -280))),
        obj("WeaponPos", rect((10, 10), (0, -300))),
        obj("EquipPos", rect((10, 10), (300, -300))),
    ])
    open_par = obj("Open", rect((20, 20), (0, 40)), [
        {"type": "ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": False, "startLifetime": 0.8,
         "startSpeed": 260.0, "startSize": 18.0, "burstCount": 40, "rateOverTime": 0.0}])
    light = spr("Light", ECO + "Rays", (620, 620), (0, 40), "#FFD46070")
    comp = {"type": "PurchasingShowPanel", "_parsys_template": "Row/Template", "_opne_par": "Open",
            "_Gold_pos": "Row/GoldPos", "_Dia_pos": "Row/DiaPos", "_Box_pos": "Row/BoxPos",
            "_Weapon_pos": "Row/WeaponPos", "_Euqip_pos": "Row/EquipPos", "_light": "Light"}
    title = label("Title", "THANK YOU!", 48, (0, 200), (700, 70), GOLD_TEXT, "MiddleCenter", True)
    return panel("PurchasingShowPanel", comp, [obj("Dim", rect(anchor=FULL), [image("", "#00000080")]), light,
                                               title, row, open_par], [labels([("THANKS", "Title")])])


# ---------------------------------------------------------------- gun-effect shop


def effect_shop():
    item = obj("Item", rect((840, 180), (0, 0)), [image(SP + "Row", "#FFFFFF", True)], [
        obj("Image", rect((150, 150), (-340, 0)), [image("")]),
        obj("NameBg", rect((360, 56), (-60, 0)), [image(BOX, "#2E6FB8")], [
            label("Text", "", 28, (0, 0), (340, 50), "#FFFFFF", "MiddleCenter", True)]),
        spr("Unlock", SP + "Lock", (56, 56), (-60, 0)),
        spr("Right", "UI/Hub/Check", (56, 56), (340, 0)),
        spr("Select", SP + "SelectFrame", (840, 180), (0, 0), active=False),
    ], active=False)
    content = obj("Content", rect((840, 23 * 200), (0, 0), ((0.5, 1), (0.5, 1)), (0.5, 1)),
                  [{"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": False,
                    "childControlHeight": False, "childForceExpandWidth": False,
                    "childForceExpandHeight": False}], [item])
    view = obj("List", rect((860, 600), (-190, -20)), [image("", "#10161FC0", True), {"type": "RectMask"},
                                                        {"type": "ScrollRect", "content": "List/Content",
                                                         "horizontal": False, "vertical": True}], [content])
    effects = obj("ParObj", rect((10, 10), (430, 60)), [], [
        obj(f"Effect{i + 1}", rect((10, 10), (0, 0)), [
            {"type": "ParticleSystem", "duration": 0.1, "looping": False, "playOnAwake": False,
             "startLifetime": 0.25, "startSpeed": 300.0, "startSize": 10.0 + (i % 5) * 2, "burstCount": 10 + i,
             "rateOverTime": 0.0, "startColor": "#%02X%02X%02XFF" % (255, 120 + (i * 37) % 130, 40 + (i * 53) % 200)}])
        for i in range(23)])
    side = obj("Side", rect((380, 600), (450, -20)), [image(BOX, FRAME)], [
        spr("Hand", SP + "Hand", (240, 160), (-30, 150), active=False),
        spr("Light", SP + "Flash", (110, 110), (110, 168), active=False),
        label("Info", "Damage + 2%", 30, (0, 20), (340, 44), GOLD_TEXT, "MiddleCenter", True),
        obj("Price", rect((300, 56), (0, -60)), [], [
            spr("Type", ECO + "CoinSmall", (40, 40), (-90, 0)),
            label("Money", "", 30, (70, 0), (200, 50), "#FFFFFF", "MiddleLeft", True)]),
        button("Buy", (280, 84), (0, -180), "BUY", "#D08A2E", 32),
    ])
    comp = {"type": "UIParShopPanel", "image_Light": "Side/Light", "image_Hand": "Side/Hand",
            "image_Type": "Side/Price/Type", "btn_Close": "btn_Close", "btn_Buy": "Side/Buy",
            "text_Money": "Side/Price/Money", "text_Button": "Side/Buy/Text", "text_Info": "Side/Info",
            "Item": "List/Content/Item", "Content": "List/Content", "ParObj": "ParObj",
            "sprites": [ECO + "CoinSmall", ECO + "DiamondSmall", ECO + "Video"]}
    title = label("Title", "GUN EFFECTS", 40, (0, 320), (600, 60), "#F2E6C8", "MiddleCenter", True)
    return panel("UIParShopPanel", comp, [obj("Backdrop", rect(anchor=FULL), [image("", "#182232F8", True)]),
                                          title, view, side, effects, close_button((590, 320))],
                 [labels([("GUN_EFFECTS", "Title")])])


# ---------------------------------------------------------------- rate-us


def stars(name, pos, first, count, filled):
    return [spr(f"{name}{i}", SP + ("Star" if filled else "StarEmpty"), (80, 80), (pos[0] + 90 * i, pos[1]))
            for i in range(first, first + count)]


def thanks():
    four = obj("btn_14Star", rect((350, 90), (-45, 0)), [image("", "#00000000", True), {"type": "Button"}],
               [spr(f"Star{i}", SP + "StarEmpty", (80, 80), (-135 + 90 * i, 0)) for i in range(4)])
    five = obj("btn_5Star", rect((90, 90), (180, 0)), [image("", "#00000000", True), {"type": "Button"}],
               [spr("Star", SP + "Star", (80, 80), (0, 0))])
    page1 = obj("Panel1", rect(anchor=FULL), [], [
        label("Question", "Do you like Ember Watch?", 34, (0, 120), (600, 50), "#FFFFFF", "MiddleCenter", True),
        label("Ask", "Would you give us five stars?", 26, (0, 70), (600, 40), "#C8D2E0"),
        obj("Stars", rect((460, 90), (0, -10)), [], [four, five]),
        button("btn_Later", (220, 70), (0, -130), "LATER", "#5A6B86"),
        close_button((290, 190)),
    ])
    page2 = obj("Panel2", rect(anchor=FULL), [], [
        label("Thanks", "THANK YOU!", 40, (0, 110), (600, 56), GOLD_TEXT, "MiddleCenter", True),
        label("Ask", "Would you rate us in the store?", 26, (0, 50), (600, 40), "#C8D2E0"),
        obj("Stars", rect((460, 90), (0, -20)), [], [spr(f"Star{i}", SP + "Star", (70, 70), (-180 + 90 * i, 0))
                                                     for i in range(5)]),
        button("btn_Mark", (260, 76), (0, -130), "RATE US", "#3FA34D"),
    ], active=False)
    field = obj("input_Field", rect((520, 150), (0, 10)), [image(BOX, "#0E141EFF", True), {
        "type": "InputField", "textComponent": "Window/Panel3/input_Field/Text",
        "placeholder": "Window/Panel3/input_Field/Hint",
        "characterLimit": 300}], [
        label("Hint", "Tell us what to improve", 24, (0, 0), (500, 140), "#66748A", "UpperLeft"),
        label("Text", "", 24, (0, 0), (500, 140), "#FFFFFF", "UpperLeft"),
    ])
    page3 = obj("Panel3", rect(anchor=FULL), [], [
        label("Ask", "How can we make it better?", 30, (0, 130), (600, 44), "#FFFFFF", "MiddleCenter", True),
        field,
        button("btn_Send", (220, 70), (0, -130), "SEND", "#3F7FD0"),
    ], active=False)
    page4 = obj("Panel4", rect(anchor=FULL), [], [
        label("Thanks", "THANK YOU!", 44, (0, 40), (600, 60), GOLD_TEXT, "MiddleCenter", True),
        label("Note", "Thanks for playing Ember Watch!", 26, (0, -20), (600, 40), "#C8D2E0"),
    ], active=False)
    win = obj("Window", rect((660, 440)), [image(BOX, FRAME)], [page1, page2, page3, page4])
    comp = {"type": "UIThanksPanel", "Panel1": "Window/Panel1", "Panel2": "Window/Panel2",
            "Panel3": "Window/Panel3", "Panel4": "Window/Panel4", "btn_14Star": "Window/Panel1/Stars/btn_14Star",
            "btn_5Star": "Window/Panel1/Stars/btn_5Star", "btn_Later": "Window/Panel1/btn_Later",
            "btn_Close": "Window/Panel1/btn_Close", "btn_Mark": "Window/Panel2/btn_Mark",
            "btn_Send": "Window/Panel3/btn_Send", "input_Field": "Window/Panel3/input_Field"}
    return panel("UIThanksPanel", comp, [shade(), win], [labels([
        ("DoULike", "Window/Panel1/Question"), ("GiveStar", "Window/Panel1/Ask"), ("LATER", "Window/Panel1/btn_Later/Text"),
        ("THANKS", "Window/Panel2/Thanks"), ("GIVEMAEK", "Window/Panel2/btn_Mark/Text"),
        ("THANKS", "Window/Panel4/Thanks"), ("THANKS_1", "Window/Panel4/Note")])])


# ---------------------------------------------------------------- output


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


PANELS = {
    "OfflineEarningsPanel": offline_earnings,
    "UIOffLinePanel": idle_income,
    "UIGetGoldPanel": gold_offer,
    "UIAddTiLiPanel": stamina,
    "UIStorePanel": store_page,
    "UIPurchasePanel": pack_panel,
    "UIStoreGiftBags": gift_bags,
    "PurchasingShowPanel": pack_fly_in,
    "UIParShopPanel": effect_shop,
    "UIThanksPanel": thanks,
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    a = ap.parse_args()
    pictures(os.path.join(a.out, "Resources", "UI", "Store"))
    for name, make in PANELS.items():
        write(os.path.join(a.out, "Resources", "Panels", name + ".json"), make())


if __name__ == "__main__":
    main()
