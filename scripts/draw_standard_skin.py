#!/usr/bin/env python3
"""Draws the standard skin picture (resources/pictures/stdskin.bmp).

The generated skin INI of a project that asks for the standard skin type
cuts the viewer's window frame and buttons out of this picture, so every
part must lie exactly at the rectangle the INI gives it (x, y, w, h):

  title bar, active row y 0..19, inactive row y 21..40:
    lefttop 0/25, caption 26/100 (shared), toppart 127/25, righttop 153/25
  leftpart 127,42 11x29   rightpart 139,42 8x29
  leftbottom 0,42 125x38  rightbottom 0,81 125x38  bottompart 127,81 25x38
  buttons (9x9 or 11x11): menu 5,3 / 5,24 inactive, close 167,3 and
  pressed 148,42, back 159,66 and pressed 160,47, forward 176,66 and
  pressed 176,47.

Everything outside the parts is magenta, the usual "unused" colour. The
picture is ours: a green title bar and a grey-green frame. It is written as
an uncompressed 24-bit Windows bitmap; the build packs it into the program
as the compressed resource "STDSKIN". Run it again only to change the
picture.
"""
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 192, 120
UNUSED = (255, 0, 255)

ACTIVE_TITLE = ((0, 70, 30), (0, 150, 70))
INACTIVE_TITLE = ((70, 84, 76), (128, 140, 132))
FRAME = (96, 120, 104)
FRAME_LIGHT = (170, 196, 178)
FRAME_DARK = (40, 56, 46)
PANEL = (60, 84, 68)
GLYPH = (250, 250, 240)
GLYPH_DIM = (200, 204, 200)


class Canvas:
    def __init__(self) -> None:
        self.px = [[UNUSED] * WIDTH for _ in range(HEIGHT)]

    def fill(self, x, y, w, h, colour) -> None:
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.px[yy][xx] = colour

    def vgradient(self, x, y, w, h, top, bottom) -> None:
        for i in range(h):
            t = i / max(1, h - 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill(x, y + i, w, 1, colour)

    def bevel(self, x, y, w, h, light, dark) -> None:
        self.fill(x, y, w, 1, light)
        self.fill(x, y, 1, h, light)
        self.fill(x, y + h - 1, w, 1, dark)
        self.fill(x + w - 1, y, 1, h, dark)

    def glyph(self, x, y, rows, colour) -> None:
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == "#":
                    self.px[y + dy][x + dx] = colour

    def bmp(self) -> bytes:
        row_size = (WIDTH * 3 + 3) & ~3
        rows = []
        for y in range(HEIGHT - 1, -1, -1):  # bottom-up rows
            row = bytearray()
            for r, g, b in self.px[y]:
                row += bytes((b, g, r))
            row += b"\0" * (row_size - len(row))
            rows.append(bytes(row))
        pixels = b"".join(rows)
        info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835,
                           0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
        return header + info + pixels


MENU = ["#########", "#.......#", "#.#####.#", "#.......#", "#.#####.#", "#.......#",
        "#.#####.#", "#.......#", "#########"]
CLOSE = ["#.......#", ".#.....#.", "..#...#..", "...#.#...", "....#....", "...#.#...",
         "..#...#..", ".#.....#.", "#.......#"]
BACK = ["...........", ".....#.....", "....##.....", "...###.....", "..#######..", ".########..",
        "..#######..", "...###.....", "....##.....", ".....#.....", "..........."]
FORWARD = [row[::-1] for row in BACK]
GRIP = ["............#", "...........##", "..........#.#", ".........#..#", "........#...#",
        ".......#....#", "......#.....#", ".....#......#", "....#.......#", "...#........#",
        "..#.........#", ".#..........#", "#############"]


def button(c: Canvas, x, y, size, rows, pressed) -> None:
    face = PANEL if pressed else FRAME
    c.fill(x, y, size, size, face)
    if pressed:
        c.bevel(x, y, size, size, FRAME_DARK, FRAME_LIGHT)
    else:
        c.bevel(x, y, size, size, FRAME_LIGHT, FRAME_DARK)
    c.glyph(x, y, rows, GLYPH_DIM if pressed else GLYPH)


def title_row(c: Canvas, y, colours, glyph) -> None:
    top, bottom = colours
    for x, w in ((0, 25), (26, 100), (127, 25), (153, 25)):
        c.vgradient(x, y, w, 20, top, bottom)
        c.fill(x, y, w, 1, FRAME_LIGHT)
    c.fill(0, y, 1, 20, FRAME_LIGHT)
    c.fill(153 + 24, y, 1, 20, FRAME_DARK)
    c.glyph(5, y + 3, MENU, glyph)


def frame_parts(c: Canvas) -> None:
    # Left and right edges: a lit outer line, the frame, a dark inner line.
    c.fill(127, 42, 11, 29, FRAME)
    c.fill(127, 42, 1, 29, FRAME_LIGHT)
    c.fill(137, 42, 1, 29, FRAME_DARK)
    c.fill(139, 42, 8, 29, FRAME)
    c.fill(139, 42, 1, 29, FRAME_LIGHT)
    c.fill(146, 42, 1, 29, FRAME_DARK)
    # Bottom bar: room for the back and forward buttons on the left, the
    # sunken status text panel across, and the resize grip on the right.
    for y in (42, 81):
        c.fill(0, y, 125, 38, FRAME)
        c.fill(0, y, 125, 1, FRAME_DARK)
        c.fill(0, y + 37, 125, 1, FRAME_DARK)
    c.fill(0, 42, 1, 38, FRAME_LIGHT)
    c.fill(124, 81, 1, 38, FRAME_DARK)
    c.fill(44, 42 + 9, 81, 17, PANEL)
    c.fill(44, 42 + 9, 81, 1, FRAME_DARK)
    c.fill(0, 81 + 9, 96, 17, PANEL)
    c.fill(0, 81 + 9, 96, 1, FRAME_DARK)
    c.glyph(125 - 19, 81 + 38 - 19, GRIP, FRAME_DARK)
    c.fill(127, 81, 25, 38, FRAME)
    c.fill(127, 81, 25, 1, FRAME_DARK)
    c.fill(127, 81 + 37, 25, 1, FRAME_DARK)
    c.fill(127, 81 + 9, 25, 17, PANEL)
    c.fill(127, 81 + 9, 25, 1, FRAME_DARK)


def picture() -> Canvas:
    c = Canvas()
    title_row(c, 0, ACTIVE_TITLE, GLYPH)
    title_row(c, 21, INACTIVE_TITLE, GLYPH_DIM)
    button(c, 167, 3, 9, CLOSE, pressed=False)
    frame_parts(c)
    button(c, 148, 42, 9, CLOSE, pressed=True)
    button(c, 160, 47, 11, BACK, pressed=True)
    button(c, 176, 47, 11, FORWARD, pressed=True)
    button(c, 159, 66, 11, BACK, pressed=False)
    button(c, 176, 66, 11, FORWARD, pressed=False)
    return c


def main() -> int:
    out = Path(__file__).resolve().parent.parent / "resources" / "pictures" / "stdskin.bmp"
    out.write_bytes(picture().bmp())
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
