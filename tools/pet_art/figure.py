"""The dog and the cat drawn from parameters.

A frame is a body shape with a pose that worn items follow (`Worn`: shape, head
offset and tilt, raised paws, lift, breath, facing) and the details that only the
body shows (`Look`: eyes, mouth, ears, tail, effects). `draw` returns the body
drawing and the geometry a worn item needs: the figure and head transforms, the
torso outline, the neck point and the silhouettes of what lies in front of the
clothes (head, raised paws), which mask the worn items."""
from dataclasses import dataclass, field
import math

from svg import (INK, EYE, CHEEK, TONGUE, WHITE, f, path, line, ellipse, circle, limb, group, scaled,
                 star_path, heart_path)


@dataclass(frozen=True)
class Worn:
    shape: str = "sit"   # sit, lie, curl, bow, stand, loaf
    hx: float = 0
    hy: float = 0
    tilt: float = 0
    lift: float = 0      # the whole figure up (negative) or down
    breath: float = 1.0  # vertical scale about the ground
    paws: tuple = (0, 0)  # how far the viewer's left and right front paws are raised, 0 to 1
    facing: int = 1      # -1 mirrors the figure

    def but(self, **changes):
        values = dict(self.__dict__)
        values.update(changes)
        return Worn(**values)


@dataclass(frozen=True)
class Look:
    eyes: str = "open"
    mouth: str = "smile"
    ears: str = "normal"
    tail: float = 0
    gaze: float = 0      # pupils to the side
    gait: int = -1       # running legs, by step
    fx: tuple = ()
    phase: int = 0       # moves the effects from frame to frame


# Where each shape puts the head, the neck, the tail and its base angle.
SHAPES = {
    "sit": dict(head=(0, -232), neck=(0, -176), tail=(70, -44), tail_turn=0),
    # A lying head sits over the chest and the tail rises steeply enough that long ears and a wagged
    # tail keep clear of the frame's sides.
    "lie": dict(head=(-64, -150), neck=(-30, -96), tail=(150, -74), tail_turn=-52),
    # A curled or loafing pet wraps its tail along the ground in front of it, under its paws.
    "curl": dict(head=(-56, -104), neck=(-30, -60), tail=(150, -34), tail_turn=0, wraps=True),
    # A bowing head rests over its front paws and the tail rises from the rump: the long ears and the
    # wagged tail stay inside the body frame's edges.
    "bow": dict(head=(-70, -122), neck=(-28, -92), tail=(140, -150), tail_turn=-44),
    # A standing pet's long ears and its tail's tip, wagged and outlined (the cat's reaches further than
    # the dog's), stay inside the body frame's sides.
    "stand": dict(head=(-68, -214), neck=(-38, -156), tail=(128, -146), tail_turn=-24),
    "loaf": dict(head=(0, -172), neck=(0, -116), tail=(112, -30), tail_turn=0, wraps=True),
}


class Ids:
    """Unique ids within one SVG document."""

    def __init__(self):
        self.count = 0

    def next(self, stem):
        self.count += 1
        return f"{stem}{self.count}"


def darker(colour, amount=0.22):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c * (1 - amount)) for c in (r, g, b))


# ---------------------------------------------------------------------------- heads

DOG_HEAD = ("M0 -92 C72 -92 112 -44 114 14 C116 68 66 92 0 92 C-66 92 -116 68 -114 14 "
            "C-112 -44 -72 -92 0 -92z")
DOG_MUZZLE = ("M0 -70 C14 -70 14 -20 28 4 C70 14 72 86 0 87 C-72 86 -70 14 -28 4 "
              "C-14 -20 -14 -70 0 -70z")
DOG_EAR = "M58 -78 C112 -92 150 -30 142 24 C138 56 104 54 96 22 C90 -4 76 -40 58 -78z"
DOG_LONG_EAR = "M58 -78 C116 -92 156 -10 148 62 C144 100 104 98 98 60 C92 20 76 -40 58 -78z"
DOG_POINTY_EAR = "M34 -74 C56 -118 78 -140 96 -138 C110 -110 112 -70 102 -34z"
CAT_HEAD = ("M0 -82 C70 -82 110 -44 116 16 C118 64 64 84 0 84 C-64 84 -118 64 -116 16 "
            "C-110 -44 -70 -82 0 -82z")
CAT_MUZZLE = "M0 -6 C30 22 80 30 74 62 C50 82 -50 82 -74 62 C-80 30 -30 22 0 -6z"
CAT_EAR = "M28 -72 Q66 -122 94 -124 Q110 -84 102 -30z"
CAT_EAR_INNER = "M56 -74 Q72 -96 86 -100 Q93 -80 90 -56z"
CAT_FOLD_EAR = "M30 -74 Q70 -104 96 -96 Q104 -70 96 -44z"


def ear_turn(ears, side):
    turn = {"normal": 0, "up": -14, "back": 22, "down": 12}.get(ears, 0)
    return turn


def eyes(kind, spacing, y, gaze):
    out = []
    for side in (-1, 1):
        x = side * spacing
        if kind == "open" or kind == "wide":
            big = 1.25 if kind == "wide" else 1.0
            gx = gaze * 6
            out.append(ellipse(x + gx, y, 14 * big, 17 * big, EYE, 0))
            out.append(circle(x + gx - 4, y - 6, 5.5 * big, WHITE))
            out.append(circle(x + gx + 5, y + 6, 2.5 * big, WHITE))
        elif kind == "half":
            out.append(ellipse(x, y + 5, 14, 9, EYE, 0))
            out.append(line(f"M{f(x - 17)} {f(y - 2)} h34", 7))
        elif kind == "closed":
            out.append(line(f"M{f(x - 15)} {f(y)} q15 15 30 0", 7))
        elif kind == "happy":
            out.append(line(f"M{f(x - 15)} {f(y + 5)} q15 -22 30 0", 8))
        elif kind == "angry":
            out.append(ellipse(x, y + 3, 12, 13, EYE, 0))
            out.append(circle(x - 3, y, 4, WHITE))
            out.append(line(f"M{f(x + side * 18)} {f(y - 22)} L{f(x - side * 16)} {f(y - 8)}", 8))
        elif kind == "strain":
            out.append(line(f"M{f(x - side * 14)} {f(y - 10)} l{f(side * 24)} 10 l{f(-side * 24)} 10", 7))
    return out


def dog_mouth(kind):
    smile = line("M-30 46 q15 17 30 -2 q15 19 30 2 M0 30 v14", 7)
    if kind == "smile":
        return [smile]
    if kind == "tongue":
        return [path("M-17 52 q17 44 34 0z", TONGUE, 6), smile]
    if kind in ("open", "bark", "yawn"):
        tall = 34 if kind == "yawn" else 24
        return [path(f"M-24 48 q24 {tall * 2} 48 0 q-24 -8 -48 0z", "#b84a5a", 6),
                path("M-12 62 q12 16 24 0z", TONGUE, 0), line("M0 30 v16", 7)]
    if kind == "chew":
        return [line("M-24 52 q12 12 24 0 q12 12 24 0 M0 30 v20", 7)]
    if kind == "growl":
        return [path("M-30 52 q30 -14 60 0 q-30 26 -60 0z", "#b84a5a", 6),
                path("M-22 50 l6 10 l6 -10z M10 50 l6 10 l6 -10z", WHITE, 0), line("M0 30 v18", 7)]
    if kind == "o":
        return [ellipse(0, 58, 12, 14, "#b84a5a", 6), line("M0 30 v14", 7)]
    if kind == "flat":
        return [line("M-22 54 q22 -6 44 0 M0 30 v20", 7)]
    return [smile]


def cat_mouth(kind):
    smile = line("M-22 40 q11 14 22 -2 q11 16 22 2", 6)
    if kind == "smile" or kind == "flat":
        return [smile]
    if kind == "tongue":
        return [path("M-10 44 q10 26 20 0z", TONGUE, 5), smile]
    if kind in ("open", "meow", "bark", "yawn"):
        tall = 30 if kind == "yawn" else 20
        return [path(f"M-18 40 q18 {tall * 2} 36 0 q-18 -8 -36 0z", "#b84a5a", 6),
                path("M-8 52 q8 12 16 0z", TONGUE, 0)]
    if kind == "hiss" or kind == "growl":
        return [path("M-26 40 q26 44 52 0 q-26 -10 -52 0z", "#b84a5a", 6),
                path("M-18 40 l5 12 l5 -12z M8 40 l5 12 l5 -12z", WHITE, 0)]
    if kind == "chew":
        return [line("M-18 44 q9 9 18 0 q9 9 18 0", 6)]
    if kind == "o":
        return [ellipse(0, 48, 9, 11, "#b84a5a", 5)]
    return [smile]


def head(species, skin, look, ids):
    """The head in its own frame (centre 0 0); returns the drawing and its silhouette."""
    fur, belly, ear_colour = skin["fur"], skin["belly"], skin["ear"]
    pattern = skin.get("pattern", "")
    out, shape_d = [], DOG_HEAD if species == "dog" else CAT_HEAD
    turn = ear_turn(look.ears, 1)
    silhouette = [path(shape_d, "#000", 9)]
    if species == "dog":
        ear_kind = skin.get("ears", "floppy")
        if ear_kind == "pointy":
            for side in (-1, 1):
                ear = path(DOG_POINTY_EAR, ear_colour, 9,
                           f'transform="scale({side} 1) rotate({f(turn)} 60 -70)"')
                out.append(ear)
                silhouette.append(ear.replace(f'fill="{ear_colour}"', 'fill="#000"'))
        out.append(path(shape_d, fur, 9))
        if pattern == "mask":
            out.append(path("M0 -92 C72 -92 112 -44 114 14 C80 0 40 -10 0 -10 C-40 -10 -80 0 -114 14 "
                            "C-112 -44 -72 -92 0 -92z", skin["mark"], 0))
        out.append(path(DOG_MUZZLE, belly, 0))
    else:
        inner = "#ffb3b3" if skin.get("pattern") != "siamese" else darker(skin["mark"], 0)
        for side in (-1, 1):
            ear_d = CAT_FOLD_EAR if skin.get("ears") == "fold" else CAT_EAR
            tf = f'transform="scale({side} 1) rotate({f(turn)} 60 -70)"'
            out.append(path(ear_d, ear_colour, 9, tf))
            out.append(path(CAT_EAR_INNER, inner, 0, tf))
            silhouette.append(path(ear_d, "#000", 9, tf))
        out.append(path(shape_d, fur, 9))
        out.append(path(CAT_MUZZLE, belly, 0))
    clip = ids.next("head")
    marks = head_marks(species, skin)
    if marks:
        out.append(f'<clipPath id="{clip}"><path d="{shape_d}"/></clipPath>')
        out.append(group(marks, extra=f'clip-path="url(#{clip})"'))
        out.append(path(shape_d, "none", 9))
    if species == "dog" and skin.get("ears", "floppy") in ("floppy", "long"):
        ear_d = DOG_LONG_EAR if skin.get("ears") == "long" else DOG_EAR
        for side in (-1, 1):
            ear = path(ear_d, ear_colour, 9, f'transform="scale({side} 1) rotate({f(turn)} 58 -78)"')
            out.append(ear)
            silhouette.append(ear.replace(f'fill="{ear_colour}"', 'fill="#000"'))
    spacing, eye_y = (48, 2) if species == "dog" else (50, 4)
    out += eyes(look.eyes, spacing, eye_y, look.gaze)
    cheek_y = 38 if species == "dog" else 36
    out.append(ellipse(-76, cheek_y, 19, 11, CHEEK, 0, 'opacity=".5"'))
    out.append(ellipse(76, cheek_y, 19, 11, CHEEK, 0, 'opacity=".5"'))
    if species == "dog":
        out += dog_mouth(look.mouth)
        out.append(path("M-16 20 q16 -8 32 0 q0 15 -16 18 q-16 -3 -16 -18z", EYE, 0))
        out.append(ellipse(-5, 22, 5, 2.5, WHITE, 0, 'opacity=".7"'))
    else:
        out += cat_mouth(look.mouth)
        out.append(path("M-9 24 h18 l-9 11z", "#ff8a94", 0,
                        'stroke="#ff8a94" stroke-width="5" stroke-linejoin="round"'))
        for side in (-1, 1):
            out.append(line("M92 26 l44 -8 M92 42 l42 8", 5, INK, f'transform="scale({side} 1)"'))
    return out, silhouette


def head_marks(species, skin):
    """A skin's marks on the face, clipped to the head by the caller."""
    pattern, mark = skin.get("pattern", ""), skin.get("mark", INK)
    if pattern == "stripes" or pattern == "tabby":
        return [line("M0 -72 v30 M-26 -68 l4 22 M26 -68 l-4 22", 12, mark)]
    if pattern == "spots":
        return [ellipse(-70, -40, 20, 16, mark, 0), ellipse(84, 50, 14, 12, mark, 0),
                ellipse(30, -70, 12, 10, mark, 0)]
    if pattern == "patch":
        return [ellipse(-50, -4, 40, 36, mark, 0)]
    if pattern == "calico":
        return [ellipse(-72, -50, 46, 40, skin["mark"], 0), ellipse(74, -56, 40, 34, skin["mark2"], 0)]
    if pattern == "siamese":
        return [ellipse(0, 44, 62, 44, mark, 0, 'opacity=".75"')]
    if pattern == "brows":
        return [ellipse(-44, -26, 12, 8, skin["mark"], 0), ellipse(44, -26, 12, 8, skin["mark"], 0)]
    if pattern == "star":
        return [path(star_path(0, -56, 20, 9), skin["mark"], 0)]
    if pattern == "hearts":
        return [path(heart_path(0, -50, 18), skin["mark"], 0)]
    if pattern == "sparkle":
        return [path(star_path(-40, -58, 14, 6, 4), skin["mark"], 0),
                path(star_path(34, -64, 10, 4, 4), skin["mark"], 0)]
    if pattern == "night":
        return [path(star_path(-46, -54, 12, 5), "#fff3a0", 0), circle(40, -60, 5, "#fff3a0")]
    return []


# ---------------------------------------------------------------------------- bodies

def paw_end(x, y, fill, light):
    return [ellipse(x, y, 26, 17, light, 8),
            line(f"M{f(x - 7)} {f(y - 6)} v10 M{f(x + 7)} {f(y - 6)} v10", 5)]


def body_shape(shape, worn, look, skin, species):
    """The body without the head: back parts, torso outline (for clothes), front legs, and what of the
    front legs lies over the chest (for the masks)."""
    fur, belly = skin["fur"], skin["belly"]
    paws_colour = skin.get("paws", belly)
    back, front, raised = [], [], []
    torso = ""
    if shape == "sit":
        for side in (-1, 1):
            back.append(group([ellipse(66, -46, 40, 44, fur), ellipse(86, -12, 30, 17, paws_colour, 8)],
                              f"scale({side} 1)"))
        torso = "M-52 -176 C-78 -120 -84 -50 -60 -14 H60 C84 -50 78 -120 52 -176z"
        front.append(ellipse(0, -104, 38, 58, belly, 0))
        for index, side in enumerate((-1, 1)):
            amount = worn.paws[index]
            if amount > 0:
                sx, sy = side * 34, -128
                reach = 60 + 50 * amount
                angle = math.radians(90 + side * (40 + 100 * amount))
                ex, ey = sx + reach * math.cos(angle) * 1.0, sy + reach * math.sin(angle)
                ex = sx + side * abs(ex - sx) * 0.9
                arm = limb(sx, sy, ex, ey, fur, 34) + paw_end(ex, ey, fur, paws_colour)
                raised.append(group(arm))
            else:
                leg = [path("M56 -84 V-20 q0 22 -24 22 q-24 0 -24 -22 V-70", fur, 8),
                       path("M52 -26 q2 24 -20 24 q-22 0 -20 -24z", paws_colour, 0),
                       line("M25 -10 v10 M39 -10 v10", 5)]
                front.append(group(leg, f"scale({side} 1)"))
    elif shape == "lie":
        torso = "M-110 -60 C-110 -130 40 -132 140 -112 C196 -100 200 -6 150 -4 H-80 C-110 -4 -112 -30 -110 -60z"
        back.append(ellipse(128, -54, 56, 48, fur))
        back.append(ellipse(150, -12, 32, 16, paws_colour, 8))
        for index, x in enumerate((-150, -70)):
            if worn.paws[index] > 0:
                ex, ey = x - 20, -40 - 70 * worn.paws[index]
                raised.append(group(limb(x + 60, -40, ex, ey, fur, 32) + paw_end(ex, ey, fur, paws_colour)))
            else:
                front += limb(x + 70, -26, x + 10, -16, fur, 30)
                front += paw_end(x, -14, fur, paws_colour)
    elif shape == "curl":
        torso = "M-90 -4 C-110 -130 40 -150 110 -116 C170 -88 172 -4 120 -4z"
        front.append(line("M60 -8 q-6 -66 58 -66", 7))
        raised.append(group(ellipse(-118, -10, 34, 18, paws_colour, 8) + ellipse(6, -10, 34, 18,
                                                                               paws_colour, 8)))
    elif shape == "bow":
        torso = "M-90 -70 C-80 -130 40 -200 150 -196 C200 -190 206 -120 170 -96 C100 -60 -40 -20 -90 -70z"
        for x in (130, 168):
            back += limb(x, -140, x + 4, -16, fur, 34)
            back += paw_end(x + 4, -12, fur, paws_colour)
        for index, x in enumerate((-160, -100)):
            if worn.paws[index] > 0:
                ex, ey = x - 10, -60 - 60 * worn.paws[index]
                raised.append(group(limb(x + 50, -50, ex, ey, fur, 30) + paw_end(ex, ey, fur, paws_colour)))
            else:
                front += limb(x + 70, -46, x + 8, -16, fur, 30)
                front += paw_end(x, -14, fur, paws_colour)
    elif shape == "stand":
        torso = "M-100 -150 C-100 -200 60 -200 160 -176 C210 -160 206 -90 160 -80 H-60 C-100 -84 -104 -110 -100 -150z"
        swing = [(0, 0), (16, -10), (0, 0), (-16, -10)][look.gait % 4] if look.gait >= 0 else (0, 0)
        for index, x in enumerate((88, 138)):
            dx = swing[0] if index == 0 else -swing[0]
            back += limb(x, -110, x + dx, -16 + (swing[1] if index == 0 else 0), fur, 34)
            back += paw_end(x + dx, -12 + (swing[1] if index == 0 else 0), fur, paws_colour)
        for index, x in enumerate((-70, -24)):
            dx = -swing[0] if index == 0 else swing[0]
            if worn.paws[index] > 0:
                ex, ey = x - 40, -110 - 50 * worn.paws[index]
                raised.append(group(limb(x, -120, ex, ey, fur, 34) + paw_end(ex, ey, fur, paws_colour)))
            else:
                front += limb(x, -120, x + dx, -16 + (swing[1] if index == 1 else 0), fur, 34)
                front += paw_end(x + dx, -12 + (swing[1] if index == 1 else 0), fur, paws_colour)
    elif shape == "loaf":
        torso = "M-124 -40 C-130 -120 -60 -132 0 -132 C60 -132 130 -120 124 -40 C124 -8 100 -2 60 -2 H-60 C-100 -2 -124 -8 -124 -40z"
        front.append(ellipse(0, -60, 60, 46, belly, 0))
        raised.append(group([ellipse(-44, -8, 30, 16, paws_colour, 8), ellipse(44, -8, 30, 16, paws_colour, 8)]))
    return back, torso, front, raised


def body_marks(skin, torso):
    pattern, mark = skin.get("pattern", ""), skin.get("mark", INK)
    if pattern in ("stripes", "tabby"):
        return [line("M-90 -120 q20 10 40 0 M60 -130 q20 10 40 0 M-70 -70 q20 10 40 0 M40 -64 q20 10 40 0",
                     12, mark)]
    if pattern == "spots":
        return [ellipse(-40, -120, 20, 16, mark, 0), ellipse(50, -80, 24, 18, mark, 0),
                ellipse(130, -130, 18, 14, mark, 0), ellipse(-20, -40, 16, 12, mark, 0)]
    if pattern == "patch":
        return [ellipse(70, -110, 50, 40, mark, 0)]
    if pattern == "calico":
        return [ellipse(-60, -120, 50, 40, skin["mark"], 0), ellipse(90, -70, 56, 44, skin["mark2"], 0)]
    if pattern in ("star", "sparkle"):
        return [path(star_path(60, -110, 22, 10), skin["mark"], 0),
                path(star_path(-50, -60, 14, 6), skin["mark"], 0)]
    if pattern == "hearts":
        return [path(heart_path(60, -100, 22), skin["mark"], 0), path(heart_path(-40, -60, 16), skin["mark"], 0)]
    if pattern == "clouds":
        return [ellipse(50, -110, 40, 22, WHITE, 0), ellipse(-40, -60, 30, 16, WHITE, 0)]
    if pattern == "night":
        return [path(star_path(60, -110, 14, 6), "#fff3a0", 0), circle(-30, -70, 6, "#fff3a0"),
                circle(100, -60, 4, "#fff3a0")]
    return []


def tail(species, skin, shape, look):
    x, y = SHAPES[shape]["tail"]
    turn = SHAPES[shape]["tail_turn"] + look.tail
    colour = skin.get("tail", skin["fur"])
    if species == "dog":
        d = "M0 0 q70 -20 40 -80 q-30 -20 -34 16" if skin.get("tail_kind") == "curl" else "M0 0 q62 -6 58 -72"
        width = 28
    else:
        d = "M0 0 q84 10 70 -70 q-8 -34 16 -52"
        width = 24
    if skin.get("tail_kind") == "fluffy":
        width = 38
    mirror = ""
    if SHAPES[shape].get("wraps"):
        # A wrapped tail lies along the ground from the rump toward the head, its tip turned up: drawn
        # mirrored, so that it runs to the left.
        d, mirror = "M0 0 q70 8 120 -4 q24 -8 28 -34", " scale(-1 1)"
    tf = f"translate({f(x)} {f(y)}){mirror} rotate({f(turn)})"
    return [line(d, width + 16, INK, f'transform="{tf}"'), line(d, width, colour, f'transform="{tf}"')]


# ---------------------------------------------------------------------------- effects

def effects(look, head_at):
    hx, hy = head_at
    out, p = [], look.phase
    for name in look.fx:
        if name == "zzz":
            for k in range(3):
                size = 14 + 6 * k
                x, y = hx + 90 + 30 * k, hy - 80 - 36 * k - (p % 3) * 6
                out.append(line(f"M{f(x)} {f(y)} h{f(size)} l{f(-size)} {f(size)} h{f(size)}", 7, "#7b8cc9"))
        elif name == "hearts":
            for k, (dx, dy) in enumerate(((-90, -110), (80, -130), (10, -160))):
                if (k + p) % 3 != 2:
                    out.append(path(heart_path(hx + dx, hy + dy - (p % 2) * 8, 18 + 4 * k), "#ff7d8e", 6))
        elif name == "sweat":
            out.append(path(f"M{f(hx + 100)} {f(hy - 70)} q14 22 0 30 q-14 -8 0 -30z", "#8fd3f4", 5))
        elif name == "anger":
            x, y = hx + 84, hy - 84 - (p % 2) * 6
            out.append(line(f"M{f(x - 14)} {f(y - 4)} q10 0 10 -10 M{f(x + 4)} {f(y - 14)} q0 10 10 10 "
                            f"M{f(x + 14)} {f(y + 4)} q-10 0 -10 10 M{f(x - 4)} {f(y + 14)} q0 -10 -10 -10",
                            7, "#e84a5a"))
        elif name == "sparkle":
            for k, (dx, dy) in enumerate(((-110, -90), (110, -60), (60, -150))):
                if (k + p) % 2 == 0:
                    out.append(path(star_path(hx + dx, hy + dy, 18, 6, 4), "#ffd966", 5))
        elif name == "drops":
            for k, (dx, dy) in enumerate(((-130, -40), (130, -20), (-110, 40), (120, 70), (0, -130))):
                if (k + p) % 2 == 0:
                    out.append(path(f"M{f(hx + dx)} {f(hy + dy)} q12 18 0 26 q-12 -8 0 -26z", "#8fd3f4", 5))
        elif name == "shake":
            for side in (-1, 1):
                x = hx + side * 140
                out.append(line(f"M{f(x)} {f(hy - 30)} q{f(side * 12)} 20 0 40 M{f(x + side * 18)} {f(hy - 20)} "
                                f"q{f(side * 12)} 20 0 40", 6))
        elif name == "crumbs":
            for k, (dx, dy) in enumerate(((-30, 110), (24, 118), (6, 130), (40, 100))):
                if (k + p) % 2 == 0:
                    out.append(circle(hx + dx, hy + dy, 6, "#c9834a"))
        elif name == "bark":
            out.append(line(f"M{f(hx - 96)} {f(hy + 30)} l-30 -14 M{f(hx - 100)} {f(hy + 50)} l-36 0 "
                            f"M{f(hx - 96)} {f(hy + 70)} l-30 14", 7))
        elif name == "question":
            x, y = hx + 100, hy - 120
            out.append(line(f"M{f(x - 14)} {f(y)} q0 -20 16 -20 q16 0 16 16 q0 12 -16 18 v10", 9))
            out.append(circle(x + 2, y + 30, 6, INK))
        elif name == "bubbles":
            for k, (dx, dy, r) in enumerate(((-60, -80, 30), (0, -100, 36), (60, -80, 30), (-100, -30, 22),
                                              (100, -30, 22), (-30, 160, 26), (40, 170, 30))):
                out.append(circle(hx + dx + (p % 2) * 4, hy + dy, r, "#ffffff", 6))
                out.append(circle(hx + dx - r / 3, hy + dy - r / 3, r / 4, "#d8f1ff"))
        elif name == "dust":
            for k, (dx, r) in enumerate(((-150, 22), (-110, 16), (-180, 14))):
                if (k + p) % 3 != 0:
                    out.append(circle(dx, -20 - (p % 2) * 10, r, "#e0c7a4", 5))
        elif name == "music":
            x, y = hx + 110, hy - 100 - (p % 2) * 10
            out.append(line(f"M{f(x)} {f(y)} v-40 l24 -8 v36", 7))
            out.append(ellipse(x - 8, y, 10, 8, INK, 0))
            out.append(ellipse(x + 16, y - 8, 10, 8, INK, 0))
    return out


# ---------------------------------------------------------------------------- the whole figure

@dataclass
class Drawn:
    body: str
    figure_transform: str
    head_transform: str
    torso: str
    neck: tuple
    front: list = field(default_factory=list)  # silhouettes over the chest, figure frame


def figure_transform(worn, scale=1.0):
    return f"{scaled(scale)} translate(0 {f(worn.lift)}) scale({worn.facing} 1) scale(1 {f(worn.breath)})".lstrip()


def draw(species, skin, worn, look, ids, with_effects=True, scale=1.0):
    """The figure in a pose; `scale` shrinks the whole drawing, effects included, about the point between
    its feet, so that a pose too large for its frame still stands where it stood."""
    shape = worn.shape
    geometry = SHAPES[shape]
    head_x, head_y = geometry["head"][0] + worn.hx, geometry["head"][1] + worn.hy
    base_tilt = -7 if shape == "curl" else 0
    head_tf = f"translate({f(head_x)} {f(head_y)}) rotate({f(base_tilt + worn.tilt)})"
    back, torso, front, raised = body_shape(shape, worn, look, skin, species)
    items = [ellipse(20 if shape != "sit" else 0, 2, 180 if shape != "sit" else 130, 16, INK, 0,
                     'opacity=".16"')]
    wraps = geometry.get("wraps", False)
    items += [] if wraps else tail(species, skin, shape, look)
    items += back
    items.append(path(torso, skin["fur"], 9))
    marks = body_marks(skin, torso)
    if marks:
        clip = ids.next("torso")
        items.append(f'<clipPath id="{clip}"><path d="{torso}"/></clipPath>')
        items.append(group(marks, extra=f'clip-path="url(#{clip})"'))
        items.append(path(torso, "none", 9))
    items += front
    if wraps:
        items += tail(species, skin, shape, look)
    head_items, silhouette = head(species, skin, look, ids)
    curl_paws = shape == "curl"
    if not curl_paws:
        items += raised
    items.append(group(head_items, head_tf))
    if curl_paws:
        items += raised
    fig_tf = figure_transform(worn, scale)
    drawn = [group(items, fig_tf)]
    if with_effects:
        x, y = head_x * worn.facing, head_y + worn.lift
        drawn.append(group(effects(look, (x, y)), scaled(scale)))
    front_masks = [group([mask_of(s) for s in silhouette], head_tf)] + [mask_of(r) for r in raised]
    return Drawn("".join(drawn), fig_tf, head_tf, torso, geometry["neck"], front_masks)


def mask_of(element):
    """An element turned into a black silhouette with its outline."""
    import re
    element = re.sub(r'fill="#[0-9a-fA-F]+"', 'fill="#000"', element)
    element = re.sub(r'stroke="#[0-9a-fA-F]+"', 'stroke="#000"', element)
    return element
