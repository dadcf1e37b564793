#!/usr/bin/env python3
"""Draws Tessara's application icon: a cluster of seven hexagonal cells, each in the colour of
its own channel, as PNGs at the hicolor sizes and as an SVG. Plain Python, no libraries; run it
in this folder after changing the picture and commit what it writes."""

import math
import struct
import zlib

SIZES = (16, 32, 48, 128, 256)
SAMPLES = 4  # per pixel and axis, for smooth edges

# Centre cell first, then its six neighbours clockwise from the top right; no two neighbours
# share a colour, as no two adjacent cells share a channel.
FILLS = ["#f2c12e", "#3b7dd8", "#e0583a", "#4caf50", "#3b7dd8", "#e0583a", "#4caf50"]
EDGE = "#2b2b2b"

ROOT3 = math.sqrt(3.0)
RADIUS = 1.0 / 5.4  # circumradius of a cell, as a fraction of the icon's side
EDGE_WIDTH = 0.16  # of the radius
GAP = 0.05  # of the radius, between neighbouring cells


def centres():
    """Cell centres in icon units (0 to 1), pointy-top hexagons."""
    step = ROOT3 * RADIUS
    result = [(0.5, 0.5)]
    for k in range(6):
        angle = math.radians(-60 + 60 * k)
        result.append((0.5 + step * math.cos(angle), 0.5 + step * math.sin(angle)))
    return result


def inside(dx, dy, radius):
    """Whether (dx, dy) from a centre lies in a pointy-top hexagon of that circumradius."""
    dx, dy = abs(dx), abs(dy)
    return dx <= ROOT3 / 2 * radius and dy + dx / ROOT3 <= radius


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def sample(x, y):
    """The colour at (x, y) in icon units, or None outside every cell."""
    outer = RADIUS * (1 - GAP)
    inner = outer * (1 - EDGE_WIDTH)
    for (cx, cy), fill in zip(centres(), FILLS):
        if inside(x - cx, y - cy, outer):
            return rgb(fill) if inside(x - cx, y - cy, inner) else rgb(EDGE)
    return None


def render(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            red = green = blue = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = sample((px + (sx + 0.5) / SAMPLES) / size,
                                    (py + (sy + 0.5) / SAMPLES) / size)
                    if colour:
                        red, green, blue = red + colour[0], green + colour[1], blue + colour[2]
                        covered += 1
            if covered:
                row += bytes((red // covered, green // covered, blue // covered,
                              covered * 255 // SAMPLES**2))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hexagon_points(cx, cy, radius):
    points = []
    for k in range(6):
        angle = math.radians(-90 + 60 * k)
        points.append(f"{cx + radius * math.cos(angle):.3f},{cy + radius * math.sin(angle):.3f}")
    return " ".join(points)


def svg():
    side = 256
    outer = RADIUS * (1 - GAP) * side
    stroke = outer * EDGE_WIDTH
    shapes = []
    for (cx, cy), fill in zip(centres(), FILLS):
        # The stroke straddles the outline, so draw it on a hexagon half a stroke smaller.
        points = hexagon_points(cx * side, cy * side, outer - stroke / ROOT3)
        shapes.append(f'  <polygon points="{points}" fill="{fill}" stroke="{EDGE}" '
                      f'stroke-width="{stroke:.3f}" stroke-linejoin="miter"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" '
            f'viewBox="0 0 {side} {side}">\n' + "\n".join(shapes) + "\n</svg>\n")


def main():
    for size in SIZES:
        with open(f"tessara-{size}.png", "wb") as out:
            out.write(png(size, render(size)))
    with open("tessara.svg", "w", encoding="ascii") as out:
        out.write(svg())


if __name__ == "__main__":
    main()
