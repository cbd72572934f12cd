"""How large each animation's figure is drawn so that all of it stays inside the body frame.

A pet's body frames share one picture: the viewBox below, with the ground at y 0 between the feet. A pose
that reaches out of it (a long ear lying down, a fluffy tail raised, hearts over a head) would show cut
straight at the picture's edge, so every frame of that animation is drawn smaller, about the point
between its feet, until the farthest any skin reaches keeps a margin from every edge. One scale for the
whole animation keeps its frames from changing size as they play, and the worn items' frames of the
animation take the same scale, so they stay on the body."""
import json
import math
import os
import re

from bounds import extent
from figure import Ids, draw, head
from poses import sets
from skins import skins

BODY_BOX = (-230, -430, 460, 460)
BODY_SIZE = 300
# The profile picture is the head alone, about its centre.
PROFILE_BOX = (-160, -140, 320, 250)
PROFILE_SIZE = (200, 156)
MARGIN = 6  # drawing units, about four pixels of a body frame


def animation_of(frame):
    """The animation a body or overlay frame belongs to: its name without the frame's number."""
    return re.sub(r"\d+$", "", frame)


def outline_skins(species):
    """One skin of each outline: skins that differ only in their colours and marks reach as far."""
    kinds = {}
    for skin in skins(species).values():
        kinds.setdefault((skin.get("ears"), skin.get("tail_kind")), skin)
    return list(kinds.values())


def scale_to_fit(reach, frame=BODY_BOX):
    """The largest scale (at most 1, in hundredths, as the drawing writes it) that keeps a drawing reaching
    `reach` (left, top, right, bottom; about the point 0 0 it is scaled from) inside the frame's margin."""
    left, top, width, height = frame
    room = (left + MARGIN, top + MARGIN, left + width - MARGIN, top + height - MARGIN)
    scale = 1.0
    for far, edge in zip(reach, room):
        if far * edge > 0 and abs(far) > abs(edge):
            scale = min(scale, edge / far)
    return math.floor(scale * 100) / 100


def work_out(species):
    """Each animation's scale, by animation name."""
    reach = {}
    for skin in outline_skins(species):
        for name, (worn, look) in sets(species).bodies.items():
            if name.startswith("profile_"):
                box = extent("".join(head(species, skin, look, Ids())[0]))
            else:
                box = extent(draw(species, skin, worn, look, Ids()).body)
            stem = animation_of(name)
            seen = reach.get(stem, box)
            reach[stem] = (min(seen[0], box[0]), min(seen[1], box[1]), max(seen[2], box[2]),
                           max(seen[3], box[3]))
    return {stem: scale_to_fit(box, PROFILE_BOX if stem.startswith("profile_") else BODY_BOX)
            for stem, box in reach.items()}


def write_scales(path):
    scratch = path + ".part"
    with open(scratch, "w", encoding="utf-8") as out:
        json.dump({species: work_out(species) for species in ("dog", "cat")}, out, indent=1, sort_keys=True)
    os.replace(scratch, path)


def read_scales(path):
    with open(path, encoding="utf-8") as source:
        return json.load(source)
