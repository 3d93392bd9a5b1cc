"""A job makes one file of the package; a ledger of fingerprints says which are up to date."""

import hashlib
import json
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path
from typing import Callable, Optional


class SourceError(Exception):
    """A source that cannot be built. The message starts with its name."""


@dataclass(frozen=True)
class Workshop:
    assets: Path
    seal: Optional[Path]

    @cached_property
    def seal_fingerprint(self):
        """Changes with the key and the format, but not each time that the program is linked anew."""
        return fingerprint(run_tool([self.seal], b"sample")) if self.seal else ""


@dataclass(frozen=True)
class Job:
    path: str  # In the package.
    source: str  # What to name when it fails.
    fingerprint: str  # Of everything that the result depends on.
    make: Callable[[], bytes]


def fingerprint(*inputs):
    digest = hashlib.sha256()
    for item in inputs:
        digest.update(item if isinstance(item, bytes) else repr(item).encode())
    return digest.hexdigest()


def ready_job(path, source, content):
    """A job whose bytes are known already."""
    return Job(path, str(source), fingerprint(content), lambda: content)


def run_tool(command, stdin=b"", **options):
    """Runs a program and returns its output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, **options)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SourceError(f"{command[0]} says: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def run_jobs(jobs, out, workers, prune):
    """Makes the files that are missing or stale and returns how many those were."""
    _refuse_twins(jobs)
    ledger_path = out.with_name(out.name + ".ledger")
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    stale = [job for job in jobs if ledger.get(job.path) != job.fingerprint or not (out / job.path).exists()]

    def build(job):
        ledger.pop(job.path, None)
        try:
            content = job.make()
        except SourceError as error:
            raise SourceError(f"{job.source}: {error}") from None
        (out / job.path).parent.mkdir(parents=True, exist_ok=True)
        (out / job.path).write_bytes(content)
        ledger[job.path] = job.fingerprint

    out.mkdir(parents=True, exist_ok=True)
    try:
        with ThreadPoolExecutor(workers) as pool:
            list(pool.map(build, stale))
        if prune:
            for path in set(ledger) - {job.path for job in jobs}:
                (out / path).unlink(missing_ok=True)
                del ledger[path]
    finally:
        ledger_path.write_text(json.dumps(ledger, indent=0, sort_keys=True))
    return len(stale)


def _refuse_twins(jobs):
    sources = {}
    for job in jobs:
        if job.path in sources:
            raise SourceError(f"{job.source}: {job.path} is also made by {sources[job.path]}")
        sources[job.path] = job.source
