"""The battle backgrounds: a terrain that is drawn by hand, with props strewn over it.

pictures/grounds/scatter.tsv says which props each ground gets. Ground NAME is the piece "ground-NAME", with the
piece "ground-NAME-landmarks" standing on it; the data-taken of the terrain lists the boxes (x y width height)
that get no props. A prop says in data-radius how much room it needs, in data-turn by how many degrees it may be
turned either way, and in data-layer whether it is flat, low or tall, which sets its shadow.
"""

import math
import random
from collections import defaultdict

import svg
from jobs import SourceError
from tsv import read_table

WIDTH, HEIGHT = 1080, 1920
TRIES_FOR_EACH_PROP = 200

# The enemy and the HQ, then the tanks and the rear towers of the HQ in pairs, as x, y and radius.
UNITS = [(540, 330, 230), (540, 520, 230), (540, 1296, 290)] + [
    (x, y, radius)
    for left, y, radius in [(397, 939, 130), (138, 906, 105), (160, 1103, 105), (156, 1362, 105), (370, 1470, 90)]
    for x in (left, WIDTH - left)
]

# How far from the left or the right edge a prop of each zone may stand.
ZONES = {"field": (0, WIDTH / 2), "open": (0, WIDTH / 2), "sides": (0, 290), "rim": (-60, 130)}


class Field:
    """The room that is left on one ground."""

    def __init__(self, terrain):
        self.boxes = [tuple(map(float, box.split())) for box in terrain.get("data-taken", "").split(",") if box]
        self.props = []

    def is_free(self, x, y, radius, zone):
        for left, top, width, height in self.boxes:
            if max(left - x, x - left - width, top - y, y - top - height) < radius / 2:
                return False
        circles = [] if zone == "field" else UNITS + self.props
        return all(math.hypot(x - other_x, y - other_y) > radius + other for other_x, other_y, other in circles)

    def find_place(self, dice, radius, zone):
        """A free point, now taken, or None when the zone is full."""
        for _ in range(TRIES_FOR_EACH_PROP):
            inset, y = dice.uniform(*ZONES[zone]), dice.uniform(0, HEIGHT)
            x = dice.choice([inset, WIDTH - inset])
            if self.is_free(x, y, radius, zone):
                if zone != "field":
                    self.props.append((x, y, radius))
                return x, y
        return None


def find_piece(workshop, row, name):
    if name not in svg.pieces(workshop.assets):
        raise SourceError(f"{row.where}: no piece is called '{name}'")
    return svg.pieces(workshop.assets)[name]


def strew(row, prop, field):
    """The markup of one row's props. Each row has its own dice, so that editing it moves few of the others."""
    if row["zone"] not in ZONES:
        raise SourceError(f"{row.where}: the zone is none of {', '.join(ZONES)}")
    dice = random.Random(f"{row['ground']} {row['prop']} {row['zone']}")
    turn = float(prop.get("data-turn", 0))
    for _ in range(int(row.number("count"))):
        scale = row.number("size") * dice.uniform(0.75, 1.25)
        place = field.find_place(dice, float(prop.get("data-radius", 0)) * scale, row["zone"])
        if place:
            x, y = place
            transform = f"translate({x:.0f} {y:.0f}) rotate({dice.uniform(-turn, turn):.0f}) scale({scale:.2f})"
            colour = dice.choice(row["colours"].split() or ["black"])
            yield f'<use href="#{prop.get("id")}" transform="{transform}" color="{colour}"/>'


def compose(workshop, name, rows):
    field = Field(find_piece(workshop, rows[0], f"ground-{name}"))
    layers = defaultdict(str)
    for row in rows:
        prop = find_piece(workshop, row, f"prop-{row['prop']}")
        layers[prop.get("data-layer", "flat")] += "".join(strew(row, prop, field))
    return (
        f'<use href="#ground-{name}"/>{layers["flat"]}<use href="#ground-grain"/>'
        f'<g filter="url(#ground-low-shadow)">{layers["low"]}</g>'
        f'<g filter="url(#ground-tall-shadow)"><use href="#ground-{name}-landmarks"/>{layers["tall"]}</g>'
        '<use href="#ground-vignette"/>'
    )


def jobs(workshop):
    table = workshop.assets / "pictures/grounds/scatter.tsv"
    grounds = defaultdict(list)
    for row in read_table(table):
        grounds[row["ground"]].append(row)
    for name, rows in grounds.items():
        body = compose(workshop, name, rows)
        yield svg.picture(workshop, f"Texture/Tank/Bg/ground_{name}", f"{table} ({name})", WIDTH, HEIGHT, body)
