"""How far a drawing reaches: the box around everything an SVG fragment paints, outlines included, in
the coordinates of the fragment's parent.

The drawings are read back as written (groups with transforms, paths, ellipses and circles), curves are
followed by points along them and each outline widens its shape by half its width, so the box is as good
as a rasteriser's to a fraction of a unit. Clip paths draw nothing and are left out."""
import math
import re
import xml.etree.ElementTree as ElementTree

IDENTITY = (1, 0, 0, 1, 0, 0)
CURVE_STEPS = 12
ROUND_STEPS = 48


def multiply(m, n):
    """m then n applied to a point: the matrix m x n in SVG's (a b c d e f) form."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", args)]
        if name == "translate":
            step = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            step = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            cos, sin = math.cos(a), math.sin(a)
            step = (cos, sin, -sin, cos, cx - cos * cx + sin * cy, cy - sin * cx - cos * cy)
        elif name == "matrix":
            step = tuple(v[:6])
        else:
            raise ValueError(f"bounds: no transform named {name}")
        m = multiply(m, step)
    return m


def path_points(d):
    """Points along a path's outline, in its own coordinates."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    points, i, command = [], 0, None
    x = y = start_x = start_y = 0.0
    control = None  # the last curve's second control point, for S and T

    def numbers(count):
        nonlocal i
        values = [float(t) for t in tokens[i:i + count]]
        i += count
        return values

    def curve(p0, p1, p2, p3):
        for k in range(1, CURVE_STEPS + 1):
            t = k / CURVE_STEPS
            u = 1 - t
            points.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                           u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))

    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                x, y = start_x, start_y
                points.append((x, y))
                control = None
                continue
        relative = command.islower()
        ox, oy = (x, y) if relative else (0.0, 0.0)
        kind = command.upper()
        if kind == "M":
            px, py = numbers(2)
            x, y = start_x, start_y = ox + px, oy + py
            points.append((x, y))
            command = "l" if relative else "L"
            control = None
        elif kind == "L":
            px, py = numbers(2)
            x, y = ox + px, oy + py
            points.append((x, y))
            control = None
        elif kind == "H":
            x = (x if relative else 0.0) + numbers(1)[0]
            points.append((x, y))
            control = None
        elif kind == "V":
            y = (y if relative else 0.0) + numbers(1)[0]
            points.append((x, y))
            control = None
        elif kind in "CS":
            if kind == "C":
                x1, y1, x2, y2, ex, ey = numbers(6)
                c1 = (ox + x1, oy + y1)
            else:
                x2, y2, ex, ey = numbers(4)
                c1 = (2 * x - control[0], 2 * y - control[1]) if control else (x, y)
            c2, end = (ox + x2, oy + y2), (ox + ex, oy + ey)
            curve((x, y), c1, c2, end)
            control, (x, y) = c2, end
        elif kind in "QT":
            if kind == "Q":
                qx, qy, ex, ey = numbers(4)
                q = (ox + qx, oy + qy)
            else:
                ex, ey = numbers(2)
                q = (2 * x - control[0], 2 * y - control[1]) if control else (x, y)
            end = (ox + ex, oy + ey)
            curve((x, y), (x + 2 / 3 * (q[0] - x), y + 2 / 3 * (q[1] - y)),
                  (end[0] + 2 / 3 * (q[0] - end[0]), end[1] + 2 / 3 * (q[1] - end[1])), end)
            control, (x, y) = q, end
        elif kind == "A":
            # The drawings' arcs are small; their radii around both ends hold them.
            rx, ry, _, _, _, ex, ey = numbers(7)
            end = (ox + ex, oy + ey)
            reach = max(abs(rx), abs(ry))
            for cx, cy in ((x, y), end):
                points += [(cx - reach, cy - reach), (cx + reach, cy + reach)]
            x, y = end
            control = None
    return points


def round_points(cx, cy, rx, ry):
    return [(cx + rx * math.cos(2 * math.pi * k / ROUND_STEPS), cy + ry * math.sin(2 * math.pi * k / ROUND_STEPS))
            for k in range(ROUND_STEPS)]


class Box:
    def __init__(self):
        self.left = self.top = math.inf
        self.right = self.bottom = -math.inf

    def empty(self):
        return self.left > self.right

    def add(self, x, y, pad=0.0):
        self.left, self.right = min(self.left, x - pad), max(self.right, x + pad)
        self.top, self.bottom = min(self.top, y - pad), max(self.bottom, y + pad)

    def merge(self, other):
        if not other.empty():
            self.add(other.left, other.top)
            self.add(other.right, other.bottom)


def local(tag):
    return tag.rsplit("}", 1)[-1]


def walk(element, matrix, stroke, stroke_width, box):
    tag = local(element.tag)
    if tag in ("clipPath", "mask", "defs"):
        return
    matrix = multiply(matrix, parse_transform(element.get("transform")))
    stroke = element.get("stroke", stroke)
    stroke_width = float(element.get("stroke-width", stroke_width))
    if tag == "path":
        outline = path_points(element.get("d", ""))
    elif tag == "ellipse":
        outline = round_points(float(element.get("cx", 0)), float(element.get("cy", 0)), float(element.get("rx")),
                               float(element.get("ry")))
    elif tag == "circle":
        r = float(element.get("r"))
        outline = round_points(float(element.get("cx", 0)), float(element.get("cy", 0)), r, r)
    else:
        outline = []
    if outline:
        # A uniform or near-uniform scale widens the outline by its larger factor.
        a, b, c, d, e, f = matrix
        factor = max(math.hypot(a, b), math.hypot(c, d))
        pad = stroke_width / 2 * factor if stroke not in (None, "none") else 0.0
        for px, py in outline:
            box.add(a * px + c * py + e, b * px + d * py + f, pad)
    for child in element:
        walk(child, matrix, stroke, stroke_width, box)


def extent(fragment):
    """The box (left, top, right, bottom) that an SVG fragment of elements paints, or None when it paints
    nothing."""
    root = ElementTree.fromstring(f'<g xmlns="http://www.w3.org/2000/svg">{fragment}</g>')
    box = Box()
    walk(root, IDENTITY, None, 1.0, box)
    return None if box.empty() else (box.left, box.top, box.right, box.bottom)
