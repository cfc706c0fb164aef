#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the screen of an Xvfb started with -fbdir (its Xvfb_screen0, an XWD file of 32 bits a
pixel) into a PNG, cut to a rectangle: screenshots without an image tool.
Usage: xwd_to_png.py XWD PNG [X Y WIDTH HEIGHT]"""
import struct
import sys
import zlib


def main():
    data = open(sys.argv[1], "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits, line = fields[11], fields[12]
    ncolors = fields[19]
    if bits != 32:
        sys.exit("xwd_to_png: only 32 bits a pixel")
    pixels = header_size + ncolors * 12
    x, y, w, h = (int(v) for v in sys.argv[3:7]) if len(sys.argv) > 6 else (0, 0, width, height)
    rows = bytearray()
    for row in range(y, y + h):
        start = pixels + row * line + x * 4
        raw = data[start:start + w * 4]
        rows.append(0)
        for i in range(0, len(raw), 4):
            b, g, r = raw[i], raw[i + 1], raw[i + 2]  # little-endian BGRX
            rows += bytes((r, g, b))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    open(sys.argv[2], "wb").write(png)


if __name__ == "__main__":
    main()
