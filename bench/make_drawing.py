#!/usr/bin/env python3
"""Writes a DXF drawing for measuring the import: make_drawing.py FILE [FACES]

A rolling terrain of FACES (default 500,000) four-cornered 3D faces on two layers, written
with the standard library only, so that the file is an independent check of the reader.
"""
import math
import sys


def main():
    path = sys.argv[1]
    faces = int(sys.argv[2]) if len(sys.argv) > 2 else 500_000
    side = math.isqrt(faces)
    rows = -(-faces // side)

    def height(i, j):
        return 0.5 * math.sin(i * 0.05) * math.cos(j * 0.07)

    with open(path, "w", encoding="cp1252", newline="\r\n") as out:
        out.write("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n")
        out.write("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n")
        for layer, colour in (("GELAENDE", 3), ("WEGE", 42)):
            out.write(f"0\nLAYER\n2\n{layer}\n70\n0\n62\n{colour}\n6\nCONTINUOUS\n")
        out.write("0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n")
        written = 0
        for j in range(rows):
            for i in range(side):
                if written == faces:
                    break
                layer = "WEGE" if i % 50 == 0 else "GELAENDE"
                corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
                out.write(f"0\n3DFACE\n8\n{layer}\n")
                for k, (x, y) in enumerate(corners):
                    out.write(f"1{k}\n{x * 0.1:.6f}\n2{k}\n{y * 0.1:.6f}\n3{k}\n{height(x, y):.6f}\n")
                written += 1
        out.write("0\nENDSEC\n0\nEOF\n")


if __name__ == "__main__":
    main()
