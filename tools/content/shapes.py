"""Helpers for models built from the renderer's simple meshes: scene nodes with
a flat-coloured mesh, and the rotation maths the models need to line parts up
(the engine's Euler order: R = Ry * Rx * Rz, degrees, +Z forward, +X right).
"""
import json
import math
import os

BOX, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD = 0, 1, 2, 3, 4, 5

# Each mesh's size at scale 1 along its own axes. The capsule and the cylinder
# stand two units tall on their local Y, so their scale is not their size.
MESH_SIZE = {BOX: (1, 1, 1), SPHERE: (1, 1, 1), CAPSULE: (1, 2, 1), CYLINDER: (1, 2, 1), PLANE: (10, 0, 10),
             QUAD: (1, 1, 0)}


def r3(v):
    return [round(float(x), 4) + 0.0 for x in v]


def mesh(name, kind, pos, scale, color, rot=None, unlit=False, children=None, extra=None):
    """A node drawing one mesh at pos, at the mesh's own scale (a box's is its
    size in metres; a cylinder's is not, see MESH_SIZE and cylinder())."""
    comp = {"type": "MeshRenderer", "mesh": kind, "color": color}
    if unlit:
        comp["unlit"] = True
    node = {"name": name, "pos": r3(pos), "scale": r3(scale), "components": [comp] + (extra or [])}
    if rot and any(abs(a) > 1e-6 for a in rot):
        node["rot"] = r3(rot)
    if children:
        node["children"] = children
    return node


def group(name, pos=(0, 0, 0), rot=None, children=None, scale=None, extra=None):
    node = {"name": name, "pos": r3(pos)}
    if rot and any(abs(a) > 1e-6 for a in rot):
        node["rot"] = r3(rot)
    if scale is not None:
        node["scale"] = r3(scale)
    if extra:
        node["components"] = extra
    if children:
        node["children"] = children
    return node


def box(name, pos, size, color, rot=None, **kw):
    return mesh(name, BOX, pos, size, color, rot, **kw)


def scale_for(kind, size):
    """The scale that draws a mesh of kind at size (metres along its own axes)."""
    return [s / m if m else s for s, m in zip(size, MESH_SIZE[kind])]


def cylinder(name, pos, size, color, rot=None, **kw):
    """A cylinder size[1] metres long on its local Y and size[0] by size[2] across."""
    return mesh(name, CYLINDER, pos, scale_for(CYLINDER, size), color, rot, **kw)


# ---------------------------------------------------------------- rotations

def mat_mul(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)] for r in range(3)]


def mat_vec(m, v):
    return [sum(m[r][k] * v[k] for k in range(3)) for r in range(3)]


def transpose(m):
    return [[m[c][r] for c in range(3)] for r in range(3)]


def euler_to_mat(e):
    x, y, z = (math.radians(a) for a in e)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return mat_mul(mat_mul(ry, rx), rz)


def mat_to_euler(m):
    sx = max(-1.0, min(1.0, -m[1][2]))
    if abs(sx) < 0.99999:
        x = math.asin(sx)
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        x = math.copysign(math.pi / 2, sx)
        y = math.atan2(-m[2][0], m[0][0])
        z = 0.0
    return [math.degrees(x), math.degrees(y), math.degrees(z)]


def rotation_between(a, b):
    """The shortest rotation taking direction a onto direction b, as a matrix."""
    a = normalise(a)
    b = normalise(b)
    axis = cross(a, b)
    s = math.sqrt(sum(c * c for c in axis))
    c = sum(p * q for p, q in zip(a, b))
    if s < 1e-9:
        if c > 0:
            return [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        axis = cross(a, [1, 0, 0]) if abs(a[0]) < 0.9 else cross(a, [0, 0, 1])
        s, c = 0.0, -1.0
        axis = normalise(axis)
        return axis_angle(axis, math.pi)
    return axis_angle([v / s for v in axis], math.atan2(s, c))


def axis_angle(k, angle):
    x, y, z = k
    c, s, t = math.cos(angle), math.sin(angle), 1 - math.cos(angle)
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def normalise(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v]


def add(a, b):
    return [p + q for p, q in zip(a, b)]


def sub(a, b):
    return [p - q for p, q in zip(a, b)]


def scale(v, s):
    return [c * s for c in v]


def write_json(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")
