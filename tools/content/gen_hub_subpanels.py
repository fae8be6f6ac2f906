#!/usr/bin/env python3
"""The hub's two sliding sub-panels (the gun roulette and the talents) and the
hub pieces that go with them: the buttons of the panels the hub reaches only
through its layout, and the gun card's shine strip. gen_hub_screens.py places
them in the hub; this file also writes their pictures:

  Resources/UI/Hub/SelectFrame.png   the roulette's hopping highlight
  Resources/UI/Hub/Shine.png         the gun card's sweeping shine

usage: tools/content/gen_hub_subpanels.py [--out ASSETS_DIR]   (pictures only)
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, clamp  # noqa: E402
import gen_hub_screens as hub  # noqa: E402

node, img, txt, label, button = hub.node, hub.img, hub.txt, hub.label, hub.button
STRETCH, BTN, DISC, ICONS = hub.STRETCH, hub.BTN, hub.DISC, hub.ICONS
ECON = "UI/Economy/"

# The guns of the two wheels: the everyday guns for a video, the rare ones for diamonds.
AD_GUNS = [5, 13, 14, 1, 4, 7, 10, 15]
DIAMOND_GUNS = [2, 3, 6, 9, 8, 11, 16, 17]
GUN_NAMES = {1: "AR_15", 2: "AUG", 3: "FNF2000", 4: "AK47", 5: "M9", 6: "SCAR", 7: "M10", 8: "MG34",
             9: "XM8", 10: "G36", 11: "G362", 13: "XDM", 14: "M4A1", 15: "UMP9", 16: "AWM", 17: "M249"}

PANEL_SIZE = (1280, 560)


# ---------------------------------------------------------------- pictures

def select_frame(w=220, h=140, r=18, t=7):
    def px(x, y):
        a = hub.round_rect_alpha(x, y, w, h, r)
        inner = hub.round_rect_alpha(x - t, y - t, w - 2 * t, h - 2 * t, max(1, r - t)) \
            if t <= x < w - t and t <= y < h - t else 0.0
        ring = max(0.0, a - inner)
        glow = 0.25 * inner
        return (255, 226, 96, clamp(255 * max(ring, glow)))
    return px


def heart(n=96):
    def px(x, y):
        u = ((x + 0.5) / n - 0.5) * 2.7
        v = (0.52 - (y + 0.5) / n) * 2.7
        f = (u * u + v * v - 1) ** 3 - u * u * v * v * v
        a = 1.0 if f <= 0 else max(0.0, 1 - f * 40)
        shade = 1 - 0.3 * (y / n)
        glow = max(0.0, 1 - math.hypot(x - n * 0.33, y - n * 0.3) / (n * 0.22))
        r, g, b = 226 * shade + 29 * glow, 58 * shade + 150 * glow, 70 * shade + 140 * glow
        return (clamp(r), clamp(g), clamp(b), clamp(255 * a))
    return px


def shine(w=48, h=128):
    def px(x, y):
        u = (x + 0.5) / w - 0.5
        a = max(0.0, 1 - abs(u) * 2) ** 1.5 * 0.55
        return (255, 255, 255, clamp(255 * a))
    return px


# ---------------------------------------------------------------- the roulette

def gun_button(name, gun_id, pos):
    return node(name, size=(200, 120), pos=pos, comps=[img(BTN, "#2A3A58", True), {"type": "Button"}], children=[
        node("GunIcon", size=(160, 80), pos=(0, 10), comps=[img("WeaponIcon/" + GUN_NAMES[gun_id])]),
        label("GunLv", "Lv:0", 20, box=(180, 28), pos=(0, -44), style="Bold"),
        node("Using", size=(44, 44), pos=(78, 40), comps=[img("UI/Hub/Check")], active=False),
    ])


def gun_grid(name, ids):
    kids = []
    for i, gid in enumerate(ids):
        col, row = i % 4, i // 4
        kids.append(gun_button("Gun%d" % i, gid, (-330 + 220 * col, 70 - 140 * row)))
    return node(name, size=(900, 300), pos=(-150, -10), children=kids)


def tab(name, title, x, on):
    return node(name, size=(180, 56), pos=(x, 232), comps=[
        img(BTN, "#56657A", True),
        {"type": "Toggle", "graphic": "GetGunMgr/Tabs/%s/On" % name, "group": "GetGunMgr/Tabs", "isOn": on}],
        children=[node("On", anchor=STRETCH, comps=[img(BTN, "#E0A030")]),
                  label("Text", title, 24, box=(170, 50), style="Bold")])


def ticket_count(name, text_name, sprite, pos, active):
    return node(name, size=(200, 60), pos=pos, comps=[img(BTN, "#0E1522CC")], active=active, children=[
        node("Icon", size=(72, 48), pos=(-50, 0), comps=[img(ECON + sprite)]),
        label(text_name, "X0", 30, box=(100, 50), pos=(40, 0), style="Bold"),
    ])


def spin_button(name, text, sprite, pos, color, active):
    return node(name, size=(220, 84), pos=pos, comps=[img(BTN, color, True), {"type": "Button"}],
                active=active, children=[
                    node("Icon", size=(56, 44), pos=(-68, 0), comps=[img(ECON + sprite)]),
                    label("Text", text, 28, box=(140, 60), pos=(30, 0), style="Bold")])


def roulette_panel():
    P = "GetGunMgr/"
    kids = [
        label("Title", "GUN ROULETTE", 34, box=(500, 56), pos=(0, 232), color="#F2E6C8", style="Bold"),
        node("Tabs", size=(400, 60), comps=[{"type": "ToggleGroup", "allowSwitchOff": False}], children=[
            tab("TogAd", "VIDEO", -520, True), tab("TogDiamond", "DIAMOND", -320, False)]),
        close_button(),
        gun_grid("AdGunRoot", AD_GUNS),
        gun_grid("DiamondGunRoot", DIAMOND_GUNS),
        ticket_count("GoAdTicketCount", "AdTicketCount", "AdTicket", (470, 110), True),
        ticket_count("GoDiamondTicketCount", "DiamondTicketCount", "DiamondTicket", (470, 110), False),
        spin_button("Btn_Ad", "SPIN", "Video", (470, 0), "#4CA85C", True),
        spin_button("Btn_TicketAd", "TICKET", "AdTicket", (470, 0), "#3C6FB4", False),
        spin_button("Btn_Diamond", "200", "Diamond", (470, 0), "#7C4CC0", False),
        spin_button("Btn_TicketDiamond", "TICKET", "DiamondTicket", (470, 0), "#3C6FB4", False),
        label("Hint", "Spin for a gun: a new one, or a level for one you own", 20, box=(900, 30),
              pos=(-150, -230), color="#C9D2DC"),
        node("Image_Select", size=(220, 140), comps=[img("UI/Hub/SelectFrame", "#FFFFFF00")]),
        node("Mask", anchor=STRETCH, comps=[img("", "#00000001", True)], active=False),
    ]
    fields = {
        "type": "GetGunManager", "MainPanel": ".",
        "AdGunID": AD_GUNS, "DiamondGunID": DIAMOND_GUNS,
        "AdGunBtns": [P + "AdGunRoot/Gun%d" % i for i in range(len(AD_GUNS))],
        "DiamondGunBtns": [P + "DiamondGunRoot/Gun%d" % i for i in range(len(DIAMOND_GUNS))],
        "TogAd": P + "Tabs/TogAd", "TogDiamond": P + "Tabs/TogDiamond",
        "Btn_Ad": P + "Btn_Ad", "Btn_TicketAd": P + "Btn_TicketAd", "Btn_Diamond": P + "Btn_Diamond",
        "Btn_TicketDiamond": P + "Btn_TicketDiamond", "Btn_Close": P + "Btn_Close",
        "GoAdTicketCount": P + "GoAdTicketCount", "AdTicketCount": P + "GoAdTicketCount/AdTicketCount",
        "GoDiamondTicketCount": P + "GoDiamondTicketCount",
        "DiamondTicketCount": P + "GoDiamondTicketCount/DiamondTicketCount",
        "AdGunRoot": P + "AdGunRoot", "DiamondGunRoot": P + "DiamondGunRoot",
        "Image_Select": P + "Image_Select", "Mask": P + "Mask",
    }
    return sub_panel("GetGunMgr", fields, kids)


# ---------------------------------------------------------------- the talents

TALENTS = [  # (field part, title, icon, x)
    ("Power", "POWER", ICONS + "Talent", -400),
    ("Hp", "HEALTH", "UI/Hub/Heart", 0),
    ("Gold", "GOLD", "UI/Hub/Coin", 400),
]


def talent_card(part, title, icon, x):
    def fx(name):
        return node(name, size=(10, 10), comps=[{"type": "ParticleSystem", "duration": 0.6, "looping": False,
                                                 "playOnAwake": False}])
    # Short enough to leave the video button below it clear.
    return node("Card" + part, size=(340, 360), pos=(x, -10), comps=[img("", "#2A3A58")], children=[
        node("Icon", size=(110, 110), pos=(0, 110), comps=[img(icon)]),
        label("Title", title, 30, box=(300, 44), pos=(0, 32), style="Bold"),
        # The level is a bare number: the caption says what it counts.
        label("LvCaption", "Lv.", 26, box=(50, 36), pos=(-120, -14), align="MiddleLeft", color="#E0A030",
              style="Bold"),
        label("Txt_%sLv" % part, "0", 26, box=(100, 36), pos=(-45, -14), align="MiddleLeft", color="#E0A030",
              style="Bold"),
        label("Txt_%sValue" % part, "+0%", 26, box=(150, 36), pos=(70, -14), align="MiddleRight",
              color="#4CC460", style="Bold"),
        node("Btn_Up" + part, size=(260, 80), pos=(0, -110), comps=[img(BTN, "#F08A24", True), {"type": "Button"}],
             children=[node("Coin", size=(44, 44), pos=(-84, 0), comps=[img("UI/Hub/Coin")]),
                       label("Txt_%sCost" % part, "0", 28, box=(170, 60), pos=(24, 0), style="Bold")]),
        fx("P_" + part), fx("Btn_" + part),
    ])


def talent_panel():
    P = "UpgradeMgr/"
    kids = [
        label("Title", "TALENTS", 34, box=(500, 56), pos=(0, 232), color="#F2E6C8", style="Bold"),
        close_button(),
    ] + [talent_card(*t) for t in TALENTS] + [
        node("Btn_UpgradeAll", size=(380, 72), pos=(0, -240), comps=[img(BTN, "#4CA85C", True), {"type": "Button"}],
             children=[node("Icon", size=(52, 40), pos=(-150, 0), comps=[img(ECON + "Video")]),
                       label("Text", "ALL +1 FOR A VIDEO", 24, box=(300, 60), pos=(26, 0), style="Bold")]),
    ]
    fields = {"type": "UpgradeManager", "MainPanel": ".", "Btn_Close": P + "Btn_Close",
              "Btn_UpgradeAll": P + "Btn_UpgradeAll"}
    for part, _, _, _ in TALENTS:
        card = P + "Card" + part + "/"
        fields["Btn_Up" + part] = card + "Btn_Up" + part
        fields["Txt_%sLv" % part] = card + "Txt_%sLv" % part
        fields["Txt_%sValue" % part] = card + "Txt_%sValue" % part
        fields["Txt_%sCost" % part] = card + "Btn_Up%s/Txt_%sCost" % (part, part)
        fields["P_" + part] = card + "P_" + part
        fields["Btn_" + part] = card + "Btn_" + part
    return sub_panel("UpgradeMgr", fields, kids)


def close_button():
    b = button("Btn_Close", (60, 60), (590, 232), "#C0443C", "X", 28, sprite=DISC)
    b["components"].append({"type": "Button"})
    return b


def sub_panel(name, fields, kids):
    # Anchored to the bottom edge and one height below it until it slides in.
    return node(name, size=PANEL_SIZE, pos=(0, -PANEL_SIZE[1]), anchor=((0.5, 0), (0.5, 0)), pivot=(0.5, 0),
                comps=[img("", "#1B2433", True), fields],
                children=[node("Edge", size=(0, 4), pos=(0, -2), anchor=((0, 1), (1, 1)), comps=[img("", "#E0A030")])] + kids)


# ---------------------------------------------------------------- hub pieces

def small_button(name, pos, icon, title):
    bottom_right = ((1, 0), (1, 0))
    return node(name, size=(64, 64), pos=pos, anchor=bottom_right, comps=[img(DISC, "#00000000", True)], children=[
        node("Icon", size=(72, 72), comps=[img(ICONS + icon)]),
        label("Title", title, 17, box=(100, 24), pos=(0, -48), style="Bold")])


def panel_buttons():
    # A row in the lower right corner, beside the start button.
    return [small_button("btnMission", (-290, 86), "Tasks", "TASKS"),
            small_button("btnSignIn", (-190, 86), "SignIn", "SIGN-IN"),
            small_button("btnParShop", (-90, 86), "Store", "SHOP")]


def gun_card_shine():
    # The strip sweeps across the gun card, clipped by the card.
    return node("Shine", anchor=STRETCH, comps=[{"type": "RectMask"}], children=[
        node("ShineRect", size=(48, 120), comps=[img("UI/Hub/Shine"), {"type": "CanvasGroup", "alpha": 1},
                                                {"type": "WeaponMakMove"}])])


def write_pictures(assets):
    ui = os.path.join(assets, "Resources", "UI", "Hub")
    os.makedirs(ui, exist_ok=True)
    png(os.path.join(ui, "SelectFrame.png"), 220, 140, select_frame())
    png(os.path.join(ui, "Shine.png"), 48, 128, shine())
    png(os.path.join(ui, "Heart.png"), 96, 96, heart())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    write_pictures(ap.parse_args().out)


if __name__ == "__main__":
    main()
