#!/usr/bin/env python3
"""Writes the level bundles: assets/AssetBundles/playerprefab/playerprefab.ab
("Player<N>") and assets/AssetBundles/waveprefab/waveprefab.ab ("Wave<N>").

Every level is drawn from one of a handful of templates (a street, a zigzag, a
flank, a ridge of jump posts, and the escort yard for the levels whose scene row
says so). The player model holds the posts in running order; each post flagged
to open a wave faces that wave, and the wave's enemies walk from out of sight to
attack spots in front of that post. Deeper levels get more waves, more enemies,
longer walks and more runs and jumps. A level's random numbers come from its own
seed, so the output is deterministic (one asset a line, keys sorted): run it
again and git shows no change.

usage: tools/gen_level_bundles.py [--levels N] [--out ASSETS_DIR]
"""
import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from level_scenery import enemy_clear, ledges, scenery  # noqa: E402

FORMAT = "ewab-1"
ENEMY_MODEL = "Models/Enemies/Soldier"
ESCORT_BAR = "UI/EscortBar"

# ClassEnum.MoveType and ClassEnum.PlayerRunType values.
WALK, RUN, JUMP, IDEL, SQUAT = 0, 1, 2, 3, 4
P_WALK, P_JUMP = 0, 2

# A post sees an attack spot within this half-angle and distance (the content
# validator holds the levels to the same limits).
VIEW_HALF_ANGLE = 50.0
VIEW_MIN, VIEW_MAX = 8.0, 30.0


def r3(v):
    return [round(float(x), 3) for x in v]


def yaw_to(frm, to):
    return math.degrees(math.atan2(to[0] - frm[0], to[2] - frm[2]))


def ahead(origin, yaw, side, fwd):
    """A point fwd units ahead of origin along yaw and side units to its right."""
    a = math.radians(yaw)
    return [origin[0] + math.sin(a) * fwd + math.cos(a) * side, origin[1],
            origin[2] + math.cos(a) * fwd - math.sin(a) * side]


def load_scene_rows(assets):
    path = os.path.join(assets, "Resources", "AssetsBundle", "Data.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["sceneDatas"]
    return {r["Scene"]: r for r in rows}


def pick_template(level, row):
    if row and row.get("SceneType") == 1:
        return "escort"
    return ["street", "zigzag", "flank", "ridge"][level % 4]


def level_plan(level, row):
    """Posts and waves of one level: plain data, shared by both models."""
    rng = random.Random(9000 + level)
    template = pick_template(level, row)
    waves = min(2 + level // 30, 5)
    per_wave = min(3 + level // 30, 7)
    legs_max = 1 + min(level // 45, 2)
    posts = []
    pos = [0.0, 0.0, 0.0]
    heading = 0.0
    for w in range(1, waves + 1):
        # One or two posts run through on the way, then the post that opens the wave.
        if template != "escort":
            for _ in range(1 if level < 60 else 2):
                pos = ahead(pos, heading, rng.uniform(-2.0, 2.0), rng.uniform(4.0, 7.0))
                posts.append({"pos": list(pos), "yaw": heading, "wave": 0, "run": P_WALK})
        if template == "street":
            step, wave_yaw = rng.uniform(6.0, 9.0), heading + rng.uniform(-15, 15)
        elif template == "zigzag":
            side = -5.0 if w % 2 else 5.0
            pos = ahead(pos, heading, side, 0.0)
            step, wave_yaw = rng.uniform(5.0, 8.0), heading - side * 5.0
        elif template == "flank":
            step, wave_yaw = rng.uniform(5.0, 8.0), heading + [-40.0, 0.0, 40.0][w % 3]
        elif template == "ridge":
            step, wave_yaw = rng.uniform(5.0, 8.0), heading + rng.uniform(-20, 20)
        else:  # escort: short moves round the yard, the waves come from every side
            step, wave_yaw = rng.uniform(1.5, 3.0), [0.0, 60.0, -60.0, 30.0, -30.0][(w - 1) % 5]
        pos = ahead(pos, heading, 0.0, step)
        run = P_WALK
        if template == "ridge" and w % 2 == 0:
            pos[1] = 1.0  # the post on the ledge is reached with a jump
            run = P_JUMP
        elif template == "ridge":
            pos[1] = 0.0
        posts.append({"pos": list(pos), "yaw": wave_yaw, "wave": w, "run": run})
    wave_list = []
    steps = ledges(posts) if template == "ridge" else []
    for w in range(1, waves + 1):
        post = next(p for p in posts if p["wave"] == w)
        base = [post["pos"][0], 0.0, post["pos"][2]]
        enemies = []
        count = per_wave + (1 if level >= 10 else 0)  # the last one is Hard mode's extra
        for n in range(count):
            e = draw_enemy(rng, level, base, post, legs_max, n == count - 1)
            # On the ridge an enemy keeps off the ledges of the jump posts: drawn again until it does.
            for _ in range(40 if steps else 0):
                if enemy_clear(steps, post, e):
                    break
                e = draw_enemy(rng, level, base, post, legs_max, n == count - 1)
            enemies.append(e)
        wave_list.append(enemies)
    return template, posts, wave_list


SPAWN = [0.0, 0.0, -2.0]

def escort_at(posts):
    """Where the escorted figures are: a little ahead of the yard's last post
    and to its left (the gun in hand is on the right), so that from every
    post the player sees them before him."""
    last = posts[-1]["pos"]
    return ahead([last[0], 0.0, last[2]], 0.0, -1.4, 3.5)

ESCORT_MODELS = "Models/Escort/"
# Name, place under the escort's node, heading.
ESCORT_FIGURES = [("Medic", [0.35, 0.0, 0.5], 180.0), ("Wounded", [0.0, 0.0, 0.0], -90.0),
                  ("Sapper", [0.0, 0.0, -0.1], -60.0)]


def draw_enemy(rng, level, base, post, legs_max, last):
    side = rng.uniform(-5.5, 5.5)
    dist = rng.uniform(12.0, 20.0)
    spot = ahead(base, post["yaw"], side, dist)
    legs = rng.randint(1, legs_max)
    path = []
    start = ahead(spot, post["yaw"], rng.uniform(-4.0, 4.0), 8.0 + 4.0 * legs)
    for k in range(legs - 1):
        f = (legs - 1 - k) / float(legs)
        path.append(ahead(spot, post["yaw"], rng.uniform(-3.0, 3.0), 8.0 * f + 2.0))
    path.append(spot)
    kinds = []
    for k in range(legs):
        roll = rng.random()
        if level >= 20 and roll < 0.2:
            kinds.append(RUN)
        elif level >= 40 and roll < 0.3:
            kinds.append(JUMP)
        else:
            kinds.append(WALK)
    if rng.random() < min(0.1 + level / 300.0, 0.4):
        kinds[-1] = SQUAT  # crouches at the spot and fires from there
    return {
        "start": start, "path": path, "kinds": kinds,
        "elude": round(rng.uniform(2.0, 4.0), 2),
        "face": post["yaw"] + 180.0,
        "hard": level >= 10 and last,
    }


def player_model(level, row):
    template, posts, waves = level_plan(level, row)
    children = [{"name": "1", "pos": list(SPAWN), "rot": [0.0, 0.0, 0.0]}]
    names = []
    for i, p in enumerate(posts):
        name = "Post%d" % i
        names.append(name)
        children.append({
            "name": name, "pos": r3(p["pos"]), "rot": r3([0.0, p["yaw"], 0.0]),
            "components": [{"type": "PathRedact", "PlayerRunType": p["run"], "ActiveWave": p["wave"] > 0,
                            "IsNov": True}],
        })
    if template == "escort":
        # The wounded man lies across the view with the medic kneeling at his
        # side; in a bomb level the sapper kneels in the same place at his bomb.
        children.append({
            "name": "PlayerAuxiliary", "pos": r3(escort_at(posts)),
            "components": [{"type": "PlayerAuxiliary", "_player": "PlayerAuxiliary/Medic",
                            "_shangyuanAndZhadan": "PlayerAuxiliary/Wounded",
                            "_caidan": "PlayerAuxiliary/Sapper"}],
            "children": [{"name": n, "prefab": ESCORT_MODELS + n, "pos": r3(pos), "rot": r3([0.0, yaw, 0.0])}
                         for n, pos, yaw in ESCORT_FIGURES],
        })
        # Their bar and the bomb's clock come with the level, on a canvas of their own.
        children.append({"name": "EscortBar", "prefab": ESCORT_BAR})
    at = escort_at(posts)
    figures = [[at[0] + p[0], 0.0, at[2] + p[2]] for _, p, _ in ESCORT_FIGURES] if template == "escort" else []
    # The props draw on their own random numbers, so the battle's plan stays as it was.
    children.append(scenery(template, posts, waves, SPAWN, figures, random.Random(77000 + level)))
    return {
        "name": "Player%d" % level,
        "components": [{"type": "PathPosMananger", "pathRedacts": names, "Scale": [1.0, 1.0, 1.0]}],
        "children": children,
    }


def wave_model(level, row):
    _, _, waves = level_plan(level, row)
    children = []
    for w, enemies in enumerate(waves, start=1):
        wave_name = "Wave%d" % w
        nodes = []
        for n, e in enumerate(enemies):
            refs = []
            for k, (pt, kind) in enumerate(zip(e["path"], e["kinds"])):
                name = "Npc%d_P%d" % (n, k)
                refs.append("%s/%s" % (wave_name, name))
                yaw = e["face"] if k == len(e["path"]) - 1 else yaw_to(e["start"], pt)
                nodes.append({
                    "name": name, "pos": r3(pt), "rot": r3([0.0, yaw, 0.0]),
                    "components": [{"type": "NpcTranfrom", "movePosData": {
                        "movetype": kind, "elude": 0.0, "IsAttack": k == len(e["path"]) - 1,
                        "eluderange": e["elude"]}}],
                })
            nodes.append({
                "name": "Npc%d" % n, "prefab": ENEMY_MODEL, "pos": r3(e["start"]),
                "rot": r3([0.0, e["face"], 0.0]),
                "components": [{"type": "Npc", "movePosList": refs, "HardMode": e["hard"]}],
            })
        children.append({"name": wave_name, "components": [{"type": "Wave"}], "children": nodes})
    return {"name": "Wave%d" % level, "components": [{"type": "WaveMnanger"}], "children": children}


def write_bundle(path, assets):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["%s: %s" % (json.dumps(name), json.dumps({"kind": "prefab", "spec": spec}, sort_keys=True,
                                                        separators=(",", ":"), ensure_ascii=False))
             for name, spec in assets]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write('{"format": "%s", "assets": {\n' % FORMAT)
        f.write(",\n".join(lines))
        f.write("\n}}\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--levels", type=int, default=136, help="levels 0..N-1")
    ap.add_argument("--out", default=os.path.join(here, "..", "assets"))
    a = ap.parse_args()
    rows = load_scene_rows(a.out)
    bundles = os.path.join(a.out, "AssetBundles")
    write_bundle(os.path.join(bundles, "playerprefab", "playerprefab.ab"),
                 [("Player%d" % i, player_model(i, rows.get(i))) for i in range(a.levels)])
    write_bundle(os.path.join(bundles, "waveprefab", "waveprefab.ab"),
                 [("Wave%d" % i, wave_model(i, rows.get(i))) for i in range(a.levels)])


if __name__ == "__main__":
    main()
