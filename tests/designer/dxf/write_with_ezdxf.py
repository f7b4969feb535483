"""Writes the same small drawing in every version from R12 to R2018 into FOLDER, as
drawing_<version>.dxf: a 2D polyline with an elevation and a thickness, a strongly twisted face,
a face on a sheet (paper space) and a layer whose name holds characters of several code pages.
Exits with 77 when the library is missing."""

import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)

VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]


def main(folder):
    for version in VERSIONS:
        drawing = ezdxf.new(version)
        model = drawing.modelspace()
        model.add_polyline2d(
            [(0, 0), (4, 0), (4, 3)],
            dxfattribs={"layer": "WAND", "thickness": 1.5, "elevation": (0, 0, 2)},
        )
        model.add_3dface(
            [(10, 0, 0), (11, 0, 0), (11, 1, 1.5), (10, 1, -1.5)], dxfattribs={"layer": "FLAECHE"}
        )
        model.add_3dface([(0, 5, 0), (1, 5, 0), (0, 6, 0)], dxfattribs={"layer": "Zwölf €中"})
        drawing.layout().add_3dface(
            [(20, 20, 0), (21, 20, 0), (20, 21, 0)], dxfattribs={"layer": "BLATT"}
        )
        drawing.saveas(f"{folder}/drawing_{version}.dxf")


if __name__ == "__main__":
    main(sys.argv[1])
