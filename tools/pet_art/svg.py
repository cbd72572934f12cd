"""Small SVG writing helpers shared by the pet drawings: the house ink, outlined
shapes and transforms. Every drawing is built as a list of element strings."""

INK = "#5b3d33"
EYE = "#3a2620"
CHEEK = "#ff8f8f"
TONGUE = "#ff8a94"
WHITE = "#ffffff"


def f(value):
    """A number written short: 12, 12.5, -0.25."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def outlined(width=9):
    return (f'stroke="{INK}" stroke-width="{f(width)}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def path(d, fill, width=9, extra=""):
    stroke = outlined(width) if width else ""
    return f'<path d="{d}" fill="{fill}" {stroke} {extra}/>'


def line(d, width=7, colour=INK, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def ellipse(cx, cy, rx, ry, fill, width=9, extra=""):
    stroke = outlined(width) if width else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" '
            f'{stroke} {extra}/>')


def circle(cx, cy, r, fill, width=0, extra=""):
    stroke = outlined(width) if width else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {stroke} {extra}/>'


def limb(x1, y1, x2, y2, fill, thickness):
    """A round-ended leg or arm: an ink stroke under a fur stroke."""
    d = f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}"
    return [line(d, thickness + 16, INK), line(d, thickness, fill)]


def scaled(scale):
    """The transform that scales a drawing about its origin; none for a scale of 1."""
    return f"scale({f(scale)})" if scale != 1 else ""


def group(items, transform="", extra=""):
    body = "".join(items) if isinstance(items, list) else items
    attr = f' transform="{transform}"' if transform else ""
    return f"<g{attr} {extra}>{body}</g>"


def star_path(cx, cy, outer, inner, points=5):
    import math
    d = []
    for k in range(points * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi * k / points - math.pi / 2
        d.append(f"{f(cx + radius * math.cos(angle))} {f(cy + radius * math.sin(angle))}")
    return "M" + " L".join(d) + "z"


def heart_path(cx, cy, size):
    s = size / 20
    return (f"M{f(cx)} {f(cy + 8 * s)} C{f(cx - 22 * s)} {f(cy - 6 * s)} {f(cx - 10 * s)} {f(cy - 22 * s)} "
            f"{f(cx)} {f(cy - 10 * s)} C{f(cx + 10 * s)} {f(cy - 22 * s)} {f(cx + 22 * s)} {f(cy - 6 * s)} "
            f"{f(cx)} {f(cy + 8 * s)}z")


def document(width, height, view_box, content, pivot=None, trim=False):
    attrs = ""
    if pivot:
        attrs += f' data-pivot="{f(pivot[0])} {f(pivot[1])}"'
    if trim:
        attrs += ' data-trim="true"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view_box}"{attrs}>{content}</svg>\n')
