"""The digit fonts: each font of digits/fonts.tsv sets its glyphs of digits/glyphs.tsv, one to a picture."""

import svg
from tsv import read_table

TYPEFACE = 'font-family="Roboto Condensed" font-weight="bold" text-anchor="middle"'


def jobs(workshop):
    folder = workshop.assets / "pictures" / "digits"
    glyphs = read_table(folder / "glyphs.tsv")
    for font in read_table(folder / "fonts.tsv"):
        wanted = font["glyphs"].split()
        for glyph in glyphs:
            if glyph["name"] in wanted or glyph["kind"] in wanted:
                yield glyph_picture(workshop, font, glyph)


def glyph_picture(workshop, font, glyph):
    column_prefix = "letter_" if glyph["kind"] == "letter" else ""
    width, size = int(font.number(column_prefix + "cell")), font.number("size")
    wide = font.number(column_prefix + "stretch") * glyph.number("wide")
    baseline = font.number("baseline") - size * glyph.number("lift")
    body = (
        f'<defs><text id="digit-glyph" {TYPEFACE} font-size="{size}" '
        f'transform="scale({wide} {glyph.number("tall")})">{glyph["character"]}</text></defs>'
        f'<use href="#{font["style"]}" x="{width / 2}" y="{baseline}"/>'
    )
    path = font["prefix"] + glyph["name"]
    return svg.picture(workshop, path, font.where, width, int(font.number("height")), body)
