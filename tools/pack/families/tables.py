"""The data tables, from assets/tables/.

Every .xml there ships as it is written, without its comments. The stage and growth tables are generated from
balance.toml, the research and achievement tables from their .tsv files.

The game does not parse XML: it walks from one double quote to the next and looks for its keys. A table that it
would misread is refused here.
"""

import math
import re
import tomllib
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

import balance
from jobs import Job, SourceError, fingerprint, ready_job
from tsv import read_table

DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>'

# Each table's keys in the order in which the game tries them. The last one closes a row.
KEYS = {
    "hq": ["index", "file", "atktype", "atktapmax", "atktapmin", "mininterval", "unlock"],
    "skill": ["index", "file", "unlock"],
    "tank": ["index", "file", "atktype", "maxinterval", "minnterval", "unlock", "nation", "icon", "effectnum1",
             "effectnum2"],
    "research": ["index", "file", "researchPoint", "effecttype", "effectnum"],
    "achievement": ["index", "file", "targetnum", "rewardtype", "rewardnum"],
    "enemy": ["index", "file", "nation", "gen", "sfx_burst"],
    "battlefield": ["index", "nation", "fieldType", "bgm"],
    "stage": ["stage", "enemyHP", "bossHP", "crtRes", "rewardGold", "truckGold", "bossGold"],
    "dailyreward": ["rNum"],
}

FIRST_LAB_ID = 51000
LABS_PER_GROUP = 20


def jobs(workshop):
    folder = workshop.assets / "tables"
    written = {}
    for path in sorted(folder.glob("*.xml")):
        text = without_comments(path.read_text(encoding="utf-8"))
        written[path.stem] = checked_rows(path, path.stem, text)
        yield ready_job(f"Data/{path.name}", path, text.encode())

    source = folder / "balance.toml"
    try:
        figures = tomllib.loads(source.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise SourceError(f"{source}: {error}") from None
    labs, achievements = read_table(folder / "research.tsv"), read_table(folder / "achievement.tsv")
    makers = {
        "research": partial(research_rows, figures, labs),
        "achievement": partial(achievement_rows, achievements),
        "stage": partial(balance.stage_rows, figures),
        "hq_growth": partial(balance.hq_growth_rows, figures, written["hq"]),
        "skill_growth": partial(balance.skill_growth_rows, figures, written["skill"]),
    }
    for tank in written["tank"]:
        makers[f"tank_{tank['index']}_growth"] = partial(balance.tank_growth_rows, figures, written["hq"], tank)

    code = [Path(path).read_bytes() for path in (__file__, balance.__file__)]
    inputs = fingerprint(figures, labs, achievements, written["hq"], written["skill"], written["tank"], *code)
    for name, make_rows in makers.items():
        yield Job(f"Data/{name}.xml", str(source), inputs, partial(generate, name, make_rows))


def without_comments(text):
    return re.sub(r"\s*<!--.*?-->", "", text, flags=re.DOTALL)


def generate(name, make_rows):
    try:
        lines = ["<row " + " ".join(f'{key}="{number_text(value)}"' for key, value in row.items()) + "/>"
                 for row in make_rows()]
    except KeyError as error:
        raise SourceError(f"{name} needs a figure named {error}") from None
    except OverflowError:
        raise SourceError(f"{name} outgrows the numbers that the game can hold") from None
    text = "\n".join([DECLARATION, "<table>", *lines, "</table>", ""])
    if name in KEYS:
        checked_rows(name, name, text)
    return text.encode()


def number_text(value):
    if not isinstance(value, float):
        return value
    if not math.isfinite(value):
        raise OverflowError
    return f"{value:.6g}"


def checked_rows(source, name, text):
    """The attributes of each row of a table, provided that the game would read the same."""
    if name not in KEYS:
        raise SourceError(f"{source}: the game has no such table")
    if not text.startswith('<?xml version="'):
        raise SourceError(f"{source}: a table must start with the XML declaration")
    try:
        rows = [row.attrib for row in ElementTree.fromstring(text)]
    except ElementTree.ParseError as error:
        raise SourceError(f"{source}: {error}") from None

    keys = KEYS[name]
    for number, row in enumerate(rows, start=1):
        if "" in row.values():
            raise SourceError(f"{source}: row {number} has an empty value")
        if missing := [key for key in keys if key not in row]:
            raise SourceError(f"{source}: row {number} lacks {missing[0]}")
        known = [key for key in row if key in keys]
        if (known[0], known[-1]) != (keys[0], keys[-1]):
            raise SourceError(f"{source}: row {number} must start with {keys[0]} and end with {keys[-1]}")

    meant = [(key, value) for row in rows for key, value in row.items() if key in keys]
    for expected, found in zip([*meant, None], [*scan(text, keys), None]):
        if expected != found:
            raise SourceError(f"{source}: the game would read {found} where {expected} is meant; "
                              "a key must not occur in another name or in the value of an unknown attribute")
    return rows


def scan(text, keys):
    """The keys and values as the game finds them."""
    tokens = iter([token for token in text.split('"') if token][1:])
    for token in tokens:
        if key := next((key for key in keys if key in token), None):
            yield key, next(tokens, "")


def research_rows(figures, labs):
    levels, price_growth = figures["research"]["levels"], figures["research"]["price_growth"]
    for lab in labs:
        group, number = divmod(int(lab.number("lab")), LABS_PER_GROUP)
        for level in range(1, levels + 1):
            yield {
                "index": FIRST_LAB_ID + 1000 * group + 10 * number + level,
                "file": f"lab{lab['lab']}",
                "researchPoint": round(lab.number("price") * price_growth ** (level - 2)),
                "effecttype": lab["effect"],
                "effectnum": lab_effect(lab, (level - 1) / (levels - 1)),
            }


def lab_effect(lab, way):
    """The effect at a share of the way from the first level to the last."""
    first, last = lab.number("first"), lab.number("last")
    if lab["effect"] == "minus":
        return round(first + (last - first) * way)
    return round(first * (last / first) ** way, 2)


def achievement_rows(achievements):
    for achievement in achievements:
        for tier, goal in enumerate(achievement["goals"].split()):
            yield {
                "index": int(achievement.number("index")) + tier,
                "file": achievement["file"],
                "targetnum": goal,
                "rewardtype": "gem",
                "rewardnum": int(achievement.number("gems") + achievement.number("more") * tier),
            }
