#!/usr/bin/env python3
"""Writes the XWD file that Xvfb keeps of its screen (-fbdir) as a PNG, cut to
a rectangle when one is given. Only the standard library is needed.

Usage: xwd_to_png.py SCREEN_FILE OUT.png [X Y WIDTH HEIGHT]
"""
import struct
import sys
import zlib


def xwd_rows(path):
    with open(path, "rb") as screen:
        data = screen.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"xwd_to_png.py: {bits_per_pixel} bits a pixel; only 32 are read")
    pixels = header_size + colours * 12
    rows = []
    for row in range(height):
        start = pixels + row * bytes_per_line
        line = data[start:start + width * 4]
        # Xvfb's 24-bit depth keeps each pixel as blue, green, red, unused.
        rows.append(bytes(b for i in range(0, len(line), 4) for b in (line[i + 2], line[i + 1], line[i])))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    source, target, *box = sys.argv[1:]
    width, height, rows = xwd_rows(source)
    if box:
        x, y, w, h = (int(n) for n in box)
        x, y = max(0, x), max(0, y)
        w, h = min(w, width - x), min(h, height - y)
        rows = [row[x * 3:(x + w) * 3] for row in rows[y:y + h]]
        width, height = w, h
    write_png(target, width, height, rows)
