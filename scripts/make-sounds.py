#!/usr/bin/env python3
"""Writes the game's sound clips to assets/sounds/.

The pets speak in voices of their own (a bark, a meow, a purr), the music loops
each carry a tune, the rest are short soft tones: 16-bit mono PCM at 22050 Hz
(music at 11025 Hz). The output is
the same on every run, so the committed files can be made again and compared.
Run from anywhere: python3 scripts/make-sounds.py
"""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"


def envelope(t, length, attack=0.004, release=0.02):
    """Fades in and out so that no clip starts or ends with a click."""
    rise = min(1.0, t / attack)
    fall = min(1.0, max(0.0, length - t) / release)
    return rise * fall


def render(length, sample):
    count = int(RATE * length)
    return [sample(i / RATE) * envelope(i / RATE, length) for i in range(count)]


def click():
    return render(0.03, lambda t: 0.35 * math.sin(2 * math.pi * 1800 * t) * math.exp(-t * 120))


def pop():
    # A falling pitch: the phase integrates 900 Hz sliding down to 300 Hz.
    length = 0.09

    def sample(t):
        phase = 2 * math.pi * (900 * t - (600 / (2 * length)) * t * t)
        return 0.4 * math.sin(phase) * math.exp(-t * 30)

    return render(length, sample)


def buzz():
    def sample(t):
        tone = sum(math.sin(2 * math.pi * 170 * k * t) / k for k in (1, 2, 3))
        return 0.22 * tone * (0.75 + 0.25 * math.sin(2 * math.pi * 24 * t))

    return render(0.25, sample)


def in_turn(notes, step, voice):
    """Plays notes one after another, a step each; voice(pitch, t) sounds one of them from its start."""

    def sample(t):
        index = min(int(t / step), len(notes) - 1)
        local = t - index * step
        return voice(notes[index], local) * envelope(local, step)

    return sample


def reward():
    notes = (1046.5, 1318.5, 1568.0)  # a rising major triad
    step = 0.11
    return render(step * len(notes),
                  in_turn(notes, step, lambda pitch, t: 0.3 * math.sin(2 * math.pi * pitch * t) * math.exp(-t * 14)))


def bell(pitch, t, decay=16):
    """A soft bell: the note with a quiet octave above it, dying away."""
    tone = math.sin(2 * math.pi * pitch * t) + 0.25 * math.sin(4 * math.pi * pitch * t)
    return 0.24 * tone * math.exp(-t * decay)


# The match-3 puzzle's own sounds: glassy bells over its bright board.
def match3_beep():
    # One step of the rainbow item's sweep: short, so that the steps 0.1 s apart ring over each other.
    return render(0.09, lambda t: bell(1568.0, t, 36))


def match3_beep_down():
    # A run vanishing: a rounded drop from 880 Hz to 440 Hz.
    length = 0.16

    def sample(t):
        phase = 2 * math.pi * (880 * t - (440 / (2 * length)) * t * t)
        return 0.32 * math.sin(phase) * math.exp(-t * 16)

    return render(length, sample)


def match3_crack():
    # An item going off: a soft puff of low-passed noise over a falling thump; the noise is seeded, so
    # the file is the same on every run.
    length = 0.28
    noise = random.Random(613)
    puff = []
    smooth = 0.0
    for _ in range(int(RATE * length)):
        smooth += 0.18 * (noise.uniform(-1, 1) - smooth)
        puff.append(smooth)

    def sample(t):
        index = min(int(t * RATE), len(puff) - 1)
        thump = math.sin(2 * math.pi * (190 * t - 120 * t * t))
        return 0.6 * puff[index] * math.exp(-t * 22) + 0.25 * thump * math.exp(-t * 14)

    return render(length, sample)


def match3_dribble():
    # A block turning into an item: a quick sparkle up a major chord.
    return render(0.2, in_turn((1318.5, 1568.0, 2093.0, 2637.0), 0.05, lambda pitch, t: bell(pitch, t, 30)))


def match3_start(notes):
    return lambda: render(0.16 * len(notes), in_turn(notes, 0.16, lambda pitch, t: bell(pitch, t, 9)))


CLIPS = {"click": click, "pop": pop, "buzz": buzz, "reward": reward,
         "match3_beep": match3_beep, "match3_beep_down": match3_beep_down, "match3_crack": match3_crack,
         "match3_dribble": match3_dribble,
         # Two start chimes, one drawn for each game.
         "match3_start_0": match3_start((1046.5, 1568.0)), "match3_start_1": match3_start((1174.7, 1480.0, 1760.0))}

# The pets' voices: a pitch that glides and a set of harmonics, drawn sample by sample with the phase
# carried along, so that a bark snaps down and a meow rises and falls. Noise is seeded, so every run
# writes the same files.
def voice(length, pitch_at, weights_at, loud_at, noise=0.0, seed=1, smooth=0.3):
    rng = random.Random(seed)
    phase = 0.0
    hiss = 0.0
    out = []
    for i in range(int(RATE * length)):
        t = i / RATE
        phase += 2 * math.pi * pitch_at(t) / RATE
        tone = sum(w * math.sin(k * phase) for k, w in enumerate(weights_at(t), 1))
        hiss += smooth * (rng.uniform(-1, 1) - hiss)
        out.append(loud_at(t) * (tone + noise * hiss) * envelope(t, length, 0.006, 0.03))
    return out


def glide(start, end, length, bend=1.0):
    return lambda t: start + (end - start) * min(1.0, t / length) ** bend


def one_after_another(*parts, gap=0.06):
    out = []
    for part in parts:
        out += part + [0.0] * int(RATE * gap)
    return out


def bark(pitch=1.0, length=0.15, seed=3):
    # A snap of bright harmonics that drops in pitch, with a breath of noise at its start.
    return voice(length, glide(620 * pitch, 300 * pitch, length, 0.6), lambda t: (1, 0.8, 0.6, 0.5, 0.35, 0.25),
                 lambda t: 0.1 * math.exp(-t * 9) * (1 + 1.5 * math.exp(-t * 60)), noise=0.8, seed=seed)


def growl(length=0.55, seed=5):
    # A low rasp: a deep buzz shaken 28 times a second.
    return voice(length, lambda t: 105 + 8 * math.sin(2 * math.pi * 3 * t),
                 lambda t: (1, 0.9, 0.8, 0.6, 0.5, 0.4, 0.3),
                 lambda t: 0.14 * (0.55 + 0.45 * math.sin(2 * math.pi * 28 * t)), noise=0.7, seed=seed)


def whine(start=950, end=680, length=0.6):
    # A thin, wavering high note sliding down: the dog asking for something.
    return voice(length, lambda t: glide(start, end, length)(t) * (1 + 0.03 * math.sin(2 * math.pi * 7 * t)),
                 lambda t: (1, 0.3, 0.1), lambda t: 0.3 * min(1.0, t / 0.08))


def meow(pitch=1.0, length=0.5, seed=7):
    # "mi-a-ow": the pitch rises then falls; the voice opens (more high harmonics) in the middle and closes
    # at the ends.
    def pitch_at(t):
        top = 0.3 * length
        return pitch * (560 + 300 * (t / top) if t < top else 860 - 400 * (t - top) / (length - top))

    def weights_at(t):
        open_ = math.sin(math.pi * t / length)
        return tuple(open_ ** (k * 0.6) / k for k in range(1, 8))

    return voice(length, pitch_at, weights_at, lambda t: 0.28, noise=0.05, seed=seed)


def trill(length=0.35, seed=9):
    # A cat's happy "mrrp": a rising little meow rolled by a fast flutter.
    return [s * (0.6 + 0.4 * math.sin(2 * math.pi * 30 * i / RATE)) for i, s in
            enumerate(voice(length, glide(520, 780, length), lambda t: (1, 0.5, 0.3, 0.15), lambda t: 0.3))]


def hiss(length=0.6, seed=11):
    # Air forced through teeth: bright noise swelling and fading.
    return voice(length, lambda t: 0, lambda t: (), lambda t: 0.5 * math.sin(math.pi * t / length),
                 noise=1.0, seed=seed, smooth=0.9)


def purr(length=1.2, seed=13):
    # A low rumble pulsing 26 times a second, breathing in and out once: it loops.
    return voice(length, lambda t: 52, lambda t: (1, 0.7, 0.5, 0.3),
                 lambda t: 0.2 * (0.5 + 0.5 * math.sin(2 * math.pi * 26 * t)) * (0.6 + 0.4 * math.sin(math.pi * t / length)),
                 noise=0.6, seed=seed)


def bursts(count, every, length, loud, seed, smooth=0.35, thump=0.0):
    # Short seeded noise bursts in a row: crunching, scratching, digging, panting, sniffing.
    def one(k):
        return voice(length, lambda t: 140, lambda t: (thump,), lambda t: 3 * loud * math.exp(-t * 8 / length), noise=1.0,
                     seed=seed + k, smooth=smooth)
    return one_after_another(*(one(k) for k in range(count)), gap=max(0.0, every - length))


def squeak(length=0.12):
    # A rubber toy: a thin note squeezed upward.
    return voice(length, glide(1100, 1700, length), lambda t: (1, 0.4, 0.2), lambda t: 0.28)


def chime(*notes):
    return render(0.1 * len(notes) + 0.1, in_turn(notes, 0.1, lambda pitch, t: bell(pitch, t, 12)))


def snore(length=1.4, seed=17):
    # A slow breath in (a low rattle) and a soft sigh out.
    return voice(length, lambda t: 80, lambda t: (1, 0.6, 0.4),
                 lambda t: 0.16 * max(0.0, math.sin(2 * math.pi * t / length)) * (0.6 + 0.4 * math.sin(2 * math.pi * 30 * t)),
                 noise=0.9, seed=seed)


def stamp():
    # A rubber stamp pressed on paper: a dull thump with a papery slap.
    return voice(0.16, glide(180, 70, 0.16), lambda t: (1, 0.3), lambda t: 0.5 * math.exp(-t * 30), noise=0.9, seed=19)


def shake(seed=23):
    # A wet coat shaken dry: a rattle of drops getting faster.
    return bursts(6, 0.07, 0.05, 0.35, seed, smooth=0.8)


VOICES = {
    # The dog.
    "bark": lambda: bark(), "barking": lambda: one_after_another(bark(), bark(1.08, seed=4)),
    "little_angry": lambda: growl(), "very_angry": lambda: one_after_another(growl(0.35), bark(0.85), bark(0.9, seed=6)),
    "breathing": lambda: bursts(4, 0.16, 0.1, 0.18, 31, smooth=0.5),
    "cry": lambda: whine(), "whining": lambda: whine(1000, 820, 0.5), "dog_sad": lambda: whine(820, 560, 0.8),
    "curious": lambda: whine(620, 860, 0.3), "bbokbbok": lambda: one_after_another(squeak(), squeak()),
    "dog_heart": lambda: bark(1.45, 0.1), "dog_happy_sound": lambda: one_after_another(bark(1.35, 0.1), bark(1.5, 0.1, 8)),
    "dog_playing": lambda: one_after_another(bark(1.3, 0.1), bark(1.2, 0.1, 9), bark(1.4, 0.1, 10), gap=0.04),
    "dog_eating": lambda: bursts(5, 0.18, 0.07, 0.3, 41, thump=0.5), "dog_crunch": lambda: bursts(3, 0.09, 0.06, 0.4, 45),
    "dog_sleep": lambda: snore(), "dog_after_shower": lambda: one_after_another(shake(), bark(1.2, 0.1)),
    "dog_levelup_sound": lambda: one_after_another(bark(1.3, 0.1), chime(784.0, 1046.5, 1318.5)),
    "success": lambda: one_after_another(chime(1046.5, 1568.0), bark(1.4, 0.1)),
    # The cat.
    "meow": lambda: meow(), "happy_meow": lambda: meow(1.25, 0.32), "cat_angry": lambda: one_after_another(hiss(), growl(0.3)),
    "purr": lambda: purr(), "cat_happy_sound": lambda: trill(),
    "cat_playing": lambda: one_after_another(meow(1.4, 0.15), meow(1.5, 0.15, 8), gap=0.03),
    "cat_eat": lambda: bursts(6, 0.14, 0.05, 0.22, 51, thump=0.3), "cat_crunch": lambda: bursts(3, 0.08, 0.05, 0.3, 55),
    "cat_after_shower": lambda: one_after_another(shake(29), meow(0.85, 0.45)),
    "cat_levelup_sound": lambda: one_after_another(meow(1.3, 0.3), chime(880.0, 1174.7, 1480.0)),
    "scratching": lambda: bursts(5, 0.12, 0.09, 0.3, 61, smooth=0.7), "dig": lambda: bursts(3, 0.2, 0.14, 0.25, 71, smooth=0.2),
    # The room.
    "stamp": stamp,
}

# Every other clip the scenes name gets a soft tone of its own until real
# sounds exist: its pitch and length follow from its name, so each is told
# apart by ear and the files come out the same on every run.
EFFECTS = [
    "bar_move", "bubble", "car", "coin", "dig_1", "dig_2", "door", "drink", "footsteps", "jump", "pour",
    "ruby_get", "shower_water", "star", "typing", "zipper", "lock",
    "bibi", "dingdong", "card_turn", "game_over", "ice_in_glass",
    # The poo dodge, the left/right sort and the whack-a-mole.
    "poo_land", "pet_go", "legend_up", "hammer", "boom",
]
# Looping music: the room's tracks, the night music, the opening's and the mini-games'.
MUSIC = [f"background_{k}" for k in range(5)] + ["sleep_back", "opening_music", "card_music", "avoid_music",
                                                  "poo_game_bgm", "left_right_bgm", "mole_bgm"]
MUSIC_RATE = 11025


def name_number(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name))


def effect(name):
    n = name_number(name)
    pitch = 330 + n % 660
    length = 0.08 + (n % 5) * 0.04

    def sample(t):
        return 0.3 * math.sin(2 * math.pi * pitch * t) * math.exp(-t * 18)

    return render(length, sample)


# Each loop has its own key, pace and tune: four bars over a chord progression, a bell melody walking
# the chord's notes and the major pentatonic between them, made from the track's name with a seeded
# random, so the tracks differ by ear and the files come out the same on every run.
PROGRESSIONS = ((0, 9, 5, 7), (0, 5, 7, 5), (0, 7, 9, 5), (0, 4, 5, 7), (0, 9, 2, 7))
PENTATONIC = (0, 2, 4, 7, 9)
# The pace of each loop in seconds a step: the night music and the card game slow, the chases quick.
PACE = {"sleep_back": 0.42, "opening_music": 0.3, "card_music": 0.3, "avoid_music": 0.16, "poo_game_bgm": 0.17,
        "left_right_bgm": 0.18, "mole_bgm": 0.19}


def semitones(root, steps):
    return root * 2 ** (steps / 12)


def music(name):
    n = name_number(name)
    tune = random.Random(n)
    root = 196 * 2 ** ((n % 7) / 12)
    progression = PROGRESSIONS[n % len(PROGRESSIONS)]
    chords = tuple(semitones(root, step) for step in progression)
    melody = []
    for bar in progression:
        chord = (bar, bar + 4, bar + 7)
        for beat in range(4):
            if beat == 3 and tune.random() < 0.4:
                melody.append(0)  # a breath at the end of a bar
                continue
            pool = chord if beat % 2 == 0 else PENTATONIC
            melody.append(semitones(root * 2, tune.choice(pool) % 12 + (12 if tune.random() < 0.2 else 0)))
    return match3_music(chords, tuple(melody), PACE.get(name, 0.24))


# The match-3 puzzle's two tracks: four bars of four steps, a bass note held under each bar and a bell
# melody over it (0 is a rest), so the loop joins without a seam.
MATCH3_MUSIC = {
    "match3_music_0": ((261.6, 220.0, 174.6, 196.0),
                       (523.3, 659.3, 784.0, 659.3, 523.3, 659.3, 880.0, 0, 698.5, 880.0, 1046.5, 880.0,
                        784.0, 987.8, 784.0, 0)),
    "match3_music_1": ((293.7, 246.9, 196.0, 220.0),
                       (587.3, 0, 740.0, 880.0, 493.9, 587.3, 740.0, 0, 784.0, 987.8, 784.0, 587.3,
                        659.3, 0, 880.0, 1108.7)),
}


def match3_music(chords, melody, step=0.22):
    bar = step * len(melody) / len(chords)
    count = int(MUSIC_RATE * step * len(melody))

    def sample(t):
        local = t % step
        note = melody[int(t / step) % len(melody)]
        tune = bell(note, local, 7) * 0.6 * envelope(local, step, 0.01, 0.05) if note else 0
        held = t % bar
        root = chords[int(t / bar) % len(chords)]
        bass = 0.12 * math.sin(2 * math.pi * root * held) * math.exp(-held * 1.5) * envelope(held, bar, 0.02, 0.1)
        return tune + bass

    return [sample(i / MUSIC_RATE) for i in range(count)]


def write(name, samples, rate=RATE):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        write(name, make())
    for name, make in VOICES.items():
        write(name, make())
    for name in EFFECTS:
        write(name, effect(name))
    for name in MUSIC:
        write(name, music(name), MUSIC_RATE)
    for name, (chords, melody) in MATCH3_MUSIC.items():
        write(name, match3_music(chords, melody), MUSIC_RATE)


if __name__ == "__main__":
    main()
