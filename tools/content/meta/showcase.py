"""Showcase gun models for the hubs' turning gun display: each solid piece of
the gun's side view becomes a box, so the model matches its icon. The plan's x
runs along the model's z (the muzzle forward), its y upwards; pieces are a
little thinner than the receiver so the gun reads in any turn."""
from raster import bounds
import guns

SCALE = 0.0036  # metres per plan unit: a rifle is about 0.9 m long
DEPTH = {guns.BLACK: 0.05, guns.METAL: 0.055}


def hexcolour(c):
    return "#%02X%02X%02X" % tuple(int(v) for v in c[:3])


def model(gun_name, heroes_name):
    pieces = [p for p in guns.flatten(guns.GUNS[gun_name]()) if not p.flat and not p.cut]
    boxes = [(bounds(p.shape), p.colour) for p in pieces]
    x0 = min(b[0][0] for b in boxes)
    x1 = max(b[0][2] for b in boxes)
    y0 = min(b[0][1] for b in boxes)
    y1 = max(b[0][3] for b in boxes)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    children = []
    for i, ((bx0, by0, bx1, by1), colour) in enumerate(boxes):
        depth = DEPTH.get(colour[:3], 0.045)
        children.append({
            "name": "Piece%02d" % i,
            "pos": [0, round(-((by0 + by1) / 2 - cy) * SCALE, 4), round(((bx0 + bx1) / 2 - cx) * SCALE, 4)],
            "scale": [depth, round((by1 - by0) * SCALE, 4), round((bx1 - bx0) * SCALE, 4)],
            "components": [{"type": "MeshRenderer", "mesh": 0, "color": hexcolour(colour)}],
        })
    return {"name": heroes_name, "children": children}
