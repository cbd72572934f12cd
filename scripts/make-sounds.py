#!/usr/bin/env python3
"""Writes the game's placeholder sound clips to assets/sounds/.

Each clip is a short, soft tone: 16-bit mono PCM at 22050 Hz. The output is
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

# Every other clip the scenes name gets a soft tone of its own until real
# sounds exist: its pitch and length follow from its name, so each is told
# apart by ear and the files come out the same on every run.
EFFECTS = [
    "bar_move", "bark", "barking", "bubble", "car", "cat_eat", "coin", "dig_1", "dig_2", "dog_eating",
    "dog_heart", "dog_sad", "dog_sleep", "door", "drink", "footsteps", "jump", "meow", "pour", "purr",
    "ruby_get", "shower_water", "star", "typing", "whining", "zipper",
    "bibi", "dingdong", "card_turn", "game_over", "ice_in_glass",
    # The poo dodge, the left/right sort and the whack-a-mole.
    "poo_land", "pet_go", "legend_up", "hammer", "boom",
] + [f"{pet}_{clip}" for pet in ("dog", "cat")
     for clip in ("playing", "crunch", "after_shower", "happy_sound", "levelup_sound")]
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


def music(name):
    n = name_number(name)
    root = 196 + n % 96
    notes = (root, root * 5 / 4, root * 3 / 2, root * 5 / 4)
    step = 0.3
    count = int(MUSIC_RATE * step * len(notes))

    def sample(t):
        local = t % step
        note = notes[int(t / step) % len(notes)]
        return 0.18 * math.sin(2 * math.pi * note * local) * math.exp(-local * 6) * envelope(local, step, 0.01, 0.05)

    return [sample(i / MUSIC_RATE) for i in range(count)]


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
    for name in EFFECTS:
        write(name, effect(name))
    for name in MUSIC:
        write(name, music(name), MUSIC_RATE)
    for name, (chords, melody) in MATCH3_MUSIC.items():
        write(name, match3_music(chords, melody), MUSIC_RATE)


if __name__ == "__main__":
    main()
