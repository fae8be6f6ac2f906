#!/usr/bin/env python3
"""Writes the enemy soldier and the parts it carries, the escorted figures and
the projectiles: assets/Resources/Models/Enemies/Soldier.json, Shield.json,
Launcher.json, Drone.json and EscortFigures.json, and Models/Bullet.json and
HuoJian.json.

The soldier is a small skeleton of bone nodes with box and sphere parts on
them. Its rest pose is the aiming stance (rifle shouldered, both hands on it);
NpcPoser bends the bones from there for walking, crouching, hits and falls.
The shield, the launcher and the drone are mounted at fixed offsets and scales
the enemy code gives (the drone over the enemy at scale 2), and the
projectiles are given fixed scales in flight, so their own parts are laid out
here to come out at their real size once mounted: each model is built in
metres and divided by the scale it will get. The bone names and
the hand's paths are the ones the enemy code looks up.

Deterministic. Run from the repository root:
  python3 tools/content/gen_enemy_models.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import (BOX, CAPSULE, CYLINDER, MESH_SIZE, SPHERE, add, r3, box, cylinder, euler_to_mat,  # noqa: E402
                    group, mat_mul, mat_to_euler, mat_vec, mesh, normalise, rotation_between, scale, scale_for,
                    sub, transpose, write_json)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Resources", "Models", "Enemies")

# The mounts of the carried parts on the hand's bone (set by the enemy code).
SHIELD_MOUNT = ((-0.066, -0.452, -0.076), (-21.0, -83.0, 351.0), 0.6)
LAUNCHER_MOUNT = ((-0.185, -0.213, 0.006), (209.0, 91.0, 92.0), 7.0)

UNIFORM = "#5B6B3A"
VEST = "#3F4A2C"
SKIN = "#C8946E"
HELMET = "#4C5A34"
BOOTS = "#262320"
BELT = "#2E2A22"
GLOVES = "#2B2B28"

HIP_Y = 0.92
THIGH, CALF = 0.44, 0.42
UPPER_ARM, FOREARM = 0.29, 0.26
SHOULDER = {"R": (0.2, 1.40, 0.0), "L": (-0.2, 1.40, 0.0)}
# Where the hands hold the rifle in the aiming stance: the grip and the handguard.
GRIP = (0.12, 1.31, 0.25)
HANDGUARD = (0.05, 1.33, 0.46)
RIFLE_Y = 1.38


def solve_arm(side, hand):
    """Two-bone reach from the shoulder to the hand, elbow down and out:
    the upper arm's and the forearm's local rotations and their product."""
    s = SHOULDER[side]
    d_vec = sub(hand, s)
    d = math.sqrt(sum(c * c for c in d_vec))
    d = min(d, UPPER_ARM + FOREARM - 1e-4)
    u = normalise(d_vec)
    x = (UPPER_ARM ** 2 - FOREARM ** 2 + d * d) / (2 * d)
    h = math.sqrt(max(UPPER_ARM ** 2 - x * x, 0.0))
    pole = [0.6 if side == "R" else -0.6, -1.0, -0.2]
    along = sum(p * q for p, q in zip(pole, u))
    w = normalise(sub(pole, scale(u, along)))
    elbow = add(add(s, scale(u, x)), scale(w, h))
    upper = rotation_between([0, -1, 0], sub(elbow, s))
    fore_world = normalise(sub(hand, elbow))
    fore = rotation_between([0, -1, 0], mat_vec(transpose(upper), fore_world))
    return upper, fore, mat_mul(upper, fore)


def euler(m):
    return mat_to_euler(m)


def local_of(parent_pos, parent_rot, parent_scale, pos, rot):
    """A node's local position and rotation under a parent, from body-frame values."""
    inv = transpose(parent_rot)
    return scale(mat_vec(inv, sub(pos, parent_pos)), 1.0 / parent_scale), mat_mul(inv, rot)


IDENT = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
R_UPPER, R_FORE, R_ARM = solve_arm("R", GRIP)
L_UPPER, L_FORE, _ = solve_arm("L", HANDGUARD)
SHIELD_ROT = euler_to_mat(SHIELD_MOUNT[1])
# The hand bone turns so that a shield mounted on it stands square to the body;
# the rifle then sits on it turned back by the same mount angles.
BONE_ROT = mat_mul(transpose(R_ARM), transpose(SHIELD_ROT))
BONE_WORLD = mat_mul(R_ARM, BONE_ROT)  # = SHIELD_ROT transposed


def rifle():
    """The rifle in the hand bone's frame: a scaled receiver with its parts."""
    size = (0.055, 0.09, 0.40)
    centre = (GRIP[0], RIFLE_Y, 0.36)
    pos, rot = local_of(GRIP, BONE_WORLD, 1.0, centre, IDENT)

    def part(name, at, dims, color):
        # Parts are given in body metres; the receiver's scale is undone.
        rel = sub(at, centre)
        return box(name, [rel[i] / size[i] for i in range(3)], [dims[i] / size[i] for i in range(3)], color)

    muzzle = (GRIP[0], RIFLE_Y + 0.015, 0.88)
    rel = sub(muzzle, centre)
    children = [
        part("Stock", (GRIP[0], RIFLE_Y - 0.02, 0.07), (0.05, 0.1, 0.22), "#3A2C20"),
        part("Barrel", (GRIP[0], RIFLE_Y + 0.015, 0.7), (0.025, 0.025, 0.36), "#1C1C1C"),
        part("Handguard", (GRIP[0], RIFLE_Y, 0.5), (0.06, 0.07, 0.16), "#3A2C20"),
        part("Magazine", (GRIP[0], RIFLE_Y - 0.1, 0.4), (0.04, 0.14, 0.07), "#1E1E1E"),
        part("Grip", (GRIP[0], RIFLE_Y - 0.07, 0.27), (0.035, 0.09, 0.05), "#1E1E1E"),
        dict(part("Scope", (GRIP[0], RIFLE_Y + 0.08, 0.36), (0.045, 0.045, 0.22), "#151515"), active=False),
        {"name": "BulletPos", "pos": [rel[i] / size[i] for i in range(3)]},
    ]
    node = box("AK47", pos, size, "#2E2E2E", rot=euler(rot), children=children)
    return node


def arm(side, upper, fore, hand_children):
    s = SHOULDER[side]
    name = "Bip001 %s " % side
    hand = group(name + "Hand", (0, -FOREARM, 0), children=[
        box("Glove", (0, -0.03, 0), (0.07, 0.08, 0.08), GLOVES)] + hand_children)
    forearm = group(name + "Forearm", (0, -UPPER_ARM, 0), euler(fore), children=[
        box("UniformForearm", (0, -FOREARM / 2, 0), (0.08, FOREARM, 0.08), UNIFORM), hand])
    upper_arm = group(name + "UpperArm", (0, 0, 0), euler(upper), children=[
        box("UniformUpperArm", (0, -UPPER_ARM / 2, 0), (0.1, UPPER_ARM + 0.02, 0.1), UNIFORM), forearm])
    neck_y = 1.42
    return group(name + "Clavicle", (s[0], s[1] - neck_y, s[2]), children=[
        box("Shoulder", (0, 0.0, 0), (0.13, 0.1, 0.13), VEST), upper_arm])


def leg(side):
    x = 0.1 if side == "R" else -0.1
    name = "Bip001 %s " % side
    foot = group(name + "Foot", (0, -CALF, 0), children=[box("Boot", (0, -0.01, 0.05), (0.11, 0.1, 0.26), BOOTS)])
    calf = group(name + "Calf", (0, -THIGH, 0), children=[
        box("UniformCalf", (0, -CALF / 2, 0), (0.11, CALF, 0.12), UNIFORM),
        box("Knee", (0, 0, 0.03), (0.12, 0.08, 0.1), VEST), foot])
    return group(name + "Thigh", (x, -0.02, 0), children=[
        box("UniformThigh", (0, -THIGH / 2, 0), (0.14, THIGH, 0.15), UNIFORM), calf])


def kit():
    """Role gear, hidden until the poser dresses the enemy for its role."""
    grenades = group("Kit_Grenades", (0, 0, 0), children=[
        box("Strap", (0, 0.2, 0.135), (0.06, 0.4, 0.02), "#5A4A2A", rot=(0, 0, -35)),
    ] + [mesh("Grenade%d" % i, SPHERE, (-0.1 + 0.1 * i, 0.13 + 0.05 * i, 0.15), (0.07, 0.08, 0.07), "#3C4A2A")
         for i in range(3)])
    grenades["active"] = False
    rockets = group("Kit_RocketPack", (0, 0, 0), children=[
        box("Pack", (0, 0.2, -0.19), (0.3, 0.34, 0.14), "#5E5238"),
        # Each rocket stands in the pack with its warhead's dome on its top end.
        cylinder("Rocket1", (-0.07, 0.45, -0.19), (0.06, 0.24, 0.06), "#6B6B5A"),
        cylinder("Rocket2", (0.07, 0.45, -0.19), (0.06, 0.24, 0.06), "#6B6B5A"),
        mesh("Tip1", SPHERE, (-0.07, 0.57, -0.19), (0.06, 0.08, 0.06), "#8A2A20"),
        mesh("Tip2", SPHERE, (0.07, 0.57, -0.19), (0.06, 0.08, 0.06), "#8A2A20")])
    rockets["active"] = False
    return [grenades, rockets]


def soldier():
    head = group("Bip001 Head", (0, 0.07, 0))
    neck = group("Bip001 Neck", (0, 0.2, 0), children=[
        box("Collar", (0, 0.0, 0), (0.14, 0.08, 0.14), SKIN), head,
        arm("R", R_UPPER, R_FORE, [group("Bone001", (0, 0, 0), euler(BONE_ROT), children=[rifle()])]),
        arm("L", L_UPPER, L_FORE, [])])
    spine1 = group("Bip001 Spine1", (0, 0.24, 0), children=[
        box("UniformChest", (0, 0.06, 0), (0.4, 0.2, 0.22), UNIFORM),
        box("Pouches", (0, -0.04, 0.13), (0.3, 0.08, 0.05), VEST), neck])
    spine = group("Bip001 Spine", (0, 0.06, 0), children=[
        box("UniformTorso", (0, 0.1, 0), (0.36, 0.26, 0.2), UNIFORM),
        box("Vest", (0, 0.2, 0), (0.4, 0.36, 0.25), VEST), spine1] + kit())
    pelvis = group("Bip001 Pelvis", (0, 0, 0), children=[
        box("UniformHips", (0, 0, 0), (0.34, 0.16, 0.21), UNIFORM),
        box("Belt", (0, 0.07, 0), (0.36, 0.05, 0.23), BELT), spine, leg("L"), leg("R")])
    bip = group("Bip001", (0, HIP_Y, 0), children=[pelvis])
    # The head's hit-box: the poser keeps it on the head bone.
    head_node = {
        "name": "Head", "tag": "Head", "layer": 8, "pos": [0, 1.62, 0],
        "components": [{"type": "SphereCollider", "radius": 0.14, "isTrigger": True}, {"type": "ColliderBasic"}],
        "children": [
            mesh("Face", SPHERE, (0, 0, 0), (0.22, 0.25, 0.23), SKIN),
            mesh("Helmet", SPHERE, (0, 0.055, -0.007), (0.28, 0.19, 0.3), HELMET),
            box("HelmetRim", (0, 0.02, -0.005), (0.29, 0.03, 0.31), HELMET),
            dict(box("Visor", (0, -0.005, 0.115), (0.24, 0.13, 0.02), "#8FB3C8"), active=False),
            box("Eyes", (0, 0.005, 0.108), (0.15, 0.025, 0.012), "#2A1E18"),
        ],
    }
    return {
        "name": "Soldier", "tag": "Enemy", "layer": 8,
        "components": [animation(), {"type": "BoxCollider", "size": [0.5, 1.45, 0.4], "center": [0, 0.725, 0]},
                       {"type": "NpcPoser"}],
        # Child 1 is the skeleton's root (the enemy code reads it by index).
        "children": [group("Body"), bip, head_node],
    }


CLIPS = [("Run", 0.7, "Loop"), ("Walk", 1.0, "Loop"), ("Attack", 0.5, "Loop"), ("Idel", 1.2, "Loop"),
         ("Jump", 0.8, "Once"), ("squat", 1.0, "Loop"), ("Jumpxh", 0.9, "Once"), ("Die1", 1.3, "Once"),
         ("Die2", 1.2, "Once"), ("Die3", 1.4, "Once"), ("Die4", 1.1, "Once"), ("Die5", 1.5, "Once"),
         ("Death_From_Stroke_2", 1.6, "Once"), ("Baotousiwang", 1.2, "Once"), ("huojianidel", 1.2, "Loop"),
         ("huojiandie", 1.3, "Once"), ("huojianmove", 1.0, "Loop"), ("dunpaiIdel", 1.2, "Loop"),
         ("dunpaidie", 1.3, "Once"), ("dunpaiMove", 1.0, "Loop"), ("ShouLei", 1.2, "Once"), ("Hit", 0.4, "Once"),
         ("Walk_R", 0.9, "Once"), ("Walk_L", 0.9, "Once"), ("Idelsquat", 0.6, "Once"),
         ("dunxiazhanqi", 0.5, "Once")]


def animation():
    return {"type": "Animation", "playAutomatically": False, "clip": "Idel",
            "clips": [{"name": n, "length": length, "wrapMode": mode} for n, length, mode in CLIPS]}


def mounted_frame(mount):
    """Where a part's root lands in the body frame once mounted on the hand bone."""
    pos, rot, s = mount
    return add(GRIP, mat_vec(BONE_WORLD, list(pos))), mat_mul(BONE_WORLD, euler_to_mat(rot)), s


def shield():
    root_pos, root_rot, s = mounted_frame(SHIELD_MOUNT)
    # The shield's frame is square to the body (see BONE_ROT): only offset and scale remain.
    centre, size = (-0.15, 1.08, 0.44), (0.44, 0.98, 0.05)
    local = scale(sub(centre, root_pos), 1.0 / s)

    def part(name, at, dims, color):
        p = scale(sub(at, root_pos), 1.0 / s)
        return box(name, p, scale(dims, 1.0 / s), color)

    return {
        "name": "Shield", "tag": "Weapon", "layer": 8,
        "components": [{"type": "BoxCollider", "size": scale(size, 1.0 / s), "center": local},
                       {"type": "Weapon", "explode": "Explode"}],
        "children": [
            part("Panel", centre, size, "#3A4654"),
            part("Window", (-0.15, 1.42, 0.47), (0.3, 0.1, 0.02), "#9EC2D6"),
            part("Stripe", (-0.15, 1.1, 0.47), (0.44, 0.07, 0.02), "#E8E4D8"),
            part("Rim", (-0.15, 0.6, 0.45), (0.46, 0.05, 0.07), "#222A33"),
            {"name": "Explode", "components": [explosion()]},
        ],
    }


def explosion():
    return {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.6,
            "startLifetime": 0.6, "startSpeed": 2, "startSize": 0.08, "startColor": "#FF8040", "rateOverTime": 0,
            "burstCount": 30, "maxParticles": 64}


def launcher():
    root_pos, root_rot, s = mounted_frame(LAUNCHER_MOUNT)
    inv = transpose(root_rot)

    def place(name, kind, at, rot, dims, color):
        p = scale(mat_vec(inv, sub(at, root_pos)), 1.0 / s)
        return mesh(name, kind, p, scale(scale_for(kind, dims), 1.0 / s), color,
                    rot=mat_to_euler(mat_mul(inv, euler_to_mat(rot))))

    # A 1.2 m tube on the right shoulder, pointing ahead, banded at both ends;
    # the hand holds its grip and the rocket leaves from its mouth.
    x, y = 0.17, 1.52
    along_z = (90, 0, 0)  # the cylinder's axis is its local Y
    muzzle = (x, y, 0.78)
    return {
        "name": "Launcher",
        "children": [
            place("Tube", CYLINDER, (x, y, 0.18), along_z, (0.13, 1.2, 0.13), "#556B2F"),
            place("Mouth", CYLINDER, (x, y, 0.76), along_z, (0.16, 0.08, 0.16), "#3B4A20"),
            place("Rear", CYLINDER, (x, y, -0.42), along_z, (0.16, 0.08, 0.16), "#3B4A20"),
            place("Sight", BOX, (x - 0.09, y + 0.04, 0.3), (0, 0, 0), (0.04, 0.07, 0.08), "#1E1E1E"),
            place("Handle", BOX, (x, y - 0.11, 0.25), (0, 0, 0), (0.04, 0.12, 0.05), "#1E1E1E"),
            {"name": "BulletPos", "pos": [round(c, 4) for c in scale(mat_vec(inv, sub(muzzle, root_pos)), 1.0 / s)]},
        ],
    }


# The drone rides over its enemy at this scale (set by the enemy code).
DRONE_SCALE = 2.0


def drone():
    """A hexacopter about 1.6 m across its rotor tips, laid out in metres and
    divided by the mount's scale. The part "无人机" carries the hit box, the
    box round the drawn drone; "Mesh" bobs with everything drawn under it and
    the rotors and the light spin about their local z, so each rotor is laid
    flat by a quarter turn about x."""
    k = 1.0 / DRONE_SCALE

    def m(name, kind, pos, dims, color, rot=None, unlit=False):
        return mesh(name, kind, scale(pos, k), scale(scale_for(kind, dims), k), color, rot=rot, unlit=unlit)

    arm_r, blade = 0.62, 0.36
    parts = [
        m("Hub", BOX, (0, 0, 0), (0.42, 0.14, 0.42), "#3B4250"),
        m("Shell", SPHERE, (0, 0.07, 0), (0.34, 0.12, 0.34), "#4A5262"),
        m("Stripe", BOX, (0, 0.0, 0.212), (0.3, 0.04, 0.01), "#D8641E"),
        m("Pod", BOX, (0, -0.1, 0.2), (0.07, 0.07, 0.22), "#1A1A1A"),
        m("Lens", SPHERE, (0, -0.09, 0.04), (0.1, 0.1, 0.1), "#101418"),
    ]
    rotors = []
    for i in range(6):
        a = 30.0 + 60.0 * i
        ra = math.radians(a)
        tip = (math.sin(ra) * arm_r, 0.0, math.cos(ra) * arm_r)
        mid = scale(tip, (0.2 + arm_r) / 2 / arm_r)
        parts.append(m("Arm%d" % (i + 1), BOX, mid, (0.06, 0.04, arm_r - 0.2), "#2A2F36", rot=(0, a, 0)))
        parts.append(m("Motor%d" % (i + 1), CYLINDER, add(tip, (0, 0.04, 0)), (0.1, 0.08, 0.1), "#1C1C1C"))
        # Red at the front, green behind, as a pilot would paint them.
        nav = "#E03A2A" if i in (0, 5) else ("#3ACB4A" if i in (2, 3) else "#E8E8E8")
        parts.append(m("Nav%d" % (i + 1), SPHERE, add(tip, (0, -0.02, 0)), (0.05, 0.05, 0.05), nav, unlit=True))
        # Three blades round a spinner, laid flat: the rotor spins about its local z.
        blades = []
        for b in range(3):
            t = 120.0 * b
            rb = math.radians(t)
            blades.append(m("Blade%d" % (b + 1), BOX, (math.cos(rb) * blade / 4, math.sin(rb) * blade / 4, 0),
                            (blade / 2, 0.045, 0.012), "#202428", rot=(0, 0, t)))
        blades.append(m("Spinner", SPHERE, (0, 0, 0), (0.04, 0.04, 0.03), "#111111"))
        rotors.append(group("Ro%d" % (i + 1), scale(add(tip, (0, 0.1, 0)), k), rot=(90, 0, 37.0 * i),
                            children=blades))
    for side in (-1, 1):
        parts.append(m("Skid%s" % ("L" if side < 0 else "R"), BOX, (0.16 * side, -0.18, 0), (0.03, 0.03, 0.5),
                       "#23272C"))
        for end in (-1, 1):
            parts.append(m("Leg%s%s" % ("L" if side < 0 else "R", "F" if end > 0 else "B"), BOX,
                           (0.16 * side, -0.12, 0.15 * end), (0.025, 0.1, 0.025), "#23272C"))
    muzzle = scale((0, -0.1, 0.32), k)
    light = m("Light", SPHERE, (0, -0.1, -0.08), (0.08, 0.08, 0.08), "#FF3030", unlit=True)
    flash = {"name": "MuzzleFlashEffect", "pos": r3(muzzle), "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.1, "startLifetime": 0.08,
        "startSpeed": 2, "startSize": 0.08, "startColor": "#FFD060", "rateOverTime": 0, "burstCount": 6,
        "maxParticles": 64}]}
    body = group("Mesh", children=parts + rotors + [light, {"name": "BulletPos", "pos": r3(muzzle)}, flash])
    # The hit box holds the discs the spinning rotors sweep.
    def disc(rotor):
        return dict(rotor, components=[{"type": "MeshRenderer", "mesh": BOX}], children=[],
                    scale=scale((blade, blade, 0.012), k), rot=[90.0, 0.0, 0.0])

    swept = dict(body, children=[disc(c) if c["name"].startswith("Ro") else c for c in body["children"]])
    # The drawn drone bobs 8 cm up and down about its hit box: the box is
    # the drone at the middle of its bob.
    lo, hi = drawn_bounds(swept)
    hit = {"type": "BoxCollider", "size": r3(sub(hi, lo)), "center": r3(scale(add(hi, lo), 0.5))}
    weapon = {"type": "Weapon", "IsFily": True, "mesh": "无人机/Mesh", "Light": "无人机/Mesh/Light",
              "explode": "无人机/Explode"}
    weapon.update({"Ro%d" % (i + 1): "无人机/Mesh/Ro%d" % (i + 1) for i in range(6)})
    explode = {"name": "Explode", "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.8, "startLifetime": 0.8,
        "startSpeed": 2, "startSize": 0.08, "startColor": "#FF7030", "rateOverTime": 0, "burstCount": 40,
        "maxParticles": 64}]}
    part = {"name": "无人机", "tag": "Weapon", "layer": 8, "components": [hit, weapon], "children": [body, explode]}
    return {"name": "Drone", "children": [part]}


def drawn_bounds(node, parent=None):
    """The box round every mesh drawn under node, in node's parent frame."""
    if parent is None:
        parent = (IDENT, [0.0, 0.0, 0.0], [1.0, 1.0, 1.0])
    prot, ppos, pscl = parent
    rot = mat_mul(prot, euler_to_mat(node.get("rot", (0, 0, 0))))
    pos = add(ppos, mat_vec(prot, [p * s for p, s in zip(node.get("pos", (0, 0, 0)), pscl)]))
    scl = [a * b for a, b in zip(pscl, node.get("scale", (1, 1, 1)))]
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for kind in [c.get("mesh", BOX) for c in node.get("components", []) if c.get("type") == "MeshRenderer"]:
        for corner in range(8):
            c = [(0.5 if corner >> i & 1 else -0.5) * MESH_SIZE[kind][i] * scl[i] for i in range(3)]
            w = add(pos, mat_vec(rot, c))
            lo = [min(a, b) for a, b in zip(lo, w)]
            hi = [max(a, b) for a, b in zip(hi, w)]
    for child in node.get("children", []):
        clo, chi = drawn_bounds(child, (rot, pos, scl))
        lo = [min(a, b) for a, b in zip(lo, clo)]
        hi = [max(a, b) for a, b in zip(hi, chi)]
    return lo, hi


# ---------------------------------------------------------------- the escorted figures

ESCORT_OUT = os.path.join(ROOT, "assets", "Resources", "Models", "Escort")
ESCORT_CONTROLLER = "Models/Enemies/EscortFigure"


def recolour(node, colours):
    """Gives each mesh whose node name starts with a key of colours that colour."""
    for c in node.get("components", []):
        if c.get("type") == "MeshRenderer":
            for prefix, colour in colours.items():
                if node["name"].startswith(prefix):
                    c["color"] = colour
    for child in node.get("children", []):
        recolour(child, colours)


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        hit = find(child, name)
        if hit:
            return hit
    return None


def escort_figure(name, colours, extras, visor=False):
    """The soldier's figure without its rifle and without hit boxes (the
    player's aim passes the people he guards), posed by the state its
    Animator plays. extras: (bone name, node) pairs of gear added to bones."""
    fig = soldier()
    fig["name"] = name
    for key in ("tag", "layer"):
        fig.pop(key, None)
    fig["components"] = [{"type": "Animator", "controller": ESCORT_CONTROLLER}, {"type": "NpcPoser"}]
    find(fig, "Bone001")["children"] = []
    head = find(fig, "Head")
    for key in ("tag", "layer", "components"):
        head.pop(key, None)
    if visor:
        find(fig, "Visor").pop("active", None)
    recolour(fig, colours)
    for bone, node in extras:
        target = fig if bone is None else find(fig, bone)
        target.setdefault("children", []).append(node)
    return fig


def red_cross(name, pos, size, facing_z=True):
    """A red cross on a white patch, flat on a face at pos (size across)."""
    d = 0.006
    patch = (size, size, d) if facing_z else (d, size, size)
    bar_v = (size * 0.22, size * 0.7, d * 1.5) if facing_z else (d * 1.5, size * 0.7, size * 0.22)
    bar_h = (size * 0.7, size * 0.22, d * 1.5) if facing_z else (d * 1.5, size * 0.22, size * 0.7)
    return group(name, pos, children=[box("Patch", (0, 0, 0), patch, "#F2F2EE"),
                                      box("CrossV", (0, 0, 0), bar_v, "#D02020"),
                                      box("CrossH", (0, 0, 0), bar_h, "#D02020")])


def medic():
    gear = [
        ("Bip001 Spine", red_cross("BackCross", (0, 0.22, -0.13), 0.16)),
        ("Bip001 Spine", red_cross("ChestCross", (0, 0.22, 0.13), 0.12)),
        ("Head", red_cross("HelmetCross", (0, 0.085, 0.118), 0.08)),
        ("Bip001 R UpperArm", red_cross("Armband", (0.055, -0.1, 0), 0.08, facing_z=False)),
        (None, group("MedKit", (-0.28, 0.07, 0.25), children=[
            box("Case", (0, 0, 0), (0.3, 0.14, 0.2), "#F2F2EE"), red_cross("Lid", (0, 0.072, 0), 0.1),
            box("Handle", (0, 0.09, 0), (0.1, 0.02, 0.02), "#333333")])),
    ]
    # A light field uniform and a white helmet, so the medic reads as no enemy.
    return escort_figure("Medic", {"Uniform": "#7F8C6A", "Vest": "#9AA286", "Helmet": "#ECECE6",
                                   "Shoulder": "#9AA286", "Pouches": "#9AA286"}, gear)


def wounded():
    gear = [
        ("Head", box("Bandage", (0, 0.0, 0), (0.245, 0.06, 0.255), "#EDE8DC")),
        ("Bip001 Spine", box("Blood", (0.08, 0.16, 0.128), (0.12, 0.1, 0.01), "#8A1A14")),
        ("Bip001 L Thigh", box("Dressing", (0, -0.2, 0), (0.16, 0.09, 0.17), "#EDE8DC")),
    ]
    return escort_figure("Wounded", {"Uniform": "#56657A", "Vest": "#44505F", "Helmet": "#44505F",
                                     "Shoulder": "#44505F", "Pouches": "#44505F"}, gear)


def sapper():
    bomb = group("Bomb", (0, 0, 0.62), children=[
        box("Casing", (0, 0.1, 0), (0.42, 0.2, 0.3), "#3A3D3A"),
        box("Band", (0, 0.1, 0), (0.43, 0.05, 0.31), "#C8A020"),
        box("Panel", (0, 0.205, 0), (0.2, 0.012, 0.14), "#1C1C1C"),
        box("Timer", (0, 0.214, 0.02), (0.12, 0.008, 0.05), "#FF2A1A", unlit=True),
        box("WireRed", (-0.12, 0.21, -0.04), (0.14, 0.012, 0.012), "#D02A20"),
        box("WireBlue", (0.12, 0.21, -0.04), (0.14, 0.012, 0.012), "#2A50D0"),
    ])
    gear = [
        (None, bomb),
        # The blast suit: a thick collar and chest plate over the vest.
        ("Bip001 Spine", box("ChestPlate", (0, 0.22, 0.14), (0.44, 0.34, 0.06), "#6E6248")),
        ("Bip001 Neck", box("Collar", (0, 0.02, 0), (0.3, 0.1, 0.28), "#6E6248")),
    ]
    return escort_figure("Sapper", {"Uniform": "#8A7C58", "Vest": "#786A4A", "Helmet": "#5C5440",
                                    "Shoulder": "#786A4A", "Pouches": "#786A4A"}, gear, visor=True)


# ---------------------------------------------------------------- projectiles

PROJECTILE_OUT = os.path.join(ROOT, "assets", "Resources", "Models")
# The local scales the projectiles are given in flight: the player's tracer,
# and an enemy's bullet or rocket. One bullet model serves both kinds of shot.
TRACER_SCALE = (0.1, 0.08, 2.0)
ENEMY_SHOT_SCALE = (0.2, 0.2, 2.0)
ALONG_Z = (90, 0, 0)  # capsules and cylinders stand on their local Y


def in_flight(name, kind, pos, dims, color, flight_scale, rot=None, unlit=False):
    """A part of dims metres at pos metres once the projectile has its flight scale.
    A quarter turn about x swaps a part's y and z, so its own scale is swapped back."""
    own = list(dims)
    if rot == ALONG_Z:
        own = [dims[0], dims[2], dims[1]]
    own = scale_for(kind, own)
    parent = [flight_scale[0], flight_scale[2], flight_scale[1]] if rot == ALONG_Z else list(flight_scale)
    return mesh(name, kind, [p / f for p, f in zip(pos, flight_scale)], [o / f for o, f in zip(own, parent)], color,
                rot=rot, unlit=unlit)


def bullet():
    """A bright streak 2 cm thick and 40 cm long as the player's tracer (4 cm
    thick as an enemy's bullet, which is scaled fatter)."""
    streak = in_flight("Streak", CAPSULE, (0, 0, 0), (0.02, 0.02, 0.4), "#FFD860", TRACER_SCALE, rot=ALONG_Z,
                       unlit=True)
    return {"name": "Bullet", "components": [{"type": "Bullet"}], "children": [streak]}


def rocket():
    """An RPG round about 0.7 m long, with its smoke trail and its blast."""
    f = ENEMY_SHOT_SCALE
    parts = [
        in_flight("Body", CYLINDER, (0, 0, -0.05), (0.07, 0.07, 0.4), "#6B6B5A", f, rot=ALONG_Z),
        in_flight("Warhead", SPHERE, (0, 0, 0.22), (0.11, 0.11, 0.2), "#A84A2C", f),
        in_flight("Motor", CYLINDER, (0, 0, -0.3), (0.05, 0.05, 0.1), "#3B3B32", f, rot=ALONG_Z),
        in_flight("Flame", SPHERE, (0, 0, -0.37), (0.06, 0.06, 0.08), "#FFB040", f, unlit=True),
        in_flight("FinV", BOX, (0, 0, -0.25), (0.005, 0.14, 0.08), "#3B3B32", f),
        in_flight("FinH", BOX, (0, 0, -0.25), (0.14, 0.005, 0.08), "#3B3B32", f),
    ]
    effects = [
        {"name": "Trail", "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": True,
                                          "duration": 1, "startLifetime": 0.3, "startSpeed": 0.5, "startSize": 0.1,
                                          "startColor": "#B0B0B0", "rateOverTime": 30, "maxParticles": 64}]},
        {"name": "Blast", "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                          "duration": 0.6, "startLifetime": 0.6, "startSpeed": 3, "startSize": 0.2,
                                          "startColor": "#FF7030", "rateOverTime": 0, "burstCount": 30,
                                          "maxParticles": 64}]},
    ]
    return {"name": "HuoJian", "components": [{"type": "Bullet", "MovePar": "Trail", "HitPar": "Blast"}],
            "children": parts + effects}


def main():
    write_json(os.path.join(OUT, "Soldier.json"), soldier())
    write_json(os.path.join(OUT, "Shield.json"), shield())
    write_json(os.path.join(OUT, "Launcher.json"), launcher())
    write_json(os.path.join(OUT, "Drone.json"), drone())
    write_json(os.path.join(PROJECTILE_OUT, "Bullet.json"), bullet())
    write_json(os.path.join(PROJECTILE_OUT, "HuoJian.json"), rocket())
    for figure in (medic(), wounded(), sapper()):
        write_json(os.path.join(ESCORT_OUT, figure["name"] + ".json"), figure)


if __name__ == "__main__":
    main()
