"""Vectors, flat outlines and convex solids. Points are tuples; x is right, y forward and z up."""

import math
from dataclasses import dataclass, field, replace

X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def times(a, factor):
    return a[0] * factor, a[1] * factor, a[2] * factor


def along(point, direction, distance=1):
    return tuple(p + d * distance for p, d in zip(point, direction))


def between(start, end):
    return along(end, start, -1)


def unit(a):
    return times(a, 1 / (math.hypot(*a) or 1))


def middle(points):
    return tuple(sum(values) / len(points) for values in zip(*points))


def extent(points):
    """The lowest and the highest corner of the box around the points."""
    columns = list(zip(*points))
    return tuple(map(min, columns)), tuple(map(max, columns))


def boxes_meet(a, b):
    return a[0][0] < b[1][0] and b[0][0] < a[1][0] and a[0][1] < b[1][1] and b[0][1] < a[1][1]


def sides(outline):
    return zip(outline, outline[1:] + outline[:1])


def turn(a, b, c):
    """Positive when the flat path a, b, c bends from the first axis toward the second."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def circle(x, y, radius, count):
    angles = (math.tau * index / count for index in range(count))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


def wrap(points):
    """The convex outline around flat points."""

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and turn(chain[-2], chain[-1], point) <= 1e-9:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(ordered[::-1])


def clip(outline, window):
    """The part of an outline inside a window that came from wrap()."""
    for a, b in sides(window):
        kept = []
        for p, q in sides(outline):
            here, there = turn(a, b, p), turn(a, b, q)
            if here >= 0:
                kept.append(p)
            if here * there < 0:
                kept.append(along(p, along(q, p, -1), here / (here - there)))
        outline = kept
    return outline


def outlines_meet(a, b):
    """Whether two outlines that came from wrap() overlap."""
    return not any(
        all(turn(start, end, point) <= 0 for point in other)
        for own, other in ((a, b), (b, a))
        for start, end in sides(own)
    )


def rounded(outline):
    """Cuts every corner of an outline once."""
    return [along(a, between(a, b), share) for a, b in sides(outline) for share in (0.25, 0.75)]


def evenly(outline, step):
    """Points at equal distances, of about `step`, around an outline."""
    length = sum(math.dist(a, b) for a, b in sides(outline))
    step = length / round(length / step)
    points, ahead = [], step / 2
    for a, b in sides(outline):
        side = math.dist(a, b)
        while ahead < side:
            points.append(along(a, between(a, b), ahead / side))
            ahead += step
        ahead -= side
    return points


@dataclass(frozen=True)
class Frame:
    """Where a kit stands: its origin and its three axes, which also scale and mirror it."""

    origin: tuple = (0, 0, 0)
    axes: tuple = (X, Y, Z)

    def vector(self, local):
        return tuple(dot(local, row) for row in zip(*self.axes))

    def point(self, local):
        return along(self.origin, self.vector(local))

    def moved(self, local):
        return replace(self, origin=self.point(local))

    def scaled(self, x, y, z):
        return replace(self, axes=tuple(map(times, self.axes, (x, y, z))))

    def turned(self, right=0, up=0):
        """Swung to the right and then raised, in degrees."""
        sine, cosine = math.sin(math.radians(right)), math.cos(math.radians(right))
        across, ahead = (cosine, -sine, 0), (sine, cosine, 0)
        ahead = along(times(ahead, math.cos(math.radians(up))), Z, math.sin(math.radians(up)))
        return replace(self, axes=tuple(map(self.vector, (across, ahead, cross(across, ahead)))))


@dataclass(frozen=True)
class Mark:
    """An SVG piece lying on a face; `right` and `up` reach from its centre to its edges."""

    piece: str
    centre: tuple
    right: tuple
    up: tuple


@dataclass
class Face:
    points: list
    normal: tuple
    curved: bool
    marks: list = field(default_factory=list)
    paint: str = ""  # When it differs from the solid's.
    hollow: float = 0  # The depth of an open top.

    def __post_init__(self):
        self.offset = dot(self.normal, middle(self.points))

    def inset(self, margin):
        """The corners, moved inward so that every side retreats by the margin."""
        centre, inward = middle(self.points), []
        for a, b in sides(self.points):
            across = unit(cross(self.normal, between(a, b)))
            inward.append(across if dot(across, between(a, centre)) > 0 else times(across, -1))
        return [
            along(point, along(before, after), margin / max(0.4, 1 + dot(before, after)))
            for point, before, after in zip(self.points, inward[-1:] + inward, inward)
        ]


class Solid:
    """A convex skin over rings of equally many points. The first two faces close its ends."""

    def __init__(self, rings, paint, curved=False, riveted=False):
        self.paint, self.riveted = paint, riveted
        self.domed = curved and len(rings) > 3  # Its walls run into its ends without an edge.
        self.points = [point for ring in rings for point in ring]
        self.centre = middle(self.points)
        self.low, self.high = extent(self.points)
        self.faces = [self._face(rings[0], False), self._face(rings[-1], False)]
        for lower, upper in zip(rings, rings[1:]):
            self.faces += [self._face([a, b, d, c], curved) for (a, b), (c, d) in zip(sides(lower), sides(upper))]

    def _face(self, points, curved):
        quarter = len(points) / 4
        a, b, c, d = (points[int(quarter * index)] for index in range(4))
        normal = unit(cross(between(a, c), between(b, d)))
        outward = dot(normal, between(self.centre, a)) > 0
        return Face(points, normal if outward else times(normal, -1), curved)

    def hit(self, start, direction):
        """The point and the face where an endless line enters the solid, or None."""
        enter, leave, door = -math.inf, math.inf, None
        for face in self.faces:
            speed, gap = dot(face.normal, direction), face.offset - dot(face.normal, start)
            if abs(speed) < 1e-9:
                if gap < 0:
                    return None
            elif speed > 0:
                leave = min(leave, gap / speed)
            elif gap / speed > enter:
                enter, door = gap / speed, face
        return (along(start, direction, enter), door) if enter <= leave else None
