"""Pictures that are drawn one by one.

A sheet is an SVG file under assets/pictures. Each <svg data-picture="Texture/..." width height> in it is one
picture; its x and y only lay the sheet out for the artist.
"""

import svg
from jobs import SourceError


def jobs(workshop):
    for sheet in sorted((workshop.assets / "pictures").rglob("*.svg")):
        for element in svg.parse(sheet).iterfind("svg[@data-picture]"):
            path = element.get("data-picture")
            source = f"{sheet} ({path})"
            try:
                width, height = int(element.get("width", "")), int(element.get("height", ""))
            except ValueError:
                raise SourceError(f"{source}: needs a width and a height in whole pixels") from None
            yield svg.picture(workshop, path, source, width, height, svg.inner_markup(element))
