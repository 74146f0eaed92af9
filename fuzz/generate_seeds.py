#!/usr/bin/env python3
"""Writes the seed corpora of fuzz_decompress and fuzz_package_reader.

Written from docs/FORMAT.md alone, so the seeds double as a check that the
document is enough to produce files the reader accepts. Run from anywhere;
the files land in fuzz/corpus/.
"""
import bz2
import struct
from pathlib import Path

SCRAMBLE_WORD = 0x6C1E93B5
MASKS = (0x3A5C9E17, 0xC4E1B25D, 0x5B7D08E3, 0x91F6A34C)  # size, start, end, count
CORPUS = Path(__file__).resolve().parent / "corpus"


def scramble(stream: bytes) -> bytes:
    if len(stream) <= 3:
        return stream
    word = struct.unpack_from("<I", stream)[0] ^ SCRAMBLE_WORD
    return struct.pack("<I", word) + stream[4:]


def compress(data: bytes, level: int = 1) -> bytes:
    # The system writes block size 9. Most seeds use block size 1, which the
    # reader accepts just as well: the library then sets up a tenth of the
    # work memory per stream and the fuzzer gets through far more inputs.
    return scramble(bz2.compress(data, level))


def counted(text: bytes) -> bytes:
    return struct.pack("<H", len(text)) + text


def package(files, strings=None, entry_count=None, level=1) -> bytes:
    strings = strings or [b""] * 11
    data = b""
    lump = b""
    for name, content in files:
        packed = compress(content, level)
        lump += counted(name) + struct.pack("<IIII", len(data), len(packed), len(content),
                                            sum(name))
        data += packed
    lump += b"".join(counted(s) for s in strings)
    lump += bytes(range(175))  # any options block
    packed_lump = compress(lump, level)
    count = len(files) if entry_count is None else entry_count
    fields = (len(packed_lump), 48 + len(packed_lump), 48 + len(packed_lump) + len(data), count)
    header = b"PACK" + b"VLBRAMBLEOAK" + b"VL 8.1".ljust(12, b"\0") + struct.pack("<I", 16)
    header += struct.pack("<IIII", *(f ^ m for f, m in zip(fields, MASKS)))
    return header + packed_lump + data


def elf32_stub() -> bytes:
    """The smallest ELF image the locator accepts: header plus one segment."""
    header = b"\x7fELF\x01\x01\x01" + bytes(9)
    header += struct.pack("<HHIIIIIHHHHHH", 2, 3, 1, 0, 52, 0, 0, 52, 32, 1, 0, 0, 0)
    segment = struct.pack("<IIIIIIII", 1, 0, 0, 0, 84, 84, 5, 4096)
    return header + segment


def write(folder: str, name: str, data: bytes) -> None:
    path = CORPUS / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main() -> None:
    text = b"<html><body><a href=\"img/a.gif\">link</a></body></html>\n" * 20
    stream = compress(text)
    write("fuzz_decompress", "text", stream)
    write("fuzz_decompress", "text_block_size_9", compress(text, 9))
    write("fuzz_decompress", "empty", compress(b""))
    write("fuzz_decompress", "two_blocks", compress(b"0123456789abcdef" * 7000))
    write("fuzz_decompress", "truncated", stream[:-10])
    write("fuzz_decompress", "trailing_byte", stream + b"\0")
    write("fuzz_decompress", "unscrambled", bz2.compress(text, 1))
    write("fuzz_decompress", "past_limit", compress(bytes(200000)))

    files = [(b"INDEX.HTM", text), (b"IMG\\A.GIF", b"GIF89a" + bytes(300)),
             (b"VELLUMO\\SKIN_INI\\USER_SKIN_7.INI", b"[Skin]\n\r")]
    strings = [b"Index.htm", b"", *[b"VELLUMO\\SKIN_INI\\USER_SKIN_7.INI"] * 4,
               b"Quit?", b"", b"", b"ZVUKY\\OVER.WAV", b"ZVUKY\\CLICK.WAV"]
    sample = package(files, strings)
    write("fuzz_package_reader", "empty_package", package([]))
    write("fuzz_package_reader", "sample", sample)
    write("fuzz_package_reader", "sample_block_size_9", package(files, strings, level=9))
    write("fuzz_package_reader", "after_elf_stub", elf32_stub() + sample)
    damaged = bytearray(sample)
    damaged[-5] ^= 0x40
    write("fuzz_package_reader", "damaged_entry", bytes(damaged))
    write("fuzz_package_reader", "huge_entry_count", package(files, strings, 0xFFFFFFFF))
    hostile_seeds(files, strings)


def header_only(lump: bytes, count: int, data: bytes = b"") -> bytes:
    packed = compress(lump)
    fields = (len(packed), 48 + len(packed), 48 + len(packed) + len(data), count)
    header = b"PACK" + b"VLBRAMBLEOAK" + b"VL 8.1".ljust(12, b"\0") + struct.pack("<I", 16)
    header += struct.pack("<IIII", *(f ^ m for f, m in zip(fields, MASKS)))
    return header + packed + data


def hostile_seeds(files, strings) -> None:
    """Shapes of hostile publications: each is refused or read in bounded
    memory and time."""
    for target in ("fuzz_package_reader", "fuzz_viewer_package"):
        # Entries of empty names announced by a lumpinfo of zeros, with and
        # without a data area to hold their streams.
        write(target, "lumpinfo_bomb", header_only(bytes(1 << 16), (1 << 16) // 18))
        write(target, "lumpinfo_bomb_with_data", header_only(bytes(1 << 16), 100, bytes(3200)))
        write(target, "empty_name", package([(b"", b"x")]))
        # One entry that expands far beyond its stream.
        write(target, "entry_bomb", package([(b"INDEX.HTM", bytes(4 << 20))], [b"index.htm"] + [b""] * 10))
        write(target, "duplicate_names", package([(b"X.TXT", b"1"), (b"X.TXT", b"2"),
                                                  (b"X.TXT.VELLUMO-PART", b"3")], strings))
        write(target, "control_characters", package([(b"A\x1b]0;T\x07\rB.TXT", b"t")],
                                                    [b"a\x1b[2J"] + [b""] * 10))
    heavy = (b"<table cellpadding=99999999 width=\"99999999%\"><tr><td>x</td></tr></table>" +
             b"<div>" * 300 + b"deep" + b"</div>" * 300)
    write("fuzz_viewer_package", "heavy_page", package([(b"INDEX.HTM", heavy)],
                                                        [b"index.htm"] + [b""] * 10))
    write("fuzz_html", "heavy_page.htm", heavy)
    # A project of empty file records: a few bytes announcing many.
    body = bytes(21 * 4) + struct.pack("<III", 0, 0, 50000) + bytes(50000 * 20)
    fixed = b"VLPR" + struct.pack("<IBI", 24, 1, 2) + bytes(32) + bytes(175) + bytes(58)
    packed = compress(body)
    write("fuzz_project_file", "empty_records.vlp", fixed + struct.pack("<I", len(packed)) + packed)


if __name__ == "__main__":
    main()
