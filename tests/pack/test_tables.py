"""The packer must not ship a table that the game's quote scanner would misread."""

from test_packer import PACKER, PackerTest

TABLES = PACKER.parents[1] / "assets" / "tables"


class Tables(PackerTest):
    family = "tables"
    sources = {f"tables/{path.name}": path.read_text(encoding="utf-8") for path in TABLES.iterdir()} | {
        "tables/enemy.xml": """<?xml version="1.0"?>
            <!-- The "file" is a picture. -->
            <enemies>
                <enemy index="20101" file="truck" nation="usa" gen="4" sfx_burst="small"/>
            </enemies>""",
    }

    def test_comments_are_not_shipped(self):
        self.pack()
        self.assertNotIn("picture", (self.out / "Data" / "enemy.xml").read_text())

    def test_what_the_game_would_misread_is_refused(self):
        self.assert_refusals("tables/enemy.xml", [
            ('<?xml version="1.0"?>', "", "declaration"),
            ('"truck"', '""', "empty value"),
            (' gen="4"', "", "lacks gen"),
            ('gen="4" sfx_burst="small"', 'sfx_burst="small" gen="4"', "end with sfx_burst"),
            ('gen="4"', 'gen="4" legend="x"', "would read"),
            ('gen="4"', 'note="general" gen="4"', "would read"),
            ("</enemies>", "", "no element found"),
        ])
