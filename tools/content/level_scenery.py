"""The props of a level, laid out by its template around its posts and waves.

Each template has its own look: the street a road between houses, the zigzag
a checkpoint of sandbags, barriers and tents, the flank a yard of containers
and trucks, the ridge rocks, pines and the ledges its jump posts stand on, the
escort a walled yard. Candidates are tried in a fixed order from the level's
own random numbers and kept only when they keep clear of the battle:

- the posts and the player's runs between them, and the escorted figures;
- every enemy's walk, from its start through its waypoints, and its side-steps;
- the sight line from each wave's post to each of its enemies' attack spots,
  unless the prop is low enough for the line to pass over it;
- the props already kept.

The content check (game/battle/level/LevelContentChecks.cpp) holds the levels
to the same rules, reading the footprints from the props themselves.
"""
import math

from gen_scenery import PROP_DIR, footprint
from shapes import r3

EYE = 1.6          # the player's eye above the post
TARGET = 1.0       # the point of the enemy the sight line must reach
SIGHT_CLEARANCE = 0.1
BODY = 0.6         # half the width kept free along runs and walks
POST_RADIUS = 1.2
PROP_GAP = 0.3


class Footprint:
    """A prop's box on the ground: centre, half sizes, heading and top."""

    def __init__(self, kind, pos, yaw):
        w, h, d = footprint(kind)
        self.kind, self.pos, self.yaw, self.top = kind, pos, yaw, pos[1] + h
        self.hw, self.hd = w / 2.0, d / 2.0
        a = math.radians(yaw)
        self.ax = (math.cos(a), -math.sin(a))  # the prop's local X on the ground
        self.az = (math.sin(a), math.cos(a))   # and its local Z

    def local(self, p):
        dx, dz = p[0] - self.pos[0], p[2] - self.pos[2]
        return dx * self.ax[0] + dz * self.ax[1], dx * self.az[0] + dz * self.az[1]

    def crossing(self, a, b, grow):
        """The part [t0, t1] of the segment a→b over the grown box, or None."""
        ax, az = self.local(a)
        bx, bz = self.local(b)
        t0, t1 = 0.0, 1.0
        for p, d, half in ((ax, bx - ax, self.hw + grow), (az, bz - az, self.hd + grow)):
            if abs(d) < 1e-9:
                if abs(p) > half:
                    return None
                continue
            u0, u1 = (-half - p) / d, (half - p) / d
            if u0 > u1:
                u0, u1 = u1, u0
            t0, t1 = max(t0, u0), min(t1, u1)
            if t0 > t1:
                return None
        return t0, t1

    def corners(self, grow=0.0):
        out = []
        for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            x, z = sx * (self.hw + grow), sz * (self.hd + grow)
            out.append((self.pos[0] + x * self.ax[0] + z * self.az[0], self.pos[2] + x * self.ax[1] + z * self.az[1]))
        return out

    def overlaps(self, other, gap):
        # Separating axes of two boxes on the ground.
        for axis in (self.ax, self.az, other.ax, other.az):
            pa = [c[0] * axis[0] + c[1] * axis[1] for c in self.corners(gap)]
            pb = [c[0] * axis[0] + c[1] * axis[1] for c in other.corners()]
            if max(pa) < min(pb) or max(pb) < min(pa):
                return False
        return True


class Clearance:
    """What a level's props must keep clear of."""

    def __init__(self):
        self.runs = []     # (a, b, height at a, height at b, props allowed under it)
        self.sights = []   # (eye, target)
        self.disks = []    # (centre, radius)
        self.props = []

    def blocked(self, fp):
        for c, r in self.disks:
            lx, lz = fp.local(c)
            if abs(lx) < fp.hw + r and abs(lz) < fp.hd + r:
                return True
        for a, b, over in self.runs:
            if fp.kind in over:
                continue
            if fp.crossing(a, b, BODY) is not None:
                return True
        for eye, target in self.sights:
            span = fp.crossing(eye, target, 0.0)
            if span is None:
                continue
            low = min(eye[1] + (target[1] - eye[1]) * t for t in span)
            if low < fp.top + SIGHT_CLEARANCE:
                return True
        return any(fp.overlaps(p, PROP_GAP) for p in self.props)

    def place(self, kind, pos, yaw):
        fp = Footprint(kind, pos, yaw)
        if self.blocked(fp):
            return None
        self.props.append(fp)
        return fp


def clearance_for(posts, waves, spawn, figures):
    c = Clearance()
    prev = spawn
    for p in posts:
        # A run to or from a post up on a ledge passes over that ledge.
        over = ("Ledge",) if p["run"] == 2 or prev[1] > 0.05 else ()
        c.runs.append((prev, p["pos"], over))
        c.disks.append((p["pos"], POST_RADIUS))
        prev = p["pos"]
    c.disks.append((spawn, POST_RADIUS))
    for f in figures:
        c.disks.append((f, 1.0))
    for w, enemies in enumerate(waves, start=1):
        post = next(p for p in posts if p["wave"] == w)
        for e in enemies:
            add_enemy(c, post, e)
    return c


def add_enemy(c, post, e):
    """An enemy's walk, its side-steps and the sight line from its wave's post."""
    pts = [e["start"]] + e["path"]
    for a, b in zip(pts, pts[1:]):
        c.runs.append((a, b, ()))
    spot = e["path"][-1]
    # The side-steps go along the last waypoint's right, as far as its range allows.
    yaw = math.radians(e["face"])
    right = (math.cos(yaw), 0.0, -math.sin(yaw))
    reach = e["elude"] * 1.3 * 0.5
    c.runs.append(([spot[i] - right[i] * reach for i in range(3)],
                   [spot[i] + right[i] * reach for i in range(3)], ()))
    eye = [post["pos"][0], post["pos"][1] + EYE, post["pos"][2]]
    c.sights.append((eye, [spot[0], spot[1] + TARGET, spot[2]]))


def ledges(posts):
    """The rock steps under the posts a jump reaches."""
    return [Footprint("Ledge", [p["pos"][0], 0.0, p["pos"][2]], p["yaw"]) for p in posts if p["pos"][1] > 0.05]


def enemy_clear(footprints, post, e):
    c = Clearance()
    add_enemy(c, post, e)
    return not any(c.blocked(fp) for fp in footprints)


def ahead(origin, yaw, side, fwd):
    a = math.radians(yaw)
    return [origin[0] + math.sin(a) * fwd + math.cos(a) * side, 0.0,
            origin[2] + math.cos(a) * fwd - math.sin(a) * side]


def path_samples(points, step):
    """Points every `step` units along the path, with the heading there."""
    out = []
    for a, b in zip(points, points[1:]):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz)
        if length < 1e-6:
            continue
        yaw = math.degrees(math.atan2(dx, dz))
        n = max(1, int(length // step))
        for k in range(n):
            t = k / float(n)
            out.append(([a[0] + dx * t, 0.0, a[2] + dz * t], yaw))
    if points:
        last = points[-1]
        yaw = out[-1][1] if out else 0.0
        for k in range(1, 4):
            out.append((ahead(last, yaw, 0.0, step * k), yaw))
    return out


def road(points, width, color, line):
    """Flat road pieces between the path's points, with a dashed middle line."""
    nodes = []
    for i, (a, b) in enumerate(zip(points, points[1:])):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz)
        if length < 1e-6:
            continue
        yaw = math.degrees(math.atan2(dx, dz))
        mid = [(a[0] + b[0]) / 2, 0.005, (a[2] + b[2]) / 2]
        nodes.append(flat("Road%d" % i, mid, (width, 0.05, length + width * 0.6), yaw, color))
        for k in range(int(length // 3)):
            p = ahead(a, yaw, 0.0, 1.5 + 3 * k)
            nodes.append(flat("Dash%d_%d" % (i, k), [p[0], 0.04, p[2]], (0.18, 0.02, 1.4), yaw, line))
    return nodes


def flat(name, pos, size, yaw, color):
    return {"name": name, "pos": r3(pos), "rot": r3([0, yaw, 0]), "scale": r3(size),
            "components": [{"type": "MeshRenderer", "mesh": 0, "color": color}]}


def prop_node(i, fp):
    return {"name": "Prop%d_%s" % (i, fp.kind), "prefab": "%s/%s" % (PROP_DIR, fp.kind),
            "pos": r3(fp.pos), "rot": r3([0, fp.yaw, 0])}


# ---------------------------------------------------------------- templates

def street(c, rng, points, spots):
    ground = road(points, 7.0, "#4A4A4E", "#D8D0B0")
    for pos, yaw in path_samples(points, 9.0):
        for side in (-1, 1):
            lateral = side * rng.uniform(10.0, 13.0)
            c.place(rng.choice(["HouseA", "HouseB", "HouseC"]), ahead(pos, yaw, lateral, rng.uniform(-1, 1)),
                    yaw - 90 * side)
    for pos, yaw in path_samples(points, 6.0):
        side = rng.choice((-1, 1))
        kind = rng.choice(["Car", "Car", "CarWreck", "Barrier", "Barrels", "Crates"])
        turn = 0.0 if kind.startswith("Car") else rng.uniform(-20, 20)
        c.place(kind, ahead(pos, yaw, side * rng.uniform(4.8, 6.5), 0), yaw + turn)
    cover(c, rng, spots, ["Barrier", "Crate", "Barrels", "CarWreck", "LowCrate"])
    return ground


def zigzag(c, rng, points, spots):
    for pos, yaw in path_samples(points, 5.0):
        side = rng.choice((-1, 1))
        c.place(rng.choice(["Sandbags", "Barrier", "LowCrate"]), ahead(pos, yaw, side * rng.uniform(2.2, 3.5), 0),
                yaw + rng.uniform(-15, 15))
    for pos, yaw in path_samples(points, 8.0):
        for side in (-1, 1):
            kind = rng.choice(["Tent", "Tent", "ContainerGreen", "Tower", "Fence", "Crates"])
            c.place(kind, ahead(pos, yaw, side * rng.uniform(8.0, 14.0), 0), yaw + rng.choice((0, 90)))
    cover(c, rng, spots, ["Sandbags", "Barrier", "Crate", "Tent"])
    return []


def flank(c, rng, points, spots):
    for pos, yaw in path_samples(points, 7.0):
        for side in (-1, 1):
            kind = rng.choice(["ContainerRed", "ContainerBlue", "ContainerGreen", "ContainerStack", "Truck",
                               "WallConcrete"])
            c.place(kind, ahead(pos, yaw, side * rng.uniform(6.0, 12.0), 0), yaw + rng.choice((0, 0, 90)))
        c.place(rng.choice(["Barrels", "Crates", "LowCrate"]),
                ahead(pos, yaw, rng.choice((-1, 1)) * rng.uniform(2.5, 4.0), 0), yaw + rng.uniform(-30, 30))
    cover(c, rng, spots, ["ContainerRed", "ContainerBlue", "Crates", "Barrels", "Truck"])
    return []


def ridge(c, rng, points, spots, posts):
    # The ledges the jump posts stand on come first; the plan keeps the enemies clear of them.
    c.props.extend(ledges(posts))
    for pos, yaw in path_samples(points, 5.0):
        for side in (-1, 1):
            kind = rng.choice(["Rock", "Boulder", "Pine", "Pine", "Tree", "Rock"])
            c.place(kind, ahead(pos, yaw, side * rng.uniform(4.0, 12.0), rng.uniform(-2, 2)), rng.uniform(0, 360))
    cover(c, rng, spots, ["Rock", "Boulder", "Pine", "Ruin"])
    return []


def escort(c, rng, points, spots):
    cx = sum(p[0] for p in points) / len(points)
    cz = sum(p[2] for p in points) / len(points)
    # A low ring of sandbags and barriers round the yard, open where the runs cross it.
    for k in range(16):
        a = 2 * math.pi * k / 16
        pos = [cx + math.sin(a) * 6.5, 0.0, cz + math.cos(a) * 6.5]
        c.place("Sandbags" if k % 2 else "Barrier", pos, math.degrees(a) + 90)
    # Buildings, walls and vehicles further out, where the enemies come from.
    for k in range(26):
        a = 2 * math.pi * (k + rng.uniform(-0.3, 0.3)) / 26
        d = rng.uniform(22.0, 34.0)
        pos = [cx + math.sin(a) * d, 0.0, cz + math.cos(a) * d]
        kind = rng.choice(["HouseA", "HouseB", "HouseC", "WallConcrete", "Truck", "ContainerStack", "Tent"])
        c.place(kind, pos, math.degrees(a) + 180 + rng.choice((0, 90)))
    cover(c, rng, spots, ["Crates", "LowCrate", "Sandbags", "Barrels", "Crate"])
    return []


def cover(c, rng, spots, kinds):
    """Props round the enemies' attack spots: behind them or beside them, never in the line of fire."""
    for spot, yaw in spots:
        for _ in range(2):
            side = rng.uniform(-3.0, 3.0)
            back = rng.uniform(1.8, 4.0)
            c.place(rng.choice(kinds), ahead(spot, yaw, side, -back), yaw + rng.uniform(-25, 25))


def scenery(template, posts, waves, spawn, figures, rng):
    """The level's scenery node, or None when the template has none."""
    c = clearance_for(posts, waves, spawn, figures)
    points = [spawn] + [p["pos"] for p in posts]
    # An attack spot and the way its enemy faces (towards the post).
    spots = [(e["path"][-1], e["face"] + 180.0) for enemies in waves for e in enemies]
    if template == "street":
        ground = street(c, rng, points, spots)
    elif template == "zigzag":
        ground = zigzag(c, rng, points, spots)
    elif template == "flank":
        ground = flank(c, rng, points, spots)
    elif template == "ridge":
        ground = ridge(c, rng, points, spots, posts)
    else:
        ground = escort(c, rng, points, spots)
    children = [prop_node(i, fp) for i, fp in enumerate(c.props)]
    if ground:
        children.append({"name": "Road", "children": ground})
    return {"name": "Scenery", "children": children}
