"""Reads the .model files, whose language is described in assets/pictures/vehicles/README.md."""

import re
from dataclasses import dataclass, field
from functools import cache

from jobs import SourceError
from tsv import read_table

_NUMBERS = re.compile(r"-?[\d.]+(,-?[\d.]+)*")


@dataclass
class Line:
    """One statement: a verb, then groups of numbers, bare words and name=value options."""

    where: str = field(repr=False)
    verb: str
    numbers: list
    words: list
    options: dict

    def number(self, name, default=0):
        return self.options.get(name, (default,))[0]

    def word_from(self, choices, default=None):
        return next((word for word in self.words if word in choices), default)


@dataclass
class Library:
    kits: dict = field(default_factory=dict)  # Lists of lines; a vehicle is a kit with a livery.
    liveries: dict = field(default_factory=dict)
    plans: dict = field(default_factory=dict)
    forms: dict = field(default_factory=dict)
    paints: dict = field(default_factory=dict)


def folder(assets):
    return assets / "pictures" / "vehicles"


@cache
def library(assets):
    found = Library(paints={row["name"]: row for row in read_table(folder(assets) / "paints.tsv")})
    for path in sorted(folder(assets).glob("*.model")):
        body = None
        for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            if not (tokens := text.partition("#")[0].split()):
                continue
            line = _parse(f"{path}:{number}", tokens)
            if not text[0].isspace():
                body = _define(found, line)
            elif body is None:
                raise SourceError(f"{line.where}: belongs to no kit or vehicle")
            else:
                body.append(line)
    return found


def _parse(where, tokens):
    def value(text):
        try:
            return tuple(map(float, text.split(","))) if _NUMBERS.fullmatch(text) else text
        except ValueError:
            raise SourceError(f"{where}: '{text}' is not a list of numbers") from None

    line = Line(where, tokens[0], [], [], {})
    for token in tokens[1:]:
        name, _, text = token.rpartition("=")
        if name:
            line.options[name] = value(text)
        else:
            (line.numbers if _NUMBERS.fullmatch(text) else line.words).append(value(text))
    return line


def _define(found, line):
    """Enters a definition, and returns the list that takes its indented lines if it has any."""
    tables = {"kit": found.kits, "vehicle": found.kits, "plan": found.plans, "form": found.forms}
    if line.verb not in tables or not line.words:
        raise SourceError(f"{line.where}: expected kit, vehicle, plan or form, and a name")
    table, name = tables[line.verb], line.words[0]
    if name in table:
        raise SourceError(f"{line.where}: '{name}' is defined already")
    if table is not found.kits:
        table[name] = line
        return None
    if line.verb == "vehicle":
        if line.words[-1] not in found.paints:
            raise SourceError(f"{line.where}: no paint is called '{line.words[-1]}'")
        found.liveries[name] = line.words[-1]
    return table.setdefault(name, [])
