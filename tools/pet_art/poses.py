"""Every frame the pets' sprite registry asks for, as a pose.

Each set lists its overlay poses (the frames the worn clothes, neckwear and hats
are drawn for, by overlay sprite name) and its body frames. A body frame takes the
worn pose of the overlay frame the game shows with it, so a worn item always sits
where the body is; the body alone adds its eyes, mouth, tail and effects."""
from figure import Worn, Look

SIT = Worn("sit")
LIE = Worn("lie")
CURL = Worn("curl")
BOW = Worn("bow")
STAND = Worn("stand")
LOAF = Worn("loaf")


class Sets:
    def __init__(self):
        self.bodies = {}    # sprite name -> (Worn, Look)
        self.overlays = {}  # sprite name -> Worn

    def overlay(self, names, poses):
        for name, pose in zip(names, poses):
            self.overlays[name] = pose

    def body(self, name, pose, look=Look()):
        self.bodies[name] = (pose, look)


def numbered(prefix, first, last):
    return [f"{prefix}{n}" for n in range(first, last + 1)]


def wag(frame, amount=14):
    return amount if frame % 2 else -amount


# ---------------------------------------------------------------------------- dog

def dog_sets():
    s = Sets()
    s.body("profile_dog", SIT, Look(mouth="tongue"))

    sit = [SIT, SIT.but(hy=-6, tilt=5)]
    s.overlay(numbered("sitdown_dog_", 1, 2), sit)
    for i, name in enumerate(numbered("sitdown_dog_", 1, 12)):
        raised = i in (2, 3, 8, 9)
        eyes = "closed" if i == 5 else "half" if i == 6 else "open"
        s.body(name, sit[1 if raised else 0], Look(eyes=eyes, mouth="tongue" if raised else "smile", tail=wag(i)))

    laying = [SIT.but(breath=0.94, hy=8), LIE.but(hy=-40), LIE.but(hy=-20), LIE, LIE.but(tilt=-9)]
    s.overlay(numbered("dog_laying", 1, 5), laying)
    pair = [0, 1, 2, 3, 3, 3, 3, 4, 3]
    looks = [Look(), Look(), Look(), Look(), Look(eyes="closed"), Look(tail=18), Look(eyes="half"),
             Look(mouth="tongue", tail=-10), Look(eyes="half", tail=8)]
    for i, name in enumerate(numbered("dog_laying", 1, 9)):
        s.body(name, laying[pair[i]], looks[i])

    angry = [SIT.but(hy=8), SIT.but(hy=4, hx=-6)]
    s.overlay(numbered("angry_dog_", 1, 2), angry)
    for i, name in enumerate(numbered("angry_dog_", 1, 10)):
        fx = ("anger", "shake") if i >= 6 else ("anger",)
        s.body(name, angry[i % 2], Look(eyes="angry", ears="back", mouth="growl" if i % 2 == 0 else "bark",
                                        fx=fx, phase=i, tail=-20))

    happy = [SIT.but(tilt=-6), SIT.but(tilt=6)]
    s.overlay(numbered("happy_", 1, 2), happy)
    for i, name in enumerate(numbered("happy_", 1, 7)):
        s.body(name, happy[i % 2 if i < 5 else 0],
               Look(eyes="happy", mouth="tongue", ears="up", tail=wag(i, 20), fx=("hearts",) if i >= 3 else (),
                    phase=i))

    eating = [SIT, SIT.but(hy=40), SIT.but(hy=80), SIT.but(hy=96), SIT.but(hy=88), SIT.but(hy=100)]
    s.overlay(numbered("eating_dog_", 1, 6), eating)
    pair = [0, 1, 2, 3, 4, 5, 4, 5, 4, 5]
    for i, name in enumerate(numbered("eating_dog_", 1, 10)):
        s.body(name, eating[pair[i]], Look(eyes="open" if i < 3 else "happy", mouth="chew" if i % 2 else "open",
                                          tail=wag(i, 10), fx=("crumbs",) if i >= 3 else (), phase=i, gaze=0))

    turn_names = [f"sleeping_turn_dog_{n}" for n in (2, 4, 5, 7, 8, 9)]
    turn = [STAND, STAND.but(facing=-1), STAND.but(hy=20), CURL.but(hy=-40), CURL.but(hy=-20), CURL]
    s.overlay(turn_names, turn)
    for i, name in enumerate(turn_names):
        s.body(name, turn[i], Look(eyes="half" if i < 4 else "closed", tail=wag(i), gait=i if i < 3 else -1))

    sleeping = [CURL, CURL.but(breath=1.04)]
    s.overlay(numbered("sleeping_dog_", 1, 2), sleeping)
    for i, name in enumerate(numbered("sleeping_dog_", 1, 6)):
        s.body(name, sleeping[i % 2], Look(eyes="closed", mouth="smile", fx=("zzz",), phase=i))

    stretch = [CURL, CURL.but(hy=-40), BOW.but(hy=-20), BOW, BOW.but(hy=-30, tilt=-6), SIT.but(hy=10),
               SIT.but(tilt=-8), SIT.but(tilt=8)]
    s.overlay(numbered("stretching_dog_", 1, 4) + numbered("stretching_dog_", 10, 13), stretch)
    for i, name in enumerate(numbered("stretching_dog_", 1, 15)):
        w = i if i <= 3 else 3 if i <= 8 else i - 5 if i <= 10 else 6 if i % 2 else 7
        mouth = "yawn" if i in (3, 4, 5) else "smile"
        eyes = "half" if i in (0, 1) else "closed" if i in (4, 5, 6) else "open"
        fx = ("shake",) if i >= 11 else ("sparkle",) if i == 8 else ()
        s.body(name, stretch[w], Look(eyes=eyes, mouth=mouth, tail=wag(i, 10), fx=fx, phase=i))

    ball_names = numbered("playing_ball_dog_", 2, 5)
    ball = [BOW, BOW.but(lift=-40, hy=-10), LIE.but(paws=(0.6, 0)), LIE.but(tilt=8)]
    s.overlay(ball_names, ball)
    for i, name in enumerate(ball_names):
        s.body(name, ball[i], Look(eyes="open" if i < 2 else "happy", mouth="tongue", tail=wag(i, 22)))

    toy = [SIT, SIT.but(hy=30), SIT.but(hy=60), LIE.but(hy=-10), LIE, LIE, LIE.but(tilt=-10),
           LIE.but(tilt=10), LIE.but(tilt=-10, hx=-6), LIE.but(tilt=10, hx=6)]
    s.overlay(numbered("playing_toy_dog_", 1, 10), toy)
    for i, name in enumerate(numbered("playing_toy_dog_", 1, 10)):
        s.body(name, toy[i], Look(eyes="happy" if i >= 5 else "open", mouth="chew" if i >= 3 else "smile",
                                  tail=wag(i, 20), fx=("music",) if i >= 6 else (), phase=i))

    poo = [SIT, SIT.but(breath=0.92, lift=6, hy=6)]
    s.overlay(numbered("poo_dog_", 1, 2), poo)
    for i, name in enumerate(numbered("poo_dog_", 1, 6)):
        squat = i in (1, 2, 3)
        s.body(name, poo[1 if squat else 0], Look(eyes="strain" if squat else "happy", mouth="flat" if squat
                                                  else "tongue", tail=30 if squat else wag(i),
                                                  fx=("sweat",) if squat else ("sparkle",) if i >= 4 else (),
                                                  phase=i))

    snack = [SIT.but(hy=-10, tilt=-5), SIT.but(hy=-20), SIT.but(lift=-30, hy=-20), SIT, SIT.but(hy=5),
             SIT.but(tilt=4), SIT.but(tilt=-4)]
    s.overlay(numbered("eating_snack_dog_", 1, 7), snack)
    mouths = ["smile", "open", "open", "chew", "chew", "chew", "tongue"]
    for i, name in enumerate(numbered("eating_snack_dog_", 1, 7)):
        s.body(name, snack[i], Look(eyes="wide" if i < 3 else "happy", mouth=mouths[i], tail=wag(i, 18),
                                    fx=("crumbs",) if i >= 4 else (), phase=i))

    what = [SIT.but(tilt=6), SIT.but(tilt=14), SIT.but(tilt=20), SIT.but(tilt=20, hx=4)]
    s.overlay(numbered("gyauttung", 1, 4), what)
    for i, name in enumerate(numbered("gyauttung", 1, 4)):
        s.body(name, what[i], Look(eyes="wide", mouth="o" if i >= 2 else "smile", ears="up",
                                   fx=("question",) if i >= 1 else ()))

    sitting = [STAND, BOW.but(hy=-30), SIT, SIT.but(tilt=5)]
    s.overlay(numbered("sit_ing_", 1, 4), sitting)
    for i, name in enumerate(numbered("sit_ing_", 1, 4)):
        s.body(name, sitting[i], Look(eyes="open", mouth="tongue" if i == 3 else "smile", tail=wag(i)))

    hand = [SIT, SIT.but(paws=(0.4, 0)), SIT.but(paws=(0.8, 0)), SIT.but(paws=(0.8, 0), tilt=6),
            SIT.but(paws=(0.8, 0), hy=-4), SIT.but(paws=(0.8, 0), tilt=-4)]
    s.overlay(numbered("hand_dog", 1, 6), hand)
    for i, name in enumerate(numbered("hand_dog", 1, 6)):
        s.body(name, hand[i], Look(eyes="happy" if i >= 3 else "open", mouth="tongue", tail=wag(i, 18)))

    bark = [SIT, SIT.but(hy=-8)]
    s.overlay(numbered("barking", 1, 2), bark)
    for i, name in enumerate(numbered("barking", 1, 5)):
        s.body(name, bark[0 if i == 0 else 1], Look(eyes="open", mouth="bark" if i % 2 else "smile",
                                                   ears="up", fx=("bark",) if i % 2 else (), tail=wag(i)))

    petted = [SIT.but(tilt=-4), SIT, SIT.but(tilt=4), SIT.but(tilt=10), SIT.but(tilt=10, hx=4),
              SIT.but(tilt=12), SIT.but(tilt=8)]
    s.overlay(numbered("bubibubi_dog", 1, 7), petted)
    for i, name in enumerate(numbered("bubibubi_dog", 1, 7)):
        s.body(name, petted[i], Look(eyes="happy" if i >= 3 else "open", mouth="tongue" if i >= 5 else "smile",
                                     tail=wag(i, 20), fx=("hearts",) if i >= 3 else (), phase=i))

    dig_names = numbered("digging", 2, 5)
    dig = [BOW, BOW.but(hy=10), BOW.but(paws=(0.5, 0)), BOW.but(hy=15)]
    s.overlay(dig_names, dig)
    for i, name in enumerate(dig_names):
        s.body(name, dig[i], Look(eyes="open", mouth="tongue", tail=wag(i, 24), fx=("dust",), phase=i))

    run_names = numbered("dog_running_b", 1, 4)
    running = [STAND, STAND.but(lift=-12), STAND, STAND.but(lift=-6)]
    s.overlay(run_names, running)
    for i, name in enumerate(run_names):
        s.body(name, running[i], Look(eyes="happy", mouth="tongue", gait=i, tail=wag(i, 16)))

    for i, name in enumerate(numbered("bath_dog_", 1, 3)):
        s.body(name, SIT.but(tilt=(-4, 0, 4)[i]), Look(eyes="closed" if i != 1 else "happy", mouth="smile",
                                                      fx=("bubbles",), phase=i))
    for i, name in enumerate(numbered("shaking", 1, 4)):
        s.body(name, SIT.but(hx=(-10, 10, -14, 14)[i], tilt=(-14, 14, -18, 18)[i]),
               Look(eyes="closed", mouth="smile", ears="up" if i % 2 else "down", fx=("drops", "shake"),
                    tail=wag(i, 24), phase=i))
    return s


# ---------------------------------------------------------------------------- cat

def cat_sets():
    s = Sets()
    s.body("profile_cat", SIT)

    bread = [SIT.but(breath=0.9, hy=10), LOAF]
    s.overlay(numbered("bread_cat", 1, 2), bread)
    for i, name in enumerate(numbered("bread_cat", 1, 4)):
        s.body(name, bread[0 if i == 0 else 1], Look(eyes=("open", "open", "half", "closed")[i]))

    sit = [SIT, SIT.but(tilt=5), SIT.but(tilt=8, hy=-4), SIT.but(tilt=3)]
    s.overlay(numbered("cat_sitdown", 1, 4), sit)
    pair = [0, 0, 1, 2, 3]
    for i, name in enumerate(numbered("cat_sitdown", 1, 5)):
        s.body(name, sit[pair[i]], Look(eyes="closed" if i == 1 else "open", tail=wag(i, 12)))
    s.body("basic_center", SIT, Look())
    s.body("basic_left", SIT, Look(gaze=-1, tail=-12))
    s.body("basic_right", SIT, Look(gaze=1, tail=12))

    groom = [SIT, SIT.but(paws=(0.5, 0)), SIT.but(paws=(1, 0), hy=6), SIT.but(paws=(1, 0), hy=10, tilt=-8),
             SIT.but(paws=(1, 0), tilt=-12), SIT.but(paws=(1, 0), tilt=-8), SIT.but(paws=(1, 0), tilt=-12),
             SIT.but(paws=(0.5, 0), tilt=-4), SIT]
    s.overlay(numbered("cat_grooming", 1, 9), groom)
    for i, name in enumerate(numbered("cat_grooming", 1, 9)):
        s.body(name, groom[i], Look(eyes="closed" if 2 <= i <= 7 else "open",
                                    mouth="tongue" if i in (2, 3) else "smile", tail=wag(i, 8)))

    s.overlay(["cat_happy1"], [SIT])
    for i, name in enumerate(numbered("cat_happy", 1, 8)):
        s.body(name, SIT, Look(eyes="happy", mouth="meow" if i in (5, 6) else "smile", ears="up",
                               tail=wag(i, 18), fx=("hearts",) if i >= 2 else (), phase=i))

    angry = [SIT.but(hy=6), SIT.but(hy=10, hx=-4), SIT.but(hy=12, hx=-8), SIT.but(hy=8, hx=-10)]
    s.overlay(numbered("cat_angry", 1, 4), angry)
    pair = [0, 1, 2, 1, 3, 2, 1, 1]
    for i, name in enumerate(numbered("cat_angry", 1, 8)):
        s.body(name, angry[pair[i]], Look(eyes="angry", ears="back", mouth="hiss" if i % 2 else "flat",
                                          tail=-30, fx=("anger",), phase=i))

    furious = [STAND, STAND.but(lift=-6), STAND.but(lift=-10)]
    s.overlay(numbered("cat_super_angry", 1, 3), furious)
    for i, name in enumerate(numbered("cat_super_angry", 1, 3)):
        s.body(name, furious[i], Look(eyes="angry", ears="back", mouth="hiss", tail=-40,
                                      fx=("anger", "shake"), phase=i))

    eating = [SIT, SIT.but(hy=40), SIT.but(hy=80), SIT.but(hy=95), SIT.but(hy=90), SIT.but(hy=98)]
    s.overlay(numbered("cat_eating", 1, 6), eating)
    for i, name in enumerate(numbered("cat_eating", 1, 6)):
        s.body(name, eating[i], Look(eyes="open" if i < 3 else "happy", mouth="chew" if i % 2 else "open",
                                     fx=("crumbs",) if i >= 3 else (), phase=i))

    s.overlay(["cat_meow_1"], [SIT.but(hy=-10)])
    for i, name in enumerate(numbered("cat_meow_", 1, 2)):
        s.body(name, SIT.but(hy=-10), Look(eyes="wide", mouth="meow" if i else "o", ears="up"))
    cookie = [SIT.but(hy=10), SIT.but(hy=14)]
    s.overlay(numbered("cat_cookie_eating", 1, 2), cookie)
    for i, name in enumerate(numbered("cat_cookie_eating", 1, 2)):
        s.body(name, cookie[i], Look(eyes="happy", mouth="chew", fx=("crumbs", "sparkle"), phase=i))

    squat = SIT.but(breath=0.92, lift=6)
    dig = [SIT, STAND, STAND.but(hy=10), BOW, BOW.but(hy=5, paws=(0.5, 0)), BOW, squat, squat.but(hy=4),
           squat, squat.but(tilt=4), STAND.but(facing=-1), STAND.but(facing=-1, hy=8), STAND.but(facing=-1, hy=4)]
    s.overlay(numbered("cat_digging", 8, 20), dig)
    for slot in range(8, 21):
        w = slot - 7 if slot <= 16 else 7 if slot == 17 else slot - 8
        squatting = 6 <= w <= 9
        s.body(f"cat_digging{slot + 1}", dig[w],
               Look(eyes="strain" if squatting else "open", mouth="flat" if squatting else "smile",
                    fx=("sweat",) if squatting else ("dust",), phase=slot, tail=20 if squatting else wag(slot)))

    sleep_names = numbered("cat_sleeping", 2, 6)
    sleep = [LOAF, CURL.but(hy=-30), CURL, CURL, CURL.but(breath=1.04)]
    s.overlay(sleep_names, sleep)
    for i, name in enumerate(sleep_names):
        s.body(name, sleep[i], Look(eyes="half" if i < 2 else "closed", fx=("zzz",) if i >= 2 else (), phase=i))

    stretch_names = numbered("cat_stretching", 1, 5) + numbered("cat_stretching", 7, 10)
    stretch = [CURL, CURL.but(hy=-30), LOAF, BOW.but(hy=10), BOW, BOW.but(hy=-6), STAND, STAND.but(hy=-6),
               STAND.but(tilt=6)]
    s.overlay(stretch_names, stretch)
    body_names = numbered("cat_stretching", 1, 5) + numbered("cat_stretching", 7, 12)
    pair = [0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 7]
    for i, name in enumerate(body_names):
        s.body(name, stretch[pair[i]], Look(eyes="half" if i < 2 else "closed" if i in (4, 5) else "open",
                                            mouth="yawn" if i in (4, 5) else "smile", tail=wag(i, 10)))

    scratch = [SIT, SIT.but(paws=(1, 0.6), hy=-10), SIT.but(paws=(1, 0.6), hy=-14), SIT.but(paws=(1, 1), hy=-10),
               SIT.but(paws=(1, 0.5), hy=-12), SIT.but(paws=(0.5, 1), hy=-12), SIT.but(paws=(1, 1), hy=-14)]
    s.overlay(numbered("cat_scratching", 1, 7), scratch)
    for i, name in enumerate(numbered("cat_scratching", 1, 7)):
        s.body(name, scratch[i], Look(eyes="happy" if i >= 3 else "open", tail=wag(i, 16)))

    play = [SIT, BOW, BOW.but(lift=-10), SIT.but(paws=(0.7, 0)), SIT.but(paws=(0.7, 0), hy=8),
            LIE.but(paws=(0.6, 0)), LIE]
    s.overlay(numbered("cat_playing", 1, 7), play)
    pair = [0, 0, 0, 0, 1, 2, 3, 4, 5, 6]
    for i, name in enumerate(numbered("cat_playing", 1, 10)):
        s.body(name, play[pair[i]], Look(eyes="wide" if i < 4 else "happy", gaze=(-1, 0, 1, 0)[i % 4] if i < 4
                                         else 0, tail=wag(i, 20)))

    fish_names = numbered("cat_fishing", 4, 12)
    ready = SIT.but(paws=(0.7, 0.7), hy=-8)
    fish = [SIT, ready, ready.but(tilt=-8, paws=(1, 0.5)), ready.but(tilt=8, paws=(0.5, 1)),
            ready.but(tilt=-10, paws=(1, 0.4)), ready.but(tilt=10, paws=(0.4, 1)), ready.but(paws=(1, 1)),
            STAND.but(lift=-60), STAND.but(lift=-60, facing=-1)]
    s.overlay(fish_names, fish)
    s.body("cat_fishing5", fish[1], Look(eyes="wide", gaze=1))
    s.body("cat_fishing6", fish[1], Look(eyes="wide"))
    s.body("cat_fishing7", fish[1], Look(eyes="wide", gaze=-1))
    for i, n in enumerate(range(8, 13)):
        s.body(f"cat_fishing{n}", fish[2 + i], Look(eyes="happy", mouth="meow" if i % 2 else "smile",
                                                    tail=wag(i, 22), fx=("music",), phase=i))
    for i, n in enumerate((13, 14, 16)):
        s.body(f"cat_fishing{n}", fish[6], Look(eyes="happy", mouth="meow", fx=("sparkle",), phase=i))
    s.body("cat_fishing15", fish[7], Look(eyes="wide", mouth="open", tail=10))
    s.body("cat_fishing17", fish[8], Look(eyes="wide", mouth="open", tail=10))

    pet = [SIT, SIT.but(tilt=6), SIT.but(tilt=12), SIT.but(tilt=14, hx=4), SIT.but(tilt=10), SIT.but(tilt=16)]
    s.overlay(numbered("bubibubi_cat", 1, 6), pet)
    pair = [0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 3, 4, 5]
    for i, name in enumerate(numbered("bubibubi_cat", 1, 13)):
        eyes = ("open", "half", "closed", "half")[i] if i < 4 else "happy"
        s.body(name, pet[pair[i]], Look(eyes=eyes, mouth="meow" if i == 11 else "smile", tail=wag(i, 12),
                                        fx=("hearts",) if i >= 4 else (), phase=i))

    run_names = numbered("bak_cat", 1, 4)
    running = [STAND, STAND.but(lift=-12), STAND, STAND.but(lift=-6)]
    s.overlay(run_names, running)
    for i, name in enumerate(run_names):
        s.body(name, running[i], Look(eyes="happy", gait=i, tail=wag(i, 16)))

    for i, name in enumerate(numbered("cat_wash", 0, 3)):
        s.body(name, SIT.but(tilt=(-4, 0, 4, 0)[i]), Look(eyes="closed" if i % 2 == 0 else "half",
                                                         mouth="flat", ears="down", fx=("bubbles",), phase=i))
    for i, name in enumerate(numbered("cat_shaking", 1, 4)):
        s.body(name, SIT.but(hx=(-10, 10, -14, 14)[i], tilt=(-14, 14, -18, 18)[i]),
               Look(eyes="closed", ears="up" if i % 2 else "down", fx=("drops", "shake"), tail=wag(i, 24),
                    phase=i))
    return s


def sets(species):
    return dog_sets() if species == "dog" else cat_sets()
