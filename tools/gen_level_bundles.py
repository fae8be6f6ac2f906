#!/usr/bin/env python3
"""Writes the level bundles: assets/AssetBundles/playerprefab/playerprefab.ab
("Player<N>") and assets/AssetBundles/waveprefab/waveprefab.ab ("Wave<N>").

For now these are small stand-in levels, one per scene row (0..135), enough
for the loaders and the level flow to find a model for every index: a player
model with a path of posts and a wave model with a few waves of enemy spawn
points. The battle's real levels replace the two builders below. The output is
deterministic (one asset a line, keys sorted): run it again and git shows no
change.

usage: tools/gen_level_bundles.py [--levels N] [--out ASSETS_DIR]
"""
import argparse
import json
import os

FORMAT = "ewab-1"


def player_model(level):
    posts = 2 + level % 3
    return {
        "name": "Player%d" % level,
        "children": [{
            "name": "Path",
            "children": [{"name": "Pos%d" % i, "pos": [0.0, 0.0, 6.0 * i]} for i in range(posts)],
        }],
    }


def wave_model(level):
    waves = 1 + level % 3
    return {
        "name": "Wave%d" % level,
        "children": [{
            "name": "Wave%d" % w,
            "children": [{"name": "Npc%d" % n, "pos": [2.0 * n - 2.0, 0.0, 12.0 + 6.0 * w]} for n in range(3)],
        } for w in range(waves)],
    }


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
    bundles = os.path.join(a.out, "AssetBundles")
    write_bundle(os.path.join(bundles, "playerprefab", "playerprefab.ab"),
                 [("Player%d" % i, player_model(i)) for i in range(a.levels)])
    write_bundle(os.path.join(bundles, "waveprefab", "waveprefab.ab"),
                 [("Wave%d" % i, wave_model(i)) for i in range(a.levels)])


if __name__ == "__main__":
    main()
