#!/usr/bin/env python3
"""The autopkgtest's picture comparison (debian/tests/same-picture) against variants of the shipped
Tessara picture: edges smoothed otherwise, as another release's FreeType and style draw them,
still match; a cell's number gone, or drawn in red, does not.

usage: same_picture_test.py SOURCE_DIR"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

source = sys.argv[1]
compare = os.path.join(source, "debian", "tests", "same-picture")
shipped = os.path.join(source, "debian", "tests", "tessara-examples.png")

sys.argv = [compare]  # read_png comes from the comparison itself; its main() wants no files
namespace = {"__name__": "same_picture"}
exec(compile(open(compare).read().replace("\nmain()\n", "\n"), compare, "exec"), namespace)
(width, height, colour), rows = namespace["read_png"](shipped)
step = namespace["CHANNELS"][colour]


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(row) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def changed(change):
    pixels = [bytearray(row) for row in rows]
    for y, row in enumerate(pixels):
        for x in range(width):
            pixel = row[x * step:x * step + 3]
            row[x * step:x * step + 3] = bytes(change(x, y, tuple(pixel)))
    return pixels


def smoothed(x, y, pixel):
    # Pale shades a few steps off, and the frame's grey lighter, as Qt 6.11 draws them.
    if pixel == (184, 184, 184):
        return (198, 198, 198)
    return tuple(value - 40 if 200 < value < 255 else value for value in pixel)


# Cell 1's number, under "1" in the middle hexagon (x 190-215, y 205-230 of the picture).
def in_cell_one(x, y):
    return 190 <= x <= 215 and 205 <= y <= 230


def number_gone(x, y, pixel):
    return (255, 255, 255) if in_cell_one(x, y) else pixel


def number_red(x, y, pixel):
    return (255, 0, 0) if in_cell_one(x, y) and pixel[0] < 128 else pixel


cases = [("edges smoothed otherwise", smoothed, 0), ("cell 1's number gone", number_gone, 1),
         ("cell 1's number in red", number_red, 1)]
failures = []
with tempfile.TemporaryDirectory() as folder:
    for name, change, expected in cases:
        path = os.path.join(folder, "variant.png")
        write_png(path, changed(change))
        result = subprocess.run([compare, shipped, path], capture_output=True, text=True)
        if result.returncode != expected:
            failures.append(f"{name}: exit {result.returncode}, expected {expected} {result.stderr.strip()}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
