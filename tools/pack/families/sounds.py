"""Music and sound effects, as MP3.

music.tsv lists the pieces, each with an ABC score in music/. effects.tsv lists the effects, and layers.tsv
says what each is made of: tones, noises and the tunes of phrases.abc. The tables explain their own columns.
"""

import re
import shlex
import tempfile
import zlib
from functools import partial
from pathlib import Path

from jobs import Job, SourceError, fingerprint, run_tool
from tsv import read_table

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
SYNTH_SETTINGS = (
    "synth.dynamic-sample-loading=1",  # Unpacking the whole soundfont takes longer than playing a piece.
    "synth.gain=0.25",
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.6",
    "synth.reverb.damp=0.4",
    "synth.reverb.width=0.9",
    "synth.reverb.level=0.7",
)

# Takes off rumble and glare, and holds the loudest beats down so that the rest can be heard under the guns.
MUSIC_POLISH = "highpass 38 treble -2 8000 norm -3 compand 0.002,0.15 6:-70,-70,-20,-20,0,-11 0 -90 0.004"
EFFECT_POLISH = "highpass 35 lowpass 9000"

# Envelopes, as sox effects. Straight fades multiply into a curve that dies away like a struck thing.
SHAPES = {
    "strike": "fade t 0.002 {length} {fall} fade t 0 {length} {fall} fade t 0 {length} {fall}",
    "roll": "fade t 0.02 {length} {slow_fall} fade t 0 {length} {slow_fall}",
    "swell": "fade h {half} {length} {half}",
    "hold": "fade h 0.003 {length} {quarter}",
}


def jobs(workshop):
    folder = workshop.assets / "sound"
    if not SOUNDFONT.exists():
        raise SourceError(f"{SOUNDFONT}: this soundfont is not installed")
    studio = fingerprint(Path(__file__).read_bytes(), SOUNDFONT.stat().st_size)
    yield from music_jobs(folder, studio)
    yield from effect_jobs(folder, studio)


def music_jobs(folder, studio):
    for row in read_table(folder / "music.tsv"):
        path = folder / "music" / f"{row['piece']}.abc"
        if not path.exists():
            raise SourceError(f"{row.where}: there is no score {path}")
        score, peak = path.read_text(encoding="utf-8"), row.number("peak")
        seconds = None if row["seconds"] == "loop" else row.number("seconds")
        make = partial(render_music, score, seconds, peak)
        yield Job(f"Sound/{row['piece']}.mp3", str(path), fingerprint(studio, score, seconds, peak), make)


def effect_jobs(folder, studio):
    effects = read_table(folder / "effects.tsv")
    phrases = read_phrases(folder / "phrases.abc")
    recipes = {row["effect"]: [] for row in effects}
    for layer in read_table(folder / "layers.tsv"):
        if layer["effect"] not in recipes:
            raise SourceError(f"{layer.where}: effects.tsv has no '{layer['effect']}'")
        recipes[layer["effect"]].append((layer, phrase_of(layer, phrases)))
    for row in effects:
        recipe = recipes[row["effect"]]
        if not recipe:
            raise SourceError(f"{row.where}: layers.tsv has nothing for '{row['effect']}'")
        make = partial(render_effect, recipe, row.number("peak"), row["finish"])
        yield Job(f"Sound/{row['effect']}.mp3", row.where, fingerprint(studio, row, recipe), make)


def read_phrases(path):
    """The tunes of an ABC file, by title."""
    tunes = re.findall(r"^(X:.*\nT:(.*)\n(?:.+\n?)+)", path.read_text(encoding="utf-8"), re.MULTILINE)
    return {title.strip(): tune for tune, title in tunes}


def phrase_of(layer, phrases):
    """The tune that a layer plays, or None for a layer that sox makes."""
    kind, _, title = layer["source"].partition(" ")
    if kind != "phrase":
        return None
    if title not in phrases:
        raise SourceError(f"{layer.where}: phrases.abc has no tune called '{title}'")
    return phrases[title]


def render_music(score, seconds, peak):
    """A piece that fades out at `seconds`, or without them a loop."""
    with tempfile.TemporaryDirectory() as scratch:
        played = Path(scratch) / "played.wav"
        written_seconds = play(score, played)
        polished = sox([played], played.with_stem("polished"), MUSIC_POLISH)
        if seconds is None:
            return encode(wrap_tail(polished, round(written_seconds * RATE)), peak)
        return encode(sox([polished], played.with_stem("faded"), f"fade h 0 {seconds} 0.6"), peak)


def wrap_tail(wave, samples):
    """Cuts at the last bar line and lays what still rings there over the first bar."""
    body = sox([wave], wave.with_stem("body"), f"trim 0 {samples}s")
    tail = sox([wave], wave.with_stem("tail"), f"trim {samples}s")
    return sox([body, tail], wave.with_stem("loop"), f"trim 0 {samples}s")


def render_effect(recipe, peak, finish):
    with tempfile.TemporaryDirectory() as scratch:
        waves = []
        for layer, phrase in recipe:
            waves.append(render_layer(layer, phrase, Path(scratch) / f"layer{len(waves)}.wav"))
        chain = f"norm -9 {finish} {EFFECT_POLISH} fade h 0 -0 0.02"
        return encode(sox(waves, Path(scratch) / "mix.wav", chain), peak)


def render_layer(layer, phrase, wave):
    start, length, gain = (layer.number(column) for column in ("start", "length", "gain"))
    try:
        chain = f"norm -12 {layer['treatment']} {envelope(layer['shape'], length)} norm {gain - 3} pad {start}"
        if not phrase:
            return sox([], wave, f"{synthesis(layer, length)} {chain}")
        play(phrase, wave.with_stem("phrase"))
        return sox([wave.with_stem("phrase")], wave, f"channels 1 {chain}")
    except SourceError as error:
        raise SourceError(f"{layer.where}: {layer['source']}: {error}") from None


def synthesis(layer, length):
    # Repeatable noise always starts alike, and like noises add up to a spike: each gets its own stretch.
    seed = zlib.crc32(f"{layer['effect']} {layer['treatment']}".encode())
    skip = seed % RATE / RATE if "noise" in layer["source"] else 0
    return f"synth {length + skip} {layer['source']} trim {skip}"


def envelope(shape, length):
    if shape not in SHAPES:
        raise SourceError(f"the shape '{shape}' is none of {', '.join(SHAPES)}")
    times = {"fall": length - 0.003, "slow_fall": length - 0.021, "half": length * 0.49, "quarter": length / 4}
    return SHAPES[shape].format(length=length, **times)


def play(score, wave):
    """Plays a score into a wave file and returns its written length in seconds."""
    abc, midi = wave.with_suffix(".abc"), wave.with_suffix(".mid")
    abc.write_text(score, encoding="utf-8")
    # abc2midi carries on past a wrong note or a short bar and only says so in passing.
    report = run_tool(["abc2midi", abc, "-o", midi]).decode(errors="replace")
    complaints = re.findall(r"^.*(?:Error|Warning).*", report, re.MULTILINE)
    if complaints or not midi.exists():
        raise SourceError(f"abc2midi says: {'; '.join(complaints[:3]) or report.strip()}")
    settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
    no_user_config = ["-f", "/dev/null"]
    run_tool(["fluidsynth", "-niq", *no_user_config, *settings, "-r", RATE, "-O", "float", "-F", wave,
              SOUNDFONT, midi])
    return written_length(run_tool(["mftext", midi]).decode(errors="replace"))


def written_length(listing):
    """The seconds up to the last bar line of a MIDI listing. A score keeps one tempo and ends on a beat."""
    beat_ticks = int(re.search(r"division=(\d+)", listing)[1])
    beat_seconds = int(re.search(r"quarter-note=(\d+)", listing)[1]) / 1e6
    voices = [track for track in listing.split("Track start") if "Note on" in track]
    beats = [round(int(re.findall(r"Time=(\d+)", voice)[-1]) / beat_ticks) for voice in voices]
    if len(set(beats)) != 1:
        raise SourceError(f"the voices must end together, but their beats number {beats}")
    return beats[0] * beat_seconds


def sox(inputs, output, effects):
    """Mixes the inputs, if any, through a chain of sox effects."""
    mix = ["-m"] if len(inputs) > 1 else []
    sources = inputs or ["-r", RATE, "-c", 1, "-n"]
    # Whole-number samples: lame would raise a file of floats to full scale.
    run_tool(["sox", "-R", "-V1", *mix, *sources, "-e", "signed", "-b", 32, output, *shlex.split(effects)])
    return output


def encode(wave, peak):
    # Only in a file can lame go back and note the exact length, which a loop needs to be played without a gap.
    mp3 = wave.with_suffix(".mp3")
    levelled = sox([wave], wave.with_stem("levelled"), f"norm {peak}")
    run_tool(["lame", "--quiet", "--noreplaygain", "-V", 3, "--resample", RATE / 1000, levelled, mp3])
    return mp3.read_bytes()
