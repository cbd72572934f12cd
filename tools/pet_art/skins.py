"""The skins by id: colours, marks and shapes of each dog and cat coat. Ids 0 to 7
are the common coats; 30 and up are the rare ones, with a mark of their own."""

INK_MARK = "#4a3b36"

DOG = {
    0: dict(fur="#f3b872", belly="#fff3dc", ear="#c9834a"),
    1: dict(fur="#fffaf0", belly="#ffffff", ear="#e3cdb0"),
    2: dict(fur="#a06c4c", belly="#f0d3b0", ear="#6f4632"),
    3: dict(fur="#5a4640", belly="#e8b27a", ear="#3f302b", pattern="brows", mark="#e8b27a", paws="#e8b27a"),
    4: dict(fur="#b8bcc6", belly="#f4f4f6", ear="#868a9c", ears="pointy", tail_kind="fluffy"),
    5: dict(fur="#fffaf0", belly="#ffffff", ear="#4a3b36", pattern="spots", mark="#4a3b36"),
    6: dict(fur="#e98f4a", belly="#fff3dc", ear="#e98f4a", ears="pointy", tail_kind="curl"),
    7: dict(fur="#fff3dc", belly="#ffffff", ear="#c9834a", ears="long", pattern="patch", mark="#d9995e"),
    30: dict(fur="#a8e6cf", belly="#f4fff9", ear="#6cc4a4", pattern="star", mark="#ffffff"),
    31: dict(fur="#ffd36e", belly="#fff6d8", ear="#e5a93c", pattern="sparkle", mark="#fff6d8",
             tail_kind="fluffy"),
    32: dict(fur="#ffbfd0", belly="#fff2f6", ear="#f08aa6", pattern="hearts", mark="#ff7d9a"),
    33: dict(fur="#cdbcff", belly="#f6f2ff", ear="#9d86e8", ears="long", pattern="spots", mark="#a995f0"),
    34: dict(fur="#a6dcff", belly="#f2faff", ear="#6bb4e6", pattern="clouds", mark="#ffffff"),
    35: dict(fur="#7b4a3a", belly="#b9f0dc", ear="#4f2e24", ears="pointy", pattern="brows", mark="#b9f0dc",
             paws="#b9f0dc", tail_kind="curl"),
    36: dict(fur="#3f4a7a", belly="#e3e7ff", ear="#2c3358", pattern="night", mark="#fff3a0",
             tail_kind="fluffy"),
}

CAT = {
    0: dict(fur="#b9bcc8", belly="#fffaf0", ear="#b9bcc8", pattern="tabby", mark="#868a9c", tail="#868a9c"),
    1: dict(fur="#f7b267", belly="#fff3dc", ear="#f7b267", pattern="tabby", mark="#dd8536", tail="#dd8536"),
    2: dict(fur="#fffaf0", belly="#ffffff", ear="#fffaf0", pattern="tabby", mark="#f3c79a"),
    3: dict(fur="#4d4754", belly="#6a6372", ear="#4d4754"),
    4: dict(fur="#fffaf0", belly="#ffffff", ear="#f7b267", pattern="calico", mark="#f7b267", mark2="#5a4a44"),
    5: dict(fur="#f6ead8", belly="#fffaf0", ear="#6b4a3a", pattern="siamese", mark="#6b4a3a", tail="#6b4a3a",
            paws="#8a6a58"),
    6: dict(fur="#3f3a44", belly="#ffffff", ear="#3f3a44", paws="#ffffff"),
    7: dict(fur="#b98a60", belly="#f6e6d0", ear="#b98a60", pattern="tabby", mark="#7a5538", tail="#7a5538",
            ears="fold"),
    30: dict(fur="#a8e6cf", belly="#f4fff9", ear="#a8e6cf", pattern="star", mark="#ffffff", tail_kind="fluffy"),
    31: dict(fur="#ffd36e", belly="#fff6d8", ear="#ffd36e", pattern="sparkle", mark="#fff6d8",
             tail_kind="fluffy"),
    32: dict(fur="#ffbfd0", belly="#fff2f6", ear="#ffbfd0", pattern="hearts", mark="#ff7d9a"),
    33: dict(fur="#cdbcff", belly="#f6f2ff", ear="#cdbcff", pattern="tabby", mark="#9d86e8", tail="#9d86e8",
             ears="fold"),
    34: dict(fur="#a6dcff", belly="#f2faff", ear="#a6dcff", pattern="clouds", mark="#ffffff"),
    35: dict(fur="#3f4a7a", belly="#e3e7ff", ear="#3f4a7a", pattern="night", mark="#fff3a0",
             tail_kind="fluffy"),
}


def skins(species):
    return DOG if species == "dog" else CAT
