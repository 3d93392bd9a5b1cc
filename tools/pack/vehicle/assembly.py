"""Carries out a model's statements, which leaves a list of solids with their marks."""

from jobs import SourceError
from vehicle import gear
from vehicle.geometry import (Frame, Mark, Solid, X, Y, Z, along, between, circle, cross, dot, rounded, times,
                              unit)

FLAGS = {"pair", "rivets", "open", "clad", "bare", "rear_drive"}
MARK_VERBS = {"top", "side", "front", "back"}
DOWN = (0, 0, -1)


class Assembly:
    """One vehicle. `barrels` shortens the long guns, for pictures that have little room."""

    def __init__(self, library, name, paint=None, barrels=1):
        if name not in library.liveries:
            raise SourceError(f"no vehicle is called '{name}'")
        self.library, self.barrels = library, barrels
        self.livery = paint or library.liveries[name]
        self.solids, self.muzzles = [], []
        self._run(name, Frame(), self.livery)

    @property
    def muzzle(self):
        """That of the highest gun."""
        return max(self.muzzles, key=lambda point: round(point[2], 1))

    def _run(self, kit, frame, paint):
        """Returns the kit's last blocks, on which the guns and side marks that follow it go."""
        hosts = []
        for line in self.library.kits[kit]:
            try:
                self._check_words(line)
                own_paint = line.word_from(self.library.paints, paint)
                if line.verb in ("gun", "side", "front", "back"):
                    self._fit(line, hosts, own_paint)
                else:
                    made = [host for copy in _copies(line, frame) for host in self._place(line, copy, own_paint)]
                    hosts = made or hosts
            except (ValueError, TypeError, IndexError, KeyError) as error:
                raise SourceError(f"{line.where}: cannot make this {line.verb}: {error!r}") from None
        return hosts

    def _check_words(self, line):
        known = FLAGS.union(self.library.paints, self.library.plans, self.library.forms)
        for word in line.words[line.verb in MARK_VERBS:]:
            if word not in known:
                raise SourceError(f"{line.where}: unknown word '{word}'")

    def _place(self, line, frame, paint):
        if line.verb == "block":
            return [self._block(line, frame, paint)]
        if line.verb == "tracks":
            self.solids += gear.tracks(line, frame, paint)
        elif line.verb == "tyre":
            self.solids.append(gear.tyre(frame.moved((*line.numbers[0], 0)[:3]), *line.numbers[1]))
        elif line.verb == "rod":
            self._rod(frame, *line.numbers, paint, line.options.get("cap"))
        elif line.verb == "top":
            self._top_mark(line, frame)
        elif line.verb not in self.library.kits:
            raise SourceError(f"{line.where}: '{line.verb}' is neither a statement nor a kit")
        elif not line.numbers:
            return self._run(line.verb, frame, paint)
        else:
            scale = line.number("scale", 1)
            frame = self._stand(frame, line.numbers[0]).turned(line.number("turn"), line.number("pitch"))
            self._run(line.verb, frame.scaled(scale, scale, scale), paint)
        return []

    def _beneath(self, point):
        """The highest surface at a point of the plan, as a point and its face."""
        near = (s for s in self.solids if s.low[0] <= point[0] <= s.high[0] and s.low[1] <= point[1] <= s.high[1])
        hits = [hit for solid in near if (hit := solid.hit(point, DOWN))]
        if not hits:
            raise ValueError("there is nothing under it")
        return max(hits, key=lambda hit: hit[0][2])

    def _stand(self, frame, position):
        if len(position) == 3:
            return frame.moved(position)
        return Frame(self._beneath(frame.point((*position, 0)))[0], frame.axes)

    def _block(self, line, frame, paint):
        position, (width, length, height) = line.numbers
        frame = self._stand(frame, position).turned(line.number("turn"), line.number("pitch"))
        plan = self.library.plans[line.word_from(self.library.plans, "box")]
        form = self.library.forms[line.word_from(self.library.forms, "straight")]
        outline = plan.numbers + [(-x, y) for x, y in reversed(plan.numbers) if x]
        curved = "curved" in plan.words
        if curved:
            outline = rounded(rounded(outline)) if width > 9 else rounded(outline)
        front, rear, side = line.options.get("slope", (0, 0, 0))
        rings = []
        for level, swell in form.numbers:
            across, ahead = (width / 2 - side * level) * swell, (length - (front + rear) * level) / 2 * swell
            centre = (rear - front) * level / 2
            rings.append([frame.point((x * across, centre + y * ahead, height * level)) for x, y in outline])
        solid = Solid(rings, paint, curved, "rivets" in line.words)
        if "open" in line.words:
            solid.faces[1].hollow = min(3, height / 2)
        self.solids.append(solid)
        return solid, frame, height

    def _rod(self, frame, start, end, diameters, paint, cap=None):
        axis = unit(between(start, end))
        right = unit(cross(axis, Z)) if abs(axis[2]) < 0.99 else X
        up = cross(right, axis)
        radii = diameters[0] / 2, diameters[-1] / 2
        facets = 18 if abs(dot(frame.vector(right), (1, 1, 1))) * radii[0] > 0.45 else 8
        rings = [
            [frame.point(along(along(centre, right, x), up, y)) for x, y in circle(0, 0, radius, facets)]
            for centre, radius in zip((start, end), radii)
        ]
        solid = Solid(rings, paint, curved=True)
        if cap:
            reach = (frame.vector(times(way, radii[1])) for way in (right, up))
            solid.faces[1].marks.append(Mark(cap, frame.point(end), *reach))
        self.solids.append(solid)

    def _top_mark(self, line, frame):
        position, size = line.numbers
        point, face = self._beneath(frame.point((*position, 0)))
        frame = frame.turned(line.number("turn"))
        right, up = frame.vector((size[0] / 2, 0, 0)), frame.vector((0, size[-1] / 2, 0))
        lying = (along(way, Z, -dot(way, face.normal) / face.normal[2]) for way in (right, up))
        face.marks.append(Mark(line.words[0], point, *lying))

    def _fit(self, line, hosts, paint):
        """Puts a gun or a mark on a wall of each host."""
        headings = {"gun": [line.number("turn")], "front": [0], "back": [180], "side": [90, -90]}[line.verb]
        shift = line.number("x") if line.verb == "gun" else line.numbers[0][0]
        for solid, base, height in hosts:
            for heading in headings:
                for offset in (shift, -shift) if "pair" in line.words else (shift,):
                    position = (0, offset) if line.verb == "side" else (offset, 0)
                    frame = base.moved((*position, height * line.number("up", 0.5))).turned(heading)
                    if not (hit := solid.hit(frame.origin, frame.vector(times(Y, -1)))):
                        raise ValueError("it misses the block")
                    if line.verb == "gun":
                        self._gun(line, Frame(hit[0], frame.axes), paint)
                    else:
                        _wall_mark(line, *hit)

    def _gun(self, line, frame, paint):
        ((length, bore),) = line.numbers
        length = min(length, 10) + max(length - 10, 0) * self.barrels
        frame = frame.turned(up=line.number("pitch"))
        start = 0
        if mount := line.options.get("mount"):
            self._run("mount_" + mount, frame.scaled(bore, bore, bore), paint)
            start = bore * 1.2
        sleeve = start + (length - start) * line.number("sleeve", 0.3)
        barrel = "gunmetal" if bore < 1.1 else paint
        self._rod(frame, (0, start, 0), (0, sleeve, 0), (bore * 1.4, bore * 1.3), barrel)
        self._rod(frame, (0, sleeve, 0), (0, length, 0), (bore * 1.05, bore * 0.9), barrel, "bore")
        tip = frame.moved((0, length, 0))
        if muzzle := line.options.get("muzzle"):
            self._run("muzzle_" + muzzle, tip.scaled(bore, bore, bore), barrel)
            tip = Frame(self.solids[-1].faces[1].marks[0].centre)
        self.muzzles.append(tip.origin)


def _copies(line, frame):
    """The frames of a statement that is mirrored by `pair` or repeated by `row`."""
    count, *step = line.options.get("row", (1, 0, 0))
    mirrors = (frame, frame.scaled(-1, 1, 1)) if "pair" in line.words else (frame,)
    return [mirror.moved(times((*step, 0), index)) for mirror in mirrors for index in range(int(count))]


def _wall_mark(line, point, face):
    size = line.numbers[1]
    right = unit(cross(Z, face.normal))
    up = cross(face.normal, right)
    face.marks.append(Mark(line.words[0], point, times(right, size[0] / 2), times(up, size[-1] / 2)))
