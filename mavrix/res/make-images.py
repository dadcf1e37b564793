#!/usr/bin/env python3
"""Draws Mavrix's pictures: the toolbar bitmap (Toolbar.bmp, eight 16x15 buttons in 16
colours), the application icon (Mavrix.ico: 48, 32 and 16 pixels, each in 16 colours, 256
colours and 24-bit colour) and the document icon (MavrixDoc.ico: 32 and 16 pixels in 16
colours). Run it from this folder; the files it writes are kept in the repository."""

import struct

# The Windows 16-colour palette, in its usual order.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

# 256 colours: the 16 above, a 6x6x6 colour cube, then grays.
PALETTE256 = VGA + [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6)
                    for b in range(6)]
PALETTE256 += [(8 + i * 10, 8 + i * 10, 8 + i * 10) for i in range(256 - len(PALETTE256))]

# Toolbar art: '.' is the button face (light gray), the rest name palette entries.
ART_COLOURS = {'.': 7, 'k': 0, 'w': 15, 'g': 8, 'y': 11, 'o': 3, 'b': 4, 'B': 12}

BUTTONS = {
    'new': [
        "................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...",
        "...kwwwwwwkkkk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................"],
    'open': [
        "................", "................", ".kkkk...........", "kyyyyk..........",
        "kywywykkkkkkk...", "kwywywywywywk...", "kywywkkkkkkkkkkk", "kwywkoooooooook.",
        "kywkoooooooook..", "kwkoooooooook...", "kkoooooooook....", "kkkkkkkkkkk.....",
        "................", "................", "................"],
    'save': [
        "................", ".kkkkkkkkkkkkkk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.", ".kbbkggkwwwkbbk.", ".kbbkggkwwwkbbk.", ".kbbkggkwwwkbbk.",
        ".kkkkkkkkkkkkkk.", "................", "................"],
    'cut': [
        "................", "....k.....k.....", "....k.....k.....", "....k.....k.....",
        ".....k...k......", ".....k...k......", "......k.k.......", ".......k........",
        "......k.k.......", "....bbb.bbb.....", "...b..b.b..b....", "...b..b.b..b....",
        "...b..b.b..b....", "....bb...bb.....", "................"],
    'copy': [
        "................", ".kkkkkk.........", ".kwwwwkk........", ".kwkkwkwk.......",
        ".kwwwwkkkkkkk...", ".kwkkkkwwwwkk...", ".kwwwwkwkkwkwk..", ".kwkkkkwwwwkkkk.",
        ".kwwwwkwkkkkwwk.", ".kkkkkkwwwwwwwk.", "......kwkkkkkwk.", "......kwwwwwwwk.",
        "......kwkkkkkwk.", "......kwwwwwwwk.", "......kkkkkkkkk."],
    'paste': [
        ".....kkkk.......", ".kkkkyyyykkkk...", ".koookkkkoook...", ".kooooooooook...",
        ".kooooooooook...", ".koooookkkkkkkk.", ".koooookwwwwwwk.", ".koooookwkkkkwk.",
        ".koooookwwwwwwk.", ".koooookwkkkkwk.", ".koooookwwwwwwk.", ".koooookwkkkwwk.",
        ".kkkkkkkwwwwwwk.", ".......kkkkkkkk.", "................"],
    'print': [
        "................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....",
        "....kwwwwwwk....", "..kkkkkkkkkkkk..", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
        ".kwwwwwwwwwyywk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "..kwwwwwwwwwwk..",
        "..kwkkkkkkkkwk..", "..kkkkkkkkkkkk..", "................"],
    'about': [
        "................", ".....BBBBBB.....", "....BBBBBBBB....", "...BBB....BBB...",
        "...BBB....BBB...", "..........BBB...", ".........BBB....", "........BBB.....",
        ".......BBB......", ".......BBB......", "................", ".......BBB......",
        ".......BBB......", "................", "................"],
}
ORDER = ['new', 'open', 'save', 'cut', 'copy', 'paste', 'print', 'about']


def row_bytes(bits, width):
    return ((width * bits + 31) // 32) * 4


def pack_indexed(rows, bits):
    """Rows of palette indices, top first, as bottom-up padded BMP rows."""
    data = b''
    for row in reversed(rows):
        value, count, line = 0, 0, bytearray()
        for index in row:
            value = (value << bits) | index
            count += bits
            if count == 8:
                line.append(value)
                value, count = 0, 0
        if count:
            line.append(value << (8 - count))
        line += b'\0' * (row_bytes(bits, len(row)) - len(line))
        data += bytes(line)
    return data


def pack_rgb(rows):
    data = b''
    for row in reversed(rows):
        line = b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in row)
        data += line + b'\0' * (row_bytes(24, len(row)) - len(line))
    return data


def pack_mask(rows):
    """The AND mask: 1 where the pixel is transparent."""
    return pack_indexed([[0 if opaque else 1 for opaque in row] for row in rows], 1)


def info_header(width, height, bits, image_size):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size, 0, 0, 0, 0)


def palette_bytes(palette):
    return b''.join(struct.pack('BBBB', b, g, r, 0) for (r, g, b) in palette)


def write_toolbar(path):
    rows = []
    for y in range(15):
        row = []
        for name in ORDER:
            art = BUTTONS[name]
            assert len(art) == 15 and all(len(line) == 16 for line in art), name
            row += [ART_COLOURS[c] for c in art[y]]
        rows.append(row)
    pixels = pack_indexed(rows, 4)
    header = info_header(128, 15, 4, len(pixels)) + palette_bytes(VGA)
    offset = 14 + len(header)
    with open(path, 'wb') as out:
        out.write(struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset))
        out.write(header + pixels)


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def icon_image(size, bits, draw):
    """One icon image: header, palette, colour bits and mask."""
    colours, opaque = draw(size, bits)
    if bits == 24:
        pixels, palette = pack_rgb(colours), b''
    else:
        palette_list = VGA if bits == 4 else PALETTE256
        cache = {}
        indices = [[cache.setdefault(c, nearest(palette_list, c)) for c in row]
                   for row in colours]
        pixels, palette = pack_indexed(indices, bits), palette_bytes(palette_list)
    mask = pack_mask(opaque)
    return info_header(size, 2 * size, bits, len(pixels) + len(mask)) + palette + pixels + mask


def write_icon(path, images):
    """images: (size, bits, draw) in directory order."""
    blobs = [icon_image(size, bits, draw) for size, bits, draw in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack('<HHH', 0, 1, len(images))
    for (size, bits, _), blob in zip(images, blobs):
        directory += struct.pack('<BBBBHHII', size % 256, size % 256, 16 if bits == 4 else 0, 0,
                                 1, bits, len(blob), offset)
        offset += len(blob)
    with open(path, 'wb') as out:
        out.write(directory + b''.join(blobs))


def draw_matrix(size, bits):
    """The application icon: a 3x3 matrix in brackets on a blue tile."""
    colours, opaque = [], []
    margin = max(1, size // 16)
    for y in range(size):
        colour_row, opaque_row = [], []
        for x in range(size):
            inside = margin <= x < size - margin and margin <= y < size - margin
            shade = (x + y) / (2 * size)
            if bits == 24:
                colour = (int(30 + 40 * shade), int(70 + 60 * shade), int(220 - 80 * shade))
            else:
                colour = (0, 0, 255) if x + y < size else (0, 0, 128)
            if x in (margin, size - margin - 1) or y in (margin, size - margin - 1):
                colour = (0, 0, 128)
            u, v = (x + 0.5) / size, (y + 0.5) / size
            bracket_v = 0.2 <= v <= 0.8
            left = bracket_v and (0.18 <= u <= 0.26 or ((v < 0.28 or v > 0.72) and u <= 0.34
                                                         and u >= 0.18))
            right = bracket_v and (0.74 <= u <= 0.82 or ((v < 0.28 or v > 0.72) and u >= 0.66
                                                          and u <= 0.82))
            if left or right:
                colour = (255, 255, 255)
            for cy in (0.36, 0.5, 0.64):
                for cx in (0.38, 0.5, 0.62):
                    small = size <= 16 and abs(u - cx) < 0.035 and abs(v - cy) < 0.035
                    if small or (size > 16 and (u - cx) ** 2 + (v - cy) ** 2 <= 0.045 ** 2):
                        colour = (255, 255, 0) if bits != 24 else (255, 215, 64)
            colour_row.append(colour if inside else (0, 0, 0))
            opaque_row.append(inside)
        colours.append(colour_row)
        opaque.append(opaque_row)
    return colours, opaque


def draw_page(size, bits):
    """The document icon: a page with a folded corner and lines of text."""
    colours, opaque = [], []
    left, right, top, bottom = size // 8, size - size // 8 - 1, 0, size - 1
    fold = size // 4
    for y in range(size):
        colour_row, opaque_row = [], []
        for x in range(size):
            inside = left <= x <= right and top <= y <= bottom and not (x > right - fold + (y - top))
            edge = x in (left, right) or y in (top, bottom) or x == right - fold + (y - top)
            fold_part = x >= right - fold and y <= top + fold and x <= right - fold + (y - top)
            text = (y - top) % 3 == 0 and top + fold < y < bottom - 1 and left + 2 < x < right - 2
            colour = (0, 0, 0) if edge else (128, 128, 128) if fold_part else \
                (0, 0, 128) if text else (255, 255, 255)
            colour_row.append(colour if inside else (0, 0, 0))
            opaque_row.append(inside)
        colours.append(colour_row)
        opaque.append(opaque_row)
    return colours, opaque


if __name__ == '__main__':
    write_toolbar('Toolbar.bmp')
    write_icon('Mavrix.ico', [(size, bits, draw_matrix) for size in (48, 32, 16)
                              for bits in (4, 8, 24)])
    write_icon('MavrixDoc.ico', [(32, 4, draw_page), (16, 4, draw_page)])
