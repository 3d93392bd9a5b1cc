"""The short tables under assets/: tab-separated, a header row, # for comments."""

from jobs import SourceError


class Row(dict):
    """One line of a table, by column name. `where` names it in messages."""

    def __init__(self, where, cells):
        super().__init__(cells)
        self.where = where

    def __missing__(self, column):
        raise SourceError(f"{self.where}: no column '{column}'")

    def number(self, column):
        try:
            return float(self[column])
        except ValueError:
            raise SourceError(f"{self.where}: {column} is not a number: '{self[column]}'") from None


def read_table(path):
    header, rows = None, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("\t")]
        if header is None:
            header = cells
        elif len(cells) > len(header):
            raise SourceError(f"{path}:{number}: {len(cells)} cells under {len(header)} columns")
        else:
            rows.append(Row(f"{path}:{number}", zip(header, cells + [""] * (len(header) - len(cells)))))
    return rows
