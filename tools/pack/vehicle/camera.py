"""How a vehicle is looked at, and which of its solids hide which."""

import math
from dataclasses import dataclass

from vehicle.geometry import Frame, X, Y, Z, boxes_meet, dot, extent, outlines_meet, times, unit

UNITS = 10  # Drawing units to a decimetre. The camouflage and the filters are made for this scale.


@dataclass(frozen=True)
class Camera:
    """A parallel view. A heading of 0 drives up the picture, 90 to the right, 180 down."""

    heading: float
    ground: float  # How long a step into the picture looks.
    rise: float  # How tall a step upward looks.
    sun: tuple  # Toward the light: to the right, into the picture, up.
    shadow_lift: float = 0  # Draws the ground shadow this share of the way up to what casts it.

    def in_model(self, direction):
        return Frame().turned(-self.heading).vector(direction)

    def axes(self):
        """The picture's right and down, in the model's space."""
        return self.in_model(times(X, UNITS)), self.in_model((0, -self.ground * UNITS, -self.rise * UNITS))

    def eye(self):
        return unit(self.in_model((0, -self.rise, self.ground)))

    def light(self):
        return unit(self.in_model(self.sun))


def from_above(heading, ground=0.9):
    """The battle's view: from straight above but for a slight tilt, which lets the walls show."""
    return Camera(heading, ground, 0.38, (-0.55, 0.3, 0.85), shadow_lift=0.65)


def from_ground(heading, elevation, stature=1.1):
    """A portrait. `stature` makes the vehicle taller than life, which brings out its profile."""
    angle = math.radians(elevation)
    return Camera(heading, math.sin(angle), math.cos(angle) * stature, (-0.35, -0.6, 0.8))


def back_to_front(solids, outlines, eye):
    """The indexes of the solids in the order of painting."""
    boxes = [extent(outline) for outline in outlines]
    hidden = [[] for _ in solids]
    for a in range(len(solids)):
        for b in range(a):
            overlap = boxes_meet(boxes[a], boxes[b]) and outlines_meet(outlines[a], outlines[b])
            if overlap and (lead := _lead(solids[a], solids[b], eye)):
                hidden[a if lead > 0 else b].append(b if lead > 0 else a)
    order, seen = [], set()

    def visit(index):
        if index not in seen:
            seen.add(index)
            for other in hidden[index]:
                visit(other)
            order.append(index)

    for index in sorted(range(len(solids)), key=lambda index: -solids[index].low[2]):
        visit(index)
    return order


def _lead(a, b, eye):
    """Positive when a lies before b, negative when behind, 0 when neither can hide the other."""
    gaps = []
    for index, axis in enumerate((X, Y, Z)):
        gaps += [(a.low[index] - b.high[index], dot(axis, eye)), (b.low[index] - a.high[index], -dot(axis, eye))]
    if leads := [lead for gap, lead in gaps if gap > -0.01]:
        return leads[0] if min(leads) > 1e-6 or max(leads) < -1e-6 else 0
    # Their boxes overlap, so the wall that parts them best decides.
    for wall, other, sign in ((b, a, 1), (a, b, -1)):
        points = other.points[:: 1 + len(other.points) // 40]
        for face in wall.faces[:2] + wall.faces[2 :: 1 + len(wall.faces) // 40]:
            x, y, z = face.normal
            gap = min(x * px + y * py + z * pz for px, py, pz in points) - face.offset
            gaps.append((gap, sign * dot(face.normal, eye)))
    return max(gaps)[1]
