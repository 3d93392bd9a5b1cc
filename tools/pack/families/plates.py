"""Buttons and plaques: each row of interface/plates.tsv is a rounded shape, a finish and perhaps a symbol."""

import svg
from tsv import read_table

MARGIN = 3  # Around the face, for its outline.
LIP = 6  # Below the face, for its depth.


def jobs(workshop):
    for row in read_table(workshop.assets / "pictures" / "interface" / "plates.tsv"):
        width, height = int(row.number("width")), int(row.number("height"))
        body = shape(row, width, height) + face(row) + symbol(row, width, height)
        yield svg.picture(workshop, f"Texture/Tank/{row['picture']}", row.where, width, height, body)


def shape(row, width, height):
    return (
        f'<defs><rect id="plate-shape" x="{MARGIN}" y="{MARGIN}" width="{width - 2 * MARGIN}" '
        f'height="{height - 2 * MARGIN - LIP}" rx="{row.number("radius")}"/></defs>'
    )


def face(row):
    return f'<use href="#plate-{row["finish"]}" color="{row["colour"]}"/>'


def symbol(row, width, height):
    if not row["symbol"]:
        return ""
    scale = row.number("size") / 100
    x, y = width / 2 + row.number("x"), (height - LIP) / 2 + row.number("y")
    outline = (2 + scale * 1.5) / scale  # Small symbols keep a line that can be seen.
    return (
        f'<g filter="url(#ui-relief)"><use href="#{row["symbol"]}" transform="translate({x} {y}) scale({scale})" '
        f'color="{row["tint"] or "#fff"}" stroke="#14181c" stroke-width="{outline:.2f}" '
        'stroke-linejoin="round"/></g>'
    )
