#!/usr/bin/env python3
"""Writes the escort levels' bar: the escorted figure's icon, its health bar, the
bomb countdown in its frame and the hidden number template that each hit copies.
It carries its own canvas (drawn under the battle display's) because it lives in
the level's model, not in the battle scene. Deterministic; the output is committed."""
import os

from gen_battle_content import RES, image, rect, text, write


def escort_bar():
    # Numbers start on the bar and sink below it, so the bar's holder is the panel itself.
    number = text("DamageText", rect((0.5, 0.5), (0.5, 0.5), (120, 30), (0, 0)), "- 0.0", 14, "#FF5040",
                  active=False)
    number["components"].append({"type": "TextMoveSpacal", "_Text": "SpecificWaveMananger/DamageText"})
    # The bar tweens the fill amount of a horizontally filled image.
    fill = image("Fill", rect((0, 0), (1, 1), (-4, -4)), "#3CCB5A")
    fill["components"][0].update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1.0})
    bar = image("Back", rect((0.5, 0.5), (0.5, 0.5), (300, 22), (-20, 0)), "#202020CC", children=[fill])
    frame = image("TimeImage", rect((0.5, 0.5), (0.5, 0.5), (96, 40), (186, 0)), "#000000AA")
    clock = text("Time", rect((0.5, 0.5), (0.5, 0.5), (96, 40), (186, 0)), "00:00", 24, "#FFD040")
    icon = image("Icon", rect((0.5, 0.5), (0.5, 0.5), (56, 56), (-206, 0)), "#FFFFFF", sprite="UI/HealIcon")
    panel = {
        "name": "SpecificWaveMananger", "layer": 5, "rect": rect((0.5, 1), (0.5, 1), (460, 64), (0, -150)),
        "components": [
            {"type": "SpecificWaveMananger", "_time_Text": "SpecificWaveMananger/Time",
             "_icon": "SpecificWaveMananger/Icon", "_slider": "SpecificWaveMananger/Back/Fill",
             "_caidan": "UI/BombIcon", "_zhiliao": "UI/HealIcon", "_timeImage": "SpecificWaveMananger/TimeImage",
             "_textTemplate": "SpecificWaveMananger/DamageText"},
        ],
        "children": [icon, bar, frame, clock, number],
    }
    return {
        "name": "EscortBar", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)),
        "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "scaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 5},
        ],
        "children": [panel],
    }


def main():
    write(os.path.join(RES, "UI", "EscortBar.json"), escort_bar())


if __name__ == "__main__":
    main()
