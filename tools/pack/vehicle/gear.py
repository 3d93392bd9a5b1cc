"""Running gear: tracks with their wheels, fenders and skirts, and tyres."""

from vehicle.geometry import Mark, Solid, X, Y, Z, along, between, circle, evenly, middle, sides, times, wrap

LINK_LENGTH = 1.7
BELT_THICKNESS = 0.8
GROUND_CLEARANCE = 3.5
FENDER_THICKNESS = 0.4


def tracks(line, frame, paint):
    """Both tracks, what hangs on them, and the lower hull between them."""
    (width, length, height), (belt,) = line.numbers
    frame = frame.moved((0, line.number("y"), 0))
    solids = [] if "bare" in line.words else [_tub(frame, width / 2 - belt, length / 2 - 1.5, height, paint)]
    for side in (frame, frame.scaled(-1, 1, 1)):
        solids.append(_track(line, side, paint))
        if reach := line.number("fenders", 0.7) * length / 2:
            profile = [(-reach, height), (reach, height)]
            profile += [(y * 0.99, height + FENDER_THICKNESS) for y, _ in reversed(profile)]
            solids.append(_extrude(side, profile, width / 2 - belt, width / 2 + 0.2, paint, riveted=True))
        if "skirts" in line.options:
            solids += _skirts(side, width / 2 + 0.3, length * 0.43, *line.options["skirts"], paint)
    return solids


def tyre(frame, radius, width):
    solid = _belt(frame, circle(0, radius, radius, 24), -width / 2, width / 2, "rubber", "tread")
    for face, x in zip(solid.faces, (-width / 2, width / 2)):
        face.marks.append(_side_mark(frame, "tyre", (x, 0, radius), radius))
    return solid


def _extrude(frame, profile, left, right, paint, **finish):
    return Solid([[frame.point((x, y, z)) for y, z in profile] for x in (left, right)], paint, **finish)


def _side_mark(frame, piece, centre, radius):
    return Mark(piece, frame.point(centre), frame.vector(times(Y, radius)), frame.vector(times(Z, radius)))


def _tub(frame, half_width, reach, height, paint):
    knee = height * 0.72
    half = [(reach - 4, GROUND_CLEARANCE), (reach, knee), (reach - 2, height)]
    return _extrude(frame, half + [(-y, z) for y, z in reversed(half)], -half_width, half_width, paint)


def _skirts(frame, x, reach, bottom, top, count, paint):
    """Hanging plates, of which the first and the last are cut away toward the ground."""
    step = 2 * reach / count
    for index in range(int(count)):
        rear, front = -reach + index * step, -reach + (index + 1) * step
        cut = min(step, top - bottom) * 0.6
        profile = [(rear + cut * (index == 0), bottom), (front - cut * (index == count - 1), bottom)]
        yield _extrude(frame, profile + [(front, top), (rear, top)], x, x + 0.9, paint, riveted=True)


def _belt(frame, outline, left, right, paint, piece):
    """An outline extruded across the vehicle, with one piece on each step of its rim."""
    solid = _extrude(frame, outline, left, right, paint, curved=True)
    for face in solid.faces[2:]:
        a, b, _, d = face.points
        face.marks.append(Mark(piece, middle(face.points), times(between(a, d), 0.5), times(between(a, b), 0.5)))
    return solid


def _track(line, frame, paint):
    (width, length, height), (belt,) = line.numbers
    count, radius = line.options["wheels"]
    ends = line.options.get("ends", (min(3.6, height * 0.3),) * 2)
    tops = line.options.get("tops", (height, height))
    end_wheels = [
        (sign * (length / 2 - size - BELT_THICKNESS), top - size - BELT_THICKNESS, size)
        for sign, size, top in zip((1, -1), ends, tops)
    ]
    first, last = (y - sign * (size + radius) * 0.85 for sign, (y, _, size) in zip((1, -1), end_wheels))
    road = [(first + (last - first) * n / (count - 1), radius + BELT_THICKNESS, radius) for n in range(int(count))]
    rims = [circle(y, z, size + BELT_THICKNESS, 24) for y, z, size in end_wheels + [road[0], road[-1]]]
    outline = evenly(wrap([point for rim in rims for point in rim]), LINK_LENGTH)

    solid = _belt(frame, outline, width / 2 - belt, width / 2, "track", "link")
    inner, outer = solid.faces[:2]
    clad = "clad" in line.words
    inner.paint = outer.paint = paint if clad else "shade"
    solid.riveted = clad
    if not clad:
        outer.marks += _wheel_marks(line, frame.moved(times(X, width / 2)), road, end_wheels)
    for face, x in ((inner, width / 2 - belt), (outer, width / 2)):
        for a, b in sides(outline):
            run, rise = (b[0] - a[0]) / 2, (b[1] - a[1]) / 2
            right, up = frame.vector((0, run, rise)), frame.vector((0, -rise, run))
            face.marks.append(Mark("link-end", frame.point((x, *middle([a, b]))), right, up))
    return solid


def _wheel_marks(line, frame, road, end_wheels):
    style = "wheel-" + line.options.get("wheel", "disc")
    (front, front_z, front_size), (rear, rear_z, rear_size) = end_wheels
    rollers = int(line.number("rollers"))
    wheels = []
    for index in range(rollers):
        share = (index + 1) / (rollers + 1)
        top = (front_z + front_size) * (1 - share) + (rear_z + rear_size) * share
        wheels.append(("wheel-steel", front + (rear - front) * share, top - 1.2, 1.2))
    wheels += [(style, *wheel) for wheel in road[1::2] + road[::2]]
    drive = ("wheel-spoked", "sprocket") if "rear_drive" in line.words else ("sprocket", "wheel-spoked")
    wheels += [(piece, *wheel) for piece, wheel in zip(drive, end_wheels)]

    marks = [_side_mark(frame, "wheel-back", (-1.2, y, z), size) for _, y, z, size in wheels]
    marks += [_side_mark(frame, piece, (0, y, z), size) for piece, y, z, size in wheels]
    if bogie := line.options.get("bogie"):
        for a, b in zip(road[::2], road[1::2]):
            centre = along(middle([(0, *a[:2]), (0, *b[:2])]), X, 0.2)
            marks.append(_side_mark(frame, "bogie-" + bogie, centre, (a[0] - b[0]) / 2))
    return marks
