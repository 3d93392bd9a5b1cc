"""The game flashes a tank's gun where the packer drew its muzzle: both must read the same places."""

import re
import unittest

from test_packer import PACKER

ROOT = PACKER.parents[1]
PLACES = ROOT / "assets" / "pictures" / "vehicles" / "player.tsv"


def drawn_muzzles():
    """The tanks of player.tsv in their order, with the muzzle that their field picture has."""
    lines = [line.split("\t") for line in PLACES.read_text(encoding="utf-8").splitlines() if line and line[0] != "#"]
    header, rows = lines[0], lines[1:]
    x, y = header.index("x"), header.index("y")
    return [(row[0], (float(row[x]), float(row[y]))) for row in rows]


def flashed_muzzles():
    """The drawX, drawY that the game gives the rows of the tank table."""
    code = (ROOT / "src" / "data" / "Units.cpp").read_text(encoding="utf-8")
    table = re.search(r"kTankMuzzles = \{\{(.*?)\}\};", code, re.DOTALL)[1]
    return [(float(x), float(y)) for x, y in re.findall(r"\{(-?[\d.]+),\s*(-?[\d.]+)\}", table)]


class Muzzles(unittest.TestCase):
    def test_every_flash_sits_on_its_drawn_muzzle(self):
        tanks = re.findall(r'<tank index="\d+" file="([^"]+)"', (ROOT / "assets" / "tables" / "tank.xml").read_text())
        drawn = drawn_muzzles()
        self.assertEqual([name for name, _ in drawn], tanks[: len(drawn)])
        self.assertEqual(len(drawn), 24)
        self.assertEqual([place for _, place in drawn], flashed_muzzles())
