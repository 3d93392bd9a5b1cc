"""Illustrations in which the game's vehicles appear.

A scene is an <svg data-scene="Texture/..." width height> in a file of pictures/story, drawn like any picture of a
sheet. An empty <g data-vehicle="tiger" data-view="quarter" data-width="400"/> in it becomes that vehicle, standing
on the group's origin; data-heading and data-paint are optional, and families/vehicles.py says what they all mean.
"""

import copy
import xml.etree.ElementTree as ElementTree

import svg
from families import vehicles
from jobs import SourceError


def park_vehicle(workshop, place):
    heading = place.get("data-heading")
    drawing = vehicles.markup(
        workshop.assets,
        place.get("data-vehicle"),
        place.attrib["data-view"],
        float(place.attrib["data-width"]),
        heading=heading and float(heading),
        paint=place.get("data-paint"),
    )
    place.append(ElementTree.fromstring(drawing))


def jobs(workshop):
    for sheet in sorted((workshop.assets / "pictures/story").glob("*.svg")):
        for scene in map(copy.deepcopy, svg.parse(sheet).iterfind("svg[@data-scene]")):
            path = scene.get("data-scene")
            source = f"{sheet} ({path})"
            try:
                size = int(scene.attrib["width"]), int(scene.attrib["height"])
                for place in scene.findall(".//g[@data-vehicle]"):
                    park_vehicle(workshop, place)
            except (KeyError, ValueError) as error:
                raise SourceError(f"{source}: missing or wrong: {error}") from None
            yield svg.picture(workshop, path, source, *size, svg.inner_markup(scene))
