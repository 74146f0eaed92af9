#!/usr/bin/env python3
"""Draws the program's own pictures into resources/pictures/.

- backx.bmp: the main window's background tile, a soft woven pattern of
  light blue-grey diamonds that repeats seamlessly; an uncompressed 24-bit
  Windows bitmap that the build packs as the compressed picture "BACKX_BMP".
- tomebind3.png: the program's icon for the desktop (48 x 48): a bound book
  with a gold clasp.
Run it again only to change the pictures.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

TILE = 64  # the tile repeats every TILE pixels in both directions
ICON = 48


def tile_pixel(x: int, y: int) -> tuple[int, int, int]:
    # Distance to the nearest diamond edge, folded so the tile wraps.
    u = (x + y) % 32
    v = (x - y) % 32
    d = min(u, 32 - u, v, 32 - v)
    weave = 0.5 + 0.5 * math.cos(2 * math.pi * x / TILE) * math.cos(2 * math.pi * y / TILE)
    base = 196 + int(14 * weave)
    line = 22 if d == 0 else (10 if d == 1 else 0)
    r = max(0, base - 18 - line)
    g = max(0, base - 8 - line)
    b = min(255, base + 12 - line // 2)
    return r, g, b


def bitmap() -> bytes:
    row_size = (TILE * 3 + 3) & ~3
    rows = []
    for y in range(TILE - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(TILE):
            r, g, b = tile_pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, TILE, TILE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def icon_pixel(x: int, y: int) -> tuple[int, int, int, int]:
    cover = (6 <= x <= 41) and (4 <= y <= 43)
    pages = (38 <= x <= 43) and (7 <= y <= 41)
    if cover:
        if x <= 10:  # the spine, darker
            return 90, 30, 30, 255
        if 30 <= x <= 36 and 20 <= y <= 27:  # the clasp
            return 230, 180, 50, 255
        if 15 <= x <= 34 and 10 <= y <= 13:  # the title band
            return 236, 214, 150, 255
        shade = 150 - (y - 4)
        return shade, 40, 40, 255
    if pages:
        return (250, 246, 230, 255) if y % 3 else (200, 196, 180, 255)
    return 0, 0, 0, 0


def png() -> bytes:
    raw = b"".join(
        b"\0" + b"".join(bytes(icon_pixel(x, y)) for x in range(ICON)) for y in range(ICON))

    def chunk(kind: bytes, data: bytes) -> bytes:
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", ICON, ICON, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main() -> int:
    folder = Path(__file__).resolve().parent.parent / "resources" / "pictures"
    (folder / "backx.bmp").write_bytes(bitmap())
    (folder / "tomebind3.png").write_bytes(png())
    return 0


if __name__ == "__main__":
    sys.exit(main())
