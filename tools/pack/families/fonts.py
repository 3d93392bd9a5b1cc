"""The two typefaces that texts are set in, each with its licence."""

from pathlib import Path

from jobs import SourceError, ready_job, run_tool

FONTS = {
    "RobotoCondensed-Bold.ttf": "LICENSE-Roboto.txt",
    "NanumSquareB.ttf": "LICENSE-Nanum.txt",
}


def jobs(workshop):
    installed = [Path(line) for line in run_tool(["fc-list", "--format", "%{file}\n"]).decode().splitlines()]
    by_name = {path.name: path for path in sorted(installed)}
    for name, licence in FONTS.items():
        if name not in by_name:
            raise SourceError(f"{name}: this font is not installed")
        for path in (by_name[name], workshop.assets / "fonts" / licence):
            yield ready_job(f"Fonts/{path.name}", path, path.read_bytes())
