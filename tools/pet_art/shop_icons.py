"""The shop's and the bag's pictures by catalog row: each wearable drawn flat on
its own (a shirt cut to the item's reach and pattern, the neckwear and the hat
off the pet), and food and treats as bags and snacks that differ by row."""
from svg import INK, WHITE, f, path, line, ellipse, circle, group, document, star_path, heart_path
from figure import Ids
from wearables import CLOTHES, HATS, NECK, clothes_pattern, hat, neckwear

ICON = 160
SNACK = 100

# row: (bag colour, label colour, mark) for the food bags.
FOOD = {
    0: ("#f3c98b", "#fff3dc", "kibble"), 1: ("#ffd966", "#fff3dc", "drumstick"), 2: ("#ff8a7a", "#fff3dc", "steak"),
    3: ("#ffab8a", "#fff3dc", "fish"), 4: ("#b9d98a", "#fff3dc", "drumstick"), 5: ("#e6d2ff", "#fff3dc", "leaf"),
    6: ("#7cc4e8", "#fff3dc", "fish"), 7: ("#8fd07a", "#fff3dc", "leaf"), 8: ("#ffe28a", "#fff3dc", "kibble"),
    9: ("#ff9ec4", "#fff3dc", "heart"), 10: ("#8c6cd6", "#ffd966", "star"), 11: ("#ffd23e", "#ff7d6e", "crown"),
}

# row: (kind, colour, second) for the treats.
BISCUIT = {
    0: ("bone", "#f3c98b", "#e0a860"), 1: ("bone", "#fffaf0", "#e6dccb"), 2: ("chips", "#ffb066", "#e8862e"),
    3: ("stick", "#ffd966", "#f2b630"), 4: ("jerky", "#d9885a", "#b0603a"), 5: ("jerky", "#b0603a", "#8a4428"),
    6: ("cubes", "#ff9c8a", "#ffd2c8"), 7: ("chew", "#8fd0c8", "#5aa89e"), 8: ("fish", "#e6d2a8", "#c9ad7a"),
    9: ("cup", "#7cc4e8", "#ffe6ee"), 10: ("cup", "#ff9ec4", "#ffffff"), 11: ("cookie", "#e8b27a", "#8a5a3a"),
    12: ("cake", "#fff3dc", "#ff6f8e"), 13: ("steak", "#d85f50", "#fff3dc"),
}


def card(size):
    """The soft round plate every picture stands on."""
    r = size / 2
    return circle(0, 0, r - 6, "#fff6ea", 0) + circle(0, 0, r - 6, "none", 0,
                                                        f'stroke="#f3e1c8" stroke-width="5"')


def icon(content, size=ICON, scale=1.0):
    half = size / 2
    body = card(size) + group(content, f"scale({f(scale)})")
    return document(size, size, f"{f(-half)} {f(-half)} {size} {size}", body)


def nothing_worn():
    return [circle(0, 0, 40, "none", 0, f'stroke="{INK}" stroke-width="9" opacity=".35"'),
            line("M-28 28 L28 -28", 9, INK, 'opacity=".35"')]


def shirt_outline(reach):
    """A flat shirt: shoulders, short sleeves and a hem that drops with the item's reach."""
    hem = min(42 + reach * 0.18, 62)
    return (f"M-22 -52 Q0 -40 22 -52 L52 -44 L70 -14 L50 -2 L42 -12 L42 {f(hem)} "
            f"Q0 {f(hem + 8)} -42 {f(hem)} L-42 -12 L-50 -2 L-70 -14 L-52 -44z")


def clothes_icon(row, ids):
    if row not in CLOTHES:
        return nothing_worn()
    base, second, pattern, reach = CLOTHES[row]
    outline = shirt_outline(reach)
    clip = ids.next("shirt")
    fill = [path(outline, base, 0)] + clothes_pattern(pattern, base, second, 0, -52, 400, chest=56)
    out = [f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>',
           group(fill, extra=f'clip-path="url(#{clip})"'),
           path(outline, "none", 8),
           line("M-22 -52 Q0 -30 22 -52", 6)]
    if reach >= 400:  # a whole-body costume shows its hood
        out.insert(0, path("M-34 -48 Q-40 -86 0 -88 Q40 -86 34 -48z", base, 8))
    return out


class Unworn:
    """A figure that is not there: the item hangs from a head at `head_transform`, with nothing in front."""

    def __init__(self, head_transform):
        self.head_transform = head_transform
        self.front = [""]  # no head or paw before it


def neck_icon(row, ids):
    if row not in NECK:
        return []
    return [neckwear(row, Unworn("translate(0 -96)"), ids)]


def hat_icon(row, species, ids):
    if row not in HATS:
        return []
    top = -84 if species == "dog" else -76
    return [group(hat(row, species, ids), f"translate(0 {f(-top + 44)})")]


def wearable(kind, row, species, ids):
    if row == 0:
        return icon(nothing_worn())
    if kind == "clothes":
        return icon(group(clothes_icon(row, ids), "translate(0 8)"), scale=1.0)
    if kind == "neck":
        return icon(neck_icon(row, ids) or nothing_worn(), scale=1.05)
    return icon(hat_icon(row, species, ids) or nothing_worn(), scale=0.62)


def food_mark(mark, x, y):
    if mark == "drumstick":
        return [ellipse(x - 4, y - 4, 14, 11, "#c9834a", 5), line(f"M{f(x + 6)} {f(y + 6)} l12 12", 7, WHITE),
                circle(x + 20, y + 20, 4, WHITE, 4)]
    if mark == "steak":
        return [ellipse(x, y, 17, 12, "#d85f50", 5), ellipse(x + 4, y - 2, 5, 4, "#fff3dc", 0)]
    if mark == "fish":
        return [path(f"M{f(x - 18)} {f(y)} Q{f(x)} {f(y - 14)} {f(x + 12)} {f(y)} Q{f(x)} {f(y + 14)} {f(x - 18)} "
                     f"{f(y)}z M{f(x + 10)} {f(y)} l10 -9 v18z", "#7cc4e8", 5)]
    if mark == "leaf":
        return [path(f"M{f(x - 14)} {f(y + 12)} Q{f(x - 14)} {f(y - 14)} {f(x + 14)} {f(y - 14)} "
                     f"Q{f(x + 14)} {f(y + 12)} {f(x - 14)} {f(y + 12)}z", "#8fd07a", 5)]
    if mark == "heart":
        return [path(heart_path(x, y + 2, 20), "#ff6f8e", 5)]
    if mark == "star":
        return [path(star_path(x, y, 17, 8), "#ffd966", 5)]
    if mark == "crown":
        return [path(f"M{f(x - 17)} {f(y + 10)} l-2 -20 l10 9 l9 -13 l9 13 l10 -9 l-2 20z", "#ffd23e", 5)]
    return [circle(x - 7, y + 3, 7, "#c9834a", 4), circle(x + 7, y + 3, 7, "#b9773f", 4),
            circle(x, y - 8, 7, "#d9995e", 4)]


def food(row):
    colour, label, mark = FOOD[row % len(FOOD)]
    out = [path("M-30 -36 h60 l8 70 q-38 10 -76 0z", colour, 7),
           line("M-30 -36 l-4 -8 h68 l-4 8", 7),
           ellipse(0, 4, 22, 18, label, 5)]
    out += food_mark(mark, 0, 4)
    out.append(line("M-20 -26 h40", 4, WHITE, 'opacity=".7"'))
    return icon(out, SNACK, 0.95)


def bone(colour):
    return path("M-20 -8 H20 a11 11 0 1 1 12 8 a11 11 0 1 1 -12 8 H-20 a11 11 0 1 1 -12 -8 a11 11 0 1 1 12 -8z",
                colour, 6)


def biscuit(row):
    kind, colour, second = BISCUIT[row % len(BISCUIT)]
    if kind == "bone":
        out = [group(bone(colour), "rotate(-25)"), circle(-6, -2, 2.5, second), circle(6, 3, 2.5, second)]
    elif kind == "chips":
        out = [group(ellipse(0, 0, 16, 11, colour if k % 2 else second, 5), f"translate({k * 12 - 12} {k * 6 - 6}) "
                     f"rotate({k * 30 - 30})") for k in range(3)]
    elif kind == "stick":
        out = [group(path("M-6 -30 h12 v60 h-12z", colour, 6), f"rotate({a})") for a in (-20, 10)]
        out.append(line("M-12 -4 l24 -8", 5, second))
    elif kind == "jerky":
        out = [group(path("M-26 -8 Q-10 -18 6 -10 Q20 -4 28 -12 L24 8 Q8 16 -4 8 Q-18 2 -28 10z", colour, 6),
                     f"translate(0 {dy})") for dy in (-9, 9)]
        out.append(line("M-12 -10 l6 6 M6 8 l6 -6", 4, second))
    elif kind == "cubes":
        out = [path(f"M{x - 11} {y - 11} h22 v22 h-22z", colour if (x + y) % 2 else second, 5)
               for x, y in ((-12, 8), (12, 8), (0, -12))]
    elif kind == "chew":
        out = [group(bone(colour), "rotate(20)"), line("M-14 -6 l6 12 M0 -8 l6 12 M14 -6 l-4 8", 4, second)]
    elif kind == "fish":
        out = [path("M-28 0 Q-6 -20 16 0 Q-6 20 -28 0z M14 0 l14 -12 v24z", colour, 6),
               circle(-14, -3, 3, INK), line("M-2 -8 v16", 4, second)]
    elif kind == "cup":
        out = [path("M-24 -10 h48 l-6 32 h-36z", colour, 6),
               path("M-26 -10 Q-20 -28 0 -24 Q20 -28 26 -10z", second, 6), circle(0, -26, 5, "#ff6f8e", 4)]
    elif kind == "cookie":
        out = [circle(0, 0, 26, colour, 6)] + [circle(x, y, 4, second) for x, y in ((-10, -8), (9, -10), (-4, 10),
                                                                                   (12, 8))]
    elif kind == "cake":
        out = [path("M-26 -4 h52 v26 h-52z", colour, 6), path("M-26 -4 q13 12 26 0 q13 12 26 0 v-8 h-52z",
                                                               second, 6),
               line("M0 -14 v-14", 6), path("M0 -36 q6 6 0 10 q-6 -4 0 -10z", "#ffd23e", 4)]
    else:
        out = [ellipse(0, 0, 30, 20, colour, 6), ellipse(-6, -3, 9, 6, second, 0),
               line("M12 -10 l6 18", 4, "#8a4428")]
    return icon(out, SNACK, 0.95)


def shop_atlases():
    """Atlas name -> (kind, rows): the shop's own pictures by catalog category."""
    return {
        "shop_clothes": 33, "shop_neck": 18, "shop_hat": 21,
        "shop_cat_clothes": 33, "shop_cat_neck": 18, "shop_cat_hat": 21,
        "shop_food": 12, "shop_biscuit": 14,
    }


def frames(atlas):
    category = atlas[len("shop_"):]
    rows = shop_atlases()[atlas]
    species = "cat" if category.startswith("cat_") else "dog"
    kind = category[len("cat_"):] if species == "cat" else category
    out = {}
    for row in range(rows):
        name = f"{category}_{row}"
        if kind == "food":
            out[name] = food(row)
        elif kind == "biscuit":
            out[name] = biscuit(row)
        else:
            out[name] = wearable(kind, row, species, Ids())
    return out
