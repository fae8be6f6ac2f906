#!/usr/bin/env python3
"""Writes the enemy soldier and the parts it carries:
assets/Resources/Models/Enemies/Soldier.json, Shield.json and Launcher.json.

The soldier is a small skeleton of bone nodes with box and sphere parts on
them. Its rest pose is the aiming stance (rifle shouldered, both hands on it);
NpcPoser bends the bones from there for walking, crouching, hits and falls.
The shield and the launcher are mounted on the right hand's bone at fixed
offsets the enemy code gives, so their own parts are laid out here to land
in front of the body and on the shoulder once mounted. The bone names and
the hand's paths are the ones the enemy code looks up.

Deterministic. Run from the repository root:
  python3 tools/content/gen_enemy_models.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import (BOX, CYLINDER, SPHERE, add, box, euler_to_mat, group, mat_mul, mat_to_euler,  # noqa: E402
                    mat_vec, mesh, normalise, rotation_between, scale, sub, transpose, write_json)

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
        mesh("Rocket1", CYLINDER, (-0.07, 0.45, -0.19), (0.06, 0.12, 0.06), "#6B6B5A"),
        mesh("Rocket2", CYLINDER, (0.07, 0.45, -0.19), (0.06, 0.12, 0.06), "#6B6B5A"),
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
        return mesh(name, kind, p, scale(dims, 1.0 / s), color, rot=mat_to_euler(mat_mul(inv, euler_to_mat(rot))))

    # A tube on the right shoulder, pointing ahead; the hand holds its grip.
    x, y = 0.17, 1.52
    along_z = (90, 0, 0)  # the cylinder's axis is its local Y
    muzzle = (x, y, 0.78)
    return {
        "name": "Launcher",
        "children": [
            place("Tube", CYLINDER, (x, y, 0.18), along_z, (0.13, 0.6, 0.13), "#556B2F"),
            place("Mouth", CYLINDER, (x, y, 0.76), along_z, (0.16, 0.04, 0.16), "#3B4A20"),
            place("Rear", CYLINDER, (x, y, -0.42), along_z, (0.16, 0.04, 0.16), "#3B4A20"),
            place("Sight", BOX, (x - 0.09, y + 0.04, 0.3), (0, 0, 0), (0.04, 0.07, 0.08), "#1E1E1E"),
            place("Handle", BOX, (x, y - 0.11, 0.25), (0, 0, 0), (0.04, 0.12, 0.05), "#1E1E1E"),
            {"name": "BulletPos", "pos": [round(c, 4) for c in scale(mat_vec(inv, sub(muzzle, root_pos)), 1.0 / s)]},
        ],
    }


def main():
    write_json(os.path.join(OUT, "Soldier.json"), soldier())
    write_json(os.path.join(OUT, "Shield.json"), shield())
    write_json(os.path.join(OUT, "Launcher.json"), launcher())


if __name__ == "__main__":
    main()
