"""Clothes, neckwear and hats by catalog row, drawn over a figure's pose.

Clothes cover the torso around the neck (short tops, long coats, whole-body
costumes) with a pattern; neckwear hangs under the chin; hats sit on the head.
Each is drawn in the figure's frame and masked by what lies in front of it."""
from svg import INK, WHITE, f, path, line, ellipse, circle, group, star_path, heart_path

# row: (base colour, second colour, pattern, reach). The reach counts from the neck, and a sitting pet's
# head and neckwear cover its first 90 or so: a short top still reaches well below them.
CLOTHES = {
    1: ("#ffffff", "#a9cbe8", "plain", 160), 2: ("#ffffff", "#7cc4e8", "stripes", 160),
    3: ("#ffd966", "#f2b630", "buttons", 185), 4: ("#b9d98a", "#8fbf5a", "pocket", 165),
    5: ("#7ca6e8", "#ffd966", "straps", 185), 6: ("#ff9c8a", "#d85f50", "check", 165),
    7: ("#f7b7c8", "#ffffff", "knit", 165), 8: ("#ffffff", "#5a7fd6", "sailor", 165),
    9: ("#cfe6ff", "#ffffff", "dots", 180), 10: ("#ff8a6e", "#ffffff", "quilt", 160),
    11: ("#ffffff", "#5a7fd6", "pinstripe", 165), 12: ("#6cc48c", "#ffffff", "number", 165),
    13: ("#ffd23e", "#4a3b36", "bands", 400), 14: ("#8fd07a", "#5aa04a", "spikes", 400),
    15: ("#b98a60", "#f0d8b8", "belly", 400), 16: ("#ffffff", "#ffc2d1", "belly", 400),
    17: ("#ff6f7d", "#fff3a0", "seeds", 185), 18: ("#ffffff", "#f2e6ff", "lace", 185),
    19: ("#6f9ad6", "#4a73b0", "buttons", 165), 20: ("#5a4a44", "#8a7a74", "zip", 165),
    21: ("#ff8fb1", "#8fd3f4", "hanbok", 180), 22: ("#3f3a44", "#ffffff", "tuxedo", 170),
    23: ("#ffffff", "#ffe6ee", "lace", 220), 24: ("#ff5a5a", "#ffffff", "trim", 175),
    25: ("#b07a50", "#ffffff", "belly", 400), 26: ("#ff9a3c", "#5aa04a", "cape", 200),
    27: ("#8c6cd6", "#ffd966", "stars", 200), 28: ("#ffffff", "#e84a5a", "pirate", 170),
    29: ("#3f5a9a", "#ffd966", "badge", 165), 30: ("#ff9a3c", "#ffe34d", "bands2", 175),
    31: ("#5a7fd6", "#ffd966", "buttons", 175), 32: ("#ffb7d5", "#ffd966", "lace", 220),
}

NECK = {
    1: ("bandana", "#ff6f6e"), 2: ("bandana", "#6fa8ff"), 3: ("bell", "#ff6f6e"), 4: ("bowtie", "#e84a5a"),
    5: ("ribbon", "#ff9ec4"), 6: ("collar", "#8a5a3a"), 7: ("lei", "#ff8fb1"), 8: ("scarf", "#ff9a3c"),
    9: ("tie", "#5a7fd6"), 10: ("pearls", "#ffffff"), 11: ("sailor", "#5a7fd6"), 12: ("bib", "#ffffff"),
    13: ("pendant_heart", "#ff6f8e"), 14: ("pendant_star", "#ffd23e"), 15: ("bell", "#3f9a5a"),
    16: ("medal", "#ffd23e"), 17: ("jewels", "#7ad6ff"),
}

HATS = {
    1: ("beanie", "#ff9a3c", "#ffffff"), 2: ("cap", "#5a7fd6", "#ffffff"), 3: ("straw", "#ffe28a", "#ff7d6e"),
    4: ("beret", "#e84a5a", "#e84a5a"), 5: ("headband", "#ff9ec4", "#ff6f8e"), 6: ("flowers", "#8fd07a", "#ff8fb1"),
    7: ("animal_frog", "#8fd07a", "#ffffff"), 8: ("animal_chick", "#ffe34d", "#ff9a3c"),
    9: ("animal_bear", "#b98a60", "#f0d8b8"), 10: ("bunny", "#ffffff", "#ffc2d1"),
    11: ("party", "#7ad6ff", "#ffd23e"), 12: ("detective", "#b09a7a", "#7a6a50"),
    13: ("pirate", "#3f3a44", "#ffffff"), 14: ("witch", "#6c4cb0", "#ffd23e"), 15: ("santa", "#ff5a5a", "#ffffff"),
    16: ("antlers", "#b07a50", "#ff5a5a"), 17: ("chef", "#ffffff", "#eeeeee"), 18: ("tophat", "#3f3a44", "#e84a5a"),
    19: ("crown", "#ffd23e", "#ff5a7a"), 20: ("tiara", "#e6e6f0", "#7ad6ff"),
}


def mask(ids, front):
    name = ids.next("mask")
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="-600" y="-700" width="1200" height="1000">'
            f'<rect x="-600" y="-700" width="1200" height="1000" fill="#fff"/>{"".join(front)}</mask>', name)


def clothes(row, drawn, ids):
    base, second, pattern, reach = CLOTHES[row]
    nx, ny = drawn.neck
    clip = ids.next("clothes")
    region = (f'<clipPath id="{clip}"><path d="{drawn.torso}"/></clipPath>')
    disc = ids.next("reach")
    disc_clip = f'<clipPath id="{disc}"><circle cx="{f(nx)}" cy="{f(ny)}" r="{f(reach)}"/></clipPath>'
    fill = [f'<circle cx="{f(nx)}" cy="{f(ny)}" r="{f(reach)}" fill="{base}"/>']
    fill += clothes_pattern(pattern, base, second, nx, ny, reach)
    inside = group(group(fill, extra=f'clip-path="url(#{disc})"'), extra=f'clip-path="url(#{clip})"')
    rim = group(line(drawn.torso, 9), extra=f'clip-path="url(#{disc})"')
    edge = group(f'<circle cx="{f(nx)}" cy="{f(ny)}" r="{f(reach)}" fill="none" stroke="{INK}" '
                 'stroke-width="8"/>', extra=f'clip-path="url(#{clip})"')
    defs, m = mask(ids, drawn.front)
    return region + disc_clip + defs + group([inside, rim, edge], extra=f'mask="url(#{m})"')


def clothes_pattern(pattern, base, second, nx, ny, reach, chest=112):
    """The pattern over a top whose neck is at (nx, ny); `chest` is how far below the neck its front
    shows clear of a sitting pet's head and neckwear."""
    out = []
    span = range(-6, 7)
    if pattern in ("stripes", "bands", "bands2", "pirate"):
        step = 34 if pattern != "bands2" else 50
        width = 14 if pattern == "stripes" else 18
        colour = second if pattern != "pirate" else "#3f5a9a"
        for k in span:
            out.append(line(f"M{f(nx - 400)} {f(ny + 20 + k * step)} h800", width, colour))
        if pattern == "pirate":
            out.append(line(f"M{f(nx - 80)} {f(ny + 30)} L{f(nx + 80)} {f(ny + 90)}", 20, second))
    elif pattern == "pinstripe":
        for k in span:
            out.append(line(f"M{f(nx + k * 26)} {f(ny - 200)} v600", 4, second))
        out.append(ellipse(nx, ny + 60, 16, 16, second, 5))
    elif pattern == "check":
        for k in span:
            out.append(line(f"M{f(nx - 400)} {f(ny + k * 30)} h800", 10, second, 'opacity=".6"'))
            out.append(line(f"M{f(nx + k * 30)} {f(ny - 300)} v600", 10, second, 'opacity=".6"'))
    elif pattern in ("dots", "seeds", "stars"):
        for i in span:
            for j in span:
                x, y = nx + i * 34 + (j % 2) * 17, ny + j * 34
                if pattern == "stars":
                    out.append(path(star_path(x, y, 9, 4), second, 0))
                elif pattern == "seeds":
                    out.append(ellipse(x, y, 3, 5, second, 0))
                else:
                    out.append(circle(x, y, 7, second))
    elif pattern == "knit":
        for k in span:
            out.append(line(f"M{f(nx - 400)} {f(ny + k * 24)} q10 10 20 0 " + "q10 10 20 0 " * 40, 5, second))
    elif pattern == "quilt":
        for k in span:
            out.append(line(f"M{f(nx - 400)} {f(ny + 30 + k * 30)} h800", 5, second))
        out.append(line(f"M{f(nx)} {f(ny - 10)} v400", 6, "#ffffff"))
    elif pattern in ("buttons", "zip", "badge", "number", "pocket"):
        if pattern == "zip":
            out.append(line(f"M{f(nx)} {f(ny)} v400", 6, second))
        elif pattern == "number":
            out.append(line(f"M{f(nx - 12)} {f(ny + 34)} l14 -10 v44", 10, second))
        elif pattern == "badge":
            out.append(path(star_path(nx - 30, ny + 50, 16, 7), second, 5))
        elif pattern == "pocket":
            out.append(path(f"M{f(nx - 30)} {f(ny + 40)} h60 v30 q-30 14 -60 0z", second, 5))
        else:
            for k in range(4):
                out.append(circle(nx, ny + 26 + k * 30, 7, second, 4))
    elif pattern == "straps":
        for side in (-1, 1):
            out.append(line(f"M{f(nx + side * 40)} {f(ny - 20)} L{f(nx + side * 26)} {f(ny + 60)}", 14, second))
        out.append(path(f"M{f(nx - 400)} {f(ny + 60)} h800 v400 h-800z", "#5a7fd6", 0))
    elif pattern == "sailor":
        out.append(path(f"M{f(nx - 70)} {f(ny - 10)} L{f(nx)} {f(ny + 60)} L{f(nx + 70)} {f(ny - 10)} v40 "
                        f"L{f(nx)} {f(ny + 90)} L{f(nx - 70)} {f(ny + 30)}z", second, 6))
        out.append(path(f"M{f(nx - 14)} {f(ny + 64)} l14 14 l14 -14 l-14 -8z", "#e84a5a", 5))
    elif pattern == "belly":
        out.append(ellipse(nx, ny + 90, 60, 90, second, 0))
    elif pattern == "spikes":
        # A dinosaur: scale spots all over, a pale ridged tummy and yellow plates on the shoulders, so
        # that it reads as a costume from the front and from the side.
        for i in span:
            for j in range(-2, 9):
                out.append(circle(nx + i * 52 + (j % 2) * 26, ny + j * 46, 11, second))
        out.append(ellipse(nx, ny + 120, 34, 74, "#e6f5b8", 0))
        for k in range(4):
            out.append(line(f"M{f(nx - 24)} {f(ny + 78 + k * 28)} q24 8 48 0", 5, "#b9d98a"))
        for side in (-1, 1):
            for k in range(3):
                x = nx + side * (46 + k * 30)
                out.append(path(f"M{f(x - 13)} {f(ny + 44 + k * 22)} l13 -24 l13 24z", "#ffe34d", 5))
    elif pattern == "lace":
        for k in span:
            out.append(circle(nx + k * 30, ny + reach - 14, 16, second, 4))
        out.append(line(f"M{f(nx - 400)} {f(ny + 40)} h800", 10, second))
    elif pattern == "hanbok":
        out.append(path(f"M{f(nx - 400)} {f(ny + 50)} h800 v400 h-800z", second, 0))
        out.append(path(f"M{f(nx - 40)} {f(ny)} L{f(nx + 10)} {f(ny + 50)}", "none", 0))
        out.append(line(f"M{f(nx - 40)} {f(ny - 4)} L{f(nx + 14)} {f(ny + 46)}", 12, "#ffffff"))
        out.append(line(f"M{f(nx + 6)} {f(ny + 44)} q10 30 -6 50", 9, "#e84a5a"))
    elif pattern == "tuxedo":
        out.append(path(f"M{f(nx - 30)} {f(ny - 10)} L{f(nx)} {f(ny + 120)} L{f(nx + 30)} {f(ny - 10)}z",
                        second, 0))
        out.append(path(f"M{f(nx - 20)} {f(ny + 6)} l20 8 l20 -8 v18 l-20 -8 l-20 8z", "#e84a5a", 4))
    elif pattern == "plain":
        # A plain tee shows its hem and a small heart on the chest, so that white reads as a shirt on a
        # pale coat too.
        out.append(f'<circle cx="{f(nx)}" cy="{f(ny)}" r="{f(reach - 12)}" fill="none" stroke="{second}" '
                   'stroke-width="16"/>')
        out.append(path(heart_path(nx, ny + chest, 26), "#ff8fa3", 5))
    elif pattern == "trim":
        out.append(f'<circle cx="{f(nx)}" cy="{f(ny)}" r="{f(reach)}" fill="none" stroke="{second}" '
                   'stroke-width="40"/>')
        out.append(line(f"M{f(nx)} {f(ny)} v400", 14, second))
    elif pattern == "cape":
        out.append(path(f"M{f(nx - 30)} {f(ny - 6)} q30 20 60 0 l-10 20 q-20 10 -40 0z", second, 5))
        for k in (-1, 0, 1):
            out.append(line(f"M{f(nx + k * 50)} {f(ny + 30)} q10 60 0 140", 6, "#e07a20"))
    return out


def neckwear(row, drawn, ids):
    kind, colour = NECK[row]
    y = 84
    out = []
    band = f"M-70 {y - 16} Q0 {y + 24} 70 {y - 16}"
    if kind == "bandana":
        out.append(path(f"M-66 {y - 14} Q0 {y + 14} 66 {y - 14} Q30 {y + 40} 0 {y + 66} Q-30 {y + 40} -66 {y - 14}z",
                        colour, 8))
        out += [circle(-20, y + 20, 5, WHITE), circle(16, y + 30, 5, WHITE), circle(0, y + 48, 4, WHITE)]
    elif kind in ("bell", "collar", "pearls", "jewels", "pendant_heart", "pendant_star", "medal", "lei"):
        if kind == "pearls" or kind == "jewels" or kind == "lei":
            for k in range(-5, 6):
                x = k * 13
                yy = y - 14 + 22 * (1 - (k / 5.5) ** 2)
                if kind == "lei":
                    out.append(path(star_path(x, yy, 14, 8, 5), colour if k % 2 else "#ffe34d", 5))
                else:
                    out.append(circle(x, yy, 8, colour if kind == "pearls" or k % 2 else "#ff8fb1", 4))
        else:
            out.append(line(band, 24, INK))
            out.append(line(band, 14, colour if kind != "medal" else "#e84a5a"))
        if kind == "bell":
            out.append(circle(0, y + 22, 16, "#ffd23e", 6))
            out.append(line(f"M-8 {y + 26} h16", 4))
        elif kind == "collar":
            out.append(path(f"M-12 {y - 2} h24 v16 h-24z", "#ffd23e", 5))
        elif kind == "pendant_heart":
            out.append(path(heart_path(0, y + 26, 20), colour, 6))
        elif kind == "pendant_star":
            out.append(path(star_path(0, y + 28, 20, 9), colour, 6))
        elif kind == "medal":
            out.append(circle(0, y + 30, 20, colour, 6))
            out.append(path(star_path(0, y + 30, 10, 4), "#fff3a0", 0))
        elif kind == "jewels":
            out.append(path(f"M0 {y + 10} l14 16 l-14 20 l-14 -20z", colour, 5))
    elif kind in ("bowtie", "ribbon"):
        out.append(path(f"M0 {y + 4} L-36 {y - 14} V{y + 26}z M0 {y + 4} L36 {y - 14} V{y + 26}z", colour, 7))
        out.append(circle(0, y + 4, 9, colour, 6))
        if kind == "ribbon":
            out.append(path(f"M-6 {y + 10} l-12 34 l10 -4 l8 8z M6 {y + 10} l12 34 l-10 -4 l-8 8z", colour, 5))
    elif kind == "scarf":
        out.append(line(band, 34, INK))
        out.append(line(band, 24, colour))
        out.append(path(f"M30 {y - 4} l16 60 h-26 l-6 -56z", colour, 7))
        out.append(line(f"M-60 {y - 10} h120", 4, "#ffffff", 'opacity=".6"'))
    elif kind == "tie":
        out.append(line(band, 18, INK))
        out.append(line(band, 8, WHITE))
        out.append(path(f"M-8 {y} h16 l6 16 l-10 50 h-8 l-10 -50z", colour, 6))
    elif kind == "sailor":
        out.append(path(f"M-70 {y - 16} Q0 {y + 24} 70 {y - 16} L50 {y + 40} L0 {y + 60} L-50 {y + 40}z", colour, 7))
        out.append(line(f"M-54 {y + 26} L0 {y + 44} L54 {y + 26}", 5, WHITE))
    elif kind == "bib":
        out.append(path(f"M-56 {y - 14} Q0 {y + 20} 56 {y - 14} Q60 {y + 60} 0 {y + 62} Q-60 {y + 60} -56 {y - 14}z",
                        colour, 7))
        for k in range(-2, 3):
            out.append(circle(k * 22, y + 60, 10, colour, 4))
    head_frame = group(out, drawn.head_transform)
    front = [drawn.front[0]] if kind not in () else drawn.front
    defs, m = mask(ids, front + drawn.front[1:])
    # A curled or lying pet's chin rests near the floor: what would hang below it lies under the pet.
    ground = ids.next("ground")
    defs += f'<clipPath id="{ground}"><rect x="-1000" y="-1000" width="2000" height="1000"/></clipPath>'
    return defs + group(head_frame, extra=f'mask="url(#{m})" clip-path="url(#{ground})"')


def hat(row, species, ids):
    kind, colour, second = HATS[row]
    top = -84 if species == "dog" else -76
    out = []
    if kind == "beanie":
        out.append(path(f"M-78 {top + 14} Q-80 {top - 86} 0 {top - 88} Q80 {top - 86} 78 {top + 14}z", colour, 8))
        out.append(path(f"M-84 {top - 6} h168 v26 h-168z", colour, 8))
        out.append(circle(0, top - 94, 18, second, 7))
    elif kind == "cap":
        out.append(path(f"M-74 {top + 6} Q-74 {top - 70} 0 {top - 72} Q74 {top - 70} 74 {top + 6}z", colour, 8))
        out.append(path(f"M-10 {top + 4} Q60 {top - 8} 120 {top + 10} Q70 {top + 24} -10 {top + 12}z", colour, 8))
        out.append(circle(0, top - 72, 8, second, 5))
    elif kind == "straw":
        out.append(ellipse(0, top, 92, 22, colour, 8))
        out.append(path(f"M-52 {top - 4} q-2 -58 52 -58 q54 0 52 58 q-52 16 -104 0z", "#ffe9a8", 8))
        out.append(path(f"M-51 {top - 20} q51 15 102 0 l1 16 q-52 16 -104 0z", second, 6))
    elif kind == "beret":
        out.append(path(f"M-90 {top + 4} Q-100 {top - 60} 10 {top - 56} Q104 {top - 50} 86 {top + 4} Q0 {top + 20} -90 {top + 4}z",
                        colour, 8))
        out.append(line(f"M10 {top - 56} l6 -16", 8))
    elif kind == "headband":
        out.append(line(f"M-96 {top + 30} Q0 {top - 40} 96 {top + 30}", 24, INK))
        out.append(line(f"M-96 {top + 30} Q0 {top - 40} 96 {top + 30}", 14, colour))
        out.append(path(f"M40 {top - 10} l-34 -22 v44z M40 {top - 10} l34 -22 v44z", second, 7))
        out.append(circle(40, top - 10, 10, second, 6))
    elif kind == "flowers":
        out.append(line(f"M-96 {top + 24} Q0 {top - 40} 96 {top + 24}", 14, colour))
        for k in range(-3, 4):
            x, y = k * 28, top - 10 + abs(k) * 10 - 6
            out.append(path(star_path(x, y, 16, 9, 5), second if k % 2 else "#ffe34d", 5))
            out.append(circle(x, y, 5, "#fff3a0"))
    elif kind.startswith("animal") or kind == "bunny":
        out.append(path(f"M-96 {top + 40} Q-104 {top - 80} 0 {top - 80} Q104 {top - 80} 96 {top + 40} Q0 {top + 10} -96 {top + 40}z",
                        colour, 8))
        if kind == "animal_frog":
            for side in (-1, 1):
                out.append(circle(side * 46, top - 76, 24, WHITE, 7))
                out.append(circle(side * 46, top - 74, 10, "#3a2620"))
        elif kind == "animal_chick":
            out.append(path(f"M-10 {top - 78} q10 -30 20 0 M0 {top - 80} q16 -26 24 4", colour, 7))
            out.append(path(f"M-14 {top - 20} l14 12 l14 -12z", second, 5))
            for side in (-1, 1):
                out.append(circle(side * 30, top - 40, 6, "#3a2620"))
        elif kind == "animal_bear":
            for side in (-1, 1):
                out.append(circle(side * 70, top - 64, 24, colour, 8))
                out.append(circle(side * 70, top - 64, 11, second))
        else:
            for side in (-1, 1):
                out.append(path(f"M{side * 20} {top - 70} q{side * 10} -90 {side * 34} -86 q{side * 20} 20 "
                                f"{side * 2} 86z", colour, 8))
                out.append(path(f"M{side * 26} {top - 76} q{side * 8} -60 {side * 22} -62 q{side * 8} 16 "
                                f"0 60z", second, 0))
    elif kind == "party":
        out.append(path(f"M-54 {top + 4} L0 {top - 120} L54 {top + 4}z", colour, 8))
        for k in range(3):
            out.append(circle(-14 + k * 14, top - 26 - k * 30, 7, second))
        out.append(circle(0, top - 124, 14, second, 6))
    elif kind == "detective":
        out.append(path(f"M-80 {top + 8} Q-80 {top - 70} 0 {top - 72} Q80 {top - 70} 80 {top + 8}z", colour, 8))
        out.append(path(f"M-96 {top + 4} q20 -16 40 -4 M56 {top} q20 -12 40 4", "none", 8))
        out.append(line(f"M-78 {top - 14} h156", 10, second))
    elif kind == "pirate":
        out.append(path(f"M-110 {top + 6} Q-60 {top - 90} 0 {top - 90} Q60 {top - 90} 110 {top + 6} Q0 {top - 20} -110 {top + 6}z",
                        colour, 8))
        out.append(circle(0, top - 46, 14, second, 5))
        out.append(line(f"M-12 {top - 30} l24 -30 M12 {top - 30} l-24 -30", 5, second))
    elif kind == "witch":
        out.append(ellipse(0, top + 2, 110, 22, colour, 8))
        out.append(path(f"M-56 {top} L20 {top - 170} L56 {top}z", colour, 8))
        out.append(path(f"M-50 {top - 20} h104 l-4 -18 h-96z", second, 5))
    elif kind == "santa":
        out.append(path(f"M-76 {top + 6} Q-60 {top - 110} 60 {top - 90} L100 {top - 30} Q40 {top - 60} 76 {top + 6}z",
                        colour, 8))
        out.append(path(f"M-86 {top - 6} h172 v30 h-172z", second, 8))
        out.append(circle(104, top - 28, 18, second, 7))
    elif kind == "antlers":
        for side in (-1, 1):
            out.append(line(f"M{side * 40} {top + 10} q{side * 10} -60 {side * 40} -80 M{side * 48} {top - 40} "
                            f"l{side * 30} -10 M{side * 60} {top - 64} l{side * 6} -30", 26, INK))
            out.append(line(f"M{side * 40} {top + 10} q{side * 10} -60 {side * 40} -80 M{side * 48} {top - 40} "
                            f"l{side * 30} -10 M{side * 60} {top - 64} l{side * 6} -30", 14, colour))
        out.append(line(f"M-90 {top + 22} Q0 {top - 30} 90 {top + 22}", 12, second))
    elif kind == "chef":
        out.append(path(f"M-56 {top + 10} V{top - 50} Q-90 {top - 70} -70 {top - 110} Q-50 {top - 140} -20 {top - 116} "
                        f"Q0 {top - 150} 24 {top - 118} Q60 {top - 140} 72 {top - 104} Q90 {top - 70} 56 {top - 50} "
                        f"V{top + 10}z", colour, 8))
        out.append(line(f"M-56 {top - 16} h112", 5, "#d0d0d8"))
    elif kind == "tophat":
        out.append(ellipse(0, top + 2, 96, 20, colour, 8))
        out.append(path(f"M-58 {top} V{top - 110} H58 V{top}z", colour, 8))
        out.append(path(f"M-58 {top - 30} h116 v-18 h-116z", second, 5))
    elif kind == "crown":
        out.append(path(f"M-66 {top + 8} L-74 {top - 70} L-36 {top - 34} L0 {top - 90} L36 {top - 34} L74 {top - 70} "
                        f"L66 {top + 8}z", colour, 8))
        for x in (-36, 0, 36):
            out.append(circle(x, top - 10, 9, second, 4))
    elif kind == "tiara":
        out.append(line(f"M-90 {top + 24} Q0 {top - 26} 90 {top + 24}", 12, colour))
        out.append(path(f"M-40 {top - 2} L-20 {top - 40} L0 {top - 12} L20 {top - 40} L40 {top - 2}z", colour, 6))
        out.append(path(f"M0 {top - 14} l10 14 l-10 14 l-10 -14z", second, 4))
    return out


def hat_over(row, species, drawn, ids):
    return group(hat(row, species, ids), drawn.head_transform)
