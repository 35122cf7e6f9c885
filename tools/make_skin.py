#!/usr/bin/env python3
"""Renders a skin's SVG sources and writes the C++ that embeds them; see resources/README.md.

usage: make_skin.py NAME FOLDER IDENTIFIER SOURCE [IDENTIFIER SOURCE ...]

Leaves NAME.cpp, its dependencies as NAME.d, and NAME/IDENTIFIER.png to look at, in FOLDER.
"""
import ctypes
import itertools
import string
import struct
import subprocess
import sys
from pathlib import Path
from urllib.parse import parse_qsl
from xml.etree import ElementTree
from xml.sax.saxutils import escape

RESOURCES = Path(__file__).resolve().parent.parent / "resources"
STYLE = RESOURCES / "common/style.css"
LONGEST_RUN = 255


def expand(source, values, used):
    """The source's tree, with its $names filled in and its <include> elements replaced."""
    path = RESOURCES / source
    used.add(path)
    escaped = {name: escape(value) for name, value in values.items()}
    root = ElementTree.fromstring(string.Template(path.read_text(encoding="utf-8")).substitute(escaped))
    for element in list(root.iter("include")):
        given = element.attrib
        element.tag = "g"
        element.attrib = {"transform": f"translate({given.pop('x', 0)} {given.pop('y', 0)})"}
        element.extend(expand(given.pop("src"), values | given, used))
    return root


def render(source, png, used):
    path, _, query = source.partition("?")
    root = expand(path, dict(parse_qsl(query, keep_blank_values=True)), used)
    root.set("xmlns", "http://www.w3.org/2000/svg")
    subprocess.run(["rsvg-convert", "--stylesheet", STYLE, "--output", png], input=ElementTree.tostring(root), check=True)


def read_png(png):
    """Width, height and premultiplied pixels, through the cairo that rsvg-convert itself runs on."""
    cairo = ctypes.CDLL("libcairo.so.2")
    cairo.cairo_image_surface_create_from_png.restype = ctypes.c_void_p
    cairo.cairo_image_surface_get_data.restype = ctypes.c_void_p
    surface = ctypes.c_void_p(cairo.cairo_image_surface_create_from_png(bytes(png)))
    if cairo.cairo_surface_status(surface) != 0:
        sys.exit(f"cannot read {png}")
    width, height = cairo.cairo_image_surface_get_width(surface), cairo.cairo_image_surface_get_height(surface)
    data = ctypes.string_at(cairo.cairo_image_surface_get_data(surface), 4 * width * height)
    cairo.cairo_surface_destroy(surface)
    return width, height, memoryview(data).cast("I")


def pack_runs(pixels):
    """The form that gui::Skin unpacks."""
    for pixel, run in itertools.groupby(pixels):
        for left in range(len(list(run)), 0, -LONGEST_RUN):
            yield struct.pack("<BI", min(left, LONGEST_RUN), pixel)


def entry(identifier, png):
    width, height, pixels = read_png(png)
    runs = b"".join(pack_runs(pixels))
    literal = "\\x" + runs.hex(" ").replace(" ", "\\x")
    return f'    {{{identifier}, {{{width}, {height}}}, {{"{literal}", {len(runs)}}}}},\n'


def main(name, folder, *table):
    pictures = Path(folder, name)
    pictures.mkdir(parents=True, exist_ok=True)
    used = {STYLE}
    entries = ""
    for identifier, source in zip(table[::2], table[1::2], strict=True):
        png = pictures / f"{identifier}.png"
        render(source, png, used)
        entries += entry(int(identifier), png)

    output = Path(folder, f"{name}.cpp")
    output.write_text(
        f'#include "skins/{name}.h"\n\n'
        f"static constexpr gui::Skin::Entry kEntries[] = {{\n{entries}}};\n\n"
        f"constinit const gui::Skin skins::{name}{{kEntries}};\n"
    )
    target, *sources = (str(path).replace(" ", "\\ ") for path in (output, *sorted(used)))
    output.with_suffix(".d").write_text(f"{target}: {' '.join(sources)}\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
