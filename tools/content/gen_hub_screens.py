#!/usr/bin/env python3
"""Writes the hub's screens and their pictures:

  Resources/Hub/UiMainPanel.json        the hub (placed in "StartScene"; not a panel the manager opens)
  Resources/Panels/UISettingPanel.json  the settings pop-up
  Resources/Panels/UIMoneyPanel.json    the gold and diamond fly-in
  Resources/UI/Hub/*.png                buttons, switches, small marks

The button icons, flags and level pictures come from gen_meta_pictures.py.

Laid out for 1280x720. Output is deterministic (plain zlib PNGs, sorted JSON).

usage: tools/content/gen_hub_screens.py [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, clamp, mix  # noqa: E402
from textfit import fitted  # noqa: E402

# ---------------------------------------------------------------- pictures


def round_rect_alpha(x, y, w, h, r):
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return max(0.0, min(1.0, r - d + 0.5))


def round_rect(w, h, r, top=(255, 255, 255), bottom=(225, 225, 225)):
    # White-ish so an image's colour tints it; a soft vertical shade gives depth.
    def px(x, y):
        a = round_rect_alpha(x, y, w, h, r)
        c = mix(top, bottom, y / max(1, h - 1))
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))

    return px


def disc(n, inner=None):
    def px(x, y):
        d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2)
        a = max(0.0, min(1.0, n / 2 - d))
        shade = 255 - 30 * (y / n)
        return (clamp(shade), clamp(shade), clamp(shade), clamp(255 * a))

    return px


def coin(n=64):
    def px(x, y):
        d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2)
        a = max(0.0, min(1.0, n / 2 - 1 - d))
        rim = d > n / 2 - 7
        base = (246, 190, 52) if not rim else (214, 142, 28)
        glow = max(0.0, 1 - math.hypot(x - n * 0.38, y - n * 0.34) / (n * 0.35))
        c = mix(base, (255, 244, 190), glow * 0.7)
        # an embossed bar across the middle
        if not rim and abs(x + 0.5 - n / 2) < n * 0.09 and abs(y + 0.5 - n / 2) < n * 0.22:
            c = mix(c, (196, 128, 20), 0.55)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))

    return px


def diamond(n=64):
    def px(x, y):
        u = (x + 0.5) / n - 0.5
        v = (y + 0.5) / n
        inside = 0.0
        if 0.12 <= v <= 0.38:
            inside = 1.0 if abs(u) <= 0.22 + (v - 0.12) * 0.9 else 0.0
        elif 0.38 < v <= 0.92:
            inside = 1.0 if abs(u) <= 0.455 * (0.92 - v) / 0.54 else 0.0
        facet = 0.25 if (u < 0) != (v < 0.38) else 0.0
        c = mix((90, 200, 255), (30, 110, 230), v)
        c = mix(c, (255, 255, 255), facet)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * inside))

    return px


def check(n=40):
    def px(x, y):
        u, v = (x + 0.5) / n, (y + 0.5) / n
        # two strokes of a tick
        d1 = abs((v - 0.55) - (u - 0.2)) / 1.41 if 0.15 <= u <= 0.42 else 9
        d2 = abs((v - 0.72) + (u - 0.42) * 1.25) / 1.6 if 0.38 <= u <= 0.85 else 9
        a = 1.0 if min(d1, d2) < 0.075 else 0.0
        return (90, 220, 110, clamp(255 * a))

    return px


def hand(n=64):
    # A downward pointer: a triangle under a stem.
    def px(x, y):
        u, v = (x + 0.5) / n - 0.5, (y + 0.5) / n
        stem = v <= 0.5 and abs(u) <= 0.12
        head = 0.45 <= v <= 0.95 and abs(u) <= (0.95 - v) * 0.8
        a = 1.0 if stem or head else 0.0
        return (255, 236, 180, clamp(255 * a))

    return px


def switch(on, w=112, h=48):
    def px(x, y):
        a = round_rect_alpha(x, y, w, h, h / 2)
        c = (76, 196, 96) if on else (96, 102, 112)
        knob_x = w - h / 2 if on else h / 2
        d = math.hypot(x + 0.5 - knob_x, y + 0.5 - h / 2)
        if d < h / 2 - 5:
            c = (250, 250, 250)
        return (c[0], c[1], c[2], clamp(255 * a))

    return px


def vignette(w, h):
    def px(x, y):
        u, v = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5
        d = math.hypot(u, v * 0.9)
        c = mix((44, 58, 82), (14, 18, 28), min(1.0, d * 1.6))
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)

    return px


# ---------------------------------------------------------------- prefabs


def node(name, size=None, pos=None, anchor=None, pivot=None, comps=None, children=None, active=True):
    n = {"name": name, "layer": 5, "rect": {}}
    if anchor is not None:
        n["rect"]["anchorMin"] = list(anchor[0])
        n["rect"]["anchorMax"] = list(anchor[1])
    if pivot is not None:
        n["rect"]["pivot"] = list(pivot)
    n["rect"]["size"] = list(size) if size is not None else [0, 0]
    if pos is not None:
        n["rect"]["pos"] = list(pos)
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


STRETCH = ((0, 0), (1, 1))


def img(sprite="", color="#FFFFFF", raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def txt(text, size=24, align="MiddleCenter", color="#FFFFFF", style="Normal", one_line=False):
    """A text; one_line keeps it from wrapping (names, which a break would only split)."""
    c = {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color,
         "fontStyle": style, "raycastTarget": False, **fitted(size)}
    if one_line:
        c["horizontalOverflow"] = "Overflow"
    return c


def label(name, text, size=24, box=(200, 40), pos=(0, 0), anchor=None, **kw):
    return node(name, size=box, pos=pos, anchor=anchor, comps=[txt(text, size, **kw)])


BTN = "UI/Hub/Button"
DISC = "UI/Hub/Disc"


def button(name, box, pos, color, text, text_size=26, anchor=None, children=None, sprite=BTN, label_name="Text"):
    kids = [node(label_name, anchor=STRETCH, comps=[txt(text, text_size, style="Bold")])]
    return node(name, size=box, pos=pos, anchor=anchor, comps=[img(sprite, color, True)],
                children=kids + (children or []))


def badge(name, count_name=None, pos=(40, 40)):
    kids = [label(count_name, "", 16, box=(30, 24))] if count_name else None
    return node(name, size=(30, 30), pos=pos, comps=[img(DISC, "#E8453C")], children=kids, active=False)


ICONS = "UI/Hub/Icons/"


def round_button(name, pos, icon, title, red=None, count=None, anchor=None, extra=None):
    kids = [node("Icon", size=(96, 96), comps=[img(ICONS + icon)]),
            label("Title", title, 20, box=(140, 30), pos=(0, -66), style="Bold")]
    if red:
        kids.append(badge(red, count))
    kids += extra or []
    return node(name, size=(104, 104), pos=pos, anchor=anchor, comps=[img(DISC, "#00000000", True)],
                children=kids)


def hub_prefab():
    import gen_hub_subpanels as subpanels  # it builds on the helpers above
    import gen_hub_widgets as widgets

    TOP_LEFT, TOP_RIGHT = ((0, 1), (0, 1)), ((1, 1), (1, 1))
    BOTTOM_LEFT, BOTTOM_RIGHT = ((0, 0), (0, 0)), ((1, 0), (1, 0))
    LEFT, RIGHT = ((0, 0.5), (0, 0.5)), ((1, 0.5), (1, 0.5))

    def currency(name, icon, value_name, plus_name, pos):
        return node(name, size=(220, 52), pos=pos, anchor=TOP_RIGHT, comps=[img(BTN, "#1B2433CC")], children=[
            node("Icon", size=(48, 48), pos=(-92, 0), comps=[img(icon)]),
            node(value_name, size=(130, 44), pos=(0, 0), comps=[txt("0", 26, style="Bold")]),
            button(plus_name, (44, 44), (84, 0), "#FFFFFF", "", 30, sprite=ICONS + "Plus"),
        ])

    def milestone(i):
        x = -280 + 560 * (5 * i) / 15.0
        return node("Reward%d" % i, size=(56, 56), pos=(x, 0), children=[
            # The three milestones give chests of rising worth.
            node("Reward%d_value" % i, size=(54, 48), comps=[img("UI/Meta/Box/Box%d" % i)]),
            node("Reward%d_get" % i, size=(44, 44), comps=[img("UI/Hub/Check")], active=False),
        ])

    pips = [node("Pip%d" % i, size=(22, 22), pos=(-60 + 30 * i, 0), comps=[img(DISC, "#00000066")], children=[
        node("On", size=(16, 16), comps=[img(DISC, "#FFE27A")], active=False)]) for i in range(5)]

    card = node("SectionCard", size=(600, 400), pos=(0, 40), comps=[img(BTN, "#22304AEE")], children=[
        node("Bg", size=(560, 280), pos=(0, 40), comps=[img("", "#FFFFFF")]),
        node("TypeTag", size=(150, 44), pos=(-205, 157), comps=[img(BTN, "#E0A030")], children=[
            node("text_SectionType", anchor=STRETCH, comps=[txt("Normal", 24, style="Bold")])]),
        node("text_SectionLv", size=(160, 40), pos=(215, 157), comps=[txt("Lv:0", 24, "MiddleRight", style="Bold")]),
        node("Progress", size=(560, 22), pos=(0, -138), comps=[img(BTN, "#0E1522")], children=[
            node("SectionProcess", anchor=STRETCH, comps=[img(BTN, "#E0A030", imageType="Filled",
                                                              fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
            node("Rewards", anchor=STRETCH, children=[milestone(1), milestone(2), milestone(3)]),
        ]),
        button("L", (64, 96), (-340, 40), "#E0A030", "<", 44),
        button("R", (64, 96), (340, 40), "#E0A030", ">", 44),
    ])

    start = node("GoStartBtn", size=(360, 120), pos=(0, 80), anchor=((0.5, 0), (0.5, 0)),
                 comps=[img("", "#00000000")], children=[
        node("SlierButton", size=(320, 96), comps=[img(BTN, "#F08A24", True)], children=[
            node("startGame", size=(300, 60), pos=(0, 8), comps=[txt("START", 40, style="Bold")], children=[
                node("5Lv", size=(160, 24), pos=(0, -40), children=pips, active=False)]),
        ]),
        node("_waveGuide", size=(64, 64), pos=(120, 96), comps=[img("UI/Hub/Hand")]),
    ])

    rank = node("rank", size=(340, 84), pos=(190, -62), anchor=TOP_LEFT, comps=[img(BTN, "#1B2433CC", True)],
                children=[
                    node("RankIcon", size=(56, 56), pos=(-134, 0), comps=[img(ICONS + "Rank")]),
                    node("image_Country", size=(60, 40), pos=(-72, 0), comps=[img("", "#FFFFFF00")]),
                    label("text_Name", "Watcher", 24, box=(160, 34), pos=(55, 14), align="MiddleLeft", style="Bold",
                          one_line=True),
                    # The place is a bare number: the caption says what it is.
                    label("NumberCaption", "RANK", 18, box=(60, 30), pos=(5, -18), align="MiddleLeft",
                          color="#E0A030", style="Bold"),
                    label("text_Number", "--", 20, box=(120, 30), pos=(95, -18), align="MiddleLeft",
                          color="#C9D2DC"),
                    node("IsUp", size=(24, 24), pos=(148, 14), comps=[img("UI/Arrow", "#4CC460")], active=False),
                ])

    # The gun icon is 2:1, drawn by the gun card when it shows the gun in hand.
    gun = node("GunCard", size=(340, 120), pos=(190, 90), anchor=BOTTOM_LEFT, comps=[img(BTN, "#1B2433CC")],
               children=[
                   subpanels.gun_card_shine(),
                   node("WeaponIcon", size=(144, 72), pos=(-88, 0), comps=[img("", "#FFFFFF00")]),
                   label("WeaponName", "", 24, box=(160, 34), pos=(80, 16), align="MiddleLeft", style="Bold"),
                   label("WeaponLv", "", 20, box=(160, 30), pos=(80, -18), align="MiddleLeft", color="#E0A030"),
               ])

    children = [
        node("cutboxBg", anchor=STRETCH, comps=[img("UI/Hub/Backdrop", "#FFFFFF", True)]),
        label("Title", "EMBER WATCH", 30, box=(400, 44), pos=(0, -40), anchor=((0.5, 1), (0.5, 1)), color="#F2E6C8", style="Bold"),
        rank,
        currency("GoldBar", "UI/Hub/Coin", "gold", "ADDGlod", (-390, -50)),
        currency("DiamondBar", "UI/Hub/Diamond", "Diamond", "ADDDiamond", (-150, -50)),
        button("setting", (64, 64), (-50, -120), "#FFFFFF", "", 34, anchor=TOP_RIGHT, sprite=ICONS + "Setting"),
    ] + subpanels.panel_buttons() + [
        round_button("BuildGun", (90, 150), "Build", "BUILD", "BuildGunRed", None, anchor=LEFT, extra=[
            node("BuildGunCoundDown", size=(116, 28), pos=(0, -30), active=False,
                 comps=[txt("00:00:00", 19, color="#FFE27A", style="Bold")])]),
        round_button("Dice", (90, 10), "Dice", "DICE", "DiceRed", "DiceCount", anchor=LEFT),
        round_button("zhuanpan", (90, -130), "Wheel", "WHEEL", "ZhuanPanRed", "ZhuanpanCount", anchor=LEFT),
        round_button("btnStore", (-90, 150), "Guns", "GUNS", "GetGunRedAD", "GetGunCountAd", anchor=RIGHT,
                     extra=[badge("GetGunRedDiamond", "GetGunCountDiamond", pos=(-40, 40))]),
        round_button("btnUpgrade", (-90, 10), "Talent", "TALENT", None, None, anchor=RIGHT,
                     extra=[widgets.upgrade_arrow(node, img)]),
        round_button("ADDDiamondDown", (-90, -130), "Free", "FREE", None, None, anchor=RIGHT),
        card,
        start,
        gun,
        widgets.gun_teaser(node, img, txt),
        node("middleRoot", size=(10, 10), pos=(0, 40)),
        node("_OpenNewWaveTran", size=(1280, 90), pos=(-1080, 120), comps=[img("", "#E0A030DD")], children=[
            label("Text", "NEW LEVEL", 40, box=(600, 60), style="Bold")], active=False),
        # Rest and aside places of the blocks that slide for the two sub-panels.
        node("SlidePlaces", anchor=STRETCH, children=[
            node("StratBtnPosOri", size=(10, 10), pos=(0, -280)),
            node("StratBtnPosTarget", size=(10, 10), pos=(0, -520)),
            node("GetGunBtnPosOri", size=(10, 10), pos=(550, 150)),
            node("GetGunBtnPosTarget", size=(10, 10), pos=(760, 150)),
            node("UpgradeBtnPosOri", size=(10, 10), pos=(550, 10)),
            node("UpgradeBtnPosTarget", size=(10, 10), pos=(760, 10)),
            node("DiamondBtnPosOri", size=(10, 10), pos=(550, -130)),
            node("DiamondBtnPosTarget", size=(10, 10), pos=(760, -130)),
        ]),
        # The gun roulette and the talents, below the screen until they slide in.
        subpanels.roulette_panel(),
        subpanels.talent_panel(),
        # The older mode carousel, kept off screen.
        node("levelCon", size=(600, 120), pos=(0, -200), active=False, children=[
            button("gameL", (64, 64), (-260, 0), "#56657A", "<", 30, sprite=DISC),
            button("gameR", (64, 64), (260, 0), "#56657A", ">", 30, sprite=DISC),
        ]),
        node("Mask", anchor=STRETCH, comps=[img("", "#00000001", True)], active=False),
    ]
    fields = {
        "type": "UiMainPanel",
        "gold": "GoldBar/gold", "Diamond": "DiamondBar/Diamond", "middleRoot": "middleRoot",
        "awardRootWeapon": "GunCard/WeaponIcon", "awardRootEquip": "btnUpgrade",
        "awardRootDiamond": "DiamondBar/Icon", "awardRootGold": "GoldBar/Icon",
        "Bg": "SectionCard/Bg", "text_SectionType": "SectionCard/TypeTag/text_SectionType",
        "text_SectionLv": "SectionCard/text_SectionLv", "SectionProcess": "SectionCard/Progress/SectionProcess",
        "rank": "rank", "text_Name": "rank/text_Name", "image_Country": "rank/image_Country",
        "text_Number": "rank/text_Number", "IsUp": "rank/IsUp", "setting": "setting", "BuildGun": "BuildGun", "Dice": "Dice", "zhuanpan": "zhuanpan",
        "startGame": "GoStartBtn/SlierButton/startGame", "GoStartBtn": "GoStartBtn", "btnStore": "btnStore",
        "btnUpgrade": "btnUpgrade", "Mask": "Mask", "SlierButton": "GoStartBtn/SlierButton",
        "R": "SectionCard/R", "L": "SectionCard/L", "ADDGlod": "GoldBar/ADDGlod",
        "ADDDiamond": "DiamondBar/ADDDiamond", "ADDDiamondDown": "ADDDiamondDown", "cutboxBg": "cutboxBg",
        "_waveGuide": "GoStartBtn/_waveGuide", "_OpenNewWaveTran": "_OpenNewWaveTran",
        "btnMission": "btnMission", "btnSignIn": "btnSignIn", "btnParShop": "btnParShop",
        "ZhuanPanRed": "zhuanpan/ZhuanPanRed", "ZhuanpanCount": "zhuanpan/ZhuanPanRed/ZhuanpanCount",
        "DiceRed": "Dice/DiceRed", "DiceCount": "Dice/DiceRed/DiceCount",
        "BuildGunRed": "BuildGun/BuildGunRed", "BuildGunCoundDown": "BuildGun/BuildGunCoundDown",
        "GetGunRedAD": "btnStore/GetGunRedAD", "GetGunCountAd": "btnStore/GetGunRedAD/GetGunCountAd",
        "GetGunRedDiamond": "btnStore/GetGunRedDiamond",
        "GetGunCountDiamond": "btnStore/GetGunRedDiamond/GetGunCountDiamond",
        "GetGunMgr": "GetGunMgr", "UpgradeMgr": "UpgradeMgr",
        "WeaponName": "GunCard/WeaponName", "WeaponLv": "GunCard/WeaponLv", "WeaponIcon": "GunCard/WeaponIcon",
        "ShineRect": "GunCard/Shine/ShineRect",
    }
    for m in ("StratBtnPos", "GetGunBtnPos", "UpgradeBtnPos", "DiamondBtnPos"):
        for end in ("Ori", "Target"):
            fields[m + end] = "SlidePlaces/" + m + end
    for i in (1, 2, 3):
        fields["Reward%d_value" % i] = "SectionCard/Progress/Rewards/Reward%d/Reward%d_value" % (i, i)
        fields["Reward%d_get" % i] = "SectionCard/Progress/Rewards/Reward%d/Reward%d_get" % (i, i)
    return node("UiMainPanel", anchor=STRETCH, comps=[fields], children=children)


# The novice guide's targets: step n points at the control tagged "Nov" + n.
GUIDE_TARGETS = {"GoStartBtn/SlierButton": "Nov1", "btnStore": "Nov2", "GunCard": "Nov3", "GoStartBtn": "Nov4",
                 "ADDDiamondDown": "Nov5", "BuildGun": "Nov6"}


def tag_guide_targets(root, targets=None):
    targets = GUIDE_TARGETS if targets is None else targets

    def walk(n, path):
        if path in targets:
            n["tag"] = targets[path]
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])
    walk(root, "")
    return root


def setting_prefab():
    def switch_row(title, name, y):
        return node(name + "Row", size=(520, 64), pos=(0, y), children=[
            label("Title", title, 28, box=(220, 50), pos=(-140, 0), align="MiddleLeft", style="Bold"),
            node(name, size=(112, 48), pos=(90, 0), comps=[img("UI/Hub/SwitchOn", "#FFFFFF", True)], children=[
                node("Text", size=(100, 40), pos=(130, 0), comps=[txt("Open", 24, "MiddleLeft")])]),
        ])

    # Square, edged like the boards' windows: a stretched button sprite would round it into a pill.
    window = node("Window", size=(640, 560), comps=[img("", "#22304AF5")], children=[
        node("Edge", size=(0, 4), pos=(0, -2), anchor=((0, 1), (1, 1)), comps=[img("", "#E0A030")]),
        label("Title", "SETTINGS", 36, box=(400, 56), pos=(0, 236), color="#F2E6C8", style="Bold"),
        button("btn_Close", (56, 56), (284, 236), "#C0443C", "X", 28, sprite=DISC),
        switch_row("Music", "btn_Music", 150),
        switch_row("Sound", "btn_Sound", 76),
        switch_row("Vibration", "btn_Shake", 2),
        label("SpeedTitle", "Sensitivity", 28, box=(220, 50), pos=(-140, -72), align="MiddleLeft", style="Bold"),
        label("text_Speed", "10", 30, box=(80, 50), pos=(200, -72), color="#E0A030", style="Bold"),
        button("btn_Reduce", (52, 52), (-226, -134), "#56657A", "-", 34, sprite=DISC),
        node("slider_Speed", size=(360, 22), pos=(0, -134), comps=[
            {"type": "Slider", "fillRect": "Window/slider_Speed/Fill", "handleRect": "Window/slider_Speed/Handle", "minValue": 0, "maxValue": 1,
             "value": 0.5}, img(BTN, "#0E1522", True)], children=[
            node("Fill", anchor=((0, 0), (0, 1)), pivot=(0, 0.5), comps=[img(BTN, "#E0A030")]),
            node("Handle", size=(34, 34), anchor=((0, 0.5), (0, 0.5)), comps=[img(DISC, "#FFFFFF")]),
        ]),
        button("btn_Add", (52, 52), (226, -134), "#56657A", "+", 34, sprite=DISC),
        button("btn_MainPage", (220, 70), (-130, -222), "#3C6FB4", "HOME", 28),
        button("btn_Yes", (220, 70), (130, -222), "#4CA85C", "OK", 28),
    ])
    fields = {"type": "UISettingPanel", "ColorGray": "#8C949EFF", "btn_Close": "Window/btn_Close",
              "btn_Music": "Window/btn_MusicRow/btn_Music", "btn_Sound": "Window/btn_SoundRow/btn_Sound",
              "btn_Shake": "Window/btn_ShakeRow/btn_Shake", "btn_MainPage": "Window/btn_MainPage",
              "btn_Yes": "Window/btn_Yes", "btn_Add": "Window/btn_Add", "btn_Reduce": "Window/btn_Reduce",
              "slider_Speed": "Window/slider_Speed", "text_Speed": "Window/text_Speed",
              "sprite_Open": "UI/Hub/SwitchOn", "sprite_Close": "UI/Hub/SwitchOff"}
    dim = node("Dim", anchor=STRETCH, comps=[img("", "#000000A0", True)])
    return node("UISettingPanel", anchor=STRETCH, comps=[fields], children=[dim, window])


def money_prefab():
    TOP_RIGHT = ((1, 1), (1, 1))
    children = [
        node("Bg", anchor=STRETCH, comps=[img("", "#00000050", True)]),
        # The counters' places on the hub (the top bar's icons).
        node("GoldPos", size=(10, 10), pos=(-482, -50), anchor=TOP_RIGHT),
        node("DiamondPos", size=(10, 10), pos=(-242, -50), anchor=TOP_RIGHT),
        node("OriginalPos", size=(10, 10), pos=(0, 0)),
        node("Gold", size=(56, 56), comps=[img("UI/Hub/Coin")], active=False),
        node("Diamond", size=(56, 56), comps=[img("UI/Hub/Diamond")], active=False),
        node("text_money", size=(500, 90), pos=(0, 110), comps=[txt("+0", 64, color="#FFE27A", style="Bold")]),
        # Won equipment cards: they appear at EquipPos and fly into the bag (the hub's talent button).
        node("EquipPool", anchor=STRETCH, children=[
            node("Card%d" % i, size=(140, 140), comps=[img(BTN, "#2A3A58")], active=False, children=[
                node("LightBg", size=(180, 180), comps=[img(DISC, "#FFE27A80")]),
                node("Equip", size=(96, 96), comps=[img("", "#FFFFFF")]),
            ]) for i in range(3)]),
        node("EquipPos", size=(10, 10), pos=(0, -40)),
        node("EquipEndPos", size=(10, 10), pos=(550, 10)),
    ]
    fields = {"type": "UIMoneyPanel", "Bg": "Bg", "Gold": "Gold", "Diamond": "Diamond",
              "OriginalPos": "OriginalPos", "GoldPos": "GoldPos", "DiamondPos": "DiamondPos",
              "text_money": "text_money", "EquipPool": "EquipPool", "EquipPos": "EquipPos",
              "EquipEndPos": "EquipEndPos"}
    return node("UIMoneyPanel", anchor=STRETCH, comps=[fields], children=children)


def write_json(path, obj):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    import gen_hub_subpanels as subpanels

    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    for sub in ("Panels", "Hub", os.path.join("UI", "Hub")):
        os.makedirs(os.path.join(res, sub), exist_ok=True)
    write_json(os.path.join(res, "Hub", "UiMainPanel.json"), tag_guide_targets(hub_prefab()))
    write_json(os.path.join(res, "Panels", "UISettingPanel.json"), setting_prefab())
    write_json(os.path.join(res, "Panels", "UIMoneyPanel.json"), money_prefab())
    ui = os.path.join(res, "UI", "Hub")
    png(os.path.join(ui, "Button.png"), 128, 64, round_rect(128, 64, 20))
    png(os.path.join(ui, "Disc.png"), 96, 96, disc(96))
    png(os.path.join(ui, "Coin.png"), 64, 64, coin())
    png(os.path.join(ui, "Diamond.png"), 64, 64, diamond())
    png(os.path.join(ui, "Check.png"), 40, 40, check())
    png(os.path.join(ui, "Hand.png"), 64, 64, hand())
    png(os.path.join(ui, "SwitchOn.png"), 112, 48, switch(True))
    png(os.path.join(ui, "SwitchOff.png"), 112, 48, switch(False))
    png(os.path.join(ui, "Backdrop.png"), 320, 180, vignette(320, 180))
    subpanels.write_pictures(a.out)


if __name__ == "__main__":
    main()
