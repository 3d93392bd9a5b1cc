"""The particle effects: every property list in assets/particles/ ships as Particles/<name>.plist.

docs/particles.md explains the keys. The game passes over what it does not understand, so a slip that would only
make an effect look wrong is refused here.
"""

import plistlib
from xml.parsers.expat import ExpatError

import svg
from jobs import SourceError, ready_job

MOST_PARTICLES = 2000

VARIED = ["life", "x", "y", "angle", "startSize", "endSize", "rotation", "spin", "speed", "startRadius",
          "endRadius", "orbit"]
NUMBERS = {"frameRate", "crowding", "delay", "duration", "angleStep", "easeOut", "shrinkOut", "fadeIn", "fadeOut",
           "gravityX", "gravityY", "drag", *VARIED, *(f"{key}Variance" for key in VARIED)}
COLORS = {"startColor", "startColorVariance", "endColor", "endColorVariance"}
CHOICES = {"blend": ["normal", "additive", "multiply"], "emitter": ["gravity", "radial"]}


def jobs(workshop):
    textures = drawn_textures(workshop.assets / "pictures" / "particles")
    for path in sorted((workshop.assets / "particles").glob("*.plist")):
        for number, layer in enumerate(read_layers(path), start=1):
            if complaint := next(complaints(layer, textures), None):
                raise SourceError(f"{path}: layer {number} {complaint}")
        yield ready_job(f"Particles/{path.name}", path, path.read_bytes())


def drawn_textures(folder):
    """How many square frames each texture holds, by its package path."""
    sheets = [svg.parse(path) for path in folder.glob("*.svg")]
    return {f"{picture.get('data-picture')}.qvi": int(picture.get("width")) / int(picture.get("height"))
            for sheet in sheets for picture in sheet.iterfind("svg[@data-picture]")}


def read_layers(path):
    try:
        effect = plistlib.loads(path.read_bytes(), fmt=plistlib.FMT_XML)
    except (ExpatError, ValueError, IndexError) as error:
        raise SourceError(f"{path}: {error}") from None
    layers = effect["layers"] if isinstance(effect, dict) and list(effect) == ["layers"] else [effect]
    if not (isinstance(layers, list) and layers and all(isinstance(layer, dict) for layer in layers)):
        raise SourceError(f"{path}: needs a dictionary, or an array of them under the key layers")
    return layers


def complaints(layer, textures):
    for key, value in layer.items():
        if not fits(key, value):
            yield f"cannot have {key} = {value!r}"
    if "count" not in layer:
        yield "needs a count"
    texture = layer.get("texture")
    if texture not in textures:
        yield f"needs a texture that is drawn in pictures/particles/, not {texture}"
    elif layer.get("frames", 1) != textures[texture]:
        yield f"must say that {texture} has {textures[texture]:g} frames"


def fits(key, value):
    if key in NUMBERS:
        return is_number(value)
    if key in COLORS:
        return isinstance(value, list) and len(value) == 4 and all(is_number(v) and 0 <= v <= 1 for v in value)
    if key in CHOICES:
        return value in CHOICES[key]
    if key == "count":
        return type(value) is int and 1 <= value <= MOST_PARTICLES
    return type(value) is {"texture": str, "frames": int, "alignToAngle": bool}.get(key)


def is_number(value):
    return type(value) in (int, float)
