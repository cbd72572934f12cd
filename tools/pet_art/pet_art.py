#!/usr/bin/env python3
"""Draws the pets' atlases as SVG: every body frame of each dog and cat skin,
every worn item's frames for both pets, under the sprite names the game's sprite
registry asks for, the shop's pictures of the wearables, food and treats, and
the boot's mascots, the seasonal backgrounds, the walk's small finds and the
opening story's pictures. The atlas tool rasterises the folders this writes.

    pet_art.py --list                   the atlas names, one a line
    pet_art.py --additions              the authored atlases it adds drawings to
    pet_art.py --scales FILE            works out the scale each pet animation is drawn at
    pet_art.py ATLAS OUT_DIR [SCALES]   writes OUT_DIR/<sprite>.svg for one atlas, at the scales
                                        FILE holds (worked out first without one)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figure import Ids, Look, draw, head  # noqa: E402
import fitting  # noqa: E402
from poses import sets  # noqa: E402
from skins import skins  # noqa: E402
from svg import document, group, scaled  # noqa: E402
from wearables import CLOTHES, HATS, NECK, clothes, hat_over, neckwear  # noqa: E402
import home_art  # noqa: E402
import opening_art  # noqa: E402
import scene_art  # noqa: E402
import shop_icons  # noqa: E402

BODY_BOX = " ".join(str(n) for n in fitting.BODY_BOX)
BODY_SIZE = fitting.BODY_SIZE
PROFILE_BOX = " ".join(str(n) for n in fitting.PROFILE_BOX)
# Worn items are drawn on a larger canvas about the same centre at the body's pixels per unit, so that a
# tall hat on a raised head keeps its top; their frames are trimmed to what they draw anyway.
ITEM_BOX = "-345 -545 690 690"
ITEM_SIZE = 450
ITEM_KINDS = {"clothes": CLOTHES, "neck": NECK, "hat": HATS}
# Authored atlases that also take drawn pictures.
ADDITIONS = {"home": home_art.frames}


def atlas_names():
    names = [f"dog_skin_{n}" for n in skins("dog")] + [f"cat_skin_{n}" for n in skins("cat")]
    for kind, rows in ITEM_KINDS.items():
        names += [f"{kind}{row}" for row in rows]
    return names + list(shop_icons.shop_atlases()) + scene_art.scene_atlases() + ["opening"]


def body_frames(species, skin, scales):
    frames = {}
    for name, (worn, look) in sets(species).bodies.items():
        ids = Ids()
        scale = scales[species][fitting.animation_of(name)]
        if name.startswith("profile_"):
            items, _ = head(species, skin, look, ids)
            frames[name] = document(*fitting.PROFILE_SIZE, PROFILE_BOX, group(items, scaled(scale)))
            continue
        drawn = draw(species, skin, worn, look, ids, scale=scale)
        frames[name] = document(BODY_SIZE, BODY_SIZE, BODY_BOX, drawn.body)
    return frames


def item_frames(kind, row, scales):
    frames = {}
    for species in ("dog", "cat"):
        skin = skins(species)[0]
        for name, worn in sets(species).overlays.items():
            ids = Ids()
            scale = scales[species].get(fitting.animation_of(name), 1.0)
            drawn = draw(species, skin, worn, Look(), ids, with_effects=False, scale=scale)
            if kind == "clothes":
                art = clothes(row, drawn, ids)
            elif kind == "neck":
                art = neckwear(row, drawn, ids)
            else:
                art = hat_over(row, species, drawn, ids)
            content = group(art, drawn.figure_transform)
            frames[name] = document(ITEM_SIZE, ITEM_SIZE, ITEM_BOX, content, pivot=(0.5, 0.5), trim=True)
    return frames


def frames_of(atlas, scales):
    if atlas in shop_icons.shop_atlases():
        return shop_icons.frames(atlas)
    if atlas in scene_art.scene_atlases():
        return scene_art.frames(atlas)
    if atlas == "opening":
        return opening_art.frames()
    if atlas in ADDITIONS:
        return ADDITIONS[atlas]()
    for species in ("dog", "cat"):
        prefix = f"{species}_skin_"
        if atlas.startswith(prefix):
            return body_frames(species, skins(species)[int(atlas[len(prefix):])], scales())
    for kind in ITEM_KINDS:
        if atlas.startswith(kind) and atlas[len(kind):].isdigit():
            return item_frames(kind, int(atlas[len(kind):]), scales())
    raise SystemExit(f"pet_art: no atlas named {atlas}")


def write(atlas, out_dir, scales):
    os.makedirs(out_dir, exist_ok=True)
    frames = frames_of(atlas, scales)
    for stale in os.listdir(out_dir):
        if stale.endswith(".svg") and stale[:-4] not in frames:
            os.remove(os.path.join(out_dir, stale))
    for name, text in frames.items():
        target = os.path.join(out_dir, name + ".svg")
        if os.path.exists(target):
            with open(target, encoding="utf-8") as old:
                if old.read() == text:
                    continue
        with open(target, "w", encoding="utf-8") as out:
            out.write(text)


def main(argv):
    if argv[1:] == ["--list"]:
        print("\n".join(atlas_names()))
        return 0
    if argv[1:] == ["--additions"]:
        print("\n".join(ADDITIONS))
        return 0
    if len(argv) == 3 and argv[1] == "--scales":
        fitting.write_scales(argv[2])
        return 0
    if len(argv) in (3, 4):
        write(argv[1], argv[2], lambda: fitting.read_scales(argv[3]) if len(argv) == 4 else
              {species: fitting.work_out(species) for species in ("dog", "cat")})
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
