"""The scenes' pictures drawn from parameters: the boot's two mascots (a dog and a
cat from the pets' own figure, in the frames the boot plays), the eight seasonal
backgrounds of the room, and the walk's park, buttons, holes, leaves, coins and dust."""
import math

from figure import Ids, Look, Worn, draw
from skins import skins
from svg import INK, WHITE, f, path, line, ellipse, circle, group, document, star_path, heart_path

MASCOT_BOX = "-230 -430 460 460"

# The boot's frames: the dog wags and blinks, the cat looks about and waves.
ZELO = [(Worn("sit"), Look(mouth="tongue", tail=-14)), (Worn("sit", hy=-6, tilt=5), Look(eyes="closed", tail=14))]
KOFI = [(Worn("sit"), Look()), (Worn("sit", tilt=-6), Look(gaze=-4)), (Worn("sit"), Look(mouth="open", tail=12)),
        (Worn("sit", tilt=6), Look(gaze=4)), (Worn("sit", paws=(0, 0.8)), Look(eyes="closed", tail=-12))]

# The backgrounds: the four weeks of a month, then the holidays.
# (sky top, sky bottom, far hill, near hill, decoration)
BACKGROUNDS = [
    ("#bfe6ff", "#eef8ff", "#bfe3a8", "#9fd38a", "clouds"),
    ("#ffd9e6", "#fff3f7", "#c9e8b0", "#a8d98e", "petals"),
    ("#ffe9b8", "#fff8e6", "#d6e8a0", "#b6d97a", "sun"),
    ("#d9ccff", "#f4efff", "#bfe0c0", "#9ccf9f", "stars"),
    ("#cfe8ff", "#ffffff", "#ffffff", "#eaf4ff", "snow"),
    ("#ffc8d6", "#fff0f4", "#ffd9e3", "#ffc2d1", "hearts"),
    ("#3f4a7a", "#7a86c0", "#5a6aa0", "#4a5a90", "moon"),
    ("#ffd0a0", "#fff0dc", "#f0b878", "#e09a5a", "leaves"),
]

LEAF_COLOURS = ["#ffb066", "#ff8a6e", "#ffd966", "#b9d98a", "#e8862e", "#ff9ec4", "#8fd07a", "#f3c98b"]


def mascot(species, pose, look):
    ids = Ids()
    drawn = draw(species, skins(species)[0], pose, look, ids)
    return document(300, 300, MASCOT_BOX, drawn.body)


def background(top, bottom, far, near, decoration, index):
    sky = f"sky{index}"
    items = [f'<defs><linearGradient id="{sky}" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>',
             f'<rect width="1080" height="1920" fill="url(#{sky})"/>']
    items += decorations(decoration)
    items.append(path("M-40 1500 Q260 1300 560 1460 Q820 1320 1120 1440 V1960 H-40z", far, 10))
    items.append(path("M-40 1640 Q300 1520 620 1640 Q880 1560 1120 1620 V1960 H-40z", near, 10))
    return document(270, 480, "0 0 1080 1920", "".join(items))


def decorations(kind):
    out = []
    spots = [(180, 300), (760, 220), (480, 560), (900, 760), (140, 900), (620, 1080), (320, 1260)]
    if kind == "clouds":
        for x, y in spots[:4]:
            out.append(path(f"M{x - 110} {y + 30} q0 -60 60 -60 q20 -50 80 -40 q60 -10 70 50 q50 0 50 50z",
                            WHITE, 10))
    elif kind == "sun":
        out.append(circle(820, 320, 120, "#ffd966", 10))
        for k in range(12):
            a = k * math.pi / 6
            out.append(line(f"M{f(820 + 160 * math.cos(a))} {f(320 + 160 * math.sin(a))} "
                            f"l{f(50 * math.cos(a))} {f(50 * math.sin(a))}", 14, "#ffc34d"))
    elif kind == "moon":
        out.append(path("M820 200 a150 150 0 1 0 120 260 a120 120 0 1 1 -120 -260z", "#fff3a0", 10))
    for x, y in spots:
        if kind == "petals":
            out.append(ellipse(x, y, 26, 16, "#ffb7d0", 6, f'transform="rotate(30 {x} {y})"'))
        elif kind in ("stars", "moon"):
            out.append(path(star_path(x, y, 34, 15), "#fff3a0", 6))
        elif kind == "snow":
            out.append(circle(x, y, 22, WHITE, 6))
        elif kind == "hearts":
            out.append(path(heart_path(x, y, 60), "#ff8fb1", 6))
        elif kind == "leaves":
            out.append(leaf_shape(x, y, 40, "#ff9a3c", 30))
    return out


def leaf_shape(x, y, size, colour, turn):
    s = size / 20
    d = (f"M{f(x)} {f(y - 20 * s)} Q{f(x + 18 * s)} {f(y - 4 * s)} {f(x)} {f(y + 20 * s)} "
         f"Q{f(x - 18 * s)} {f(y - 4 * s)} {f(x)} {f(y - 20 * s)}z")
    return group([path(d, colour, 5), line(f"M{f(x)} {f(y - 14 * s)} V{f(y + 24 * s)}", 4)],
                 f"rotate({f(turn)} {f(x)} {f(y)})")


def leaf(k):
    return document(50, 50, "-30 -30 60 60", leaf_shape(0, 0, 24, LEAF_COLOURS[k], k * 45))


def coin():
    return document(60, 60, "-40 -40 80 80", circle(0, 0, 32, "#ffcf4d", 7) + circle(0, 0, 19, "none", 0,
                    'stroke="#e8a52e" stroke-width="6"') + line("M-16 -12 q5 -9 13 -10", 5, WHITE))


def ruby():
    return document(60, 60, "-40 -40 80 80", path("M-30 -10 L-16 -28 H16 L30 -10 L0 30z", "#ff6f8e", 7)
                    + line("M-30 -10 H30 M-16 -28 L-6 -10 L0 30 M16 -28 L6 -10", 4, "#ffb7c8"))


def dust():
    puffs = "".join(circle(x, y, r, "#f3e6d6", 5) for x, y, r in ((-14, 6, 14), (8, 2, 16), (0, -12, 12)))
    return document(60, 60, "-40 -40 80 80", puffs)


# The walk's park in the four times of the month: (grass, far grass, path, tree crown, flowers, snow).
PARKS = [
    ("#bfe3a8", "#a8d98e", "#f0d7b0", "#ffc2d6", "#ffffff", False),
    ("#a8d98e", "#8fd07a", "#f0d7b0", "#8fd07a", "#ffd966", False),
    ("#e6d58f", "#d6c277", "#eccba0", "#ffa65c", "#ff8a6e", False),
    ("#f4f8ff", "#e3eefc", "#dfe6f0", "#cfe3f5", "#ffffff", True),
]
PARK_BOX = "0 0 8080 6978"


def scatter(count, seed):
    """Fixed spots spread over the park, the same on every build."""
    spots, state = [], seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = 200 + state % 7680
        state = (state * 1103515245 + 12345) % 2147483648
        y = 200 + state % 6578
        spots.append((x, y))
    return spots


def park(grass, far, walkway, crown, flower, snow):
    items = [f'<rect width="8080" height="6978" fill="{grass}"/>']
    for x, y in scatter(60, 7):
        items.append(ellipse(x, y, 300, 170, far, 0))
    # Two winding paths cross the park; the pond lies between them.
    for d in ("M-100 3600 C1600 2600 2600 4800 4040 3500 C5400 2300 6600 4400 8200 3400",
              "M3000 -100 C3600 1400 2400 2400 3600 3500 C4600 4400 3800 5800 4600 7100"):
        items.append(line(d, 330, INK))
        items.append(line(d, 290, walkway))
    items.append(ellipse(6000, 1500, 700, 400, "#cfe9ff" if snow else "#9fd8f4", 24))
    items.append(ellipse(5850, 1420, 280, 90, WHITE, 0, 'opacity=".6"'))
    for x, y in scatter(120, 11):
        if 2900 < x < 3700 or 3300 < y < 3700:
            continue
        items.append(circle(x - 34, y + 24, 32, flower, 10) + circle(x + 30, y + 18, 28, flower, 10)
                     + circle(x, y - 18, 30, flower, 10) + circle(x, y + 10, 16, "#ffd966"))
    for x, y in scatter(60, 3):
        if 2800 < x < 3800 or 3200 < y < 3800:
            continue
        items.append(path(f"M{x - 36} {y} h72 v200 h-72z", "#c9834a", 16))
        items.append(circle(x, y - 70, 170, crown, 16))
        items.append(circle(x - 56, y - 130, 46, WHITE, 0, 'opacity=".5"'))
    for x, y in scatter(40, 5):
        if 2800 < x < 3800 or 3200 < y < 3800:
            continue
        items.append(path(f"M{x - 150} {y} q0 -110 100 -100 q50 -80 130 -20 q100 -20 100 120z",
                          "#8fd07a" if not snow else WHITE, 14))
    return document(1616, 1396, PARK_BOX, "".join(items))


def round_button(colour, inner):
    return document(110, 110, "0 0 110 110", circle(55, 55, 48, colour, 7) + inner)


def effect_button(on):
    sparkle = path(star_path(55, 55, 30, 12, 4), "#ffd966" if on else "#e3ddd6", 6)
    small = path(star_path(80, 30, 12, 5, 4), "#ffd966" if on else "#e3ddd6", 4)
    cross = "" if on else line("M28 82 L82 28", 9, "#e84a5a")
    return round_button("#fff3c8" if on else "#f0ebe6", sparkle + small + cross)


def home_button():
    house = path("M80 26 L134 72 H120 V120 H40 V72 H26z", "#ffb7c8", 8) + path("M68 120 V92 H92 V120z", "#ffd966", 6)
    return document(160, 140, "0 0 160 140", path("M20 10 H140 Q150 10 150 20 V120 Q150 130 140 130 H20 Q10 130 10 "
                                                   "120 V20 Q10 10 20 10z", "#fff3dc", 7) + house)


def reset_button():
    arrow = (line("M112 70 A34 34 0 1 1 96 42", 12) + path("M90 24 L114 44 L86 54z", INK, 4))
    return document(160, 140, "0 0 160 140", path("M20 10 H140 Q150 10 150 20 V120 Q150 130 140 130 H20 Q10 130 10 "
                                                   "120 V20 Q10 10 20 10z", "#e8f6ff", 7) + arrow)


def hole():
    return document(170, 170, "0 0 170 170", ellipse(85, 100, 72, 46, "#a0785a", 8)
                    + ellipse(85, 106, 50, 28, "#6b4a3a", 0) + circle(40, 60, 10, "#a0785a", 5)
                    + circle(130, 56, 8, "#a0785a", 5))


def arrow(turn):
    shape = path("M70 30 L112 70 L70 110 V88 H30 V52 H70z", WHITE, 8)
    return document(140, 140, "0 0 140 140", circle(70, 70, 62, "#a6dcff", 7)
                    + group(shape, f"rotate({turn} 70 70)"))


def scene_atlases():
    return ["logo", "backgrounds", "walk"]


def frames(atlas):
    if atlas == "logo":
        out = {f"zelo_{k}": mascot("dog", *frame) for k, frame in enumerate(ZELO)}
        out.update({f"kofi_{k}": mascot("cat", *frame) for k, frame in enumerate(KOFI)})
        return out
    if atlas == "backgrounds":
        return {f"back_{k}": background(*row, k) for k, row in enumerate(BACKGROUNDS)}
    out = {f"leaf_{k}": leaf(k) for k in range(len(LEAF_COLOURS))}
    out.update({"coin": coin(), "ruby": ruby(), "dust": dust()})
    out.update({f"walk_back_{k}": park(*row) for k, row in enumerate(PARKS)})
    out.update({"effect_on": effect_button(True), "effect_off": effect_button(False), "walk_home": home_button(),
                "walk_reset": reset_button(), "hole": hole()})
    out.update({f"arrow_{name}": arrow(turn) for name, turn in
                (("right", 0), ("down", 90), ("left", 180), ("up", 270))})
    return out
