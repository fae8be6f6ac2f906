#!/usr/bin/env python3
"""Writes the hub's small gun widgets and the gun unlock panel:

  Resources/Panels/UIUnlockPanel.json   buying a gun for gold
  Resources/UI/Hub/Plate*.png           the name plates of the milestone guns

and gives gen_hub_screens.py the hub pieces it places: the milestone gun teaser
and the bobbing arrow over the talents. Deterministic.

usage: tools/content/gen_hub_widgets.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
from pictures import png  # noqa: E402
from gen_chest_screens import (EC, SP, ribbon, particles, pic, button, shade, labels, obj, rect, image,  # noqa: E402
                               label, write)

HUB = "UI/Hub/"
# The three milestone guns' plates: the AK-47 of the first ten levels, then the
# AWM and the MG 34, each in its grade's colour.
PLATES = {"AK47": ((120, 190, 255), (40, 90, 190)),
          "AWM": ((255, 214, 110), (200, 120, 30)),
          "MG34": ((255, 214, 110), (200, 120, 30))}


def plain(_u, _v):
    return False


def write_pictures(res):
    folder = os.path.join(res, "UI", "Hub")
    os.makedirs(folder, exist_ok=True)
    for name, (top, bottom) in sorted(PLATES.items()):
        png(os.path.join(folder, "Plate%s.png" % name), 200, 44, ribbon(200, 44, top, bottom, plain))


# ---------------------------------------------------------------- hub pieces

def gun_teaser(node, img, txt):
    """The teaser above the gun card, beside the section card; a tap offers the gun."""
    return node("LevelGunShow", size=(168, 168), pos=(250, 246), anchor=((0, 0), (0, 0)),
                comps=[img("UI/Hub/Button", "#1B2433CC", True), {"type": "Button"},
                       {"type": "LevelGunShowMananager", "_AK47": HUB + "PlateAK47", "_AWM": HUB + "PlateAWM",
                        "_MG34": HUB + "PlateMG34", "_icon": "LevelGunShow/Icon", "_name": "LevelGunShow/Plate",
                        "_des": "LevelGunShow/Des", "_nameText": "LevelGunShow/Plate/Name"}],
                children=[
                    node("Icon", size=(144, 72), pos=(0, 34), comps=[img("", "#FFFFFF00")]),
                    node("Plate", size=(150, 34), pos=(0, -26), comps=[img("", "#FFFFFF")], children=[
                        node("Name", size=(140, 30), comps=[txt("", 22, style="Bold")])]),
                    node("Des", size=(164, 28), pos=(0, -62), comps=[txt("", 17, color="#FFE27A", style="Bold")]),
                ])


def upgrade_arrow(node, img):
    """Bobs at the talents button's upper right corner. The bob's heights are
    fixed, so a holder lowers the space it moves in to the button's corner."""
    return node("UpgradeHint", size=(10, 10), pos=(0, -40), children=[
        node("UpgradeIcon", size=(34, 34), pos=(40, 75.3), comps=[
            img("UI/Arrow", "#4CC460"), {"type": "UpgradeIconMove", "startpos": [40, 75.3, 0]}])])


# ---------------------------------------------------------------- the unlock panel

def unlock_panel():
    panel = {"type": "UIUnlockPanel", "btn_Close": "Window/btn_Close", "btn_Yes": "Window/btn_Yes",
             "text_Name": "Window/text_Name", "text_Size": "Window/text_Size",
             "text_Damage": "Window/text_Damage", "text_Money": "Window/btn_Yes/Price/text_Money",
             "image_Weapon": "Window/image_Weapon", "LightPar": "Window/LightPar"}
    close = obj("btn_Close", rect((64, 64), (330, 230)), [image(SP + "Close", raycast=True), {"type": "Button"}],
                [label("X", "X", 34, (0, 0), (60, 60), "#FFFFFF", "MiddleCenter", True)])
    price = obj("Price", rect((200, 40), (0, -24)), [], [
        pic("Coin", EC + "Coin", (34, 34), (-62, 0)),
        label("text_Money", "0", 30, (22, 0), (120, 40), "#FFE27A", "MiddleLeft", True)])
    buy = button("btn_Yes", "ButtonGreen", (320, 110), (0, -200), "BUY", [price])
    buy["children"][-1]["rect"]["pos"] = [0, 18]
    window = obj("Window", rect((740, 540), (0, 0)), [image(EC + "Panel")], [
        particles("LightPar", (0, 110), 40, speed=180.0),
        label("Title", "Buy now", 42, (0, 220), (600, 60), "#FFD460", "MiddleCenter", True),
        obj("IconCard", rect((440, 170), (0, 100)), [image(EC + "Card")]),
        pic("image_Weapon", "", (340, 150), (0, 100), "#FFFFFF00"),
        label("text_Name", "", 36, (0, -8), (600, 48), "#FFFFFF", "MiddleCenter", True),
        label("DamageLabel", "Damage", 26, (-160, -56), (220, 36), "#B8C4D6"),
        label("text_Damage", "0", 36, (-160, -96), (220, 46), "#FF9A6A", "MiddleCenter", True),
        label("SizeLabel", "Clip", 26, (160, -56), (220, 36), "#B8C4D6"),
        label("text_Size", "0", 36, (160, -96), (220, 46), "#8FE4FF", "MiddleCenter", True),
        buy, close,
    ])
    words = labels([("BuyNow", "Window/Title"), ("Damage", "Window/DamageLabel"), ("Clip", "Window/SizeLabel"),
                    ("BUY", "Window/btn_Yes/Label")])
    return obj("UIUnlockPanel", rect(anchor=((0, 0), (1, 1))), [panel, words], [shade(), window])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    write_pictures(res)
    write(os.path.join(res, "Panels", "UIUnlockPanel.json"), unlock_panel())


if __name__ == "__main__":
    main()
