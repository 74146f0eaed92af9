#!/usr/bin/env python3
"""Generates the build benchmark's two source trees, the same bytes on every run.

  book/  an e-book-like tree of about TOTAL_MB megabytes: mostly HTML pages
         in nested chapter folders, a quarter of the bytes poorly
         compressible pictures, sizes with a long tail (many small files,
         a few large ones), a style sheet and links between the pages;
  tiny/  20,000 tiny files (HTML snippets and small pictures) in 100 folders.

Usage: make_build_corpus.py OUT_DIR [TOTAL_MB]
"""

import os
import random
import sys

WORDS = (
    "oak acorn leaf root branch bramble path wren frost bud seedling soil moss "
    "lichen bark beetle spring autumn winter summer rain light shade garden "
    "notebook observation morning evening stone water hedge meadow thrush"
).split()


def sentence(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n)).capitalize() + "."


def html_page(rng, title, size, links, pictures):
    """An HTML page of about `size` bytes with links and pictures."""
    head = (
        "<html>\n<head>\n<title>%s</title>\n"
        '<link rel="stylesheet" href="../../style/book.css">\n</head>\n<body>\n'
        "<h1>%s</h1>\n" % (title, title)
    )
    parts = [head]
    length = len(head)
    while length < size:
        if links and rng.random() < 0.15:
            chunk = '<p><a href="%s">%s</a></p>\n' % (rng.choice(links), sentence(rng, 3))
        elif pictures and rng.random() < 0.05:
            chunk = '<p><img src="%s" alt="%s"></p>\n' % (rng.choice(pictures), rng.choice(WORDS))
        else:
            chunk = "<p>%s</p>\n" % " ".join(sentence(rng, rng.randint(6, 18)) for _ in range(4))
        parts.append(chunk)
        length += len(chunk)
    parts.append("</body>\n</html>\n")
    return "".join(parts).encode()


def picture(rng, size):
    """Poorly compressible bytes behind a picture-like header."""
    return b"\x89PNG\r\n\x1a\n" + rng.randbytes(max(0, size - 8))


def long_tail_size(rng, median):
    """Mostly near the median, now and then ten or a hundred times more."""
    size = int(rng.lognormvariate(0, 1.0) * median)
    if rng.random() < 0.01:
        size *= 20
    return max(64, size)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def make_book(root, total_bytes):
    rng = random.Random(20261213)
    picture_budget = total_bytes // 4
    html_budget = total_bytes - picture_budget
    write(os.path.join(root, "style", "book.css"),
          b"body { background: url(../img/paper.png); }\nh1 { color: #3c5a28; }\n")
    pictures = []
    written = 0
    index = 0
    while written < picture_budget:
        size = long_tail_size(rng, 60000)
        name = "img/set%02d/picture%05d.png" % (index % 40, index)
        write(os.path.join(root, name), picture(rng, size))
        pictures.append(name)
        written += size
        index += 1
    pages = []
    sizes = []
    written = 0
    while written < html_budget:
        size = long_tail_size(rng, 12000)
        chapter = len(pages) // 50
        pages.append("book/chapter%03d/section%d/page%05d.htm" % (chapter, len(pages) % 5, len(pages)))
        sizes.append(size)
        written += size
    for number, (name, size) in enumerate(zip(pages, sizes)):
        links = ["../../../" + rng.choice(pages) for _ in range(8)]
        pics = ["../../../" + rng.choice(pictures) for _ in range(4)]
        write(os.path.join(root, name), html_page(rng, "Page %d" % number, size, links, pics))
    write(os.path.join(root, "index.htm"),
          html_page(rng, "Contents", 4000, pages[:200], pictures[:10]))


def make_tiny(root, count=20000):
    rng = random.Random(7)
    for i in range(count):
        folder = "part%03d" % (i % 100)
        if i % 4 == 3:
            name = "icon%05d.gif" % i
            data = b"GIF89a" + rng.randbytes(rng.randint(30, 400))
        else:
            name = "note%05d.htm" % i
            data = ("<p>%s</p>\n" % sentence(rng, rng.randint(3, 60))).encode()
        write(os.path.join(root, folder, name), data)
    write(os.path.join(root, "index.htm"), b"<html><body>tiny files</body></html>\n")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    total_mb = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    make_book(os.path.join(out, "book"), total_mb * 1024 * 1024)
    make_tiny(os.path.join(out, "tiny"))


if __name__ == "__main__":
    main()
