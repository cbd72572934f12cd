"""The opening story's pictures drawn from parameters: the ride (the road behind
the car, the car from behind), the dog's story (the car from the side, the
person who leaves the box, the box, the dog walking out of it), the cat's
story (the person with the bag, the box, the cat), the shelter's office (the
employee, the pet on the desk), the contract's photo and the two choice cards."""
from figure import Ids, Look, Worn, draw
from skins import skins
from svg import INK, WHITE, f, path, line, ellipse, circle, group, document, limb, heart_path

SKIN = "#ffd9bf"
HAIR = "#7a4b36"
CARDBOARD = "#e8b77a"
CARDBOARD_DARK = "#c98e52"

# The person's build in a 220 x 420 frame whose ground is y 0.
PERSON_BOX = "-110 -420 220 420"


def pet_body(species, worn, look, view_box, width, height):
    ids = Ids()
    drawn = draw(species, skins(species)[0], worn, look, ids)
    return document(width, height, view_box, drawn.body)


# ---------------------------------------------------------------------------- the ride

def road():
    items = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#bfe6ff"/><stop offset="1" stop-color="#eef8ff"/></linearGradient>'
             '</defs>', '<rect width="1300" height="2300" fill="url(#sky)"/>']
    for x, y in ((220, 300), (980, 420), (600, 180)):
        items.append(path(f"M{x - 110} {y + 30} q0 -60 60 -60 q20 -50 80 -40 q60 -10 70 50 q50 0 50 50z",
                          WHITE, 10))
    items.append(path("M-40 1000 Q300 780 650 960 Q980 800 1340 980 V2340 H-40z", "#bfe3a8", 10))
    items.append(path("M-40 1120 Q360 1000 650 1080 Q960 1000 1340 1100 V2340 H-40z", "#9fd38a", 10))
    # The road runs from the horizon to the bottom edge, with its middle line.
    items.append(path("M600 1060 H700 L1180 2340 H120z", "#c9c2cf", 10))
    for k, (y, h) in enumerate(((1110, 50), (1240, 80), (1440, 120), (1740, 170), (2120, 220))):
        half = 6 + k * 8
        items.append(path(f"M{650 - half} {y} h{2 * half} l{k * 2 + 4} {h} h{-2 * half - 2 * (k * 2 + 4)}z",
                          WHITE, 0))
    # Trees along both sides, larger as they come closer.
    for side in (-1, 1):
        for k, (y, size) in enumerate(((1090, 40), (1200, 70), (1400, 120), (1720, 190))):
            x = 650 + side * (140 + k * 170 + size)
            items.append(path(f"M{f(x - size * 0.12)} {y} h{f(size * 0.24)} v{f(size * 0.9)} h{f(-size * 0.24)}z",
                              "#c9834a", 8))
            items.append(circle(x, y - size * 0.2, size * 0.7, "#8fd07a", 8))
            items.append(circle(x - size * 0.25, y - size * 0.4, size * 0.22, "#b9e6a0"))
    return document(650, 1150, "0 0 1300 2300", "".join(items))


def wheel(x, y, r):
    return circle(x, y, r, "#6b5a57", 8) + circle(x, y, r * 0.45, "#d9d3dc", 6)


def car_rear():
    items = [ellipse(260, 300, 230, 18, INK, 0, 'opacity=".16"'),
             path("M40 290 v-50 h40 v50z M440 290 v-50 h40 v50z", "#6b5a57", 8),
             path("M70 150 Q90 40 190 30 H330 Q430 40 450 150z", "#ffb7c8", 10),
             path("M110 140 Q124 66 196 60 H324 Q396 66 410 140z", "#d8f1ff", 8),
             line("M150 130 l40 -50 M200 130 l30 -40", 8, WHITE),
             path("M30 160 Q30 140 60 140 H460 Q490 140 490 160 V250 Q490 270 460 270 H60 Q30 270 30 250z",
                  "#ff9eb5", 10),
             ellipse(80, 190, 26, 18, "#ffd966", 7), ellipse(440, 190, 26, 18, "#ffd966", 7),
             path("M200 210 H320 V246 H200z", WHITE, 7),
             line("M226 228 h68", 6)]
    # The dog looks out of the rear window on the way.
    items.append(circle(330, 112, 30, "#f3b872", 7) + ellipse(306, 100, 12, 18, "#c9834a", 6)
                 + circle(322, 108, 4, INK) + circle(340, 108, 4, INK) + ellipse(331, 122, 6, 4, INK, 0))
    return document(520, 320, "0 0 520 320", "".join(items))


def car_side(door_open):
    items = [ellipse(280, 318, 250, 16, INK, 0, 'opacity=".16"'),
             path("M30 250 Q30 170 90 160 L150 80 Q170 60 200 60 H380 Q410 60 430 90 L470 160 Q530 170 530 250 "
                  "Q530 280 500 280 H60 Q30 280 30 250z", "#a6dcff", 10),
             path("M170 150 L206 96 H280 V150z", "#eef8ff", 8),
             path("M300 150 V96 H372 L408 150z", "#eef8ff", 8),
             line("M290 160 V270", 7),
             ellipse(56, 200, 16, 20, "#ffd966", 6), ellipse(506, 206, 14, 18, "#ff8f8f", 6),
             wheel(140, 280, 46), wheel(430, 280, 46)]
    if door_open:
        # The front door stands open toward the viewer.
        items.append(path("M160 158 L210 96 L262 110 L250 270 L168 262z", "#8ccaf2", 9))
        items.append(path("M206 112 L250 120 L244 160 L190 156z", "#eef8ff", 7))
    return document(560, 340, "0 0 560 340", "".join(items))


# The rescue stories zoom their backdrops to three times their size. Rasterised at twice the pixels
# they cover in a 540 x 960 window (the roadside is placed wider than the screen), they keep a crisp
# outline at the close-up, and the texture the window keeps for them stays a fraction of its memory.
ZOOMED_ROADSIDE_PIXELS = (1320, 2347)
ZOOMED_ALLEY_PIXELS = (1080, 1920)


def backdrop(sky_top, sky_bottom, items, pixels=(540, 960)):
    """A full-screen backdrop; `pixels` is its raster size, larger where a story zooms into it."""
    sky = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           f'<stop offset="0" stop-color="{sky_top}"/><stop offset="1" stop-color="{sky_bottom}"/>'
           '</linearGradient></defs>', '<rect width="1080" height="1920" fill="url(#sky)"/>']
    return document(pixels[0], pixels[1], "0 0 1080 1920", "".join(sky + items))


def highway():
    """The roadside at night where the box is left: the verge the car stops at."""
    items = [path("M820 200 a110 110 0 1 0 90 190 a90 90 0 1 1 -90 -190z", "#fff3a0", 10)]
    for x, y in ((160, 300), (420, 180), (620, 420), (960, 560), (260, 640)):
        items.append(circle(x, y, 8, "#fff3a0"))
    items.append(path("M-40 880 Q280 760 560 860 Q820 770 1120 870 V1140 H-40z", "#5a6aa0", 10))
    items.append(path("M-40 970 H1120 V1140 H-40z", "#8fa0c8", 10))
    items.append(path("M-40 1140 H1120 V1960 H-40z", "#c9c2cf", 10))
    for x in range(20, 1080, 240):
        items.append(path(f"M{x} 1400 h130 v20 h-130z", "#fff3a0", 0))
    for x in (120, 560, 980):
        items.append(line(f"M{x} 1140 V720", 14, INK) + circle(x + 26, 720, 26, "#ffd966", 8))
    return backdrop("#2f3866", "#6a78b0", items, ZOOMED_ROADSIDE_PIXELS)


def alley():
    """A quiet alley at dawn between two houses, where the bag is opened."""
    ground = 920
    items = [circle(540, 300, 90, "#ffd9a0", 0)]
    for x, w, h, colour in ((-20, 380, 720, "#f3c9b0"), (720, 380, 820, "#cdbcff")):
        items.append(path(f"M{x} {ground - h} h{w} v{h} h{-w}z", colour, 10))
        for k in range(3):
            wx = x + 70 + (k % 2) * 150
            wy = ground - h + 80 + k * 200
            items.append(path(f"M{wx} {wy} h110 v140 h-110z", "#fff3c8", 8))
            items.append(line(f"M{wx + 55} {wy} v140 M{wx} {wy + 70} h110", 6))
    items.append(path(f"M-40 {ground} H1120 V1960 H-40z", "#d8cfc6", 10))
    for y in (1040, 1220, 1440, 1700):
        items.append(line(f"M-40 {y} H1120", 6, "#bfb3a8"))
    items.append(path(f"M420 {ground - 80} h100 v80 h-100z", "#8fd07a", 8))
    items.append(circle(470, ground - 100, 44, "#8fd07a", 8))
    return backdrop("#ffc8a8", "#fff0dc", items, ZOOMED_ALLEY_PIXELS)


def office():
    """The shelter's office: a wall with the shelter's poster and the desk the pet sits on."""
    items = [path("M0 0 H1080 V1420 H0z", "#fff3dc", 0)]
    for x in range(0, 1080, 90):
        items.append(path(f"M{x} 0 h45 v1420 h-45z", "#fdeccc", 0))
    items.append(path("M680 560 h240 v280 h-240z", WHITE, 8))
    items.append(path(heart_path(800, 700, 120), "#ff8fb1", 7))
    items.append(path("M0 1420 H1080 V1960 H0z", "#e8c8a0", 10))
    items.append(path("M380 1300 H1100 V1960 H380z", "#f0c48e", 10))
    items.append(path("M380 1300 H1100 V1350 H380z", "#f7d8a8", 8))
    return backdrop("#fff3dc", "#fff3dc", items)


# ---------------------------------------------------------------------------- people

def person(step=0, crouch=0.0, arms="down", carry="", facing=1, shirt="#a8e6cf", hair=HAIR):
    """A round, friendly person in side view: `step` swings the legs (0 to 2), `crouch` bends
    down (0 to 1), `arms` is down, out (holding in front) or low (reaching to the ground)."""
    drop = 90 * crouch
    hip_y = -150 + drop
    swing = (0, 18, -18)[step % 3]
    items = [ellipse(0, -2, 70, 10, INK, 0, 'opacity=".16"')]
    # Legs: bent knees when crouching.
    for k, side in enumerate((-1, 1)):
        foot_x = side * swing + (22 * crouch if k else -10 * crouch)
        knee = (foot_x + 30 * crouch, hip_y + (150 - drop) * 0.45 - 10 * crouch)
        items += limb(side * 10, hip_y, knee[0], knee[1], "#7b8cc9", 26)
        items += limb(knee[0], knee[1], foot_x, -16, "#7b8cc9", 26)
        items.append(ellipse(foot_x - 14, -12, 26, 14, "#6b5a57", 7))
    # Body and head, leaning forward when crouching.
    lean = 28 * crouch
    top = -300 + drop
    items.append(path(f"M{f(-46 - lean)} {f(top + 30)} Q{f(-46 - lean)} {f(top)} {f(-10 - lean)} {f(top)} "
                      f"H{f(16 - lean)} Q{f(46 - lean)} {f(top)} {f(46 - lean)} {f(top + 30)} "
                      f"L50 {f(hip_y + 10)} H-50z", shirt, 9))
    head_x, head_y = -20 - lean * 1.6, top - 56
    items.append(circle(head_x, head_y, 58, SKIN, 9))
    items.append(path(f"M{f(head_x - 60)} {f(head_y + 4)} Q{f(head_x - 64)} {f(head_y - 66)} {f(head_x)} "
                      f"{f(head_y - 62)} Q{f(head_x + 62)} {f(head_y - 62)} {f(head_x + 58)} {f(head_y + 10)} "
                      f"Q{f(head_x + 30)} {f(head_y - 26)} {f(head_x - 14)} {f(head_y - 30)} "
                      f"Q{f(head_x - 40)} {f(head_y - 14)} {f(head_x - 60)} {f(head_y + 4)}z", hair, 9))
    items.append(circle(head_x - 26, head_y + 6, 6, INK))
    items.append(ellipse(head_x - 40, head_y + 24, 10, 6, "#ff8f8f", 0, 'opacity=".7"'))
    items.append(line(f"M{f(head_x - 40)} {f(head_y + 30)} q8 6 16 0", 5))
    # The arm and what it carries.
    shoulder = (-10 - lean, top + 34)
    if arms == "out":
        hand = (-80 - lean, top + 110)
    elif arms == "low":
        hand = (-90 - lean, -40)
    else:
        hand = (-6 - lean + swing * 0.6, top + 150)
    if carry == "box":
        items.append(box_shape(hand[0] - 20, hand[1] + 10, 110, 80, "closed"))
    if carry == "bag":
        items.append(path(f"M{f(hand[0] - 60)} {f(hand[1] + 6)} h92 q8 0 8 8 v58 q0 10 -10 10 h-88 "
                          f"q-10 0 -10 -10 v-58 q0 -8 8 -8z", "#ff9eb5", 8))
        items.append(line(f"M{f(hand[0] - 52)} {f(hand[1] + 24)} h76", 5, "#ffd966"))
    items += limb(shoulder[0], shoulder[1], hand[0], hand[1], shirt, 24)
    items.append(circle(hand[0], hand[1], 13, SKIN, 7))
    content = group(items, f"scale({facing} 1)")
    return document(220, 420, PERSON_BOX, content)


def employee_face(frame):
    """The shelter's employee, close up: 0 talking, 1 smiling, 2 blinking, 3 listening."""
    items = [circle(180, 190, 170, "#fff3dc"),
             path("M60 360 Q60 270 180 262 Q300 270 300 360z", "#a8e6cf", 9),
             path("M150 262 l30 40 l30 -40z", WHITE, 7),
             circle(180, 170, 104, SKIN, 10),
             path("M72 178 Q60 60 180 58 Q300 60 288 178 Q270 110 210 104 Q150 124 96 120 Q80 140 72 178z",
                  "#5a4640", 10),
             ellipse(116, 204, 18, 10, "#ff8f8f", 0, 'opacity=".7"'),
             ellipse(244, 204, 18, 10, "#ff8f8f", 0, 'opacity=".7"')]
    for x in (140, 220):
        if frame == 2:
            items.append(line(f"M{x - 14} 172 q14 12 28 0", 7))
        else:
            items.append(ellipse(x, 170, 11, 14, INK, 0) + circle(x - 3, 165, 4, WHITE))
    items.append(line("M120 136 q20 -10 40 -2 M200 134 q20 -8 40 2", 7))
    if frame == 0:
        items.append(path("M160 214 q20 34 40 0z", "#b84a5a", 6))
    elif frame == 3:
        items.append(line("M168 222 h24", 6))
    else:
        items.append(line("M156 214 q24 22 48 0", 7))
    # The shelter's badge.
    items.append(path(heart_path(240, 318, 30), "#ff8fb1", 5))
    return document(360, 360, "0 0 360 360", "".join(items))


# ---------------------------------------------------------------------------- boxes

def box_shape(x, y, w, h, state, tilt=0):
    """A cardboard box whose bottom centre is at x, y: closed, ajar or open."""
    left, top = x - w / 2, y - h
    items = [path(f"M{f(left)} {f(top)} h{f(w)} v{f(h)} h{f(-w)}z", CARDBOARD, 8),
             line(f"M{f(x)} {f(top)} v{f(h * 0.35)}", 6, CARDBOARD_DARK)]
    if state == "closed":
        items.append(path(f"M{f(left - 6)} {f(top - 12)} h{f(w + 12)} v16 h{f(-w - 12)}z", CARDBOARD, 8))
    elif state == "ajar":
        items.append(path(f"M{f(left)} {f(top)} l{f(-w * 0.2)} {f(-h * 0.3)} l{f(w * 0.45)} {f(h * 0.1)} "
                          f"L{f(x)} {f(top)}z", CARDBOARD, 7))
        items.append(path(f"M{f(x)} {f(top)} l{f(w * 0.1)} {f(-h * 0.35)} l{f(w * 0.55)} {f(h * 0.15)} "
                          f"L{f(left + w)} {f(top)}z", CARDBOARD, 7))
    else:
        items.append(path(f"M{f(left)} {f(top)} l{f(-w * 0.38)} {f(h * 0.25)} l{f(w * 0.1)} {f(-h * 0.32)} z",
                          CARDBOARD_DARK, 7))
        items.append(path(f"M{f(left + w)} {f(top)} l{f(w * 0.38)} {f(h * 0.25)} l{f(-w * 0.1)} {f(-h * 0.32)} z",
                          CARDBOARD_DARK, 7))
    return group(items, f"rotate({f(tilt)} {f(x)} {f(y)})")


def box(frame):
    state, tilt = (("closed", 0), ("closed", -6), ("ajar", 5), ("open", 0))[frame]
    content = ellipse(100, 152, 86, 8, INK, 0, 'opacity=".16"') + box_shape(100, 150, 150, 100, state, tilt)
    return document(200, 160, "0 0 200 160", content)


def cat_box(frame):
    content = ellipse(130, 190, 120, 10, INK, 0, 'opacity=".16"') + box_shape(130, 188, 210, 120, "open", 3 * frame)
    return document(260, 200, "0 0 260 200", content)


# ---------------------------------------------------------------------------- pets

RESCUE_DOG_BOX = "-250 -370 500 400"

# The dog walks out of the box in four steps, stops, then whines twice.
RESCUE_DOG = [(Worn("stand", facing=1), Look(gait=k, tail=(-10, 10)[k % 2])) for k in range(4)] + [
    (Worn("sit"), Look(gaze=-3)),
    (Worn("sit", hy=8, tilt=-6), Look(eyes="half", mouth="o", ears="down")),
    (Worn("sit", hy=10, tilt=-8), Look(eyes="closed", mouth="o", ears="down", fx=("sweat",))),
]
RESCUE_CAT = [(Worn("loaf", hy=20), Look(mouth="meow", ears="down")), (Worn("loaf", hy=16, tilt=6), Look(gaze=3))]
OFFICE = [(Worn("sit"), Look(tail=-12)), (Worn("sit", tilt=6), Look(eyes="closed", tail=12))]


def choice_card(species):
    look = Look(mouth="tongue" if species == "dog" else "smile")
    return pet_body(species, Worn("sit"), look, "-250 -470 500 553", 380, 420)


def profile(species):
    ids = Ids()
    drawn = draw(species, skins(species)[0], Worn("sit"), Look(mouth="smile"), ids)
    frame = [path("M-250 -500 H250 V90 H-250z", WHITE, 10),
             path("M-220 -470 H220 V-10 H-220z", "#d8f1ff", 0)]
    content = "".join(frame) + group(drawn.body, "translate(0 -40) scale(0.95)")
    return document(360, 360, "-270 -520 540 540", content)


def frames():
    out = {"road": road(), "car": car_rear(), "highway": highway(), "alley": alley(), "office": office()}
    out.update({f"car_2_{k}": car_side(k == 0) for k in range(2)})
    out.update({f"person_{k}": person(crouch=c, arms=a, carry=b) for k, (c, a, b) in
                enumerate(((0, "out", "box"), (0.6, "low", "box"), (0.2, "down", "")))})
    out.update({f"box_{k}": box(k) for k in range(4)})
    out.update({f"rescue_dog_{k}": pet_body("dog", w, l, RESCUE_DOG_BOX, 200, 160)
                for k, (w, l) in enumerate(RESCUE_DOG)})
    cat_person = [person(step=k, carry="bag", arms="out", shirt="#cdbcff") for k in range(3)]
    cat_person += [person(crouch=c, arms="low", carry="bag" if k < 4 else "", shirt="#cdbcff")
                   for k, c in enumerate((0.3, 0.6, 0.8, 0.8, 0.7, 0.4))]
    cat_person += [person(step=k, shirt="#cdbcff") for k in range(3)]
    out.update({f"person_cat_{k}": art for k, art in enumerate(cat_person)})
    out.update({f"cat_box_{k}": cat_box(k) for k in range(2)})
    out.update({f"rescue_cat_{k}": pet_body("cat", w, l, "-250 -360 500 438", 160, 140)
                for k, (w, l) in enumerate(RESCUE_CAT)})
    out.update({f"employee_face_{k}": employee_face(k) for k in range(4)})
    out.update({f"office_dog_{k}": pet_body("dog", w, l, "-260 -470 520 451", 300, 260)
                for k, (w, l) in enumerate(OFFICE)})
    out.update({f"office_cat_{k}": pet_body("cat", w, l, "-260 -470 520 451", 300, 260)
                for k, (w, l) in enumerate(OFFICE)})
    out.update({"profile_0": profile("dog"), "profile_1": profile("cat")})
    out.update({"choice_dog": choice_card("dog"), "choice_cat": choice_card("cat"),
                "talk_bubble": document(480, 150, "0 0 960 300",
                                        path("M40 14 H920 Q946 14 946 40 V240 Q946 266 920 266 H220 L150 296 "
                                             "L160 266 H40 Q14 266 14 240 V40 Q14 14 40 14z", WHITE, 10)),
                "choice_card": document(380, 420, "0 0 380 420",
                                        path("M40 10 H340 Q370 10 370 40 V380 Q370 410 340 410 H40 "
                                             "Q10 410 10 380 V40 Q10 10 40 10z", "#fff8ec", 8))})
    return out
