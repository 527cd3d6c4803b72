#!/usr/bin/env python3
"""Prints a digest of the pixels of a rectangle of an Xvfb screen, read from the
XWD file that Xvfb keeps of it with -fbdir.

Usage: screen_region.py SCREEN_FILE X Y WIDTH HEIGHT
"""
import hashlib
import struct
import sys


def region_digest(path, x, y, width, height):
    with open(path, "rb") as screen:
        data = screen.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = fields[0], fields[11], fields[12], fields[19]
    pixels = header_size + colours * 12  # each colour map entry is 12 bytes
    step = bits_per_pixel // 8
    digest = hashlib.sha1()
    for row in range(y, y + height):
        start = pixels + row * bytes_per_line + x * step
        digest.update(data[start:start + width * step])
    return digest.hexdigest()


if __name__ == "__main__":
    path, *numbers = sys.argv[1:]
    print(region_digest(path, *map(int, numbers)))
