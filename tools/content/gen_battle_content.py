#!/usr/bin/env python3
"""Writes the battle's own content: the 20 gun models, the player template and
the battle display prefab with its pictures, the revive offer and level
description panels, and names them in the resource registry.

Deterministic: the same table gives the same files. Run from the repository
root:  python3 tools/content/gen_battle_content.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png  # noqa: E402
from textfit import fitted  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "assets", "Resources")

# Clip lengths in seconds by gun class (gunProp). Put-down and raise are quick;
# reloads differ by weapon; a shotgun loads shell by shell.
CLIPS = {
    100000: {"Kaiqiangdanfa": 0.15, "Huandan": 1.2, "Fangxiaqiang": 0.3, "Taiqiqiang": 0.4},   # pistol
    100001: {"Kaiqiangdanfa": 0.1, "Huandan": 1.8, "Fangxiaqiang": 0.35, "Taiqiqiang": 0.5},   # rifle
    100002: {"Kaiqiangdanfa": 0.08, "Huandan": 1.5, "Fangxiaqiang": 0.3, "Taiqiqiang": 0.45},  # submachine
    100003: {"Kaiqiangdanfa": 0.3, "Huandan": 0.5, "HuandanStart": 0.4, "HuandanEnd": 0.4,
             "Fangxiaqiang": 0.4, "Taiqiqiang": 0.5},                                          # shotgun
    100004: {"Kaiqiangdanfa": 0.4, "Huandan": 2.2, "Fangxiaqiang": 0.4, "Taiqiqiang": 0.6},    # sniper
}
TRIGGERS = ["Tri_Daiji", "Tri_Run", "Tri_Kaiqiang", "Tri_Huandan", "Tri_HuandanStart", "Tri_HuandanEnd",
            "Tri_Fangxiaqiang", "Tri_Taiqiqiang"]
TRIGGER_STATE = {"Tri_Daiji": "Daiji", "Tri_Run": "Run", "Tri_Kaiqiang": "Kaiqiangdanfa",
                 "Tri_Huandan": "Huandan", "Tri_HuandanStart": "HuandanStart", "Tri_HuandanEnd": "HuandanEnd",
                 "Tri_Fangxiaqiang": "Fangxiaqiang", "Tri_Taiqiqiang": "Taiqiqiang"}
# Body colours by grade, muted so the muzzle colour stands out.
GRADE_TINT = {1: "#5A5F66", 2: "#4E5C4A", 3: "#5B4E66", 4: "#44546A"}
# Shape by class: body length, body height, barrel length.
SHAPE = {100000: (0.22, 0.09, 0.10), 100001: (0.55, 0.09, 0.25), 100002: (0.38, 0.10, 0.12),
         100003: (0.60, 0.08, 0.30), 100004: (0.75, 0.07, 0.40)}


def controller(prop):
    clips = CLIPS[prop]
    states = [{"name": "Daiji", "length": 1.0, "loop": True}, {"name": "Run", "length": 0.6, "loop": True}]
    for name in ["Kaiqiangdanfa", "Huandan", "HuandanStart", "HuandanEnd", "Fangxiaqiang", "Taiqiqiang"]:
        # Every gun has every state, so a trigger never leads nowhere; a clip
        # gun's shell states are as short as a shotgun's.
        states.append({"name": name, "length": clips.get(name, 0.4), "loop": False})
    transitions = [{"from": "Any", "to": TRIGGER_STATE[t], "conditions": [{"parameter": t, "mode": "If"}]}
                   for t in TRIGGERS]
    # The shot settles back to idle; the reload and raise poses hold well past
    # the points the gun waits for, then settle too. The put-down pose holds
    # (that gun is removed).
    for s, back in [("Kaiqiangdanfa", 1.0), ("Huandan", 1.5), ("HuandanEnd", 1.5), ("Taiqiqiang", 1.5)]:
        transitions.append({"from": s, "to": "Daiji", "exitTime": back})
    return {"defaultState": "Daiji", "states": states,
            "parameters": [{"name": t, "type": "Trigger"} for t in TRIGGERS], "transitions": transitions}


def box(name, pos, scale, color, extra=None):
    o = {"name": name, "pos": pos, "scale": scale, "components": [{"type": "MeshRenderer", "mesh": 0, "color": color}]}
    if extra:
        o["children"] = extra
    return o


def flash():
    return {"name": "MuzzleFlashEffect", "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.05, "startLifetime": 0.06,
         "startSpeed": 0.4, "startSize": 0.06, "rateOverTime": 0, "burstCount": 6, "maxParticles": 12,
         "coneAngle": 25, "startColor": "#FFC060"}]}


def light():
    return {"name": "Light", "components": [{"type": "MuzzleLight", "color": "#FFFFFF", "range": 0.1}]}


def gun_model(row):
    prop = row["gunProp"]
    length, height, barrel = SHAPE[prop]
    tint = GRADE_TINT.get(row["Grade"], "#5A5F66")
    muzzle_z = length / 2 + barrel
    parts = [
        box("Body", [0, 0, 0], [0.07, height, length], tint),
        box("Barrel", [0, height * 0.2, length / 2 + barrel / 2], [0.03, 0.03, barrel], "#2B2D30"),
        box("Grip", [0, -height * 0.9, -length * 0.15], [0.05, height * 1.2, 0.06], "#2B2D30"),
    ]
    if prop == 100004:
        parts.append(box("Scope", [0, height * 0.9, 0], [0.05, 0.05, length * 0.4], "#1E1F22"))
    if prop in (100001, 100002):
        parts.append(box("Magazine", [0, -height * 1.1, length * 0.1], [0.045, height * 1.3, 0.07], "#33363B"))
    fire = {"name": "FIRESPOT", "pos": [0, height * 0.2, muzzle_z]}
    children = []
    if 13 <= row["ID"] <= 18:
        # One rigged gun node carries the muzzle, its flash and its light.
        rig_gun = {"name": "BSP_rig_Gun", "children": parts + [
            fire, dict(flash(), pos=[0, height * 0.2, muzzle_z]), dict(light(), pos=[0, height * 0.2, muzzle_z])]}
        children.append({"name": "BSP_rig", "children": [rig_gun]})
    else:
        children.extend(parts)
        children.append(dict(light(), pos=[0, height * 0.2, muzzle_z]))
        for i in range(max(1, row["FirePointNum"])):
            children.append({"name": "Bone0%d" % (i + 1), "children": [
                dict(fire, pos=[0, height * 0.2, muzzle_z]),
                {"name": "Point001", "pos": [0, height * 0.2, muzzle_z], "children": [flash()]}]})
    return {"name": row["HeroesName"],
            "components": [{"type": "Animator", "controllerData": controller(prop)}, {"type": "GunPoser"}],
            "children": children}


def player_template():
    # The view camera and the gun's turning node start with the same pose; the
    # hand sits low and to the right of the view. The body comes after the gun,
    # whose instance it calls while it sets up.
    return {"name": "playerpefab", "components": [
        {"type": "PlayerCon", "camera": "Camera", "RotateTrans": "Rotate"}, {"type": "PlayerMove"}],
        "children": [
            {"name": "Camera", "tag": "MainCamera", "pos": [0, 1.6, 0], "components": [
                {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "clearFlags": "SolidColor",
                 "backgroundColor": "#8FA7BF"}]},
            {"name": "Rotate", "pos": [0, 1.6, 0], "children": [
                {"name": "GunPosition", "pos": [0.2, -0.2, 0.6], "scale": [0.7, 0.7, 0.7]}]}]}


# ---- the battle display ----

# The gold coin the meta-game's counters show, for the gold level's counter and its pay-outs.
COIN = "UI/Economy/CoinSmall"

def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "size": list(size), "pos": list(pos),
            "pivot": list(pivot)}


def image(name, r, color, raycast=False, sprite="", children=None, active=True, extra=None):
    o = {"name": name, "layer": 5, "rect": r,
         "components": [{"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}]}
    if extra:
        o["components"].extend(extra)
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(name, r, value, size, color="#FFFFFF", align="MiddleCenter", active=True, fit=False):
    """A one-line text; fit keeps it inside its rect (texts of the panels, which show the string tables)."""
    o = {"name": name, "layer": 5, "rect": r, "components": [
        {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False, "horizontalOverflow": "Overflow", **(fitted(size) if fit else {})}]}
    if not active:
        o["active"] = False
    return o


def slider(name, r, fill_color, back_color, value=1.0):
    return {"name": name, "layer": 5, "rect": r, "components": [
        {"type": "Slider", "fillRect": "Fill Area/Fill", "value": value, "interactable": False}],
        "children": [
            image("Background", rect((0, 0), (1, 1), (0, 0)), back_color),
            {"name": "Fill Area", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)), "children": [
                image("Fill", rect((0, 0), (1, 1), (0, 0)), fill_color)]}]}


def center(size, pos=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), size, pos)


def crosshair():
    # The centre dot is the image the gun colours (red on a target) and the
    # shot tweens scale; the four ticks are its children, so they scale with it.
    ticks = [image("Top", center((4, 16), (0, 16)), "#FFFFFF"), image("Bottom", center((4, 16), (0, -16)), "#FFFFFF"),
             image("Left", center((16, 4), (-16, 0)), "#FFFFFF"), image("Right", center((16, 4), (16, 0)), "#FFFFFF")]
    return image("sightBeadImage", center((8, 8)), "#FFFFFF", children=ticks)


def cd_badge(name, ring_color):
    """A cooldown badge over a charging elite: the warning picture, the
    draining ring (child "Image") and the seconds left. Hidden (scale 0) until
    an elite charges."""
    # The pivot is the badge's bottom edge: placed 2 units above an enemy's
    # feet, the whole badge clears the head.
    o = image(name, rect((0.5, 0.5), (0.5, 0.5), (72, 72), pivot=(0.5, 0)), "#FFFFFF", sprite="UI/SpnieStart", extra=[
        {"type": "CdTime", "cdText": name + "/cdText"}],
        children=[
            {"name": "Image", "layer": 5, "rect": center((72, 72)), "components": [
                {"type": "Image", "sprite": "UI/CdRing", "color": ring_color, "raycastTarget": False,
                 "imageType": "Filled", "fillMethod": "Radial360",
                 "fillAmount": 1}]},
            text("cdText", center((60, 30)), "", 22)])
    o["scale"] = [0, 0, 0]
    return o


def medal_burst():
    """The gold sparks the head-shot medal throws out."""
    return {"name": "HitEffects", "layer": 5, "rect": center((10, 10), (0, 200)), "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "startLifetime": 0.5,
         "startSpeed": 3, "startSize": 0.12, "rateOverTime": 0, "burstCount": 24, "maxParticles": 32,
         "coneAngle": 180, "startColor": "#FFD040"}]}


def ui_button(name, r, color, caption_size=26):
    """A clickable picture with its caption in the child "Text" (the code fills the caption)."""
    return image(name, r, color, raycast=True, extra=[{"type": "Button"}],
                 children=[text("Text", rect((0, 0), (1, 1), (0, 0)), "", caption_size)])


def pick_button(name, x):
    """One of the three skill pick buttons: the skill's badge, its name below it."""
    return image(name, center((120, 120), (x, 0)), "#FFFFFF", raycast=True, extra=[{"type": "Button"}],
                 children=[text("Text", center((240, 36), (0, -84)), "", 20)])


def dialog_box(title_y=90):
    return [image("Box", center((620, 320)), "#1C2430F0"), text("Title", center((580, 60), (0, title_y)), "", 34)]


def revive_dialog():
    """The Hero revive dialog: the panel's own image is the shade behind it."""
    return image("ResurrectionPanel", rect((0, 0), (1, 1), (0, 0)), "#00000000", raycast=True, active=False,
                 children=dialog_box() + [
                     ui_button("Resurrection", center((250, 84), (-140, -60)), "#2E9A48"),
                     ui_button("ButtonExit", center((250, 84), (140, -60)), "#5A5F66")])


def hero_exit_panel():
    """The Hero leave-battle dialog; its "Bg" is the dialog's box, faded in whole."""
    return {"name": "HeroExitPanel", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)), "active": False,
            "children": [image("Shade", rect((0, 0), (1, 1), (0, 0)), "#00000080", raycast=True),
                         image("Bg", center((620, 320)), "#1C243000"),
                         text("Title", center((580, 60), (0, 90)), "", 30),
                         ui_button("ButtonExit", center((250, 84), (-140, -60)), "#B03A30"),
                         ui_button("ButtonCancel", center((250, 84), (140, -60)), "#5A5F66")]}


def display():
    full = rect((0, 0), (1, 1), (0, 0))
    children = [
        image("ShootRect", full, "#00000000"),
        # The red flashes are vignettes and edge glows (their pictures carry the
        # colour), so at full strength the middle of the view still shows the
        # fight; only the flash-bang whites out the whole screen.
        image("_HpzTip_image", full, "#FFFFFF00", sprite="UI/Overlays/Vignette"),
        image("playerHitImage", full, "#FFFFFF00", sprite="UI/Overlays/Vignette"),
        image("shanguang", full, "#FFFFFF00"),
        image("hitSpnie", full, "#FFFFFF00", sprite="UI/Overlays/EdgeGlow"),
        image("image_Sniper", full, "#FFFFFF00", sprite="UI/Scope"),
        dict(image("_SightHitNpc_image", center((40, 40)), "#FFFFFF", sprite="UI/HitMark"), scale=[0, 0, 0]),
        dict(image("_SightKillNpc_image", center((56, 56)), "#FF2020", sprite="UI/HitMark"), scale=[0, 0, 0]),
        crosshair(),
        {"name": "HpCanvasGroup", "layer": 5, "rect": center((160, 16), (0, 120)),
         "components": [{"type": "CanvasGroup", "alpha": 0}],
         "children": [slider("GrayHpSlider", full, "#9A9A9A", "#202020A0"),
                      slider("HpSlider", full, "#E0302A", "#00000000")]},
        cd_badge("SpinCdTime", "#FF3B30"),
        cd_badge("HuoJianTime", "#FF9A1F"),
        {"name": "PlayerHp", "layer": 5, "rect": rect((0, 0), (0, 0), (320, 64), (190, 56)), "children": [
            image("Icon", rect((0, 0.5), (0, 0.5), (36, 36), (22, 0)), "#E04848"),
            slider("playerHpSlider2", rect((0, 0.5), (0, 0.5), (240, 18), (170, -10)), "#F0E0A0", "#202020B0"),
            slider("playerHpSlider", rect((0, 0.5), (0, 0.5), (240, 18), (170, -10)), "#48C860", "#00000000"),
            text("HpText", rect((0, 0.5), (0, 0.5), (120, 30), (110, 16)), "100", 24, align="MiddleLeft")]},
        {"name": "Ammo", "layer": 5, "rect": rect((1, 0), (1, 0), (260, 60), (-150, 56)), "children": [
            image("AmmoBg", full, "#00000060"),
            text("tex_BulletCount", full, "--/--", 34)]},
        image("btn_Huandan", rect((1, 0), (1, 0), (120, 120), (-110, 190)), "#FFFFFF50", raycast=True,
              children=[text("Text", full, "RELOAD", 20)]),
        image("btn_SwappedGuns", rect((1, 0), (1, 0), (120, 120), (-250, 190)), "#FFFFFF50", raycast=True,
              children=[text("Text", full, "SWAP", 20)]),
        image("setting", rect((1, 1), (1, 1), (64, 64), (-50, -50)), "#FFFFFF60", raycast=True,
              children=[text("Text", full, "II", 26)]),
        {"name": "Enemy", "layer": 5, "rect": rect((0.5, 1), (0.5, 1), (300, 40), (0, -40)), "children": [
            text("enemy_text", rect((0, 0.5), (0, 0.5), (120, 30), (60, 0)), "ENEMY", 22),
            text("_enemyCountText", rect((1, 0.5), (1, 0.5), (120, 30), (-60, 0)), "", 22),
            dict(image("_enemyCountSlider", rect((0, 0), (1, 0), (0, 6), (0, -4)), "#E0302A"),
                 components=[{"type": "Image", "color": "#E0302A", "raycastTarget": False, "imageType": "Filled",
                              "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 1}])]},
        {"name": "medalShow", "layer": 5, "rect": center((100, 100), (0, 200)), "children": [
            image("Gold Medal", center((80, 80)), "#FFFFFF00", sprite="UI/Medals/Gold"),
            image("Silver Medal", center((80, 80)), "#FFFFFF00", sprite="UI/Medals/Silver")]},
        image("headGoldShow_Image", center((120, 120), (0, 200)), "#FFFFFF00", sprite="UI/Medals/Glow"),
        medal_burst(),
        {"name": "_headcounttext_con", "layer": 5, "rect": rect((0, 1), (0, 1), (160, 40), (100, -40)),
         "children": [text("_headcount_text", full, "X0", 24)]},
        # The banner rests off-screen to the left until a gold or drone level slides it in.
        {"name": "_waveHit_Tran", "layer": 5, "rect": center((640, 64), (-900, 236)), "active": False, "children": [
            image("_wavehitImage", full, "#FFFFFF"), text("_waveHit_Text", full, "", 26)]},
        {"name": "_GoldWaveTran", "layer": 5, "rect": rect((0, 1), (0, 1), (220, 44), (130, -150)), "active": False,
         "children": [image("Coin", rect((0, 0.5), (0, 0.5), (36, 36), (20, 0)), "#FFFFFF", sprite=COIN),
                      text("_GoldWaveText", rect((0, 0.5), (0, 0.5), (160, 40), (120, 0)), "0", 30,
                           color="#EEB900", align="MiddleLeft")]},
        {"name": "GridPanel", "layer": 5, "rect": rect((1, 1), (1, 1), (380, 240), (-200, -210)),
         "components": [{"type": "GridPanel", "gridPrefabs": "GridPanel/Line", "gridParent": "GridPanel/Lines"}],
         "children": [
             {"name": "Lines", "layer": 5, "rect": full, "components": [
                 {"type": "VerticalLayoutGroup", "spacing": 4, "childAlignment": "UpperRight",
                  "childControlWidth": False, "childControlHeight": False,
                  "childForceExpandWidth": False, "childForceExpandHeight": False}]},
             {"name": "Line", "layer": 5, "rect": rect((1, 1), (1, 1), (360, 36)), "active": False,
              "components": [{"type": "CanvasGroup", "alpha": 1},
                             {"type": "GridCon", "playerText": "GridPanel/Line/playerText",
                              "EnemyText": "GridPanel/Line/EnemyText",
                              "headShotImage": "GridPanel/Line/headShotImage"}],
              "children": [image("Bg", rect((0, 0), (1, 1), (0, 0)), "#00000070"),
                           text("playerText", rect((0, 0.5), (0, 0.5), (120, 30), (70, 0)), "", 22,
                                color="#60C0FF"),
                           image("Gun", rect((0.5, 0.5), (0.5, 0.5), (48, 15), (0, 0)), "#FFFFFF",
                                 sprite="UI/Medals/FeedGun"),
                           image("headShotImage", rect((0.5, 0.5), (0.5, 0.5), (22, 22), (38, 0)), "#FFFFFF",
                                 sprite="UI/Medals/HeadShot"),
                           text("EnemyText", rect((1, 0.5), (1, 0.5), (120, 30), (-70, 0)), "", 22,
                                color="#FF8060")]}]},
        {"name": "hpshowPre", "layer": 5, "rect": center((140, 40)), "active": False,
         "components": [{"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleCenter", "color": "#FFFFFF",
                         "raycastTarget": False, "horizontalOverflow": "Overflow"},
                        {"type": "TextMove", "text": "hpshowPre", "_Gold": "hpshowPre/_Gold"}],
         "children": [{"name": "_Gold", "layer": 5, "rect": center((30, 30), (-60, 0)),
                       "components": [{"type": "CanvasGroup", "alpha": 0}],
                       "children": [image("Coin", rect((0, 0), (1, 1), (0, 0)), "#FFFFFF", sprite=COIN)]}]},
        {"name": "WaveDes", "layer": 5, "rect": rect((0.5, 1), (0.5, 1), (600, 36), (0, -240)), "active": False,
         "children": [image("Bg", full, "#00000070"), text("Text", full, "", 24, color="#FFD040")]},
        {"name": "_TipBg", "layer": 5, "rect": center((560, 56), (0, -200))},
        {"name": "WordPool", "layer": 5, "rect": rect((0, 0), (0, 0), (10, 10), (200, 110))},
        text("text_MoveText", center((120, 30)), "", 26, active=False),
        # The off-screen enemy pointer: an arrow pointing up at rotation 0.
        {"name": "pointoIamge", "layer": 5, "rect": center((40, 40)), "active": False,
         "components": [{"type": "Image", "sprite": "UI/Arrow", "color": "#FF4040", "raycastTarget": False}]},
        {"name": "skillConObj", "layer": 5, "rect": full, "active": False, "children": [
            text("bulletcount", rect((1, 0), (1, 0), (100, 30), (-150, 100)), "x0", 22),
            text("gorldCountText", rect((0, 1), (0, 1), (160, 30), (100, -90)), "0", 22),
            {"name": "skillIconCon", "layer": 5, "rect": rect((0, 1), (0, 1), (300, 60), (170, -140)),
             "children": [image("Icon%d" % i, center((100, 100), (50 * i - 75, 0)), "#FFFFFF", active=False)
                          for i in range(4)]},
            {"name": "levelsliderCon", "layer": 5, "rect": rect((0.5, 1), (0.5, 1), (360, 20), (0, -90)),
             "children": [text("Text", center((100, 20), (0, 20)), "", 18),
                          slider("Stage1", rect((0, 0), (0.33, 1), (0, 0)), "#F0C040", "#202020A0", 0),
                          slider("Stage2", rect((0.33, 0), (0.66, 1), (0, 0)), "#F0C040", "#202020A0", 0),
                          slider("Stage3", rect((0.66, 0), (1, 1), (0, 0)), "#F0C040", "#202020A0", 0)]}]},
        image("skillButonConObj", full, "#00000000", raycast=True, active=False, children=[
            {"name": "buttoncon", "layer": 5, "rect": center((900, 300)), "children": [
                pick_button("Skill%d" % i, -300 + 300 * i) for i in range(3)]}]),
        hero_exit_panel(),
        revive_dialog(),
        image("deadImage", full, "#00000000"),
    ]
    refs = {
        "btn_Huandan": "btn_Huandan", "btn_SwappedGuns": "btn_SwappedGuns", "medalShow": "medalShow",
        "_GoldWaveTran": "_GoldWaveTran", "HeroExitPanel": "HeroExitPanel", "skillConObj": "skillConObj",
        "skillButonConObj": "skillButonConObj", "setting": "setting", "sightBeadImage": "sightBeadImage",
        "_SightHitNpc_image": "_SightHitNpc_image", "_SightKillNpc_image": "_SightKillNpc_image",
        "deadImage": "deadImage", "headGoldShow_Image": "headGoldShow_Image",
        "_wavehitImage": "_waveHit_Tran/_wavehitImage", "_enemyCountSlider": "Enemy/_enemyCountSlider",
        "hitSpnie": "hitSpnie", "shanguang": "shanguang", "image_Sniper": "image_Sniper",
        "playerHitImage": "playerHitImage", "_HpzTip_image": "_HpzTip_image",
        "HpSlider": "HpCanvasGroup/HpSlider", "GrayHpSlider": "HpCanvasGroup/GrayHpSlider",
        "playerHpSlider": "PlayerHp/playerHpSlider", "playerHpSlider2": "PlayerHp/playerHpSlider2",
        "HpCanvasGroup": "HpCanvasGroup", "pointoIamge": "pointoIamge", "rect": ".", "ShootRect": "ShootRect",
        "_headcount_text": "_headcounttext_con/_headcount_text", "bulletcount": "skillConObj/bulletcount",
        "gorldCountText": "skillConObj/gorldCountText", "_enemyCountText": "Enemy/_enemyCountText",
        "enemy_text": "Enemy/enemy_text", "text_MoveText": "text_MoveText", "HpText": "PlayerHp/HpText",
        "tex_BulletCount": "Ammo/tex_BulletCount", "_waveHit_Text": "_waveHit_Tran/_waveHit_Text",
        "_TipBg": "_TipBg", "ResurrectionPanel": "ResurrectionPanel", "_waveHit_Tran": "_waveHit_Tran",
        "_headcounttext_con": "_headcounttext_con", "buttoncon": "skillButonConObj/buttoncon",
        "skillIconCon": "skillConObj/skillIconCon", "levelsliderCon": "skillConObj/levelsliderCon",
        "WordPool": "WordPool", "_GoldWaveText": "_GoldWaveTran/_GoldWaveText", "hpshowPre": "hpshowPre",
        "gridPanel": "GridPanel", "SpinCdTime": "SpinCdTime", "HuoJianTime": "HuoJianTime",
        "HitEffects": "HitEffects",
    }
    comp = {"type": "UICon"}
    comp.update(refs)
    return root_relative({"name": "UICon", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)), "components": [comp],
                          "children": children})


# ---- the battle's panels ----

def button(name, r, color, label):
    return image(name, r, color, raycast=True,
                 children=[text("Text", rect((0, 0), (1, 1), (0, 0)), label, 28, fit=True)])


def resurgence_panel():
    full = rect((0, 0), (1, 1), (0, 0))
    box = center((620, 380))
    children = [
        image("Shade", full, "#000000B0", raycast=True),
        image("Box", box, "#1C2430F0", children=[
            text("_des", center((560, 60), (0, 130)), "", 34, fit=True),
            text("_Countdown_Text", center((200, 90), (0, 40)), "10", 72, color="#FFD040", fit=True),
            {"name": "Bar", "layer": 5, "rect": center((480, 18), (0, -30)), "children": [
                image("Back", full, "#00000090"),
                {"name": "_Slider", "layer": 5, "rect": full, "components": [
                    {"type": "Image", "color": "#48C860", "raycastTarget": False, "imageType": "Filled",
                     "fillMethod": "Horizontal",
                     "fillAmount": 1}]}]},
            button("_Resurgence_Buttn", center((260, 70), (0, -90)), "#2E9A48", ""),
            button("_GiveUp_Buttn", center((180, 44), (0, -152)), "#5A5F66", ""),
        ]),
    ]
    comp = {"type": "UiResurgencePanel", "_Slider": "Box/Bar/_Slider", "_Resurgence_Buttn": "Box/_Resurgence_Buttn",
            "_GiveUp_Buttn": "Box/_GiveUp_Buttn", "_Resurgence_ButtonText": "Box/_Resurgence_Buttn/Text",
            "_GiveUp_Text": "Box/_GiveUp_Buttn/Text", "_Countdown_Text": "Box/_Countdown_Text", "_des": "Box/_des"}
    return {"name": "UiResurgencePanel", "layer": 5, "rect": full, "components": [comp], "children": children}


def scene_des_panel():
    full = rect((0, 0), (1, 1), (0, 0))
    children = [
        image("Shade", full, "#000000B0", raycast=True),
        image("Box", center((720, 460)), "#1C2430F0", children=[
            image("_icon", center((96, 96), (-260, 140)), "#FFFFFF", sprite="UI/LevelIcon"),
            text("_t2", center((460, 50), (40, 160)), "", 34, fit=True),
            text("_t1", center((620, 60), (0, 70)), "", 26, fit=True),
            text("_TipText", center((620, 40), (0, 10)), "", 24, color="#FFD040", fit=True),
            text("_t3", center((620, 60), (0, -50)), "", 26, fit=True),
            button("_buttonGet", center((240, 80), (0, -160)), "#2E9A48", ""),
            button("_close", center((56, 56), (330, 200)), "#A03030", "X"),
        ]),
    ]
    comp = {"type": "UISceneDesPanel", "_icon": "Box/_icon", "_t1": "Box/_t1", "_t2": "Box/_t2", "_t3": "Box/_t3",
            "_GetText": "Box/_buttonGet/Text", "_TipText": "Box/_TipText", "_buttonGet": "Box/_buttonGet",
            "_close": "Box/_close", "_caibao": "UI/BombIcon", "_zhiliao": "UI/HealIcon"}
    return {"name": "UISceneDesPanel", "layer": 5, "rect": full, "components": [comp], "children": children}


def icon_png(path, rgb, cross, n=64):
    """A level-kind icon: a filled disc with a cross (healing) or a fuse (bomb)."""
    def pixel(x, y):
        dx, dy = x + 0.5 - n / 2, y + 0.5 - n / 2
        inside = dx * dx + dy * dy < (n * 0.42) ** 2
        if cross and inside and (abs(dx) < n * 0.08 or abs(dy) < n * 0.08) and max(abs(dx), abs(dy)) < n * 0.28:
            return (255, 255, 255, 255)
        if not cross and -n * 0.5 < dy < -n * 0.3 and abs(dx - dy * 0.3) < n * 0.05:
            return (240, 200, 60, 255)
        return rgb + (255,) if inside else (0, 0, 0, 0)
    png(path, n, n, pixel)


def root_relative(tree, path=""):
    """A slider names its fill from itself; prefab references count from the prefab's root."""
    for child in tree.get("children", []):
        here = (path + "/" if path else "") + child["name"]
        for c in child.get("components", []):
            if c.get("type") == "Slider" and c.get("fillRect"):
                c["fillRect"] = here + "/" + c["fillRect"]
        root_relative(child, here)
    return tree


def scope_png(path, w=320, h=180):
    """The scope picture: black outside a round lens, a thin cross inside."""
    cx, cy, r = w / 2, h / 2, h * 0.46

    def pixel(x, y):
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        inside = dx * dx + dy * dy < r * r
        cross = inside and (abs(dx) < 0.6 or abs(dy) < 0.6)
        return (0, 0, 0, 255 if (not inside or cross) else 0)
    png(path, w, h, pixel)


def hitmark_png(path, n=32):
    """The hit marker: four short diagonal strokes around an open centre."""
    def pixel(x, y):
        dx, dy = x + 0.5 - n / 2, y + 0.5 - n / 2
        on_diag = abs(abs(dx) - abs(dy)) < 1.6 and n * 0.2 < abs(dx) < n * 0.45
        return (255, 255, 255, 255 if on_diag else 0)
    png(path, n, n, pixel)


def badge_pngs(start_path, exit_path, ring_path, n=72):
    """The cooldown badge pictures: the charge (a dark disc with a red
    reticle), the shot (an orange burst round a deep red core) and the white
    ring that drains over them."""
    c = n / 2

    def polar(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        return dx, dy, math.hypot(dx, dy)

    def charge(x, y):
        dx, dy, d = polar(x, y)
        if d > n * 0.40:
            return (0, 0, 0, 0)
        # Four reticle ticks pointing in, between the ring and the number.
        tick = (abs(dx) < 1.6 or abs(dy) < 1.6) and n * 0.27 < d < n * 0.38
        if tick:
            return (255, 70, 60, 255)
        return (24, 26, 30, 200)

    def shot(x, y):
        dx, dy, d = polar(x, y)
        a = math.atan2(dy, dx)
        reach = n * (0.30 + 0.12 * abs(math.cos(4 * a)))  # an eight-pointed burst
        if d > reach:
            return (0, 0, 0, 0)
        # A deep red core under the number, bright towards the tips.
        t = d / reach
        if t < 0.7:
            return (150, 20, 16, 255)
        return (255, int(200 - 150 * t), int(60 - 40 * t), 255)

    def ring(x, y):
        _, _, d = polar(x, y)
        return (255, 255, 255, 255 if n * 0.41 < d < n * 0.49 else 0)

    png(start_path, n, n, charge)
    png(exit_path, n, n, shot)
    png(ring_path, n, n, ring)


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def set_registry(entries):
    """Names these entries in the resource registry, keeping every other entry as it is."""
    reg_path = os.path.join(RES, "AssetsBundle", "Registry.json")
    with open(reg_path, encoding="utf-8") as f:
        reg = json.load(f)
    reg.update(entries)
    with open(reg_path, "w", encoding="utf-8") as f:
        json.dump(reg, f, indent=2)
        f.write("\n")


def main():
    with open(os.path.join(RES, "AssetsBundle", "Data.json"), encoding="utf-8") as f:
        data = json.load(f)
    guns = data["gunData"]
    if len(guns) != 20:
        sys.exit("expected 20 gun rows, found %d" % len(guns))
    for row in guns:
        write(os.path.join(RES, "Models", "Weapons", row["HeroesName"] + ".json"), gun_model(row))
    write(os.path.join(RES, "Models", "playerpefab.json"), player_template())
    write(os.path.join(RES, "UI", "UICon.json"), display())
    scope_png(os.path.join(RES, "UI", "Scope.png"))
    hitmark_png(os.path.join(RES, "UI", "HitMark.png"))
    badge_pngs(os.path.join(RES, "UI", "SpnieStart.png"), os.path.join(RES, "UI", "SpnieExit.png"),
               os.path.join(RES, "UI", "CdRing.png"))
    write(os.path.join(RES, "Panels", "UiResurgencePanel.json"), resurgence_panel())
    write(os.path.join(RES, "Panels", "UISceneDesPanel.json"), scene_des_panel())
    icon_png(os.path.join(RES, "UI", "BombIcon.png"), (70, 70, 80), False)
    icon_png(os.path.join(RES, "UI", "HealIcon.png"), (50, 170, 80), True)
    icon_png(os.path.join(RES, "UI", "LevelIcon.png"), (60, 110, 190), False)
    set_registry({"WeaponPrefab": "Models/Weapons", "playerpefab": "Models/playerpefab",
                  "spnieStart": "UI/SpnieStart", "spnieExit": "UI/SpnieExit"})


if __name__ == "__main__":
    main()
