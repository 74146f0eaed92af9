#!/usr/bin/env python3
"""Writes the hostile files of hostile_e2e.sh: small files that claim or
expand to gigabytes. Usage: hostile_files.py KIND PATH

Big streams are made of one compressed block repeated: a bzip2 block of
1 MiB of zeros is a few dozen bytes, and a stream of N such blocks costs
nothing to make, however much it expands to.
"""
import bz2
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "fuzz"))
from generate_seeds import MASKS, counted, package, scramble  # noqa: E402

MIB = 1 << 20
EOS_MAGIC = 0x177245385090


def one_block(data: bytes):
    """The bits of the single block bzip2 makes of `data`, their count and
    the block's CRC."""
    stream = bz2.compress(data, 9)
    value, nbits = int.from_bytes(stream, "big"), len(stream) * 8
    for pad in range(8):
        end = nbits - pad - 80  # the trailer: 48-bit marker, 32-bit CRC, padding
        if (value >> (nbits - end - 48)) & ((1 << 48) - 1) == EOS_MAGIC:
            break
    else:
        raise ValueError("no end-of-stream marker")
    count = end - 32
    block = (value >> (nbits - end)) & ((1 << count) - 1)
    return block, count, (block >> (count - 80)) & 0xFFFFFFFF


def blocks_stream(pieces) -> bytes:
    """One scrambled stream of the given (data, repeat) pieces in order."""
    out, total, combined = 0, 0, 0
    for data, times in pieces:
        block, count, crc = one_block(data)
        for _ in range(times):
            out = (out << count) | block
            total += count
            combined = (((combined << 1) | (combined >> 31)) & 0xFFFFFFFF) ^ crc
    out = (out << 80) | (EOS_MAGIC << 32) | combined
    total += 80
    pad = (-total) % 8
    return scramble(b"BZh9" + (out << pad).to_bytes((total + pad) // 8, "big"))


def header(lump_size: int, data_size: int, count: int) -> bytes:
    fields = (lump_size, 48 + lump_size, 48 + lump_size + data_size, count)
    return (b"PACK" + b"VLBRAMBLEOAK" + b"VL 8.1".ljust(12, b"\0") + struct.pack("<I", 16) +
            struct.pack("<IIII", *(f ^ m for f, m in zip(fields, MASKS))))


def bomb_package(name: bytes, mib: int) -> bytes:
    """One entry of `mib` MiB of zeros, the first page."""
    stream = blocks_stream([(bytes(MIB), mib)])
    strings = [name.lower()] + [b""] * 10
    lump = counted(name) + struct.pack("<IIII", 0, len(stream), mib * MIB, sum(name))
    lump += b"".join(counted(s) for s in strings) + bytes(175)
    packed_lump = scramble(bz2.compress(lump, 9))
    return header(len(packed_lump), len(stream), 1) + packed_lump + stream


def lumpinfo_bomb() -> bytes:
    """A 256 MiB lumpinfo of zeros: 14,913,069 entries of empty names."""
    lump = blocks_stream([(bytes(MIB), 256)])
    return header(len(lump), 0, 14_913_069) + lump


def project_bomb() -> bytes:
    """A project whose root holds 13,421,759 file records of empty strings."""
    files = 13_421_759
    prefix = bytes(21 * 4) + struct.pack("<III", 0, 0, files)
    body_size = len(prefix) + files * 20
    first = body_size - 255 * MIB
    body = blocks_stream([(prefix + bytes(first - len(prefix)), 1), (bytes(MIB), 255)])
    fixed = b"VLPR" + struct.pack("<IBI", 24, 1, 2) + bytes(32) + bytes(175) + bytes(58)
    return fixed + struct.pack("<I", len(body)) + body


def escapes() -> bytes:
    """Names and strings that would drive a terminal."""
    name = b"A\x1b]0;OWNED\x07\rB.TXT"
    strings = [name.lower(), b"", b"", b"", b"", b"", b"Exit\x1b[2J", b"", b"", b"", b""]
    return package([(name, b"text")], strings=strings, level=9)


KINDS = {
    "entry-bomb": lambda: bomb_package(b"INDEX.HTM", 600),
    "page-bomb": lambda: bomb_package(b"INDEX.HTM", 1024),
    "lumpinfo-bomb": lumpinfo_bomb,
    "project-bomb": project_bomb,
    "escapes": escapes,
}

if __name__ == "__main__":
    Path(sys.argv[2]).write_bytes(KINDS[sys.argv[1]]())
