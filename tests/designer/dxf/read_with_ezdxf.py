"""Prints the triangles of every polyface mesh of a DXF file, one line each: the nine
coordinates of its three corners with six decimals, and the layer."""

import sys

import ezdxf


def coordinate(v):
    text = f"{v:.6f}"
    return "0.000000" if text == "-0.000000" else text


def main(path):
    drawing = ezdxf.readfile(path)
    for entity in drawing.modelspace():
        if entity.dxftype() != "POLYLINE" or not entity.is_poly_face_mesh:
            continue
        for face in entity.faces():
            corners = [vertex.dxf.location for vertex in face[:-1]]
            values = " ".join(coordinate(c) for corner in corners for c in corner)
            print(values, entity.dxf.layer)


if __name__ == "__main__":
    main(sys.argv[1])
