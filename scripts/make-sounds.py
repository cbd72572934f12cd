#!/usr/bin/env python3
"""Writes the game's placeholder sound clips to assets/sounds/.

Each clip is a short, soft tone: 16-bit mono PCM at 22050 Hz. The output is
the same on every run, so the committed files can be made again and compared.
Run from anywhere: python3 scripts/make-sounds.py
"""
import math
import pathlib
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


def reward():
    notes = (1046.5, 1318.5, 1568.0)  # a rising major triad
    step = 0.11

    def sample(t):
        index = min(int(t / step), len(notes) - 1)
        local = t - index * step
        return 0.3 * math.sin(2 * math.pi * notes[index] * local) * math.exp(-local * 14) * envelope(local, step)

    return render(step * len(notes), sample)


CLIPS = {"click": click, "pop": pop, "buzz": buzz, "reward": reward}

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


if __name__ == "__main__":
    main()
