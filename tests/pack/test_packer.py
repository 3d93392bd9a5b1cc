"""Runs the packer on a handful of small sources."""

import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PACKER = Path(__file__).resolve().parents[2] / "tools" / "pack"


class PackerTest(unittest.TestCase):
    family = ""
    sources = {}

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assets, self.out = Path(folder.name, "assets"), Path(folder.name, "package")
        for name, text in self.sources.items():
            self.write(name, text)

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text, encoding="utf-8")

    def edit(self, name, old, new):
        """Puts back the first version of a source, with one change."""
        self.assertIn(old, self.sources[name])
        self.write(name, self.sources[name].replace(old, new))

    def run_packer(self):
        options = ["--assets", self.assets, "--out", self.out, "--family", self.family]
        return subprocess.run([sys.executable, "-B", PACKER, *options], capture_output=True, text=True)

    def pack(self):
        result = self.run_packer()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def assert_refusals(self, name, cases):
        for old, new, complaint in cases:
            with self.subTest(complaint):
                self.edit(name, old, new)
                result = self.run_packer()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"^pack: .*{complaint}")


class Texts(PackerTest):
    family = "strings"
    sources = {
        "tables/tank.xml": '<tanks><tank index="11010" effectnum1="2.50" effectnum2="0.07" loss="-1"/></tanks>',
        "texts/limits.tsv": "entries\tbytes\ttakes\n0\t6\n2\t\t%f\n3\n",
        "texts/all.toml": """
            0.en = "Tank"
            0.kr = "전차"
            2.en = "%.1f%% & up: "
            2.kr = "%.2f배"
            3.en = "×{tank.11010.effectnum1} and {tank.11010.effectnum2:%} more"
            3.kr = "5% 확률 +{-tank.11010.loss}"
        """,
    }

    def texts(self, language):
        return plistlib.loads((self.out / f"Data/string_{language}.xml").read_bytes())["tank"]

    def test_entries_keep_their_numbers_and_get_the_figures_of_the_table(self):
        self.pack()
        self.assertEqual(self.texts("en"), ["Tank", "", "%.1f%% & up: ", "×2.5 and 7% more"])
        self.assertEqual(self.texts("kr"), ["전차", "", "%.2f배", "5% 확률 +1"])

        self.edit("tables/tank.xml", "2.50", "30")
        self.pack()
        self.assertEqual(self.texts("en")[3], "×30 and 7% more")

    def test_a_faulty_entry_is_refused_by_name(self):
        self.assert_refusals("texts/all.toml", [
            ('0.en = "Tank"\n            0.kr = "전차"', "", "entry 0 is missing"),
            ('0.kr = "전차"', "", "all.toml: entry 0.kr is missing"),
            ("0.en", "1.en", "entry 1 is not in limits.tsv"),
            ("전차", "전차들", "entry 0.kr is 9 bytes long"),
            ("Tank", "%d", "entry 0.en takes no placeholder"),
            ("%.2f", "%d", "entry 2.kr needs exactly one %f but has %d"),
            ("%.2f", "", "entry 2.kr needs exactly one %f but has none"),
            ("%%", "%", "entry 2.en needs exactly one %f"),
            ("11010.effectnum1", "11020.effectnum1", "entry 3.en needs effectnum1 of tank 11020"),
            ("effectnum1", "loss", "entry 3.en is worded for a positive loss"),
            (":%}", ":x}", "entry 3.en has braces"),
        ])


class Pictures(PackerTest):
    family = "sheets"
    sources = {
        "pictures/pieces.svg": '<svg><defs><circle id="coin" r="4" fill="gold"/></defs></svg>',
        "pictures/icons.svg": """<svg>
            <svg data-picture="coin" width="8" height="8"><use href="#coin"/></svg>
            <svg data-picture="box" width="8" height="8"><rect width="4" height="4"/></svg>
        </svg>""",
    }

    def test_only_what_changed_is_built_again(self):
        self.assertIn("2 of 2", self.pack())
        self.assertIn("0 of 2", self.pack())

        gold_coin = (self.out / "coin.png").read_bytes()
        self.edit("pictures/pieces.svg", "gold", "silver")
        self.assertIn("1 of 2", self.pack())
        self.assertNotEqual((self.out / "coin.png").read_bytes(), gold_coin)

        (self.out / "box.png").unlink()
        self.assertIn("1 of 2", self.pack())

    def test_a_broken_picture_is_refused_by_name(self):
        self.assert_refusals("pictures/icons.svg", [
            ('height="4"/>', 'height="4">', "icons.svg: mismatched tag"),
            ("#coin", "#gem", r"icons.svg \(coin\): no piece is called 'gem'"),
        ])


class Particles(PackerTest):
    family = "particles"
    sources = {
        "pictures/particles/sheet.svg": '<svg><svg data-picture="Particles/coin" width="16" height="8"/></svg>',
        "particles/rain.plist": """<plist><dict><key>layers</key><array><dict>
            <key>texture</key><string>Particles/coin.qvi</string><key>frames</key><integer>2</integer>
            <key>count</key><integer>60</integer><key>speed</key><real>300</real>
        </dict></array></dict></plist>""",
    }

    def test_a_broken_effect_is_refused_by_name(self):
        self.assertIn("1 of 1", self.pack())
        self.assert_refusals("particles/rain.plist", [
            ("</array>", "", "rain.plist: mismatched tag"),
            ("speed", "sped", "rain.plist: layer 1 cannot have sped"),
            ("<real>300</real>", "<string>fast</string>", "cannot have speed = 'fast'"),
            (">60<", ">6000<", "cannot have count"),
            ("coin.qvi", "gem.qvi", "not Particles/gem.qvi"),
            (">2<", ">3<", "has 2 frames"),
        ])


class Vehicles(PackerTest):
    family = "vehicles"
    folder = PACKER.parents[1] / "assets" / "pictures" / "vehicles"
    sources = {f"pictures/vehicles/{path.name}": path.read_text(encoding="utf-8") for path in folder.iterdir()} | {
        "pictures/vehicles/player.tsv": "file\tx\ty\tlean\twidth\tlength\tbarrel\npanzer1\t-20\t-235\t0\t108\t160\t1\n",
        "tables/enemy.xml": "<enemies/>",
    }

    def test_a_broken_model_is_refused_by_its_line(self):
        self.assert_refusals("pictures/vehicles/player.model", [
            ("vehicle panzer1 ", "vehicle panzer_1 ", r"player.tsv:2: no vehicle .* is called .panzer1."),
            ("\n    block ", "\n    blok ", r"player.model:\d+: 'blok' is neither a statement nor a kit"),
        ])
