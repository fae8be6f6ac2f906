"""Anti-aliased vector drawing on an RGBA canvas, with no outside libraries.

Shapes are lists of contours (lists of (x, y) points, y growing downwards) filled
by a scanline rasteriser: eight sub-scanlines per pixel row and exact span ends
across, so edges come out smooth at any size. Colours are (r, g, b) or
(r, g, b, a) in 0..255, or a function of the pixel centre (x, y) giving one.
The canvas keeps premultiplied floats and writes straight-alpha PNGs through
the shared writer in pictures.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pictures import png  # noqa: E402

SUB = 8  # sub-scanlines per pixel row


# ---------------------------------------------------------------- geometry


def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        s += x0 * y1 - x1 * y0
    return s / 2


def orient(pts, positive=True):
    """The contour turning the one way every helper uses, so overlapping shapes
    unite under the non-zero rule; positive=False gives a hole."""
    pts = list(pts)
    if (area(pts) >= 0) != positive:
        pts.reverse()
    return pts


def hole(pts):
    return orient(pts, False)


def _steps(r, sweep=2 * math.pi):
    return max(8, int(abs(sweep) * max(r, 1) / 1.2))


def rect(x, y, w, h):
    return orient([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def ellipse(cx, cy, rx, ry, rot=0.0):
    n = _steps(max(rx, ry))
    c, s = math.cos(rot), math.sin(rot)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        px, py = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + px * c - py * s, cy + px * s + py * c))
    return orient(pts)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def arc_points(cx, cy, r, a0, a1, ry=None):
    ry = r if ry is None else ry
    n = _steps(max(r, ry), a1 - a0)
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def rrect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return rect(x, y, w, h)
    pts = []
    for cx, cy, a in ((x + w - r, y + r, -math.pi / 2), (x + w - r, y + h - r, 0.0),
                      (x + r, y + h - r, math.pi / 2), (x + r, y + r, math.pi)):
        pts += arc_points(cx, cy, r, a, a + math.pi / 2)
    return orient(pts)


def ring(cx, cy, r_in, r_out):
    return [circle(cx, cy, r_out), hole(circle(cx, cy, r_in))]


def band(cx, cy, r_in, r_out, a0, a1):
    """A piece of a ring between two angles (radians, clockwise on screen)."""
    return orient(arc_points(cx, cy, r_out, a0, a1) + arc_points(cx, cy, r_in, a1, a0))


def capsule(x0, y0, x1, y1, w):
    """A thick line with round ends."""
    r = w / 2
    a = math.atan2(y1 - y0, x1 - x0)
    pts = arc_points(x1, y1, r, a - math.pi / 2, a + math.pi / 2) + \
        arc_points(x0, y0, r, a + math.pi / 2, a + 3 * math.pi / 2)
    return orient(pts)


def stroke(points, w, closed=False):
    """A polyline of thick round-jointed segments; a list of contours."""
    pts = list(points) + ([points[0]] if closed else [])
    return [capsule(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], w) for i in range(len(pts) - 1)]


def arc_stroke(cx, cy, r, a0, a1, w, ry=None):
    return stroke(arc_points(cx, cy, r, a0, a1, ry), w)


def star(cx, cy, outer, inner, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return orient(pts)


def poly(pts):
    return orient(pts)


def moved(shape, dx=0.0, dy=0.0, sx=1.0, sy=1.0, rot=0.0, about=(0.0, 0.0)):
    """A shape (a contour or a list of them) scaled and turned about a point, then moved."""
    c, s = math.cos(rot), math.sin(rot)
    ax, ay = about

    def one(p):
        x, y = (p[0] - ax) * sx, (p[1] - ay) * sy
        return (ax + x * c - y * s + dx, ay + x * s + y * c + dy)

    if shape and isinstance(shape[0][0], (int, float)):
        out = [one(p) for p in shape]
        return out if (sx * sy) > 0 else list(reversed(out))
    return [moved(k, dx, dy, sx, sy, rot, about) for k in shape]


# ---------------------------------------------------------------- paints


def rgba(c):
    return (c[0], c[1], c[2], c[3] if len(c) > 3 else 255)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    a, b = rgba(a), rgba(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(c, f):
    """Lighter (f > 1) or darker (f < 1), alpha kept."""
    c = rgba(c)
    if f >= 1:
        return mix(c, (255, 255, 255, c[3]), f - 1)
    return (c[0] * f, c[1] * f, c[2] * f, c[3])


def linear(x0, y0, x1, y1, c0, c1):
    dx, dy = x1 - x0, y1 - y0
    d2 = dx * dx + dy * dy or 1.0
    return lambda x, y: mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / d2)


def vertical(y0, y1, c0, c1):
    return linear(0, y0, 0, y1, c0, c1)


def radial(cx, cy, r, c0, c1):
    return lambda x, y: mix(c0, c1, math.hypot(x - cx, y - cy) / r)


def bounds(shape):
    pts = [p for k in contours(shape) for p in k]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def contours(shape):
    if shape and isinstance(shape[0][0], (int, float)):
        return [shape]
    out = []
    for k in shape:
        out += contours(k)
    return out


def lit(shape, c, top=1.25, bottom=0.7):
    """A vertical shading over a shape's own height: lighter above, darker below."""
    _, y0, _, y1 = bounds(shape)
    return vertical(y0, y1, shade(c, top), shade(c, bottom))


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        n = w * h
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n

    # ---- filling ----

    def coverage(self, shape, rule="nonzero"):
        """Yields (row, first column, list of coverages) for each touched row."""
        edges = []
        for k in contours(shape):
            for i in range(len(k)):
                x0, y0 = k[i - 1]
                x1, y1 = k[i]
                if y0 == y1:
                    continue
                d = 1
                if y0 > y1:
                    x0, y0, x1, y1, d = x1, y1, x0, y0, -1
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), d))
        if not edges:
            return
        edges.sort()
        top = max(0, int(math.floor(edges[0][0])))
        bottom = min(self.h, int(math.ceil(max(e[1] for e in edges))))
        w = self.w
        for py in range(top, bottom):
            live = [e for e in edges if e[0] < py + 1 and e[1] > py]
            if not live:
                continue
            diff = [0.0] * (w + 2)
            part = [0.0] * (w + 1)
            lo, hi = w, -1
            for s in range(SUB):
                sy = py + (s + 0.5) / SUB
                xs = sorted((e[2] + (sy - e[0]) * e[3], e[4]) for e in live if e[0] <= sy < e[1])
                wind = 0
                for j in range(len(xs) - 1):
                    wind += xs[j][1]
                    inside = (wind != 0) if rule == "nonzero" else (wind % 2 != 0)
                    if not inside:
                        continue
                    xa, xb = max(0.0, xs[j][0]), min(float(w), xs[j + 1][0])
                    if xb <= xa:
                        continue
                    ia, ib = int(xa), int(xb)
                    lo, hi = min(lo, ia), max(hi, min(ib, w - 1))
                    if ia == ib:
                        part[ia] += (xb - xa) / SUB
                        continue
                    part[ia] += (ia + 1 - xa) / SUB
                    diff[ia + 1] += 1.0 / SUB
                    diff[ib] -= 1.0 / SUB
                    if ib < w:
                        part[ib] += (xb - ib) / SUB
            if hi < lo:
                continue
            run, cov = 0.0, []
            for x in range(0, hi + 1):
                run += diff[x]
                if x >= lo:
                    cov.append(min(1.0, run + part[x]))
            yield py, lo, cov

    def fill(self, shape, paint, opacity=1.0, rule="nonzero", mode="over"):
        """Fills a shape. mode "over" paints on top, "atop" only where the canvas
        already has paint (shading inside a silhouette), "erase" cuts it away."""
        const = None if callable(paint) else rgba(paint)
        for py, x0, cov in self.coverage(shape, rule):
            row = py * self.w
            for i, c in enumerate(cov):
                if c <= 0:
                    continue
                x = x0 + i
                col = const or rgba(paint(x + 0.5, py + 0.5))
                self._put(row + x, col, c * opacity * col[3] / 255.0, mode)

    def _put(self, k, col, a, mode):
        if a <= 0:
            return
        if mode == "erase":
            keep = 1 - min(1.0, a)
            self.r[k] *= keep
            self.g[k] *= keep
            self.b[k] *= keep
            self.a[k] *= keep
            return
        if mode == "atop":
            a *= self.a[k]
            if a <= 0:
                return
            keep = 1 - a
            self.r[k] = col[0] / 255.0 * a + self.r[k] * keep
            self.g[k] = col[1] / 255.0 * a + self.g[k] * keep
            self.b[k] = col[2] / 255.0 * a + self.b[k] * keep
            return
        a = min(1.0, a)
        keep = 1 - a
        self.r[k] = col[0] / 255.0 * a + self.r[k] * keep
        self.g[k] = col[1] / 255.0 * a + self.g[k] * keep
        self.b[k] = col[2] / 255.0 * a + self.b[k] * keep
        self.a[k] = a + self.a[k] * keep

    def paint_all(self, paint, mode="over", opacity=1.0):
        self.fill(rect(0, 0, self.w, self.h), paint, opacity, mode=mode)

    # ---- layers ----

    def draw(self, src, dx=0, dy=0, opacity=1.0, mode="over"):
        """Puts another canvas on this one at a whole-pixel offset."""
        for y in range(src.h):
            ty = y + dy
            if ty < 0 or ty >= self.h:
                continue
            for x in range(src.w):
                tx = x + dx
                if tx < 0 or tx >= self.w:
                    continue
                k = y * src.w + x
                a = src.a[k] * opacity
                if a <= 0:
                    continue
                t = ty * self.w + tx
                col = (src.r[k] / src.a[k] * 255, src.g[k] / src.a[k] * 255, src.b[k] / src.a[k] * 255, 255)
                self._put(t, col, a, mode)

    def silhouette(self, colour, alpha=None):
        """A canvas of one colour in the shape of this one's paint (or of a given alpha list)."""
        out = Canvas(self.w, self.h)
        c = rgba(colour)
        src = self.a if alpha is None else alpha
        f = c[3] / 255.0
        for k, a in enumerate(src):
            a *= f
            if a > 0:
                out.r[k], out.g[k], out.b[k], out.a[k] = c[0] / 255 * a, c[1] / 255 * a, c[2] / 255 * a, a
        return out

    def dilated_alpha(self, radius):
        """The alpha grown by a disc, with a soft rim."""
        w, h = self.w, self.h
        reach = int(math.ceil(radius + 0.5))
        offs = []
        for oy in range(-reach, reach + 1):
            for ox in range(-reach, reach + 1):
                wgt = max(0.0, min(1.0, radius + 0.5 - math.hypot(ox, oy)))
                if wgt > 0:
                    offs.append((ox, oy, wgt))
        out = [0.0] * (w * h)
        src = self.a
        for y in range(h):
            for x in range(w):
                best = 0.0
                for ox, oy, wgt in offs:
                    sx, sy = x + ox, y + oy
                    if 0 <= sx < w and 0 <= sy < h:
                        v = src[sy * w + sx] * wgt
                        if v > best:
                            best = v
                            if best >= 1.0:
                                break
                out[y * w + x] = best
        return out

    def blurred_alpha(self, radius, alpha=None):
        """Three box blurs across and down: close to a gaussian."""
        w, h = self.w, self.h
        a = list(self.a if alpha is None else alpha)
        r = max(1, int(radius))
        for _ in range(3):
            for y in range(h):
                row = a[y * w:(y + 1) * w]
                acc = sum(row[:r]) + 0.0
                out = []
                for x in range(w):
                    if x + r < w:
                        acc += row[x + r]
                    if x - r - 1 >= 0:
                        acc -= row[x - r - 1]
                    out.append(acc / (2 * r + 1))
                a[y * w:(y + 1) * w] = out
            for x in range(w):
                col = a[x::w]
                acc = sum(col[:r]) + 0.0
                for y in range(h):
                    if y + r < h:
                        acc += col[y + r]
                    if y - r - 1 >= 0:
                        acc -= col[y - r - 1]
                    a[y * w + x] = acc / (2 * r + 1)
        return a

    def outlined(self, radius, colour):
        """This canvas over a rim of one colour around its paint."""
        out = self.silhouette(colour, self.dilated_alpha(radius))
        out.draw(self)
        return out

    def shadowed(self, dx, dy, blur, colour=(0, 0, 0, 110)):
        """This canvas over a soft shadow of itself, moved by (dx, dy)."""
        out = self.silhouette(colour, self.blurred_alpha(blur))
        moved_out = Canvas(self.w, self.h)
        moved_out.draw(out, dx, dy)
        moved_out.draw(self)
        return moved_out

    # ---- output ----

    def pixel(self, x, y):
        k = y * self.w + x
        a = self.a[k]
        if a <= 0:
            return (0, 0, 0, 0)
        return (int(min(255, round(self.r[k] / a * 255))), int(min(255, round(self.g[k] / a * 255))),
                int(min(255, round(self.b[k] / a * 255))), int(min(255, round(a * 255))))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        png(path, self.w, self.h, self.pixel)
