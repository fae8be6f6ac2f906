#!/usr/bin/env python3
"""The second hub's lower tabs, as one piece its layout places:

  Resources/Hub/Hub2Tabs.json   the tab bar (guns, talents, equipment, store) with its
                                light sweep, the gun pane (the gun list with its item
                                template, the clip and damage upgrades, the detail card)
                                and the talent pane (six talent rows, helmet and armour rows)

Paths inside the piece are relative to its root "Hub2Tabs"; the hub's fields name
them with the piece's place in the hub in front. Sprites come from gen_hub_screens.py.

usage: tools/content/gen_hub2_tabs.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_hub_screens as hub  # noqa: E402

node, img, txt, label, button = hub.node, hub.img, hub.txt, hub.label, hub.button
STRETCH, BTN = hub.STRETCH, hub.BTN

SIZE = (1280, 330)
TABS = [("ToggleweaponA", "GUNS", True), ("ToggleweaponB", "TALENTS", False),
        ("ToggleArmor", "EQUIP", False), ("ToggleStore", "STORE", False)]
TALENT_ROWS = ["Health", "Crit", "Clip", "Damage", "Gold", "Dodge"]
ITEM = (260, 150)  # gun item; the list places one every 273.6
LIST_W = 820
LIST_PATH = "WeaponCon/GunList/Viewport/Origin/scrollbar"
ITEM_PATH = LIST_PATH + "/Item"


def fx(name, pos=(0, 0)):
    return node(name, size=(10, 10), pos=pos, comps=[{"type": "ParticleSystem", "duration": 0.6, "looping": False,
                                                      "playOnAwake": False}])


def slider(path, box, pos, color, extra=None):
    # `path` runs from the piece's root to the slider, as references inside a piece do.
    name = path.split("/")[-1]
    return node(name, size=box, pos=pos, comps=[{"type": "Slider", "fillRect": path + "/Fill Area/Fill", "value": 0,
                                                 "interactable": False}], children=[
        node("Background", anchor=STRETCH, comps=[img("", "#0E1522")]),
        node("Fill Area", anchor=STRETCH, children=[node("Fill", anchor=STRETCH, comps=[img("", color)])]
             + (extra or []))])


def tab_bar(path):
    kids = []
    for i, (name, title, on) in enumerate(TABS):
        kids.append(node(name, size=(220, 56), pos=(-390 + 260 * i, 0), comps=[
            img(BTN, "#3A4A64", True),
            {"type": "Toggle", "graphic": "%s/%s/On" % (path, name), "group": path, "isOn": on}],
            children=[node("On", anchor=STRETCH, comps=[img(BTN, "#E0A030")]),
                      label("Text", title, 24, box=(210, 50), style="Bold")]))
    kids.append(node("ShineImage", size=(48, 56), pos=(-540, 0), comps=[img("UI/Hub/Shine", "#FFFFFF00")]))
    return node("Bar", size=(1280, 60), pos=(0, 135), comps=[{"type": "ToggleGroup", "allowSwitchOff": False}],
                children=kids)


def gun_item(path=None, size=ITEM):
    # The template the list copies; its children are the paths the item record reads.
    # `path` runs from the layout's root to the item; positions scale with the cell.
    path = path or ITEM_PATH
    w, h = size
    k = w / ITEM[0]

    def at(x, y):
        return (x * k, y * h / ITEM[1])
    return node("Item", size=size, comps=[img(BTN, "#2A3A58", True)], children=[
        node("Icon", size=(170 * k, 80 * k), pos=at(0, 18), comps=[img("")]),
        label("Name", "", max(14, int(20 * k)), box=(240 * k, 28 * k), pos=at(0, 62), style="Bold"),
        node("seleimage", anchor=STRETCH, comps=[img(BTN, "#FFD46040"), {"type": "CanvasGroup", "alpha": 0}]),
        node("zhuabbei", size=(40 * k, 40 * k), pos=at(108, 53), comps=[img("UI/Hub/Check"),
                                                                         {"type": "CanvasGroup", "alpha": 0}]),
        node("UpgradeIcon", size=(30 * k, 30 * k), pos=at(-108, 53), comps=[img("UI/Hub/Icons/Plus")]),
        node("LockInfo", size=(240 * k, 50 * k), pos=at(0, -44), children=[
            label("Lv", "Lv:1", max(12, int(18 * k)), box=(70 * k, 24 * k), pos=(-80 * k, 10 * k),
                  align="MiddleLeft", style="Bold"),
            # "Sum" lights the whole bar once the next level's fragments are in.
            slider(path + "/LockInfo/LevelSlider", (150 * k, 14 * k), (30 * k, 10 * k), "#4CC460",
                   [node("Sum", anchor=STRETCH, comps=[img("", "#E0A030")], active=False)]),
            label("SliderText", "0/1", max(12, int(16 * k)), box=(150 * k, 20 * k), pos=(30 * k, -10 * k)),
            node("Mask", anchor=STRETCH, comps=[img("", "#00000080")], active=False)]),
        # Over the level bar it replaces, inside the item: below it the next row would cover it.
        node("Upgrade", size=(120 * k, 40 * k), pos=at(0, -44), comps=[img(BTN, "#F08A24", True)], active=False,
             children=[node("Coin", size=(28 * k, 28 * k), pos=(-38 * k, 0), comps=[img("UI/Hub/Coin")]),
                       label("Gold", "0", max(12, int(20 * k)), box=(80 * k, 36 * k), pos=(14 * k, 0),
                             style="Bold")]),
        fx("effects"),
    ])


def stat_row(name, title, y):
    here = "WeaponCon/Stats/"
    # One upgrade of the gun in hand: its figure, its bar and the button with the price.
    return [label(name + "Title", title, 20, box=(110, 30), pos=(-150, y), align="MiddleLeft", color="#C9D2DC"),
            label(name, "0", 22, box=(80, 30), pos=(-60, y), style="Bold"),
            slider(here + name + "Slider", (110, 12), (30, y), "#E0A030"),
            node(name + "button", size=(110, 44), pos=(145, y), comps=[img(BTN, "#4CA85C", True)], children=[
                node("Coin", size=(26, 26), pos=(-40, 0), comps=[img("UI/Hub/Coin")]),
                label(name + "Gold", "0", 20, box=(80, 36), pos=(12, 0), style="Bold"),
                fx("卖金币")])]


CARD = "WeaponCon/weaponPanel"


def detail_card(card=CARD, pos=(420, 140)):
    # The two sub-bars live under the first bars, as the card reads them.
    # Opaque: it stands over the gun list, whose texts must not show through.
    card_node = node("weaponPanel", size=(360, 200), pos=pos, comps=[img(BTN, "#101826")], active=False,
                     children=[
                    label("Name", "", 22, box=(330, 30), pos=(0, 78), style="Bold"),
                    node("WeaponIcon", size=(150, 70), pos=(0, 30), comps=[img("")]),
                    node("Damage", size=(330, 40), pos=(0, -22), children=[
                        slider(card + "/Damage/Slider1", (200, 12), (-40, 0), "#4CC460"),
                        label("DamageText", "", 18, box=(120, 30), pos=(110, 0))]),
                    node("Bullet", size=(330, 40), pos=(0, -66), children=[
                        slider(card + "/Bullet/Slide1", (200, 12), (-40, 0), "#3C8FE0"),
                        label("BulletText", "", 18, box=(120, 30), pos=(110, 0))]),
                    fx("枪械光")])
    for part in card_node["children"]:
        if part["name"] in ("Damage", "Bullet"):
            first = card + "/" + part["name"] + "/" + part["children"][0]["name"]
            part["children"][0]["children"].append(slider(first + "/Slider2", (200, 12), (0, 0), "#FFFFFF60"))
    return card_node


def gun_pane():
    card = detail_card()
    # The list's place is set by the left edge of a 1080-wide strip: x -540 shows the
    # first item at the view's left edge, so "Origin" sits 540 in from that edge.
    row = {"type": "HorizontalLayoutGroup", "spacing": 13.6, "childAlignment": "MiddleLeft",
           "childControlWidth": False, "childControlHeight": False,
           "childForceExpandWidth": False, "childForceExpandHeight": False}
    grid = {"type": "GridLayoutGroup", "cellSize": list(ITEM), "spacing": [13.6, 0], "childAlignment": "MiddleLeft",
            "constraint": "FixedRowCount", "constraintCount": 1}
    list_view = node("GunList", size=(LIST_W, 170), pos=(-220, -10), comps=[
        {"type": "ScrollRect", "content": LIST_PATH, "viewport": "WeaponCon/GunList/Viewport",
         "horizontal": True, "vertical": False}],
        children=[node("Viewport", anchor=STRETCH, comps=[img("", "#0E152280", True), {"type": "RectMask"}],
                       children=[
                           node("Origin", size=(0, ITEM[1]), pos=(540 - LIST_W / 2, 0), children=[
                               node("scrollbar", size=(3000, ITEM[1]), pos=(-540, 0), pivot=(0, 0.5), comps=[row],
                                    children=[gun_item()])]),
                           node("scrollbar2", size=(3000, ITEM[1]), pos=(-LIST_W / 2, 0), pivot=(0, 0.5),
                                comps=[grid])])])
    stats = node("Stats", size=(420, 170), pos=(420, -10), comps=[img(BTN, "#1B2433")], children=[
        label("text_WeaponName", "", 24, box=(400, 34), pos=(0, 60), style="Bold")]
        + stat_row("damage", "DAMAGE", 10) + stat_row("size", "CLIP", -50) + [fx("LightPar", (0, 0))])
    return node("WeaponCon", size=SIZE, pos=(0, -30), children=[list_view, stats, card,
                                                                 fx("GetPar_Equip"), fx("GetPar_Gun")])


def talent_row(i, title):
    col, row = i % 3, i // 3
    return node(str(i + 1), size=(250, 70), pos=(-270 + 270 * col, 40 - 80 * row), comps=[img(BTN, "#2A3A58")],
                children=[label("Name", title, 20, box=(160, 30), pos=(-40, 14), align="MiddleLeft", style="Bold"),
                          node("LevelUpButton", size=(100, 40), pos=(70, -10),
                               comps=[img(BTN, "#F08A24", True), {"type": "Button"}]),
                          # The price sits on the button but belongs to the row, as the row reads it.
                          label("Money", "0", 20, box=(96, 36), pos=(70, -10), style="Bold")])


def armour_row(name, title, y):
    here = "TalentCon/" + name
    return node(name, size=(380, 70), pos=(420, y), comps=[img(BTN, "#2A3A58")], children=[
        label("Title", title, 20, box=(120, 30), pos=(-120, 14), align="MiddleLeft", style="Bold"),
        label("Text", "Lv0", 20, box=(70, 30), pos=(-10, 14), style="Bold", color="#E0A030"),
        label("Health", "HP+0", 18, box=(120, 26), pos=(-100, -16), align="MiddleLeft", color="#4CC460"),
        slider(here + "/Slider", (90, 10), (0, -16), "#4CC460"),
        node("StrongButton", size=(120, 44), pos=(120, 0), comps=[img(BTN, "#4CA85C", True)], children=[
            label("Text", "0", 20, box=(110, 36), style="Bold"), fx("卖金币")])])


def talent_pane():
    rows = [talent_row(i, t) for i, t in enumerate(TALENT_ROWS)]
    return node("TalentCon", size=SIZE, pos=(0, -30), active=False, children=[
        node("TalentPool", size=(800, 170), pos=(-220, -10), children=rows),
        armour_row("HelmetDataObj", "HELMET", 30), armour_row("ArmorDataObj", "ARMOUR", -50),
        fx("LevelUpPar")])


def tabs_prefab():
    return node("Hub2Tabs", size=SIZE, anchor=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), pos=(0, 0),
                comps=[img("", "#141C2A")], children=[tab_bar("Bar"), gun_pane(), talent_pane()])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    a = ap.parse_args()
    out = os.path.join(a.out, "Resources", "Hub")
    os.makedirs(out, exist_ok=True)
    hub.write_json(os.path.join(out, "Hub2Tabs.json"), tabs_prefab())


if __name__ == "__main__":
    main()
