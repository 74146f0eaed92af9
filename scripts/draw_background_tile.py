#!/usr/bin/env python3
"""Draws the main window's background tile (resources/pictures/backx.bmp).

The picture is ours: a soft woven pattern of light blue-grey diamonds that
repeats seamlessly. It is written as an uncompressed 24-bit Windows bitmap;
the build packs it into the program as the compressed picture "BACKX_BMP".
Run it again only to change the picture.
"""
import math
import struct
import sys
from pathlib import Path

SIZE = 64  # the tile repeats every SIZE pixels in both directions


def pixel(x: int, y: int) -> tuple[int, int, int]:
    # Distance to the nearest diamond edge, folded so the tile wraps.
    u = (x + y) % 32
    v = (x - y) % 32
    d = min(u, 32 - u, v, 32 - v)
    weave = 0.5 + 0.5 * math.cos(2 * math.pi * x / SIZE) * math.cos(2 * math.pi * y / SIZE)
    base = 196 + int(14 * weave)
    line = 22 if d == 0 else (10 if d == 1 else 0)
    r = max(0, base - 18 - line)
    g = max(0, base - 8 - line)
    b = min(255, base + 12 - line // 2)
    return r, g, b


def bitmap() -> bytes:
    row_size = (SIZE * 3 + 3) & ~3
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main() -> int:
    out = Path(__file__).resolve().parent.parent / "resources" / "pictures" / "backx.bmp"
    out.write_bytes(bitmap())
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
