"""Small picture helpers shared by the content generators: a PNG writer with
no outside libraries, and colour arithmetic."""
import struct
import zlib


def png(path, width, height, pixel):
    """Writes an RGBA picture; pixel(x, y) -> (r, g, b, a), y = 0 is the top row."""
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def disc_badge(path, n, face, rim, dark, glyph, rim_at=0.88, light=0.0):
    """A round badge n pixels wide: a rim, a face and a glyph in the dark colour.
    glyph(u, v) takes points in -1..1 from the centre, v growing downwards; light
    brightens the face towards the top left."""
    def pixel(x, y):
        u = (x + 0.5) / n * 2 - 1
        v = (y + 0.5) / n * 2 - 1
        r = (u * u + v * v) ** 0.5
        if r > 1:
            return (0, 0, 0, 0)
        if r > rim_at:
            return tuple(rim) + (255,)
        if glyph(u, v):
            return tuple(dark) + (255,)
        shade = 1.0 + light * (-u - v) / 2
        return tuple(clamp(c * shade) for c in face) + (255,)

    png(path, n, n, pixel)
