"""The room's pictures drawn from parameters, added to the room's own atlas: the
title's two pets in layers (body, bandana, what they do) and their speech
bubbles, the falling leaves, the skin capsule's lid and shine, the sparkles and
the tap burst, the reward icons and the locks."""
import math

from figure import SHAPES, Ids, Look, Worn, draw, effects
from scene_art import coin, leaf
from skins import skins
from svg import INK, WHITE, f, path, line, ellipse, circle, group, document, star_path, heart_path
from wearables import neckwear

BODY_BOX = "-230 -430 460 460"

# The title's frames by layer: (pose, look) of the body, and the effects its top layer shows.
DOG_LAYERS = [(Worn("sit"), Look(mouth="smile", tail=-12), ("bark",)),
              (Worn("sit", hy=-8, tilt=6), Look(mouth="bark", tail=14), ("bark", "music")),
              (Worn("sit"), Look(eyes="happy", mouth="tongue", tail=0), ("hearts",))]
CAT_LAYERS = [(Worn("sit"), Look(tail=10), ("music",)),
              (Worn("sit", tilt=-5), Look(eyes="happy", mouth="open", tail=-10), ("hearts",))]


def title_layers(species, layers, bandana):
    out = []
    for worn, look, fx in layers:
        ids = Ids()
        drawn = draw(species, skins(species)[0], worn, look, ids, with_effects=False)
        out.append(document(360, 360, BODY_BOX, drawn.body))
        out.append(document(360, 360, BODY_BOX, group(neckwear(bandana, drawn, Ids()), drawn.figure_transform)))
        head_x, head_y = SHAPES["sit"]["head"]
        out.append(document(360, 360, BODY_BOX,
                            "".join(effects(Look(fx=fx, phase=len(out)), (head_x + worn.hx, head_y + worn.hy)))))
    return out


def bubble(marks):
    shape = path("M40 14 H360 Q386 14 386 40 V110 Q386 134 360 134 H230 L200 154 L190 134 H40 Q14 134 14 110 V40 "
                 "Q14 14 40 14z", WHITE, 8)
    return document(400, 160, "0 0 400 160", shape + "".join(marks))


def paw(x, y, colour):
    toes = "".join(circle(x + dx, y + dy, 9, colour) for dx, dy in ((-20, -18), (-7, -28), (7, -28), (20, -18)))
    return ellipse(x, y, 18, 15, colour, 0) + toes


def dog_bubbles():
    frames = []
    for k in range(6):
        if k == 5:
            frames.append(bubble([path(heart_path(200, 80, 70), "#ff7d8e", 6)]))
            continue
        lift = -8 if k % 2 else 0
        frames.append(bubble([paw(110 + 90 * n, 90 + lift * (1 if n % 2 else -1), "#c9834a")
                              for n in range(min(k + 1, 3))]))
    return frames


def cat_bubbles():
    frames = []
    for k in range(9):
        if k == 8:
            frames.append(bubble([path(heart_path(200, 80, 70), "#ff7d8e", 6)]))
            continue
        marks = []
        for n in range(k % 4 + 1):
            x, y = 100 + 66 * n, 96 - (10 if (n + k) % 2 else 0)
            marks.append(line(f"M{x} {y} v-40 l22 -8 v36", 7) + ellipse(x - 8, y, 10, 8, INK, 0)
                         + ellipse(x + 14, y - 8, 10, 8, INK, 0))
        frames.append(bubble(marks))
    return frames


LID_OPENING = [(0, 0), (-10, -6), (-40, -14), (-80, -24), (-120, -34), (-150, -40)]


def capsule_lid(k):
    """The capsule's top half, lifting and turning open over six frames."""
    dy, angle = LID_OPENING[k]
    top = path("M60 230 A150 150 0 0 1 360 230z", "#ff9ec4", 10) + ellipse(150, 150, 30, 18, WHITE, 0, 'opacity=".7"')
    band = path("M50 226 H370 V250 H50z", "#ffd966", 8)
    return document(420, 420, "0 0 420 420", group(top + band, f"translate(0 {dy + 150}) rotate({angle} 60 240)"))


def shine(k):
    rays = []
    for n in range(12):
        a = math.radians(n * 30 + k * 6)
        inner, outer = 90, 200 + 40 * math.sin(k * 0.6 + n)
        spread = math.radians(6)
        pts = [(280 + inner * math.cos(a - spread), 280 + inner * math.sin(a - spread)),
               (280 + outer * math.cos(a), 280 + outer * math.sin(a)),
               (280 + inner * math.cos(a + spread), 280 + inner * math.sin(a + spread))]
        rays.append(path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + "z", "#fff3a0", 0, 'opacity=".85"'))
    glow = circle(280, 280, 120 + 6 * (k % 3), "#fff8d0", 0, 'opacity=".6"')
    return document(560, 560, "0 0 560 560", glow + "".join(rays))


def sparkle(kind, k):
    colour = "#ffd966" if kind == "s" else "#ffffff"
    if kind == "s":
        art = path(star_path(20, 20, 16 - 4 * k, 5, 4), colour, 3)
    else:
        art = circle(20, 20, 9 - 3 * k, colour, 3) + circle(20, 20, 3, "#fff3a0")
    return document(40, 40, "0 0 40 40", art)


def touch_burst(k):
    r = 14 + 6 * k
    ring = circle(60, 60, r, "none", 0, f'stroke="#ffffff" stroke-width="{f(8 - k * 0.8)}" '
                  f'opacity="{f(1 - k * 0.1)}"')
    dots = "".join(circle(60 + (r + 12) * math.cos(math.radians(a)), 60 + (r + 12) * math.sin(math.radians(a)),
                          max(2, 7 - k * 0.7), "#ffd966") for a in range(0, 360, 60))
    return document(120, 120, "0 0 120 120", ring + dots)


def icon(content):
    return document(120, 120, "0 0 120 120", content)


def reward_icons():
    coin = circle(60, 60, 44, "#ffcf4d", 8) + circle(60, 60, 27, "none", 0, 'stroke="#e8a52e" stroke-width="7"')
    ruby = path("M16 46 L36 20 H84 L104 46 L60 104z", "#ff6f8e", 8) + line("M16 46 H104 M36 20 L50 46 L60 104 "
                                                                           "M84 20 L70 46", 5, "#ffb7c8")
    heart = path(heart_path(60, 56, 90), "#ff7d8e", 8)
    energy = path("M66 10 L26 66 H56 L46 110 L94 48 H62z", "#ffd966", 8)
    bone = path("M30 44 a16 16 0 1 1 14 -16 L76 60 a16 16 0 1 1 16 14 a16 16 0 1 1 -14 16 L44 58 "
                "a16 16 0 1 1 -14 -14z", "#ffd966", 8)
    bottle = (path("M46 14 H74 V34 Q92 44 92 64 V100 Q92 108 84 108 H36 Q28 108 28 100 V64 Q28 44 46 34z",
                   "#8fd07a", 8) + path("M28 64 H92 V88 H28z", WHITE, 6))
    ticket = (path("M14 36 H106 V52 a10 10 0 0 0 0 16 V84 H14 V68 a10 10 0 0 0 0 -16z", "#cdbcff", 8)
              + path(star_path(60, 60, 18, 8), "#ffd966", 5))
    ad_skip = (path("M14 36 H106 V52 a10 10 0 0 0 0 16 V84 H14 V68 a10 10 0 0 0 0 -16z", "#a6dcff", 8)
               + path("M46 46 L78 60 L46 74z", WHITE, 6))
    return {"reward_coin": icon(coin), "reward_ruby": icon(ruby), "reward_heart": icon(heart),
            "reward_energy": icon(energy), "reward_gold_bone": icon(bone), "reward_bacas": icon(bottle),
            "reward_skin_ticket": icon(ticket), "reward_ad_skip": icon(ad_skip)}


def lock(size):
    art = (line("M40 50 V34 a20 20 0 0 1 40 0 V50", 12) + path("M24 50 H96 Q104 50 104 58 V104 Q104 112 96 112 H24 "
                                                                 "Q16 112 16 104 V58 Q16 50 24 50z", "#ffd966", 8)
           + circle(60, 76, 9, INK) + line("M60 80 V96", 8))
    return document(size, size, "0 -4 120 120", art)


def frames():
    out = {}
    dog_layers = title_layers("dog", DOG_LAYERS, 1)
    cat_layers = title_layers("cat", CAT_LAYERS, 5)
    out.update({f"dog_title_layer_{k}": art for k, art in enumerate(dog_layers)})
    out.update({f"cat_title_layer_{k}": art for k, art in enumerate(cat_layers)})
    out.update({f"dog_title_{k}": art for k, art in enumerate(dog_bubbles())})
    out.update({f"cat_title_{k}": art for k, art in enumerate(cat_bubbles())})
    out.update({f"fall_{k}": leaf(k) for k in range(8)})
    out.update({f"lid_{k}": capsule_lid(k) for k in range(6)})
    out.update({f"shine_{k}": shine(k) for k in range(11)})
    out.update({f"sparkle_{kind}_{k}": sparkle(kind, k) for kind in "rs" for k in range(2)})
    out.update({f"touch_{k}": touch_burst(k) for k in range(8)})
    out["touch_heart"] = document(30, 30, "0 0 40 40", path(heart_path(20, 20, 30), "#ff7d8e", 4))
    out.update(reward_icons())
    # The pooled effects' own first pictures, before they play their frames.
    out.update({"touch": touch_burst(0), "fall": leaf(0), "coin": coin(),
                "drag": document(60, 60, "0 0 40 40", path(star_path(20, 20, 16, 6, 4), "#ffd966", 3)),
                "bubble": document(40, 40, "0 0 40 40", circle(20, 20, 16, "#ffffff", 3)
                                   + circle(14, 14, 4, "#d8f1ff"))})
    out.update({"skin_lock": lock(280), "training_lock": lock(60)})
    return out
