"""Builds the game's package from the sources under assets/: in parallel, and only what changed."""

import argparse
import fnmatch
import importlib
import os
import pkgutil
import sys
from pathlib import Path

import families
from jobs import SourceError, Workshop, run_jobs

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def parse_options():
    parser = argparse.ArgumentParser(prog="pack", description=__doc__)
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the sources")
    parser.add_argument("--out", type=Path, required=True, help="the directory to fill")
    parser.add_argument("--seal", type=Path, help="the tank-seal program; without it pictures stay plain PNG")
    parser.add_argument("--family", action="append", help="build only this module of families/")
    parser.add_argument("--only", default="*", metavar="GLOB", help="build only the matching package paths")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many to build at once")
    return parser.parse_args()


def collect_jobs(workshop, names):
    """Every module in families/ has a function jobs(workshop) that yields its share of the package."""
    for name in names or [module.name for module in pkgutil.iter_modules(families.__path__)]:
        yield from importlib.import_module(f"families.{name}").jobs(workshop)


def main():
    options = parse_options()
    workshop = Workshop(options.assets.resolve(), options.seal and options.seal.resolve())
    whole_package = not options.family and options.only == "*"
    try:
        jobs = [job for job in collect_jobs(workshop, options.family) if fnmatch.fnmatch(job.path, options.only)]
        built = run_jobs(jobs, options.out.resolve(), options.jobs, prune=whole_package)
    except SourceError as error:
        sys.exit(f"pack: {error}")
    print(f"pack: {built} of {len(jobs)} files built")


main()
