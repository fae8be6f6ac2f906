#!/usr/bin/env python3
"""Writes the meta-game's pictures and showcase models and names them in the
resource registry (Resources/AssetsBundle/Registry.json):

  WeaponIcon/<GunType>.png            gun icons (WeaponSprites), 256 x 128
  3DShowWeapon/<HeroesName>.json      showcase gun models (ShowWeaponObjs)
  Equip/<EquipName>.png               equipment by kind and tier (EquipSprites)
  ParShopSprite/<id>.png              gun-effect shop pictures (ParShopSprites)
  SceneSprite/<scene>[_N|_H].png      level pictures (SceneSprites)
  State/_NNNN_k.png                   ranking-state badges (RankSprites)
  Sprite/0..9, E, F, Yes, Lock        the marks the hubs name by path
  UI/Meta/...                         flags, grade frames, cards, chests, coins, items,
                                      level-button pictures, the enemy shadow
  UI/Hub/Icons/*.png                  the hub's button icons
  UI/Start/*.png                      the start-up and loading pages' pictures

and points the start-up and loading pages (Scenes/BootScene.json,
LoadScene.json) at their pictures. The tables come from Data.json. Output is
deterministic; pictures are drawn in parallel.

usage: tools/content/gen_meta_pictures.py [--out ASSETS_DIR] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "meta"))

import flags  # noqa: E402
import gear  # noqa: E402
import guns  # noqa: E402
import hub_icons  # noqa: E402
import marks  # noqa: E402
import scenes  # noqa: E402
import showcase  # noqa: E402

META = "UI/Meta"
GUN_NAMES = list(guns.GUNS)  # in GunType order, 100000 first
CARD_NAMES = ["Weapon", "Equip", "Diamond", "Gold"]  # ClassEnum.AwaredType order
# Folders this generator owns: files in them that it no longer makes are removed.
OWNED = ["WeaponIcon", "3DShowWeapon", "Equip", "ParShopSprite", "SceneSprite", "State", "Sprite", META,
         "UI/Hub/Icons", "UI/Start"]


# ---------------------------------------------------------------- jobs


def scene_picture(name, hard, bare):
    return scenes.picture(name, hard, 640, 360, False) if bare else scenes.picture(name, hard)


# The drawing of each kind of picture; jobs name the kind, so a worker can look it up.
DRAW = {
    "gun": guns.icon, "equip": gear.equipment, "effect": gear.effect, "scene": scene_picture,
    "state": flags.state_badge, "flag": flags.flag, "digit": marks.digit, "line": marks.path_line,
    "done": marks.done_mark, "lock": marks.lock_mark, "sele": lambda mode, part: marks.sele_pictures(mode)[part],
    "shadow": marks.shadow, "frame": gear.grade_frame, "card": gear.card, "chest": gear.chest_layer,
    "slot": gear.slot_bg, "gold": gear.gold_pile, "diamond": gear.diamond_pile, "item": gear.item_tile,
    "hub": hub_icons.hub_icon, "backdrop": hub_icons.backdrop, "emblem": hub_icons.emblem,
    "mark": hub_icons.studio_mark,
}


def run(job):
    path, kind, args = job
    DRAW[kind](*args).save(path)
    return path


def state_name(i):
    # The id is the number after the first "_"; the badge of flag 0 is the default state "_0000_1".
    return "_%04d_%d" % (i, i + 1)


def jobs(data):
    """(resource path, drawing, arguments) of every picture."""
    out = []
    for name in GUN_NAMES:
        out.append(("WeaponIcon/" + name, "gun", (name,)))
    for row in data["equipDatas"]:
        name = row["EquipName"]
        out.append(("Equip/" + name, "equip", (name[:-1], int(name[-1]))))
    for row in data["particleDatas"]:
        out.append(("ParShopSprite/%d" % row["ID"], "effect", (row["ID"],)))
    for name in sorted({row["SceneName"] for row in data["sceneDatas"]}):
        out.append(("SceneSprite/" + name, "scene", (name, False, True)))
        out.append(("SceneSprite/%s_N" % name, "scene", (name, False, False)))
        out.append(("SceneSprite/%s_H" % name, "scene", (name, True, False)))
    for i in range(len(flags.FLAGS)):
        out.append(("State/" + state_name(i), "state", (i,)))
        out.append(("%s/Flags/%02d" % (META, i), "flag", (i,)))
    for d in range(10):
        out.append(("Sprite/%d" % d, "digit", (d,)))
    out += [("Sprite/E", "line", (False,)), ("Sprite/F", "line", (True,)), ("Sprite/Yes", "done", ()),
            ("Sprite/Lock", "lock", ())]
    for mode in ("Start", "True"):
        for part in ("scale", "bg", "rotate", "target"):
            out.append(("%s/Sele/%s_%s" % (META, mode, part), "sele", (mode, part)))
    out.append((META + "/Shadow", "shadow", ()))
    for g in (1, 2, 3, 4):
        out.append(("%s/GunBg/Grade%d" % (META, g), "frame", (g,)))
    for k, name in enumerate(CARD_NAMES):
        out.append(("%s/Cards/%s" % (META, name), "card", (k,)))
    for level in (1, 2, 3):
        out.append(("%s/Box/Box%d" % (META, level), "chest", (level,)))
    out += [(META + "/Box/SlotCounting", "slot", (False,)), (META + "/Box/SlotReady", "slot", (True,)),
            (META + "/Coins/Gold", "gold", ()), (META + "/Coins/Diamond", "diamond", ())]
    for row in data["itemDatas"]:
        rgb = tuple(int(v) for v in row["RGB"].split(","))
        out.append(("%s/Items/%s" % (META, row["icon"]), "item", (row["Type"], row["icon"], rgb)))
    for name in hub_icons.HUB_ICONS:
        out.append(("UI/Hub/Icons/" + name, "hub", (name,)))
    out += [("UI/Start/Backdrop", "backdrop", ()), ("UI/Start/Emblem", "emblem", ()), ("UI/Start/Mark", "mark", ())]
    return out


# ---------------------------------------------------------------- registry, models, pages


def registry_lists(data):
    return {
        "WeaponSprites": "WeaponIcon",
        "ShowWeaponObjs": "3DShowWeapon",
        "SceneSprites": "SceneSprite",
        "ParShopSprites": "ParShopSprite",
        "EquipSprites": "Equip",
        "CountryFlag": ["%s/Flags/%02d" % (META, i) for i in range(len(flags.FLAGS))],
        "RankSprites": "State",
        "cardSprites": [{"awaredType": k, "sprite": "%s/Cards/%s" % (META, n)} for k, n in enumerate(CARD_NAMES)],
        "ColdDiaSprites": [META + "/Coins/Gold", META + "/Coins/Diamond"],
        "itemSprite": META + "/Items",
        "boxSprite": ["%s/Box/Box%d" % (META, level) for level in (1, 2, 3)],
        "boxBgSprite": [META + "/Box/SlotCounting", META + "/Box/SlotReady"],
        "seleSprites": [{part: "%s/Sele/%s_%s" % (META, mode, part) for part in ("scale", "bg", "rotate", "target")}
                        for mode in ("Start", "True")],
        "_gunbg": ["%s/GunBg/Grade%d" % (META, g) for g in (1, 2, 3, 4)],
        "shadow": META + "/Shadow",
    }


def write_json(path, obj, indent):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def patch_registry(res, data):
    path = os.path.join(res, "AssetsBundle", "Registry.json")
    with open(path, encoding="utf-8") as f:
        reg = json.load(f)
    reg.update(registry_lists(data))
    write_json(path, reg, 2)


def write_models(res, data):
    paths = []
    for row in data["gunData"]:
        name = GUN_NAMES[row["gunType"] - 100000]
        path = os.path.join(res, "3DShowWeapon", row["HeroesName"] + ".json")
        write_json(path, showcase.model(name, row["HeroesName"]), 1)
        paths.append(path)
    return paths


# The start-up page (BootScene) and the loading page (LoadScene) share their pictures.
PAGE_PICTURES = {"Picture": "UI/Start/Backdrop", "Icon": "UI/Start/Emblem", "NewIcon": "UI/Start/Mark"}


def patch_pages(assets):
    for scene in ("BootScene", "LoadScene"):
        path = os.path.join(assets, "Scenes", scene + ".json")
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)

        def visit(node):
            for comp in node.get("components", []):
                if comp.get("type") == "Image" and node.get("name") in PAGE_PICTURES:
                    comp["sprite"] = PAGE_PICTURES[node["name"]]
                    comp["color"] = "#FFFFFF"
            for child in node.get("children", []):
                visit(child)

        for obj in doc["objects"]:
            if obj.get("name") in ("Scene", "Canvas"):
                for child in obj.get("children", []):
                    visit(child)
        write_json(path, doc, 1)


def prune(res, made):
    """Removes what an earlier run made in the owned folders and this one did not."""
    keep = {os.path.normpath(p) for p in made}
    for folder in OWNED:
        root = os.path.join(res, folder)
        for base, _, files in os.walk(root):
            for name in files:
                p = os.path.normpath(os.path.join(base, name))
                if p not in keep and (name.endswith(".png") or name.endswith(".json")):
                    os.remove(p)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    res = os.path.join(a.out, "Resources")
    with open(os.path.join(res, "AssetsBundle", "Data.json"), encoding="utf-8") as f:
        data = json.load(f)
    work = [(os.path.join(res, p + ".png"), kind, args) for p, kind, args in jobs(data)]
    with concurrent.futures.ProcessPoolExecutor(max_workers=a.jobs) as pool:
        made = list(pool.map(run, work, chunksize=1))
    made += write_models(res, data)
    prune(res, made)
    patch_registry(res, data)
    patch_pages(a.out)


if __name__ == "__main__":
    main()
