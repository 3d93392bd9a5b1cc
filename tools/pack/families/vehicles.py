"""The player's tanks and the enemies, all drawn from the models under assets/pictures/vehicles.

A vehicle is described once, as a few solids with SVG pieces on them (the README there tells how), and can be
drawn from any side. Other pictures may borrow one:

    vehicles.markup(workshop.assets, "tiger", "quarter", 400)

gives SVG markup of a Tiger 400 px wide, with the ground under its middle at the origin. The views are "top"
(driving up), "quarter", "quarter-left", "side" and "side-left"; `heading` turns any of them (0 drives away,
90 to the right, 180 toward the viewer) and `paint` names another row of paints.tsv.
"""

import re
from dataclasses import replace
from functools import cache, partial
from pathlib import Path

import svg
import vehicle
from jobs import Job, SourceError, fingerprint
from tsv import read_table
from vehicle import models
from vehicle.assembly import Assembly
from vehicle.camera import UNITS, from_above, from_ground
from vehicle.geometry import middle
from vehicle.painter import Painter

VIEWS = {
    "top": from_above(0),
    "quarter": from_ground(130, 19),
    "quarter-left": from_ground(230, 19),
    "side": from_ground(90, 4),
    "side-left": from_ground(270, 4),
}
FIELD_SIZE = 280, 500
ICON_SIZE = 160, 160
BOOK_SIZE = 720, 560
ENEMY_SIZE = 400, 480
FIELD_BARRELS = 0.55
DECK_HEIGHT = 9  # Decimetres.
SHADOW_ROOM = 45  # Pixels under an enemy's muzzle.
STUBBIEST, SLIMMEST = 0.68, 0.95  # How far a vehicle may be foreshortened to suit its room on the field.


def markup(assets, name, view, width, heading=None, paint=None, shadow=True):
    camera = VIEWS[view] if heading is None else replace(VIEWS[view], heading=heading)
    painter = Painter(Assembly(models.library(assets), name, paint), camera)
    return _placed(painter, width / painter.width, (0, 0), (0, 0), 1 + width / 400, shadow)


def jobs(workshop):
    for row in read_table(models.folder(workshop.assets) / "player.tsv"):
        name = row["file"]
        _refuse_unknown(workshop, name, row.where)
        yield _job(workshop, f"Hero/{name}", name, FIELD_SIZE, _field_picture, row)
        yield _job(workshop, f"Icon/Hero/icon_tank_{name}", name, ICON_SIZE, _icon)
        yield _job(workshop, f"Monster/e_{name}", name, BOOK_SIZE, _book_picture)
    table = (workshop.assets / "tables" / "enemy.xml").read_text(encoding="utf-8")
    names = list(dict.fromkeys(re.findall(r'file="([^"]+)"', table)))
    for index, name in enumerate(names):
        _refuse_unknown(workshop, name, workshop.assets / "tables" / "enemy.xml")
        yield _job(workshop, f"Monster/{name}", name, ENEMY_SIZE, _enemy_picture, index / len(names))


def _refuse_unknown(workshop, name, where):
    if name not in models.library(workshop.assets).liveries:
        raise SourceError(f"{where}: no vehicle in {models.folder(workshop.assets)} is called '{name}'")


def _job(workshop, path, name, size, draw, *details):
    """Drawing takes a while, so the fingerprint is taken from the sources and not from the markup."""
    path, source = f"Texture/Tank/{path}", f"{models.folder(workshop.assets)} ({name})"
    library = models.library(workshop.assets)
    if name not in library.liveries:
        raise SourceError(f"{source}: there is no such vehicle")

    def make():
        body = draw(partial(Assembly, library, name), *details)
        return svg.picture(workshop, path, source, *size, body).make()

    inputs = library.kits[name], library.liveries[name], details, _common_fingerprint(workshop.assets)
    extension = ".qvi" if workshop.seal else ".png"
    return Job(path + extension, source, fingerprint(inputs, svg.PALETTE_FOLDERS, workshop.seal_fingerprint), make)


@cache
def _common_fingerprint(assets):
    library = models.library(assets)
    kits = {name: lines for name, lines in library.kits.items() if name not in library.liveries}
    files = [Path(__file__), *Path(vehicle.__file__).parent.glob("*.py"), *models.folder(assets).glob("*.svg")]
    return fingerprint(kits, library.plans, library.forms, library.paints, *map(Path.read_bytes, sorted(files)))


def _placed(painter, scale, anchor, target, pen, shadow=True):
    """The drawing, scaled, with its point `anchor` on the pixel `target` and lines `pen` pixels wide."""
    x, y = (there - here * scale for here, there in zip(anchor, target))
    drawing = painter.markup(pen / scale, shadow)
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">{drawing}</g>'


def _fitted(painter, size, room, pen, shadow=True):
    scale = min(room[0] / painter.width, room[1] / painter.height)
    return _placed(painter, scale, middle([painter.low, painter.high]), (size[0] / 2, size[1] / 2), pen, shadow)


def _on_field(assembly, heading, width, length):
    """A painter and a scale that come as near to a width and a length in pixels as the model allows."""
    upright = Painter(assembly, from_above(round(heading / 180) * 180, 1))
    # Sponsons and side guns count half, or they would leave little of the width to the hull.
    gear = max(solid.high[0] for solid in assembly.solids if solid.paint in ("track", "rubber"))
    scale = width / (upright.width / 2 + gear * UNITS)
    ground = min(max(length / upright.height / scale, STUBBIEST), SLIMMEST)
    painter = Painter(assembly, from_above(heading, ground))
    return painter, min(scale, length / painter.height)


def _field_picture(assemble, row):
    assembly = assemble(barrels=row.number("barrel"))
    painter, scale = _on_field(assembly, row.number("lean"), row.number("width"), row.number("length"))
    muzzle = FIELD_SIZE[0] / 2 + row.number("x"), FIELD_SIZE[1] / 2 + row.number("y")
    return _placed(painter, scale, painter.project(assembly.muzzle), muzzle, 1.25)


def _icon(assemble):
    painter = Painter(assemble(barrels=0.8), from_ground(130, 15, stature=1.3))
    return _fitted(painter, ICON_SIZE, (154, 146), 1.05, shadow=False)


def _book_picture(assemble):
    return _fitted(Painter(assemble(barrels=0.85), VIEWS["quarter"]), BOOK_SIZE, (650, 460), 2.2)


def _enemy_picture(assemble, lateness):
    """Enemies grow through the table. The hull stays on the centre, where the shots land, if the gun allows."""
    assembly = assemble(barrels=FIELD_BARRELS)
    painter, scale = _on_field(assembly, 180, 215 + 95 * lateness, 355 + 74 * lateness**0.6)
    width, height = ENEMY_SIZE
    y = height / 2 - painter.project((0, 0, DECK_HEIGHT))[1] * scale
    y = min(y, height - SHADOW_ROOM - painter.high[1] * scale)
    y = max(y, 6 - painter.low[1] * scale)
    return _placed(painter, scale, (0, 0), (width / 2, y), 1.9)
