#!/usr/bin/env python3
"""Writes the second hub (the one the setting hub=UiMainPanel_Copy picks):

  Resources/Hub/UiMainPanel_Copy.json   levels in sections of 11, the mode carousel,
                                        stamina, chest slots, timed rewards, the
                                        airdrop and the tabs of guns, talents,
                                        equipment and the store

It places the chest-slot row, the timed rewards and the airdrop crate
(Hub/ChestSlotRow, Hub/MainBoxRow, Hub/Parachute) and reuses the first hub's
pictures. Laid out for 1280x720. Output is deterministic (sorted JSON).

usage: tools/content/gen_hub2_screens.py [--out ASSETS_DIR]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_hub_screens import (BTN, DISC, ICONS, STRETCH, badge, button, img, label, node, tag_guide_targets,  # noqa: E402
                             txt, write_json)
import gen_hub2_tabs as tabs  # noqa: E402
from pictures import clamp, png  # noqa: E402

TOP_LEFT, TOP_RIGHT = ((0, 1), (0, 1)), ((1, 1), (1, 1))
BOTTOM = ((0.5, 0), (0.5, 0))
LEFT, RIGHT = ((0, 0.5), (0, 0.5)), ((1, 0.5), (1, 0.5))
PANEL = "#1B2433CC"
GUN_CELL = (130, 96)
GOLD = "#E0A030"

# Level buttons in a wave of two rows: odd levels above, even below.
LEVEL_X0, LEVEL_DX = -220, 44
LEVEL_Y = (34, -34)


def level_button(i):
    x = LEVEL_X0 + LEVEL_DX * i
    y = LEVEL_Y[i % 2]
    return node(str(i + 1), size=(56, 56), pos=(x, y), children=[
        node("onLine", size=(44, 10), pos=(-25, -y * 0.5), comps=[img("Sprite/F")]),
        node("Icon", size=(52, 52), comps=[img("Sprite/Lock", "#FFFFFF", True)]),
        node("Special", size=(22, 22), pos=(20, 20), comps=[img("", "#FFFFFF")], active=False),
        node("Select", size=(64, 64), active=False, children=[
            node("Bg", size=(64, 64), comps=[img(DISC, "#F08A24")]),
            node("Rotate", size=(60, 60), comps=[img("UI/Hub/SelectFrame", "#FFE27A")]),
            node("Scale", size=(44, 44), comps=[img(DISC, "#FFE27A80")]),
            node("Target", size=(30, 30), comps=[img("UI/Hub/Check")]),
        ]),
        node("Di", size=(40, 26), pos=(0, -34), comps=[img(BTN, "#0E1522")], children=[
            node("Num", anchor=STRETCH, comps=[txt(str(i + 1), 18, style="Bold")])]),
    ])


def level_selector():
    plate = node("Plate", size=(260, 56), pos=(0, 118), children=[
        node("di", size=(36, 48), pos=(-62, 0), comps=[img(BTN, GOLD)]),
        node("ji1", size=(36, 48), pos=(0, 0), comps=[img("Sprite/1")]),
        node("ji2", size=(36, 48), pos=(18, 0), comps=[img("Sprite/0")], active=False),
        node("zhang", size=(36, 48), pos=(62, 0), comps=[img(BTN, GOLD)]),
    ])
    levels = node("levelCon", size=(600, 130), pos=(0, 0), children=[level_button(i) for i in range(11)])
    hero = node("heroCon", size=(600, 130), pos=(0, 0), active=False, children=[
        label("Title", "HERO RUN", 30, box=(400, 44), pos=(0, 34), color="#F2E6C8", style="Bold"),
        node("Bar", size=(420, 24), pos=(0, -10), comps=[img(BTN, "#0E1522")], children=[
            node("heroScrollbarSlider", anchor=STRETCH, comps=[
                img(BTN, "#C0443C", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])]),
        label("heroSlidertext", "( 0/11 )", 24, box=(200, 36), pos=(0, -46), style="Bold"),
    ])
    return node("LevelCard", size=(600, 300), pos=(-195, 40), comps=[img(BTN, "#22304AEE")], children=[
        node("Bg", size=(580, 280), comps=[img("", "#FFFFFF66")]),
        label("text_Stage", "STAGE 1", 26, box=(260, 40), pos=(0, 82), color="#F2E6C8", style="Bold"),
        plate, levels, hero,
        node("WaveRecommend", size=(560, 40), pos=(0, -118), comps=[img(BTN, "#0E1522CC"), {
            "type": "WaveRecommend", "_ATKDes": "LevelCard/WaveRecommend/_ATKDes",
            "_ATK": "LevelCard/WaveRecommend/_ATK", "_GunDes": "LevelCard/WaveRecommend/_GunDes",
            "_Gun": "LevelCard/WaveRecommend/_Gun"}], children=[
            label("_ATKDes", "", 18, box=(130, 34), pos=(-205, 0), align="MiddleRight", color="#C9D2DC"),
            label("_ATK", "", 18, box=(90, 34), pos=(-90, 0), align="MiddleLeft", color="#FFE27A", style="Bold"),
            label("_GunDes", "", 18, box=(130, 34), pos=(40, 0), align="MiddleRight", color="#C9D2DC"),
            label("_Gun", "", 18, box=(140, 34), pos=(180, 0), align="MiddleLeft", color="#FFE27A", style="Bold"),
        ]),
        button("L", (44, 72), (-276, 0), GOLD, "<", 36),
        button("R", (44, 72), (276, 0), GOLD, ">", 36),
        node("_OpenNewWaveTran", size=(600, 70), pos=(-1080, 0), comps=[img(BTN, "#E0A030DD")], children=[
            label("Text", "NEW LEVEL", 34, box=(400, 56), style="Bold")]),
    ])


def mode_button(name, inner, title, color, x, scale):
    return node(name, size=(230, 88), pos=(x, 0), comps=[img(BTN, "#FFFFFF", True), {"type": "CanvasGroup", "alpha": 1}],
                children=[
                    node("Face", size=(218, 76), comps=[img(BTN, color)]),
                    node(inner, anchor=STRETCH, comps=[txt(title, 30, style="Bold")]),
                    node("lock", size=(40, 40), pos=(92, 26), comps=[img("Sprite/Lock")], active=False),
                ])


def carousel():
    return node("Modes", size=(600, 110), pos=(-188, -185), children=[
        mode_button("HeroMode", "heroGame", "HERO", "#B8453C", -275, 0.7),
        mode_button("TrueMode", "trueGame", "TRUE", "#6A4CB4", 275, 0.7),
        mode_button("StartMode", "startGame", "NORMAL", "#3C6FB4", 0, 1),
        button("gameL", (48, 48), (-150, -44), "#56657A", "<", 28, sprite=DISC),
        button("gameR", (48, 48), (150, -44), "#56657A", ">", 28, sprite=DISC),
    ])


def counter(name, icon, value, plus, x, extra=None):
    kids = [node("Icon", size=(44, 44), pos=(-82, 0), comps=[img(icon)]),
            node(value, size=(110, 40), pos=(-6, 0), comps=[txt("0", 24, style="Bold")])]
    if plus:
        kids.append(button(plus, (40, 40), (78, 0), "#FFFFFF", "", 28, sprite=ICONS + "Plus"))
    kids += extra or []
    return node(name, size=(200, 48), pos=(x, -40), anchor=TOP_RIGHT, comps=[img(BTN, PANEL)], children=kids)


def side_button(name, pos, icon, title, red=None, count=None, anchor=LEFT, extra=None):
    kids = [node("Icon", size=(70, 70), comps=[img(ICONS + icon)]),
            label("Title", title, 16, box=(110, 24), pos=(0, -46), style="Bold")]
    if red:
        kids.append(badge(red, count, pos=(30, 30)))
    kids += extra or []
    return node(name, size=(80, 80), pos=pos, anchor=anchor, comps=[img(DISC, "#00000000", True)], children=kids)


def tab(name, title, x, on):
    return node(name, size=(112, 46), pos=(x, 0), comps=[
        img(BTN, "#56657A", True),
        {"type": "Toggle", "graphic": "Tabs/%s/On" % name, "group": "Tabs", "isOn": on}],
        children=[node("On", anchor=STRETCH, comps=[img(BTN, GOLD)]),
                  label("Text", title, 19, box=(106, 42), style="Bold")])


def upgrade_row(name, title, y):
    """A helmet or body-armour row: level, health, bar and the upgrade button."""
    return node(name, size=(420, 96), pos=(0, y), comps=[img(BTN, "#2A3A58")], children=[
        label("Name", title, 22, box=(200, 30), pos=(-100, 28), align="MiddleLeft", style="Bold"),
        label("Text", "Lv0", 20, box=(100, 28), pos=(40, 28), align="MiddleLeft", color=GOLD),
        label("Health", "HP+0", 20, box=(140, 28), pos=(-130, -4), align="MiddleLeft"),
        node("Slider", size=(240, 14), pos=(-70, -32), comps=[
            {"type": "Slider", "fillRect": "%s/Slider/Fill" % PATH_OF[name], "minValue": 0, "maxValue": 1, "value": 0},
            img(BTN, "#0E1522")], children=[
            node("Fill", anchor=((0, 0), (0, 1)), pivot=(0, 0.5), comps=[img(BTN, "#4CC460")])]),
        node("StrongButton", size=(120, 64), pos=(140, -6), comps=[img(BTN, "#4CA85C", True)], children=[
            node("Text", anchor=STRETCH, comps=[txt("100", 22, style="Bold")]),
            node("卖金币", size=(10, 10))]),
    ])


PATH_OF = {"HelmetDataObj": "Panes/ArmorCon/HelmetDataObj", "ArmorDataObj": "Panes/ArmorCon/ArmorDataObj"}


def talent_row(i):
    return node(str(i), size=(420, 48), pos=(0, 125 - 50 * (i - 1)), comps=[img(BTN, "#2A3A58")], children=[
        label("Name", tabs.TALENT_ROWS[i - 1], 20, box=(220, 40), pos=(-90, 0), align="MiddleLeft", style="Bold"),
        label("Money", "", 20, box=(100, 40), pos=(80, 0), color=GOLD),
        button("LevelUpButton", (80, 40), (165, 0), "#4CA85C", "UP", 20),
    ])


def gun_pane():
    card = node("StatsPane", size=(420, 130), pos=(0, -110), comps=[img(BTN, "#2A3A58")], children=[
        label("text_WeaponName", "", 24, box=(240, 34), pos=(-80, 44), align="MiddleLeft", style="Bold"),
        node("Icon", size=(120, 60), pos=(140, 36), comps=[img("", "#FFFFFF00")]),
        label("damage", "", 18, box=(120, 26), pos=(-140, 6), align="MiddleLeft"),
        node("damageSlider", size=(110, 10), pos=(-30, 6), comps=[
            {"type": "Slider", "fillRect": "Panes/WeaponCon/StatsPane/damageSlider/Fill", "minValue": 0,
             "maxValue": 1, "value": 0}, img(BTN, "#0E1522")], children=[
            node("Fill", anchor=((0, 0), (0, 1)), pivot=(0, 0.5), comps=[img(BTN, "#C0443C")])]),
        label("size", "", 18, box=(120, 26), pos=(-140, -22), align="MiddleLeft"),
        node("sizeSlider", size=(110, 10), pos=(-30, -22), comps=[
            {"type": "Slider", "fillRect": "Panes/WeaponCon/StatsPane/sizeSlider/Fill", "minValue": 0,
             "maxValue": 1, "value": 0}, img(BTN, "#0E1522")], children=[
            node("Fill", anchor=((0, 0), (0, 1)), pivot=(0, 0.5), comps=[img(BTN, "#3C6FB4")])]),
        node("damagebutton", size=(96, 40), pos=(80, -40), comps=[img(BTN, "#C0443C", True)], children=[
            node("damageGold", anchor=STRETCH, comps=[txt("0", 18, style="Bold")]), node("卖金币", size=(10, 10))]),
        node("sizebutton", size=(96, 40), pos=(180, -40), comps=[img(BTN, "#3C6FB4", True)], children=[
            node("sizeGold", anchor=STRETCH, comps=[txt("0", 18, style="Bold")]), node("卖金币", size=(10, 10))]),
    ])
    # The guns: a grid of three columns up to wave 30 (scrollbar2, scrolled up and down),
    # a row from then on (scrollbar, placed by the gun chosen). Their first item is the
    # template the list copies; the card over the list shows a raised gun for 2 s.
    P = "Panes/WeaponCon/"
    grid = {"type": "GridLayoutGroup", "cellSize": list(GUN_CELL), "spacing": [8, 8], "constraint": "FixedColumnCount",
            "constraintCount": 3, "childAlignment": "UpperCenter"}
    row = {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleLeft", "childControlWidth": False,
           "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}
    # The list scrolls sideways only; the hub turns the view up and down for the grid.
    # Each is as long as its guns (the fitters), so a drag never shows empty space.
    view = {"type": "ScrollRect", "content": P + "Mask/Origin/scrollbar", "viewport": P + "Mask",
            "horizontal": True, "vertical": False}
    fit_row = {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}
    fit_grid = {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
    return node("WeaponCon", anchor=STRETCH, children=[
        node("Mask", size=(420, 230), pos=(0, 70), comps=[img("", "#00000001", True), {"type": "RectMask"}, view],
             children=[
                 node("Origin", size=(0, GUN_CELL[1]), pos=(540 - 210, 0), children=[
                     node("scrollbar", size=(3000, GUN_CELL[1]), pos=(-540, 0), pivot=(0, 0.5), comps=[row, fit_row],
                          children=[tabs.gun_item(P + "Mask/Origin/scrollbar/Item", GUN_CELL)])]),
                 # The guide's new-gun step puts this holder at x 240, where it rests, so the
                 # grid is where the player always sees it.
                 node("GridSlide", size=(0, 0), pos=(240, 0), children=[
                     node("scrollbar2", size=(420, 1000), pos=(-240, 115), pivot=(0.5, 1), comps=[grid, fit_grid])]),
             ]),
        card,
        tabs.detail_card(P + "weaponPanel", (0, 60)),
        node("Show3DWeaponCon", size=(10, 10), pos=(0, 60)),
        # The sparkle over the list when the guide's new-gun step has a gun chosen.
        tabs.fx("NovCutGun", (0, 70)),
    ])


def panes():
    armour = node("ArmorCon", anchor=STRETCH, active=False, children=[
        upgrade_row("HelmetDataObj", "HELMET", 60),
        upgrade_row("ArmorDataObj", "BODY ARMOUR", -50),
    ])
    talents = node("TalentCon", anchor=STRETCH, active=False, children=[
        node("TalentPool", anchor=STRETCH, children=[talent_row(i) for i in range(1, 7)])])
    return node("Panes", size=(440, 400), pos=(390, -10), comps=[img(BTN, "#22304AEE")], children=[
        gun_pane(), talents, armour,
        node("ShineImage", size=(40, 400), pos=(-200, 0), comps=[img("UI/Hub/Shine", "#FFFFFF30")]),
    ])


def store_pane():
    """The store tab's page: below the tab bar, over the lower hub, the tabs drawn on its top edge."""
    page = dict({"prefab": "Panels/UIStorePanel", "name": "UIStorePanel"},
                rect={"size": [1280, 720], "pos": [0, -28], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                      "pivot": [0.5, 1]}, scale=[STORE_SCALE, STORE_SCALE, 1])
    return node("StorePane", size=(0, -128), pos=(0, -64), anchor=STRETCH, active=False,
                comps=[img("", "#182232", True)], children=[page])


STORE_SCALE = 0.78
# The guide's steps on this hub point at these (step n at the object tagged "Nov" + n;
# the crate steps' slots are tagged where their rows are placed, the new gun's item by the hub).
# The new-gun steps point at the new gun's item and its picture, which the hub tags
# when it adds the gun; the crate's second step points at the first card of its reveal.
GUIDE_TARGETS = {"SlierButton": "Nov1", "light_Button": "Nov4"}


def hub2_prefab():
    top = [
        node("rank", size=(84, 64), pos=(60, -40), anchor=TOP_LEFT, comps=[img(BTN, PANEL, True)], children=[
            node("Icon", size=(48, 48), comps=[img(ICONS + "Rank")])]),
        node("Power", size=(170, 48), pos=(195, -40), anchor=TOP_LEFT, comps=[img(BTN, PANEL)], children=[
            label("Title", "POWER", 18, box=(70, 30), pos=(-42, 0), color="#C9D2DC"),
            label("_zhanli", "0", 24, box=(90, 34), pos=(38, 0), style="Bold")]),
        counter("StaminaBar", "UI/Hub/Heart", "tili", "ADDTiLi", -600, extra=[
            label("text_Recover", "(00:00)", 18, box=(110, 28), pos=(0, -34), color="#FFE27A")]),
        counter("GoldBar", "UI/Hub/Coin", "gold", "ADDGlod", -380),
        counter("DiamondBar", "UI/Hub/Diamond", "Diamond", "ADDDiamond", -160),
        button("setting", (56, 56), (-1, 0), "#FFFFFF", "", 30, sprite=ICONS + "Setting"),
    ]
    # At the right end of the top bar, clear of the tab badges below it.
    top[-1]["rect"].update({"anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [-30, -40], "size": [48, 48]})
    left = [
        side_button("zhuanpan", (60, 175), "Wheel", "WHEEL", "ZhuanPanRed"),
        side_button("task", (60, 85), "Tasks", "TASKS", "MissionRed", "text_MissionRed"),
        side_button("signIn", (60, -5), "SignIn", "SIGN IN", "SignInRed"),
        side_button("parShop", (60, -95), "Guns", "EFFECTS", "ParShopRed"),
    ]
    idle = node("GetAwared", size=(84, 84), pos=(60, 110), anchor=((0, 0), (0, 0)),
                comps=[img(ICONS + "IdleGold", "#FFFFFF", True)], children=[
                    node("light_Award", size=(104, 104), comps=[img("UI/Hub/Shine", "#FFE27A70")], active=False),
                    label("DifAwared", "0", 20, box=(100, 28), pos=(0, -52), color="#FFE27A", style="Bold")])
    glow = node("light_Button", size=(324, 104), pos=(-188, 50), anchor=BOTTOM, comps=[img(BTN, "#FFD070")])
    start = node("SlierButton", size=(300, 80), pos=(-188, 50), anchor=BOTTOM,
                 comps=[img(BTN, "#F08A24", True)], children=[
                     label("Text", "START", 38, box=(280, 60), style="Bold"),
                     node("_waveGuide", size=(56, 56), pos=(110, 60), comps=[img("UI/Hub/Hand")])])
    tabs = node("Tabs", size=(470, 48), pos=(380, 230), comps=[{"type": "ToggleGroup"}], children=[
        tab("ToggleweaponA", "GUNS", -177, True),
        tab("ToggleweaponB", "TALENTS", -59, False),
        tab("ToggleArmor", "ARMOUR", 59, False),
        tab("ToggleStore", "STORE", 177, False),
    ])
    for t, red in (("ToggleweaponB", "TalentRed"), ("ToggleArmor", "EquipRed"), ("ToggleStore", "StoreRed")):
        node_of = next(c for c in tabs["children"] if c["name"] == t)
        node_of["children"].append(badge(red, pos=(50, 18)))
    # Beside the chest slots it fills, clear of the gun and talent panes.
    store_box = node("_storeBox", size=(84, 84), pos=(-560, -300), anchor=RIGHT,
                     comps=[img(ICONS + "Store", "#FFFFFF", True)], active=False, children=[
                         label("_storeCount", "0", 20, box=(40, 28), pos=(30, 30), style="Bold")])
    # The airdrop crate drifts above the level card but under every control, so
    # it never covers a button or takes its taps; its lane stays above the levels.
    crate = {"prefab": "Hub/Parachute", "name": "Parachute", "overrides": [
        {"path": "", "type": "UiParachute", "Lpos": [-667, 540, 0], "Rpos": [667, 540, 0]}]}
    children = [
        node("cutboxBg", anchor=STRETCH, comps=[img("UI/Hub/Backdrop", "#FFFFFF", True)]),
        level_selector(),
        crate,
    ] + top + left + [
        idle,
        carousel(),
        glow,
        start,
        panes(),
        button("btnStore", (70, 40), (-44, -250), GOLD, "SHOP", 18, anchor=RIGHT),
        store_box,
        # The three chest slots, the timed rewards and the airdrop crate are shared pieces;
        # the guide's crate step points at the timed crate.
        dict({"prefab": "Hub/ChestSlotRow", "name": "boxTran"},
             rect={"size": [680, 240], "pos": [360, -290], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]},
             scale=[0.5, 0.5, 1]),
        dict({"prefab": "Hub/MainBoxRow", "name": "MainBoxRow", "overrides": [{"path": "Box", "tag": "Nov5"}]},
             rect={"size": [500, 180], "pos": [-195, 300], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]},
             scale=[0.5, 0.5, 1]),
        store_pane(),
        tabs,
        node("middleRoot", size=(10, 10), pos=(0, 40)),
        node("GreenKuang", anchor=STRETCH, children=[
            node("Frame%d" % i, size=(96, 96), pos=(-250 + 250 * i, -290), comps=[img("UI/Hub/SelectFrame", "#4CC460")],
                 active=False) for i in range(3)]),
        node("selePrefab", size=(64, 64), active=False, comps=[
            {"type": "SeleLevel", "spot": "selePrefab/Spot"}], children=[
            node("Spot", size=(70, 70), comps=[img("UI/Hub/SelectFrame", "#FFFFFF")])]),
    ]
    lc = "LevelCard/"
    fields = {
        "type": "UiMainPanel_Copy",
        "gold": "GoldBar/gold", "Diamond": "DiamondBar/Diamond", "middleRoot": "middleRoot",
        "awardRootWeapon": "Tabs/ToggleweaponA", "awardRootEquip": "Tabs/ToggleArmor",
        "awardRootDiamond": "DiamondBar/Icon", "awardRootGold": "GoldBar/Icon",
        "tili": "StaminaBar/tili", "text_Recover": "StaminaBar/text_Recover", "_zhanli": "Power/_zhanli",
        "DifAwared": "GetAwared/DifAwared", "GetAwared": "GetAwared", "light_Award": "GetAwared/light_Award",
        "ADDGlod": "GoldBar/ADDGlod", "ADDDiamond": "DiamondBar/ADDDiamond", "ADDTiLi": "StaminaBar/ADDTiLi",
        "rank": "rank", "setting": "setting", "zhuanpan": "zhuanpan", "task": "task", "signIn": "signIn",
        "parShop": "parShop", "btnStore": "btnStore", "_storeBox": "_storeBox", "_storeCount": "_storeBox/_storeCount",
        "ZhuanPanRed": "zhuanpan/ZhuanPanRed", "MissionRed": "task/MissionRed",
        "text_MissionRed": "task/MissionRed/text_MissionRed", "SignInRed": "signIn/SignInRed",
        "ParShopRed": "parShop/ParShopRed", "TalentRed": "Tabs/ToggleweaponB/TalentRed",
        "EquipRed": "Tabs/ToggleArmor/EquipRed", "StoreRed": "Tabs/ToggleStore/StoreRed",
        "levelCon": lc + "levelCon", "heroCon": lc + "heroCon", "selePrefab": "selePrefab", "L": lc + "L",
        "R": lc + "R", "di": lc + "Plate/di", "zhang": lc + "Plate/zhang", "ji1": lc + "Plate/ji1",
        "ji2": lc + "Plate/ji2", "text_Stage": lc + "text_Stage", "Bg": lc + "Bg", "SlierButton": "SlierButton",
        "_OpenNewWaveTran": lc + "_OpenNewWaveTran", "_waveGuide": "SlierButton/_waveGuide",
        "startGame": "Modes/StartMode/startGame", "heroGame": "Modes/HeroMode/heroGame",
        "trueGame": "Modes/TrueMode/trueGame", "gameL": "Modes/gameL", "gameR": "Modes/gameR",
        "heroScrollbarSlider": lc + "heroCon/Bar/heroScrollbarSlider",
        "heroSlidertext": lc + "heroCon/heroSlidertext",
        "ToggleweaponA": "Tabs/ToggleweaponA", "ToggleweaponB": "Tabs/ToggleweaponB",
        "ToggleArmor": "Tabs/ToggleArmor", "ToggleStore": "Tabs/ToggleStore",
        "WeaponCon": "Panes/WeaponCon", "TalentCon": "Panes/TalentCon", "TalentPool": "Panes/TalentCon/TalentPool",
        "ShineImage": "Panes/ShineImage",
        "scrollbar": "Panes/WeaponCon/Mask/Origin/scrollbar", "scrollbar2": "Panes/WeaponCon/Mask/GridSlide/scrollbar2",
        "_weaponMaskGridLayoutGroup": "Panes/WeaponCon/Mask/GridSlide/scrollbar2",
        "_novCutGun": "Panes/WeaponCon/NovCutGun", "weaponPanel": "Panes/WeaponCon/weaponPanel",
        "Show3DWeaponCon": "Panes/WeaponCon/Show3DWeaponCon",
        "damagebutton": "Panes/WeaponCon/StatsPane/damagebutton",
        "sizebutton": "Panes/WeaponCon/StatsPane/sizebutton",
        "damage": "Panes/WeaponCon/StatsPane/damage",
        "damageGold": "Panes/WeaponCon/StatsPane/damagebutton/damageGold",
        "damageSlider": "Panes/WeaponCon/StatsPane/damageSlider", "size": "Panes/WeaponCon/StatsPane/size",
        "sizeGold": "Panes/WeaponCon/StatsPane/sizebutton/sizeGold",
        "sizeSlider": "Panes/WeaponCon/StatsPane/sizeSlider",
        "text_WeaponName": "Panes/WeaponCon/StatsPane/text_WeaponName",
        "HelmetDataObj": PATH_OF["HelmetDataObj"], "ArmorDataObj": PATH_OF["ArmorDataObj"],
        "boxTran": "boxTran", "cutboxBg": "cutboxBg", "light_Button": "light_Button",
        "GreenKuang": "GreenKuang", "StorePane": "StorePane",
    }
    # The daily pop-up chain sits on the hub object itself.
    return tag_guide_targets(node("UiMainPanel_Copy", anchor=STRETCH, comps=[fields, {"type": "DailyWin"}],
                                  children=children), GUIDE_TARGETS)


def special_badge(kind, n=44):
    """The small mark of a special level on its level button: a gold coin for a gold
    level, a four-rotor drone on red for a drone level. Readable at 22 pixels."""
    def px(x, y):
        u, v = (x + 0.5) / n - 0.5, (y + 0.5) / n - 0.5
        d = math.hypot(u, v)
        a = max(0.0, min(1.0, (0.5 - d) * n))
        if kind == "gold":
            rim = d > 0.38
            c = (214, 142, 28) if rim else (250, 200, 60)
            # a bold upright bar, the coin's mark
            if not rim and abs(u) < 0.07 and abs(v) < 0.24:
                c = (150, 96, 10)
        else:
            c = (196, 52, 44) if d < 0.42 else (120, 24, 20)
            body = abs(u) < 0.08 and abs(v) < 0.08
            arms = abs(abs(u) - abs(v)) < 0.05 and max(abs(u), abs(v)) < 0.26
            rotors = any(math.hypot(u - sx * 0.24, v - sy * 0.24) < 0.09 for sx in (-1, 1) for sy in (-1, 1))
            if body or arms or rotors:
                c = (246, 246, 246)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(255 * a))

    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    os.makedirs(os.path.join(res, "Hub"), exist_ok=True)
    write_json(os.path.join(res, "Hub", "UiMainPanel_Copy.json"), hub2_prefab())
    ui = os.path.join(res, "UI", "Hub")
    os.makedirs(ui, exist_ok=True)
    png(os.path.join(ui, "SpecialGold.png"), 44, 44, special_badge("gold"))
    png(os.path.join(ui, "SpecialDrone.png"), 44, 44, special_badge("drone"))


if __name__ == "__main__":
    main()
