#!/usr/bin/env python3
"""Writes the leaderboards' screens:

  Resources/Panels/RankPanel.json           the local board with its name and flag editor
  Resources/Panels/UiPlayerDataPanel.json   the rank profile editor
  Resources/Server/UiRankingPanel.json      the server board (opened by name from the local board)

Laid out for 1280x720; the pictures are the hub's and the meta-game's.
Deterministic output.

usage: tools/content/gen_rank_screens.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_hub_screens as hub  # noqa: E402

node, img, txt, label = hub.node, hub.img, hub.txt, hub.label
STRETCH, BTN, DISC = hub.STRETCH, hub.BTN, hub.DISC
FLAGS = 42
STATES = 42


def button(name, box, pos, color, text, size=26, sprite=BTN):
    b = hub.button(name, box, pos, color, text, size, sprite=sprite)
    b["components"].append({"type": "Button"})
    return b


def window(size, title, kids):
    return node("Window", size=size, comps=[img("", "#1B2433")], children=[
        node("Edge", size=(0, 4), pos=(0, -2), anchor=((0, 1), (1, 1)), comps=[img("", "#E0A030")]),
        label("Title", title, 34, box=(500, 56), pos=(0, size[1] / 2 - 40), color="#F2E6C8", style="Bold"),
    ] + kids)


def rank_row(name, size, base, own=False):
    w, h = size
    kids = [
        node("Flag", size=(48, 32), pos=(-w / 2 + 125, 0), comps=[img("", "#FFFFFF")]),
        node("Name", size=(300, h), pos=(-w / 2 + 300, 0),
             comps=[txt("", 24, "MiddleLeft", style="Bold", one_line=True)]),
        node("Star", size=(120, h), pos=(w / 2 - 250, 0), comps=[txt("1-1", 22, color="#C9D2DC")]),
        node("Rank", size=(96, h), pos=(-w / 2 + 50, 0), comps=[txt("0", 22, color="#E0A030", style="Bold")]),
    ]
    fields = {"type": "RankItem", "image_Country": "Flag", "text_Name": "Name", "text_Rank": "Rank",
              "text_Star": "Star"}
    if own:
        kids += [node("Up", size=(28, 28), pos=(w / 2 - 130, 0), comps=[img("UI/Arrow", "#4CC460")]),
                 node("Gain", size=(120, h), pos=(w / 2 - 60, 0), comps=[txt("+0", 24, color="#4CC460",
                                                                              style="Bold")])]
        fields.update({"image_Rank": "Up", "text_Up": "Gain"})
    color = "#3C5A8A" if own else "#2A3A58"
    fields = {k: (v if k == "type" else base + v) for k, v in fields.items()}
    return node(name, size=size, comps=[img("", color), fields], children=kids)


def flag_toggle(i):
    return node("Flag%02d" % i, size=(64, 44), comps=[
        img("", "#56657A", True),
        {"type": "Toggle", "graphic": "Window/Go_SetName/FlagsRoot/Flag%02d/On" % i,
         "group": "Window/Go_SetName/FlagsRoot", "isOn": False}], children=[
        node("On", size=(64, 44), comps=[img("", "#E0A030")]),
        node("Background", size=(54, 36), comps=[img("", "#FFFFFF")]),
    ])


def input_field(name, pos, size=(420, 56)):
    return node(name, size=size, pos=pos, comps=[
        img("", "#0E1522", True),
        {"type": "InputField", "textComponent": name + "/Text", "characterLimit": 16, "lineType": "SingleLine"}],
        children=[node("Text", size=(size[0] - 20, size[1]), comps=[txt("", 26, "MiddleLeft")])])


def rank_panel():
    # The paths of the editor's parts start at the prefab root.
    W = "Window/"
    editor = node("Go_SetName", size=(700, 560), comps=[img("", "#22304A", True)], children=[
        label("Title", "NAME AND FLAG", 30, box=(500, 50), pos=(0, 240), color="#F2E6C8", style="Bold"),
        node("text_Input", size=(420, 30), pos=(0, 190), comps=[txt("", 20, color="#C9D2DC")]),
        fix_paths(input_field("Input_Field", (0, 140)), W + "Go_SetName/"),
        node("FlagsRoot", size=(560, 300), pos=(0, -40), comps=[
            {"type": "ToggleGroup", "allowSwitchOff": False},
            {"type": "GridLayoutGroup", "cellSize": [64, 44], "spacing": [10, 6], "constraint": "FixedColumnCount",
             "constraintCount": 7}], children=[flag_toggle(i) for i in range(FLAGS)]),
        button("Btn_OK", (200, 64), (120, -230), "#4CA85C", "OK"),
        button("Btn_Close_Name", (200, 64), (-120, -230), "#3C6FB4", "BACK"),
    ], active=False)
    lst = node("List", size=(820, 400), pos=(0, 40), comps=[
        {"type": "RecycledList", "spacing": 4, "supportDrag": False, "maxScrollSpeed": 2400},
        {"type": "RectMask"}], children=[rank_row("item_Rank", (800, 52), W + "List/item_Rank/")])
    kids = [
        button("Btn_Close", (60, 60), (400, 280), "#C0443C", "X", 28, sprite=DISC),
        button("Btn_Online", (180, 56), (-340, 280), "#3C6FB4", "ONLINE", 24),
        lst,
        rank_row("MyRank", (820, 64), W + "MyRank/", own=True),
        button("Btn_SetName", (160, 56), (0, -285), "#F08A24", "EDIT", 24),
        editor,
    ]
    fields = {"type": "RankPanel", "rankListView": W + "List", "MyRank": W + "MyRank",
              "Btn_Close": W + "Btn_Close", "Btn_Online": W + "Btn_Online", "Btn_SetName": W + "Btn_SetName",
              "Go_SetName": W + "Go_SetName", "Input_Field": W + "Go_SetName/Input_Field",
              "text_Input": W + "Go_SetName/text_Input", "FlagsRoot": W + "Go_SetName/FlagsRoot",
              "Btn_OK": W + "Go_SetName/Btn_OK", "Btn_Close_Name": W + "Go_SetName/Btn_Close_Name",
              # fast at first, slowing as the list nears the player's place
              "curve": [[0, 1.5], [1.5, 0.2]]}
    win = window((900, 660), "LEADERBOARD", kids)
    win["children"].insert(2, node("MyRankBar", size=(840, 72), pos=(0, -215), comps=[img("", "#E0A030")]))
    set_pos(win, "MyRank", (0, -215))
    return node("RankPanel", anchor=STRETCH, comps=[fields, {"type": "CanvasGroup", "alpha": 1}], children=[
        node("Dim", anchor=STRETCH, comps=[img("", "#000000B0", True)]), win])


def set_pos(parent, name, pos):
    for c in parent.get("children", []):
        if c["name"] == name:
            c["rect"]["pos"] = list(pos)


def fix_paths(n, prefix):
    # A component's references are paths from the prefab root.
    for c in n.get("components", []):
        for k, v in list(c.items()):
            if k == "textComponent" and not v.startswith(prefix):
                c[k] = prefix + v
    return n


def state_item():
    return node("Item", size=(64, 64), comps=[img(BTN, "#FFE27A", True)], children=[
        node("State", size=(52, 52), comps=[img("", "#FFFFFF")])])


def player_data_panel():
    W = "Window/"
    kids = [
        label("NameTitle", "NAME ON THE ONLINE BOARD", 20, box=(500, 30), pos=(0, 248), color="#C9D2DC"),
        input_field("InputField", (0, 202)),
        label("IconTitle", "YOUR FLAG", 20, box=(500, 30), pos=(0, 156), color="#C9D2DC"),
        # Five rows of flags, clear of the buttons below.
        node("rect", size=(740, 352), pos=(0, -40), comps=[
            {"type": "GridLayoutGroup", "cellSize": [64, 64], "spacing": [8, 8], "constraint": "FixedColumnCount",
             "constraintCount": 10}], children=[state_item()]),
        button("okButton", (220, 66), (130, -275), "#4CA85C", "OK"),
        button("UICloseButton", (220, 66), (-130, -275), "#3C6FB4", "LATER"),
    ]
    fix_paths(kids[1], W)
    fields = {"type": "UIPlayerDataPanel", "okButton": W + "okButton", "UICloseButton": W + "UICloseButton",
              "rect": W + "rect", "InputField": W + "InputField"}
    return node("UiPlayerDataPanel", anchor=STRETCH, comps=[fields], children=[
        node("Dim", anchor=STRETCH, comps=[img("", "#000000B0", True)]),
        window((820, 660), "PROFILE", kids)])


def board_row():
    return node("Row", size=(400, 30), children=[
        node("Bg", anchor=STRETCH, comps=[img("", "#3C6FB4")]),
        node("Bg2", anchor=STRETCH, comps=[img("", "#56657A"), {"type": "CanvasGroup", "alpha": 0}], children=[
            label("Dots", ". . .", 22, box=(380, 28), color="#C9D2DC")]),
        node("Con", anchor=STRETCH, comps=[img("", "#2A3A5880")], children=[
            node("Rank", size=(54, 30), pos=(-170, 0), comps=[txt("0", 18, color="#E0A030", style="Bold")]),
            node("State", size=(36, 24), pos=(-120, 0), comps=[img("", "#FFFFFF")]),
            node("Name", size=(200, 30), pos=(0, 0), comps=[txt("", 18, "MiddleLeft", one_line=True)]),
            node("Power", size=(90, 30), pos=(150, 0), comps=[txt("", 18, "MiddleRight", color="#4CC460")]),
        ]),
    ])


def ranking_panel():
    W = "Window/"
    kids = [
        hub.button("CloseButton", (60, 60), (400, 280), "#C0443C", "X", 28, sprite=DISC),
        node("Rect", size=(820, 520), pos=(0, -20), comps=[
            {"type": "GridLayoutGroup", "cellSize": [400, 30], "spacing": [12, 3], "constraint": "FixedColumnCount",
             "constraintCount": 2, "startAxis": "Vertical"}], children=[board_row()]),
        node("load", size=(96, 96), pos=(0, -20), comps=[img("UI/CdRing", "#E0A030")]),
        node("Empty", size=(700, 60), pos=(0, -20), active=False, comps=[txt("", 26, color="#C9D2DC")]),
    ]
    kids[0]["components"].append({"type": "Button"})
    fields = {"type": "UiRankingPanel", "CloseButton": W + "CloseButton", "Rect": W + "Rect", "load": W + "load",
              "Empty": W + "Empty"}
    return node("UiRankingPanel", anchor=STRETCH, comps=[fields], children=[
        node("Dim", anchor=STRETCH, comps=[img("", "#000000B0", True)]),
        window((900, 660), "ONLINE BOARD", kids)])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    res = os.path.join(ap.parse_args().out, "Resources")
    os.makedirs(os.path.join(res, "Server"), exist_ok=True)
    hub.write_json(os.path.join(res, "Panels", "RankPanel.json"), rank_panel())
    hub.write_json(os.path.join(res, "Panels", "UiPlayerDataPanel.json"), player_data_panel())
    hub.write_json(os.path.join(res, "Server", "UiRankingPanel.json"), ranking_panel())


if __name__ == "__main__":
    main()
