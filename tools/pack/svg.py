"""Pictures are SVG, put together from the pieces that lie in the files under assets/pictures.

A piece is a child of a file's <defs> that has an id: a gradient, a filter, a wheel, a coin. All files share
one set of ids, so any picture may use any piece, by href="#id" or url(#id).
"""

import os
import re
import xml.etree.ElementTree as ElementTree
from functools import cache

from jobs import Job, SourceError, fingerprint, run_tool

# The grounds and the enemies are most of the package. Their grain hides that they ship in 256 colours.
PALETTE_FOLDERS = ("Texture/Tank/Bg/", "Texture/Tank/Monster/")

_REFERENCE = re.compile(r'(?:href="#|url\(#)([^")]+)')
_ID = re.compile(r'\bid="([^"]+)"')


@cache
def parse(path):
    """The root element of an SVG file, with the namespaces taken off."""
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise SourceError(f"{path}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
    return root


def markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def inner_markup(element):
    return "".join(markup(child) for child in element)


@cache
def pieces(assets):
    """Every piece, by id."""
    found = {}
    for path in sorted((assets / "pictures").rglob("*.svg")):
        for element in parse(path).iterfind("defs/*[@id]"):
            if found.setdefault(element.get("id"), element) is not element:
                raise SourceError(f"{path}: another piece is called '{element.get('id')}' already")
    return found


def document(assets, source, width, height, body):
    """A whole SVG file: the body, and the pieces that it uses directly or through others."""
    used, known, unread = [], set(_ID.findall(body)), [body]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name in known:
                continue
            if name not in pieces(assets):
                raise SourceError(f"{source}: no piece is called '{name}'")
            text = markup(pieces(assets)[name])
            known.update(_ID.findall(text))
            used.append(text)
            unread.append(text)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
        f'<defs>{"".join(used)}</defs>{body}</svg>'
    )


def picture(workshop, path, source, width, height, body):
    """The job for one picture. `path` is its place in the package, without the extension."""
    svg = document(workshop.assets, source, width, height, body).encode()
    palette = path.startswith(PALETTE_FOLDERS)

    def make():
        png = run_tool(["rsvg-convert"], svg)
        if palette:
            png = run_tool(["pngquant", "--strip", "-"], png, env=os.environ | {"OMP_NUM_THREADS": "1"})
        return run_tool([workshop.seal], png) if workshop.seal else png

    extension = ".qvi" if workshop.seal else ".png"
    return Job(path + extension, str(source), fingerprint(svg, palette, workshop.seal_fingerprint), make)
