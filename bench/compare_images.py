#!/usr/bin/env python3
"""Compares a rendered picture with an expected one: compare_images.py RENDERED EXPECTED

Both may be 24-bit BMP files or 8-bit RGB PNG files. They agree when at least 99.5 % of the
pixels lie within 2 of the expected value in each channel. Prints the share that agrees and
exits 0 when they agree, 1 when they do not, 2 when a file cannot be read.
"""
import struct
import sys
import zlib

TOLERANCE = 2
REQUIRED_SHARE = 0.995


def read_bmp(data):
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        raise ValueError("only 24-bit BMP files are compared")
    pitch = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * pitch
        row = data[start:start + width * 3]
        rows.append([(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]) for x in range(width)])
    if height > 0:
        rows.reverse()  # bottom-up in the file, top row first here
    return width, abs(height), rows


def read_png(data):
    pos, chunks = 8, []
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    header = dict(chunks)[b"IHDR"]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB or RGBA PNG files without interlacing are compared")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * channels
    previous = bytearray(stride)
    rows, pos = [], 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def read_image(path):
    data = open(path, "rb").read()
    if data[:2] == b"BM":
        return read_bmp(data)
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return read_png(data)
    raise ValueError("neither a BMP nor a PNG file")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        got, want = read_image(sys.argv[1]), read_image(sys.argv[2])
    except (OSError, ValueError, struct.error, zlib.error) as e:
        print(f"compare_images: {e}", file=sys.stderr)
        return 2
    if got[:2] != want[:2]:
        print(f"sizes differ: {got[0]} x {got[1]} against {want[0]} x {want[1]}")
        return 1
    total = got[0] * got[1]
    agreeing = sum(1 for row_a, row_b in zip(got[2], want[2]) for p, q in zip(row_a, row_b)
                   if all(abs(x - y) <= TOLERANCE for x, y in zip(p, q)))
    identical = sum(1 for row_a, row_b in zip(got[2], want[2]) for p, q in zip(row_a, row_b) if p == q)
    share = agreeing / total
    print(f"{share * 100:.3f} % of the pixels agree, {identical / total * 100:.3f} % are identical")
    return 0 if share >= REQUIRED_SHARE else 1


if __name__ == "__main__":
    sys.exit(main())
