"""The game's texts: one property list for each language, from the files under assets/texts.

The README there tells a translator how entries, placeholders and figures from the tank table are written.
"""

import plistlib
import re
import tomllib
import xml.etree.ElementTree as ElementTree
from functools import cache

from jobs import SourceError, ready_job
from tsv import read_table

LANGUAGES = ("en", "kr")

_FIGURE = re.compile(r"\{(-?)tank\.(\d+)\.(\w+)(:%)?\}")
_PLACEHOLDER = re.compile(r"%[-+#.\d]*[A-Za-z%]")


def jobs(workshop):
    folder = workshop.assets / "texts"
    limits = read_limits(folder / "limits.tsv")
    entries = read_entries(folder, limits)
    for language in LANGUAGES:
        texts = [""] * (max(limits) + 1)
        for number, (path, wordings) in entries.items():
            try:
                texts[number] = finished_text(wordings.get(language), limits[number], workshop.assets)
            except SourceError as error:
                raise SourceError(f"{path}: entry {number}.{language} {error}") from None
        yield ready_job(f"Data/string_{language}.xml", folder, plistlib.dumps({"tank": texts}))


def read_limits(path):
    """The row of limits of every entry that the game uses, by number."""
    limits = {}
    for row in read_table(path):
        span = re.fullmatch(r"(\d+)(?:-(\d+))?", row["entries"])
        if not span:
            raise SourceError(f"{row.where}: '{row['entries']}' is neither a number nor a range")
        limits.update(dict.fromkeys(range(int(span[1]), int(span[2] or span[1]) + 1), row))
    return limits


def read_entries(folder, limits):
    """The file and the wordings of every entry, by number."""
    entries = {}
    for path in sorted(folder.glob("*.toml")):
        try:
            content = tomllib.loads(path.read_text(encoding="utf-8"))
        except ValueError as error:
            raise SourceError(f"{path}: {error}") from None
        for key, wordings in content.items():
            if not key.isdecimal() or int(key) not in limits:
                raise SourceError(f"{path}: entry {key} is not in limits.tsv")
            if int(key) in entries:
                raise SourceError(f"{path}: entry {key} is also in {entries[int(key)][0].name}")
            if not isinstance(wordings, dict):
                raise SourceError(f"{path}: entry {key} names no language")
            entries[int(key)] = (path, wordings)
    if missing := sorted(limits.keys() - entries.keys()):
        raise SourceError(f"{folder}: entry {missing[0]} is missing")
    return entries


def finished_text(wording, limit, assets):
    if not isinstance(wording, str) or not wording.strip():
        raise SourceError("is missing")
    text = _FIGURE.sub(lambda reference: figure(assets, *reference.groups()), wording)
    if "{" in text or "}" in text:
        raise SourceError("has braces that are not a figure of the tank table")
    check_placeholders(text, limit["takes"])
    length = len(text.encode())
    if limit["bytes"] and length > limit.number("bytes"):
        raise SourceError(f"is {length} bytes long, and the limit is {limit['bytes']}")
    return text


def check_placeholders(text, takes):
    if not takes:
        if stray := _PLACEHOLDER.search(text):
            raise SourceError(f"takes no placeholder but has {stray[0]}")
        return
    # The game uses this text as a format, so every percent sign in it counts.
    found = [mark for mark in re.findall(r"%(?:\.\d+f|.?)", text) if mark != "%%"]
    if [re.sub(r"\.\d+", "", mark) for mark in found] != [takes]:
        raise SourceError(f"needs exactly one {takes} but has {', '.join(found) or 'none'}")


def figure(assets, minus, tank, attribute, as_percent):
    """A number of the tank table as a player reads it: no exponent and no trailing zeros."""
    try:
        value = float(tank_rows(assets)[tank][attribute])
    except (KeyError, ValueError):
        raise SourceError(f"needs {attribute} of tank {tank}, which the table does not give") from None
    # The wording says which way an effect goes, so a change of sign needs new words.
    if value == 0 or (value < 0) != bool(minus):
        sign = "negative" if minus else "positive"
        raise SourceError(f"is worded for a {sign} {attribute}, but tank {tank} has {value:g}")
    digits = f"{abs(value) * (100 if as_percent else 1):,.6f}".rstrip("0").rstrip(".")
    return digits + "%" if as_percent else digits


@cache
def tank_rows(assets):
    path = assets / "tables" / "tank.xml"
    try:
        return {row.get("index"): row.attrib for row in ElementTree.parse(path).getroot()}
    except (ElementTree.ParseError, OSError) as error:
        raise SourceError(f"needs {path}: {error}") from None
