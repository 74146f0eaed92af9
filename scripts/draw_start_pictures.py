#!/usr/bin/env python3
"""Draws the start dialog's three pictures into resources/pictures/.

- logozlb.bmp (500 x 400): the dialog's background, a vellum-coloured sheet
  with an open book, a ribbon band and a frame for the texts;
- morlane_mask.bmp (300 x 48): the band that slides over the background;
  pure white is its transparent colour, so nothing drawn in it is pure white;
- hidden_picture.bmp (128 x 112): the small picture shown after many double
  clicks on the author's name: an ink pot with a quill.

The pictures are ours. They are written as uncompressed 24-bit Windows
bitmaps; the build packs them into the program as compressed pictures. Run
the script again only to change them.
"""
import math
import struct
from pathlib import Path

WHITE = (255, 255, 255)


class Canvas:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.width and 0 <= y < self.height:
            old = self.pixels[y][x]
            self.pixels[y][x] = tuple(round(o + (c - o) * alpha) for o, c in zip(old, colour))

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(int(min(xs)), int(max(xs)) + 1):
                if inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        r = width / 2
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for yy in range(int(y - r), int(y + r) + 1):
                for xx in range(int(x - r), int(x + r) + 1):
                    if (xx - x) ** 2 + (yy - y) ** 2 <= r * r + 0.25:
                        self.put(xx, yy, colour)

    def bitmap(self):
        row_size = (self.width * 3 + 3) & ~3
        rows = []
        for y in range(self.height - 1, -1, -1):  # bottom-up rows
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_size - len(row))
            rows.append(bytes(row))
        data = b"".join(rows)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data),
                           2835, 2835, 0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
        return header + info + data


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def background():
    c = Canvas(500, 400, (0, 0, 0))
    top, bottom = (247, 236, 208), (214, 226, 240)
    for y in range(400):
        for x in range(500):
            grain = 4 * math.sin(x * 0.31 + y * 0.17) * math.sin(y * 0.23 - x * 0.05)
            base = mix(top, bottom, y / 399)
            c.pixels[y][x] = tuple(max(0, min(254, round(v + grain))) for v in base)
    # Rays behind the book.
    for y in range(0, 240):
        for x in range(0, 500):
            angle = math.atan2(y - 150, x - 160)
            if math.sin(angle * 18) > 0.55:
                c.blend(x, y, (255, 244, 200), 0.35 * max(0.0, 1 - math.hypot(x - 160, y - 150) / 260))
    # The open book: two pages, a spine and lines of text.
    shadow = (150, 128, 96)
    c.polygon([(44, 70), (158, 86), (158, 204), (44, 188)], shadow)
    c.polygon([(276, 70), (162, 86), (162, 204), (276, 188)], shadow)
    page = (252, 246, 226)
    c.polygon([(40, 62), (156, 80), (156, 198), (40, 180)], page)
    c.polygon([(280, 62), (164, 80), (164, 198), (280, 180)], page)
    c.line(160, 78, 160, 202, (120, 64, 40), 4)
    for i in range(7):
        y = 94 + i * 13
        c.line(54, y - 12, 144, y, (150, 140, 120), 1.5)
        c.line(176, y, 266, y - 12, (150, 140, 120), 1.5)
    # A red ribbon marker hanging from the spine.
    c.polygon([(156, 198), (166, 198), (168, 238), (161, 230), (154, 238)], (160, 24, 32))
    # A plate on the right with three stacked book spines.
    c.polygon([(302, 36), (490, 36), (490, 116), (302, 116)], (120, 96, 70))
    c.polygon([(300, 34), (488, 34), (488, 114), (300, 114)], (236, 226, 200))
    for i, colour in enumerate(((40, 60, 120), (120, 30, 40), (40, 100, 60))):
        top = 46 + i * 22
        left = 320 + i * 12
        c.polygon([(left, top), (left + 140, top), (left + 140, top + 18), (left, top + 18)], colour)
        c.line(left + 8, top + 9, left + 132, top + 9, (230, 200, 120), 2)
    # The frame for the texts at the bottom left and its shadow.
    c.polygon([(12, 273), (324, 273), (324, 394), (12, 394)], (190, 196, 210))
    c.polygon([(9, 270), (321, 270), (321, 391), (9, 391)], (250, 248, 240))
    return c


def mask():
    c = Canvas(300, 48, WHITE)
    for x in range(300):
        wave = 14 + 10 * math.sin(x / 300 * math.pi * 3)
        for y in range(48):
            d = abs(y - 24 - (wave - 14) * 0.6)
            if d < 9:
                t = x / 299
                colour = mix((30, 70, 160), (170, 40, 60), t)
                shade = 1 - d / 12
                c.pixels[y][x] = tuple(min(254, round(v * shade + 60 * (1 - shade))) for v in colour)
    for i in range(12):
        cx = 12 + i * 25
        cy = 24 + 6 * math.sin(cx / 300 * math.pi * 3) * 0.6
        c.ellipse(cx, cy, 4, 4, (250, 214, 90))
    return c


def hidden_picture():
    c = Canvas(128, 112, (236, 242, 250))
    c.ellipse(64, 104, 44, 7, (190, 196, 206))
    # Ink pot.
    c.polygon([(30, 60), (98, 60), (104, 100), (24, 100)], (24, 30, 70))
    c.polygon([(46, 44), (82, 44), (84, 60), (44, 60)], (40, 52, 100))
    c.polygon([(42, 38), (86, 38), (86, 46), (42, 46)], (160, 120, 40))
    c.polygon([(36, 70), (60, 70), (56, 90), (34, 90)], (70, 90, 160))
    # The quill.
    c.line(64, 42, 104, 4, (120, 80, 40), 2)
    c.polygon([(104, 4), (122, 2), (98, 30), (84, 26)], (244, 236, 214))
    c.polygon([(104, 4), (94, 12), (84, 26), (98, 30)], (214, 204, 184))
    # A smile on the pot.
    for i in range(20):
        a = math.pi * (0.15 + 0.7 * i / 19)
        c.put(round(64 + 16 * math.cos(a)), round(78 + 8 * math.sin(a)), (250, 214, 90))
    c.ellipse(56, 72, 2, 2, (250, 214, 90))
    c.ellipse(72, 72, 2, 2, (250, 214, 90))
    return c


def main() -> int:
    out = Path(__file__).resolve().parent.parent / "resources" / "pictures"
    for name, canvas in (("logozlb.bmp", background()), ("morlane_mask.bmp", mask()),
                         ("hidden_picture.bmp", hidden_picture())):
        (out / name).write_bytes(canvas.bitmap())
        print(out / name)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
