#!/usr/bin/env python3
"""What a desktop sees in an icon: prints 'decodes margin' for a PNG that decodes (every
chunk's CRC, the zlib stream and the row filters) and whose outer sixteenth on every side is
fully transparent; otherwise says what is wrong.

    icon-facts.py ICON.png
"""
import struct
import sys
import zlib


def rgba_rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            raise ValueError(f"bad CRC in {kind.decode()}")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError("not 8-bit RGBA without interlace")
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind else 0):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def main():
    try:
        width, height, rows = rgba_rows(sys.argv[1])
    except (ValueError, zlib.error, TypeError, struct.error) as error:
        print(f"does not decode: {error}")
        return
    opaque = [(x, y) for y, row in enumerate(rows) for x in range(width) if row[4 * x + 3]]
    if not opaque:
        print("empty")
        return
    margin = width // 16
    xs, ys = [x for x, _ in opaque], [y for _, y in opaque]
    facts = ["decodes"]
    inside = min(xs) >= margin and min(ys) >= margin and max(xs) < width - margin and max(ys) < height - margin
    facts.append("margin" if inside else f"no-margin({min(xs)},{min(ys)}-{max(xs)},{max(ys)})")
    print(" ".join(facts))


if __name__ == "__main__":
    main()
