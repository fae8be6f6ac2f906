#!/usr/bin/env python3
"""Writes the battle scenery: the props the level templates place
(assets/Resources/Models/Scenery/*.json) and the eight battle scenes
(assets/Scenes/<section>.json) with their sky, ground and far horizon.

A prop stands on the ground at its origin and carries a box collider that
is its footprint: the level generator keeps posts, runs, walks and sight
lines clear of those boxes, and the content check holds the levels to it.
The scenes keep every object this script does not make (the battle display
and the level bootstrap) as they are, after its own.

Deterministic. Run from the repository root:
  python3 tools/content/gen_scenery.py
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import BOX, PLANE, SPHERE, box, cylinder, group, mesh, r3, write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "assets", "Resources")
SCENES = os.path.join(ROOT, "assets", "Scenes")
PROP_DIR = "Models/Scenery"


def mix(a, b, t):
    a, b = hexrgb(a), hexrgb(b)
    return "#%02X%02X%02X" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def hexrgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


# ---------------------------------------------------------------- props

def house(wall, roof, trim):
    w, d, h = 7.0, 6.0, 5.6
    parts = [box("Walls", (0, h / 2, 0), (w, h, d), wall),
             box("Roof", (0, h + 0.15, 0), (w + 0.6, 0.3, d + 0.6), roof),
             box("Parapet", (0, h + 0.5, -d / 2 - 0.15), (w + 0.6, 0.5, 0.3), roof),
             box("Ledge", (0, h / 2, 0), (w + 0.15, 0.18, d + 0.15), trim),
             box("Door", (0.0, 1.05, d / 2 + 0.02), (1.1, 2.1, 0.06), "#3A2A1E")]
    for i, x in enumerate((-2.3, 2.3)):
        for j, y in enumerate((1.5, 4.1)):
            if i == 0 or j == 1 or True:
                parts.append(box("Window%d%d" % (i, j), (x, y, d / 2 + 0.02), (1.2, 1.1, 0.06), "#2B3440"))
        parts.append(box("WindowSide%d" % i, (w / 2 + 0.02, 4.1, x), (0.06, 1.1, 1.2), "#2B3440"))
        parts.append(box("WindowBack%d" % i, (x, 4.1, -d / 2 - 0.02), (1.2, 1.1, 0.06), "#2B3440"))
    return (w, h + 0.75, d), parts


def ruin(wall):
    parts = [box("WallA", (-1.8, 1.6, 0), (3.6, 3.2, 0.5), wall),
             box("WallB", (1.1, 0.9, 0), (2.0, 1.8, 0.5), wall),
             box("Corner", (2.3, 1.2, -1.4), (0.5, 2.4, 2.8), wall),
             box("Rubble1", (0.6, 0.25, 0.9), (1.4, 0.5, 1.0), mix(wall, "#000000", 0.25), rot=(0, 20, 8)),
             box("Rubble2", (-0.6, 0.2, 1.1), (0.9, 0.4, 0.8), mix(wall, "#000000", 0.3), rot=(0, -30, 0)),
             box("Hole", (-2.2, 1.8, 0.26), (1.0, 0.9, 0.04), "#2A2622")]
    return (5.2, 3.2, 3.4), parts


def wall(color, length=8.0, height=2.4):
    parts = [box("Wall", (0, height / 2, 0), (length, height, 0.45), color),
             box("Cap", (0, height + 0.06, 0), (length + 0.1, 0.12, 0.55), mix(color, "#FFFFFF", 0.2))]
    for i in range(int(length // 4) + 1):
        x = -length / 2 + i * length / max(1, int(length // 4))
        parts.append(box("Pillar%d" % i, (x, height / 2, 0), (0.6, height + 0.1, 0.6), mix(color, "#000000", 0.12)))
    return (length + 0.6, height + 0.12, 0.6), parts


def sandbags():
    parts = []
    for row in range(3):
        for i in range(5 - (row % 2)):
            x = -1.6 + 0.8 * i + (0.4 if row % 2 else 0)
            parts.append(mesh("Bag%d_%d" % (row, i), SPHERE, (x, 0.13 + 0.22 * row, 0), (0.8, 0.28, 0.5),
                              "#A38F62" if (row + i) % 2 else "#958354"))
    return (3.6, 0.7, 0.55), parts


def barrier():
    c = "#B4B0A6"
    parts = [box("Base", (0, 0.18, 0), (2.4, 0.36, 0.7), c),
             box("Top", (0, 0.55, 0), (2.4, 0.4, 0.32), c),
             box("Stripe", (0, 0.55, 0.17), (2.2, 0.12, 0.02), "#D24A2A")]
    return (2.4, 0.75, 0.7), parts


def crate(stack=False):
    c, edge = "#8C6B3C", "#5E4524"
    parts = [box("Crate", (0, 0.5, 0), (1.0, 1.0, 1.0), c)]
    for i, (x, z) in enumerate(((-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45))):
        parts.append(box("Edge%d" % i, (x, 0.5, z), (0.12, 1.02, 0.12), edge))
    parts.append(box("Band", (0, 0.5, 0), (1.03, 0.12, 1.03), edge))
    if stack:
        parts += [box("Crate2", (1.05, 0.5, 0.1), (1.0, 1.0, 1.0), mix(c, "#000000", 0.1)),
                  box("Crate3", (0.5, 1.45, 0.05), (0.9, 0.9, 0.9), mix(c, "#FFFFFF", 0.08), rot=(0, 12, 0)),
                  box("Band2", (1.05, 0.5, 0.1), (1.03, 0.12, 1.03), edge)]
        return (2.2, 1.9, 1.2), [dict(p, pos=r3([p["pos"][0] - 0.5, p["pos"][1], p["pos"][2]])) for p in parts]
    return (1.0, 1.0, 1.0), parts


def low_crate():
    c, edge = "#8C6B3C", "#5E4524"
    return (1.6, 0.65, 0.9), [box("Crate", (0, 0.32, 0), (1.6, 0.64, 0.9), c),
                              box("Lid", (0, 0.63, 0), (1.66, 0.06, 0.96), edge)]


def barrels():
    parts = []
    for i, (x, z, c) in enumerate(((-0.35, 0, "#3F5A7A"), (0.35, 0.1, "#8A3A2A"), (0.0, 0.6, "#3F5A7A"))):
        parts.append(cylinder("Barrel%d" % i, (x, 0.45, z), (0.6, 0.9, 0.6), c))
        parts.append(cylinder("Hoop%d" % i, (x, 0.6, z), (0.62, 0.06, 0.62), "#2A2A2A"))
    return (1.4, 0.9, 1.3), parts


def container(color):
    w, h, d = 2.5, 2.6, 6.1
    parts = [box("Box", (0, h / 2, 0), (w, h, d), color)]
    for i in range(9):
        z = -d / 2 + 0.3 + i * (d - 0.6) / 8
        parts.append(box("Rib%d" % i, (0, h / 2, z), (w + 0.08, h - 0.2, 0.1), mix(color, "#000000", 0.18)))
    parts.append(box("Doors", (0, h / 2, d / 2 + 0.02), (w - 0.1, h - 0.1, 0.04), mix(color, "#000000", 0.3)))
    parts.append(box("Top", (0, h + 0.02, 0), (w, 0.04, d), mix(color, "#FFFFFF", 0.1)))
    return (w + 0.1, h, d + 0.1), parts


def container_stack(a, b):
    (w, h, d), lower = container(a)
    _, upper = container(b)
    parts = lower + [dict(p, name="Upper" + p["name"], pos=r3([p["pos"][0], p["pos"][1] + h, p["pos"][2] + 0.4]))
                     for p in upper]
    return (w, 2 * h, d + 0.8), parts


def truck(color):
    parts = [box("Chassis", (0, 0.75, 0), (2.3, 0.3, 6.4), "#2A2A2A"),
             box("Cab", (0, 1.65, 2.3), (2.3, 1.6, 1.8), color),
             box("Windscreen", (0, 2.0, 3.22), (2.0, 0.6, 0.05), "#2B3440"),
             box("Cargo", (0, 1.85, -0.9), (2.4, 1.9, 4.4), mix(color, "#000000", 0.15)),
             box("Tarp", (0, 2.85, -0.9), (2.44, 0.12, 4.44), mix(color, "#FFFFFF", 0.1))]
    for i, z in enumerate((2.2, -0.6, -2.2)):
        for j, x in enumerate((-1.1, 1.1)):
            parts.append(cylinder("Wheel%d%d" % (i, j), (x, 0.5, z), (1.0, 0.3, 1.0), "#1A1A1A",
                                  rot=(0, 0, 90)))
    return (2.6, 2.9, 6.6), parts


def car(color):
    parts = [box("Body", (0, 0.65, 0), (1.8, 0.7, 4.2), color),
             box("Cabin", (0, 1.25, -0.2), (1.6, 0.55, 2.2), mix(color, "#000000", 0.1)),
             box("Glass", (0, 1.25, 0.92), (1.5, 0.45, 0.04), "#2B3440"),
             box("GlassBack", (0, 1.25, -1.32), (1.5, 0.45, 0.04), "#2B3440")]
    for i, z in enumerate((1.35, -1.35)):
        for j, x in enumerate((-0.85, 0.85)):
            parts.append(cylinder("Wheel%d%d" % (i, j), (x, 0.35, z), (0.7, 0.24, 0.7), "#1A1A1A",
                                  rot=(0, 0, 90)))
    return (1.9, 1.55, 4.3), parts


def rock(color, big=False):
    s = 2.2 if big else 1.0
    dark = mix(color, "#000000", 0.2)
    parts = [box("Stone1", (0, 0.55 * s, 0), (1.8 * s, 1.3 * s, 1.5 * s), color, rot=(8, 25, 12)),
             box("Stone2", (0.9 * s, 0.35 * s, 0.4 * s), (1.1 * s, 0.9 * s, 1.0 * s), dark, rot=(-10, -20, 15)),
             box("Stone3", (-0.8 * s, 0.3 * s, -0.3 * s), (0.9 * s, 0.7 * s, 1.1 * s), mix(color, "#FFFFFF", 0.1),
                 rot=(5, 40, -10))]
    return (2.8 * s, 1.47 * s, 2.2 * s), parts


def ledge(color):
    # A rock step whose top is at 1 m: a ridge's jump post stands on it.
    dark = mix(color, "#000000", 0.2)
    parts = [box("Step", (0, 0.5, 0), (1.8, 1.0, 1.8), color),
             box("Face", (0.1, 0.42, 0.85), (1.5, 0.84, 0.3), dark, rot=(0, 8, 0)),
             box("Chunk", (-0.75, 0.35, -0.6), (0.6, 0.7, 0.7), dark, rot=(0, 30, 0)),
             box("Top", (0, 1.0, 0), (1.76, 0.02, 1.76), mix(color, "#FFFFFF", 0.12))]
    return (1.9, 1.0, 1.9), parts


def tree(trunk, leaves):
    parts = [cylinder("Trunk", (0, 1.6, 0), (0.35, 3.2, 0.35), trunk),
             mesh("Crown1", SPHERE, (0, 3.9, 0), (2.8, 2.4, 2.8), leaves),
             mesh("Crown2", SPHERE, (0.7, 3.3, 0.4), (1.9, 1.7, 1.9), mix(leaves, "#000000", 0.15)),
             mesh("Crown3", SPHERE, (-0.6, 4.6, -0.3), (1.6, 1.4, 1.6), mix(leaves, "#FFFFFF", 0.1))]
    return (1.0, 5.3, 1.0), parts


def pine(trunk, leaves):
    parts = [cylinder("Trunk", (0, 1.0, 0), (0.3, 2.0, 0.3), trunk)]
    for i, (y, s) in enumerate(((2.0, 2.6), (3.3, 2.0), (4.4, 1.4))):
        parts.append(box("Layer%d" % i, (0, y, 0), (s * 0.72, s * 0.72, s * 0.72), mix(leaves, "#000000", 0.08 * i),
                         rot=(45, 0, 45)))
    return (1.0, 5.26, 1.0), parts


def tent(color):
    parts = [box("Canvas", (0, 0.0, 0), (2.6, 2.6, 4.0), color, rot=(0, 0, 45)),
             box("Flap", (0, 0.7, 2.02), (1.0, 1.4, 0.04), mix(color, "#000000", 0.35))]
    return (3.8, 1.85, 4.1), parts


def tower():
    wood, roof = "#6B4E2E", "#5A4632"
    parts = []
    for i, (x, z) in enumerate(((-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2))):
        parts.append(box("Leg%d" % i, (x, 2.2, z), (0.22, 4.4, 0.22), wood))
    parts += [box("Floor", (0, 4.4, 0), (3.0, 0.2, 3.0), wood),
              box("Rail", (0, 5.0, 1.45), (3.0, 1.0, 0.1), wood),
              box("RailBack", (0, 5.0, -1.45), (3.0, 1.0, 0.1), wood),
              box("Roof", (0, 6.6, 0), (3.4, 0.2, 3.4), roof),
              box("Brace", (0, 2.2, 1.2), (0.14, 4.0, 0.14), wood, rot=(0, 0, 35)),
              box("Post1", (-1.4, 5.5, 1.4), (0.14, 2.2, 0.14), wood),
              box("Post2", (1.4, 5.5, 1.4), (0.14, 2.2, 0.14), wood)]
    return (3.4, 6.7, 3.4), parts


def fence():
    parts = [box("Rail1", (0, 0.5, 0), (6.0, 0.1, 0.06), "#7A6A50"), box("Rail2", (0, 1.0, 0), (6.0, 0.1, 0.06), "#7A6A50")]
    for i in range(4):
        parts.append(box("Post%d" % i, (-3 + 2 * i, 0.6, 0), (0.12, 1.2, 0.12), "#5E5038"))
    return (6.1, 1.2, 0.2), parts


PROPS = {
    "HouseA": house("#C9B79C", "#7A4E3A", "#E2D6C0"),
    "HouseB": house("#A9B0B4", "#4E5A66", "#D0D4D6"),
    "HouseC": house("#C4A48A", "#5E4638", "#E0CBB0"),
    "Ruin": ruin("#A89A86"),
    "Wall": wall("#B8AD98"),
    "WallConcrete": wall("#9EA2A4", 10.0, 3.0),
    "Sandbags": sandbags(),
    "Barrier": barrier(),
    "Crate": crate(),
    "Crates": crate(stack=True),
    "LowCrate": low_crate(),
    "Barrels": barrels(),
    "ContainerRed": container("#9A3B2C"),
    "ContainerBlue": container("#2F5A86"),
    "ContainerGreen": container("#3E6B45"),
    "ContainerStack": container_stack("#B07A2A", "#2F5A86"),
    "Truck": truck("#556B3A"),
    "Car": car("#7C8C9A"),
    "CarWreck": car("#6A4A3A"),
    "Rock": rock("#8A8278"),
    "Boulder": rock("#7E766C", big=True),
    "Ledge": ledge("#8A7A66"),
    "Tree": tree("#5A4530", "#4F7A3A"),
    "Pine": pine("#4E3A28", "#2F5A3A"),
    "Tent": tent("#7A7A52"),
    "Tower": tower(),
    "Fence": fence(),
}


def footprint(kind):
    """Width, height and depth of a prop's footprint box (it stands on y = 0)."""
    return PROPS[kind][0]


def prop_json(name):
    (w, h, d), parts = PROPS[name]
    return {"name": name, "components": [{"type": "BoxCollider", "size": r3([w, h, d]),
                                          "center": r3([0, h / 2, 0])}],
            "children": parts}


# ---------------------------------------------------------------- scenes

# Sky from zenith to horizon, the haze at the horizon, near and far ground, two
# ground tones for the patches, and the far silhouettes' kind and colour.
PALETTES = {
    "Desert": {"zenith": "#4F86C6", "horizon": "#E6D3A8", "near": "#C9A86A", "far": "#D8BE88",
               "patch": ("#BE9A5C", "#D4B47A"), "far_kind": "dunes", "far_color": "#C8A772"},
    "Harbor": {"zenith": "#5A7FA8", "horizon": "#C8D4DC", "near": "#6A747A", "far": "#8E999E",
               "patch": ("#5E676C", "#7A848A"), "far_kind": "harbour", "far_color": "#5E6E7C"},
    "Downtown": {"zenith": "#6A86A8", "horizon": "#D6D2CA", "near": "#6E6E72", "far": "#8C8C90",
                 "patch": ("#646468", "#7C7C80"), "far_kind": "skyline", "far_color": "#7C8696"},
    "Snowfield": {"zenith": "#7E9CC4", "horizon": "#EEF2F6", "near": "#E4E8EC", "far": "#F2F4F7",
                  "patch": ("#D6DCE4", "#EDF0F4"), "far_kind": "peaks", "far_color": "#C6D0DE"},
    "Jungle": {"zenith": "#4E7EA0", "horizon": "#C8D8C0", "near": "#4E7040", "far": "#6A8A5A",
               "patch": ("#44663A", "#5C7E4A"), "far_kind": "treeline", "far_color": "#3E6040"},
    "Valley": {"zenith": "#5A8AC0", "horizon": "#DCE6D8", "near": "#6F8A52", "far": "#8EA478",
               "patch": ("#647E48", "#7E965E"), "far_kind": "hills", "far_color": "#7E9A6E"},
    "Ridge": {"zenith": "#6A8AB4", "horizon": "#E0D8CC", "near": "#7A6A58", "far": "#988A78",
              "patch": ("#6E5E4C", "#8A7A66"), "far_kind": "mountains", "far_color": "#8A7E74"},
    "Outpost": {"zenith": "#6A90B8", "horizon": "#EAD6B8", "near": "#8A7A5A", "far": "#A49474",
                "patch": ("#7E6E50", "#9A8A68"), "far_kind": "mesas", "far_color": "#B0745A"},
}

# The levels run along +Z from the origin; the sky and the horizon ring stand around their middle.
CENTRE = (0.0, 0.0, 60.0)
SKY_RADIUS = 520.0
SKY_BANDS = [-30.0, 8.0, 22.0, 40.0, 65.0, 100.0, 150.0, 265.0]
SKY_SIDES = 12


def sky(p):
    """A ring of unlit panels in bands from the horizon's haze to the zenith's blue, under a lid."""
    children = [box("Lid", (CENTRE[0], SKY_BANDS[-1], CENTRE[2]), (2 * SKY_RADIUS + 40, 1, 2 * SKY_RADIUS + 40),
                    p["zenith"], unlit=True)]
    width = 2 * SKY_RADIUS * math.tan(math.pi / SKY_SIDES) * 1.04
    for b in range(len(SKY_BANDS) - 1):
        lo, hi = SKY_BANDS[b], SKY_BANDS[b + 1]
        t = (b / float(len(SKY_BANDS) - 2)) ** 0.8
        color = mix(p["horizon"], p["zenith"], t)
        for s in range(SKY_SIDES):
            a = 2 * math.pi * s / SKY_SIDES
            x, z = CENTRE[0] + math.sin(a) * SKY_RADIUS, CENTRE[2] + math.cos(a) * SKY_RADIUS
            children.append(box("Band%d_%d" % (b, s), (x, (lo + hi) / 2, z), (width, hi - lo + 0.5, 2),
                                color, rot=(0, math.degrees(a), 0), unlit=True))
    return group("Sky", children=children)


def horizon(p, rng):
    """Far shapes between the ground and the sky; the further ones fade into the haze."""
    kind, base = p["far_kind"], p["far_color"]
    children = []
    n = 26
    for i in range(n):
        a = 2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / n
        dist = rng.uniform(300, 430)
        x, z = CENTRE[0] + math.sin(a) * dist, CENTRE[2] + math.cos(a) * dist
        color = mix(base, p["horizon"], (dist - 300) / 130 * 0.45 + 0.25)
        yaw = math.degrees(a)
        name = "Far%d" % i
        if kind == "dunes":
            children.append(mesh(name, SPHERE, (x, 0, z), (rng.uniform(90, 160), rng.uniform(18, 34), 60), color,
                                 rot=(0, yaw, 0)))
        elif kind == "hills":
            children.append(mesh(name, SPHERE, (x, 0, z), (rng.uniform(100, 170), rng.uniform(30, 55), 70), color,
                                 rot=(0, yaw, 0)))
        elif kind in ("peaks", "mountains"):
            s = rng.uniform(50, 90)
            children.append(box(name, (x, 0, z), (s, s, rng.uniform(60, 110)), color, rot=(0, yaw, 45)))
            if kind == "peaks":
                children.append(box(name + "Snow", (x, s * 0.5, z), (s * 0.32, s * 0.32, 40), "#F4F6FA",
                                    rot=(0, yaw, 45)))
        elif kind == "mesas":
            h = rng.uniform(25, 45)
            children.append(box(name, (x, h / 2, z), (rng.uniform(50, 110), h, 40), color, rot=(0, yaw, 0)))
            children.append(box(name + "Cap", (x, h, z), (rng.uniform(40, 60), 3, 42), mix(color, "#000000", 0.15),
                                rot=(0, yaw, 0)))
        elif kind == "skyline":
            for k in range(3):
                h = rng.uniform(35, 110)
                off = (k - 1) * 24
                children.append(box("%s_%d" % (name, k), (x + math.cos(a) * off, h / 2, z - math.sin(a) * off),
                                    (20, h, 20), mix(color, "#000000", 0.06 * k), rot=(0, yaw, 0)))
        elif kind == "treeline":
            for k in range(3):
                off = (k - 1) * 26
                s = rng.uniform(30, 46)
                children.append(mesh("%s_%d" % (name, k), SPHERE, (x + math.cos(a) * off, s * 0.3,
                                                                   z - math.sin(a) * off), (s, s, s),
                                     mix(color, "#000000", 0.08 * k)))
        elif kind == "harbour":
            if i % 3 == 0:
                children.append(box(name + "Crane", (x, 30, z), (4, 60, 4), "#B8643A", rot=(0, yaw, 0)))
                children.append(box(name + "Jib", (x, 58, z), (4, 4, 50), "#B8643A", rot=(0, yaw, 0)))
            children.append(box(name, (x, 7, z), (rng.uniform(60, 100), 14, 22), color, rot=(0, yaw + 90, 0)))
    if kind == "harbour":
        # The sea between the quays and the sky.
        children.append(mesh("Sea", PLANE, (CENTRE[0], -0.4, CENTRE[2]), (100, 1, 100), "#46627A"))
    return group("Horizon", children=children)


def ground(p, rng):
    """The ground: a wide base in the far tone and scattered patches that shrink into the distance."""
    children = [mesh("Base", PLANE, (CENTRE[0], -0.15, CENTRE[2]), (75, 1, 75), p["far"])]
    # A band of the near tone round the play area, so the ground lightens with distance.
    children.append(mesh("Near", PLANE, (0, -0.07, 50), (26, 1, 32), p["near"]))
    for i in range(120):
        x = rng.uniform(-120, 120)
        z = rng.uniform(-40, 200)
        dist = math.hypot(x, z - 50)
        t = min(1.0, dist / 180.0)
        tone = p["patch"][i % 2]
        color = mix(tone, p["far"], t * 0.7)
        s = rng.uniform(3, 10) * (1 + t)
        children.append(box("Patch%d" % i, (x, -0.02, z), (s, 0.04, s * rng.uniform(0.4, 1.0)), color,
                            rot=(0, rng.uniform(0, 180), 0)))
    return group("Ground", children=children)


OWN = ("Ground", "Sky", "Horizon")


def scene(name):
    path = os.path.join(SCENES, name + ".json")
    with open(path, encoding="utf-8") as f:
        old = json.load(f)
    rng = random.Random("scene-" + name)
    p = PALETTES[name]
    kept = [o for o in old["objects"] if o.get("name") not in OWN]
    old["objects"] = [sky(p), horizon(p, rng), ground(p, rng)] + kept
    write_json(path, old)


def main():
    for name in PROPS:
        write_json(os.path.join(RES, PROP_DIR, name + ".json"), prop_json(name))
    for name in PALETTES:
        scene(name)


if __name__ == "__main__":
    main()
