"""Paints an assembled vehicle as SVG: ground shadow, outline, then solid after solid."""

import math
import zlib

from vehicle.camera import UNITS, back_to_front
from vehicle.geometry import (along, between, boxes_meet, clip, cross, dot, extent, middle, sides, times, unit,
                              wrap)

INK = "#14181c"
SHADE = "#0c1424"
GLINT = "#fffbe6"
PLAIN_LIGHT = 0.62  # A face that meets the light at this cosine shows its paint unchanged.
PIECE_REACH = 10  # A piece is drawn from -10 to 10.
CAMOUFLAGED = 4.4  # Decimetres. Barrels and fittings slimmer than this stay plain.
SMALL = 3.2  # Decimetres. Narrower faces get no bevels, rivets or cast shadows.


def _path(outlines, attributes, close="Z"):
    runs = (" ".join(f"{x:.1f},{y:.1f}" for x, y in outline) for outline in outlines)
    data = "".join(f"M{run}{close}" for run in runs if run)
    return f'<path d="{data}" {attributes}/>' if data else ""


def _stroke(colour, width, opacity=1):
    return f'fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity}"'


def _wash(colour, opacity):
    return f'fill="{colour}" fill-opacity="{opacity:.2f}"'


def _breadth(face):
    """How wide a face is, across its longest side."""
    a, b = max(sides(face.points), key=lambda side: math.dist(*side))
    across = unit(cross(face.normal, between(a, b)))
    return max(abs(dot(across, between(a, point))) for point in face.points)


def _is_bulky(solid):
    width, length, height = between(solid.low, solid.high)
    return min(width, length) > 7.5 and height > 2.5 and solid.paint not in ("track", "rubber")


class Painter:
    """Works in drawing units, with the ground under the vehicle's middle at the origin."""

    def __init__(self, assembly, camera):
        self.assembly, self.solids, self.paints = assembly, assembly.solids, assembly.library.paints
        self.right, self.down = camera.axes()
        self.shadow_lift = camera.shadow_lift
        self.eye, self.light = camera.eye(), camera.light()
        self.outlines = [wrap(self.project_all(solid.points)) for solid in self.solids]
        self.low, self.high = extent([point for outline in self.outlines for point in outline])
        self.width, self.height = along(self.high, self.low, -1)

    def project(self, point):
        return dot(point, self.right), dot(point, self.down)

    def project_all(self, points):
        return [self.project(point) for point in points]

    def markup(self, pen, shadow=True):
        """`pen` is the width of a solid's outline in drawing units; all other lines follow it."""
        self.pen = pen
        self.shadows = [wrap([self._on_ground(point) for point in solid.points]) for solid in self.solids]
        self.shadow_boxes = [extent(outline) for outline in self.shadows]
        order = back_to_front(self.solids, self.outlines, self.eye)
        self.roof = max(solid.high[2] for solid in self.solids if _is_bulky(solid))
        body = "".join(self._contact_shadow(index, order) + self._solid(index) for index in order)
        livery = self.paints[self.assembly.livery]["colour"]
        return (
            f'<g stroke-linejoin="round" stroke-linecap="round" color="{livery}">'
            + (self._ground_shadow() if shadow else "")
            + _path([o for o, s in zip(self.outlines, self.solids) if s.paint != "wire"], _stroke(INK, pen * 2.8))
            + f'<g filter="url(#vehicle-wear)">{body}</g></g>'
        )

    def _on_ground(self, point):
        return along(point, self.light, -point[2] / self.light[2])[:2]

    def _ground_shadow(self):
        """Shorter than the true one, so that it stays inside the picture."""

        def cast(point):
            x, y, _ = along(point, self.light, -point[2] * 0.22)
            return self.project((x, y, point[2] * self.shadow_lift))

        outlines = [wrap(map(cast, solid.points)) for solid in self.solids]
        shape = _path(outlines, f'fill="{SHADE}" stroke="{SHADE}" stroke-width="{UNITS}"')
        return f'<g opacity="0.45" filter="url(#vehicle-soft)">{shape}</g>'

    def _contact_shadow(self, index, order):
        """A soft dark halo that lifts a turret or a deckhouse off what was painted before it."""
        solid = self.solids[index]
        if not _is_bulky(solid) or solid.low[2] < 8:
            return ""
        beneath = _path([self.outlines[other] for other in order[: order.index(index)]], "")
        name = f"vehicle-under-{zlib.crc32(beneath.encode()):x}"
        blurred = f'stroke="#000" stroke-width="{UNITS}" filter="url(#vehicle-contact)"'
        halo = _path([self.outlines[index]], blurred)
        return f'<clipPath id="{name}">{beneath}</clipPath><g clip-path="url(#{name})" opacity="0.5">{halo}</g>'

    def _coat(self, outline, paint, solid):
        """The camouflage shifts from solid to solid, and paint pales with height: both keep the parts apart."""
        row = self.paints[paint]
        coat = _path([outline], f'fill="{row["colour"]}"')
        if row["camouflage"] and sorted(between(solid.low, solid.high))[1] > CAMOUFLAGED:
            shift = round(solid.high[2] * 17)
            shifted = [(x - shift, y) for x, y in outline]
            fill = f'fill="url(#vehicle-camouflage-{row["camouflage"]})" fill-opacity="0.85"'
            coat += _path([shifted], f'{fill} transform="translate({shift})"')
        paleness = min(0.12, (solid.high[2] / self.roof - 0.62) * 0.36)
        return coat + _path([outline], _wash(GLINT if paleness > 0 else SHADE, abs(paleness)))

    def _solid(self, index):
        solid, outline = self.solids[index], self.outlines[index]
        if solid.paint == "wire":
            return _path([outline], f'fill="{INK}" stroke="{INK}" stroke-width="{self.pen * 0.5:.2f}"')
        faces = [face for face in solid.faces if dot(face.normal, self.eye) > 0.01]
        parts = [self._coat(outline, solid.paint, solid)]
        parts += [self._coat(self.project_all(face.points), face.paint, solid) for face in faces if face.paint]
        parts += [self._mark(mark) for face in faces if dot(face.normal, self.eye) > 0.08 for mark in face.marks]
        parts += [self._lighting(face) for face in faces]
        parts += [self._plate(solid, face) for face in faces if not face.curved]
        return "".join(parts) + _path([outline], _stroke(INK, self.pen * (1.35 if _is_bulky(solid) else 1)))

    def _mark(self, mark):
        right, down = times(mark.right, 1 / PIECE_REACH), times(mark.up, -1 / PIECE_REACH)
        matrix = " ".join(f"{value:.3f}" for point in (right, down, mark.centre) for value in self.project(point))
        return f'<use href="#vehicle-{mark.piece}" transform="matrix({matrix})"/>'

    def _lighting(self, face):
        tone = dot(face.normal, self.light) - PLAIN_LIGHT
        colour, opacity = (GLINT, tone * 0.15 + tone**2 * 1.7) if tone > 0 else (SHADE, min(0.62, -tone * 0.6))
        return _path([self.project_all(face.points)], _wash(colour, opacity))

    def _plate(self, solid, face):
        """The finish of a flat face."""
        outline = self.project_all(face.points)
        seam = "" if solid.domed else _path([outline], _stroke(INK, self.pen * 0.55, 0.7))
        if _breadth(face) < SMALL:
            return seam
        parts = [] if solid.domed else [_path([outline], 'fill="url(#vehicle-sheen)"')]
        if not solid.domed and face.paint != "shade":
            parts.append(self._bevel(face))
        if solid.riveted:
            parts.append(self._rivets(face))
        if face.hollow:
            parts.append(self._opening(face))
        return "".join(parts) + self._cast_shadows(solid, face) + seam

    def _bevel(self, face):
        """Light edges toward the upper left, dark ones on the far side."""
        rim = self.project_all(face.inset(self.pen / UNITS * 0.85))
        x, y = middle(rim)
        lit, unlit = [], []
        for a, b in sides(rim):
            normal = b[1] - a[1], a[0] - b[0]
            outward = normal[0] * (a[0] - x) + normal[1] * (a[1] - y)
            (lit if (normal[0] + normal[1] * 1.3) * outward < 0 else unlit).append([a, b])
        highlight = _path(lit, _stroke(GLINT, self.pen * 0.7, 0.5), close="")
        return highlight + _path(unlit, _stroke(SHADE, self.pen * 0.8, 0.2), close="")

    def _rivets(self, face):
        rim = self.project_all(face.inset(1.5 if face.paint else 0.85))
        dotted = f' stroke-dasharray="0.01 {UNITS * 2.1}"'
        shadow = [(x + 0.9, y + 1.1) for x, y in rim]
        return _path([shadow], _stroke(SHADE, 5, 0.55) + dotted) + _path([rim], _stroke(GLINT, 3.2, 0.55) + dotted)

    def _opening(self, face):
        rim = face.inset(0.9)
        window = wrap(self.project_all(rim))
        floor = self.project_all([along(point, self.light, -face.hollow) for point in rim])
        return (
            _path([window], _wash(SHADE, 0.72))
            + _path([clip(floor, window)], 'fill="url(#vehicle-floor)"')
            + _path([window], _stroke(INK, self.pen * 0.6))
        )

    def _cast_shadows(self, solid, face):
        """Shadows are cut to the face where both fall on the ground, then lifted back along the light."""
        facing = dot(face.normal, self.light)
        if facing < 0.15:
            return ""
        window = wrap([self._on_ground(point) for point in face.points])
        box, patches = extent(window), []
        for other, shadow, shadow_box in zip(self.solids, self.shadows, self.shadow_boxes):
            if other is solid or not boxes_meet(box, shadow_box):
                continue
            if dot(face.normal, other.centre) > face.offset + 0.05:
                ground = [(x, y, 0) for x, y in clip(shadow, window)]
                lifted = [along(p, self.light, (face.offset - dot(face.normal, p)) / facing) for p in ground]
                patches.append(self.project_all(lifted))
        return _path(patches, _wash(SHADE, 0.33))
