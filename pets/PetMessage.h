#pragma once
// The message popup as the pets use it: message `number` of the message table (0 the pet is busy, 4 tired,
// 15 in a bad mood, 25 hungry) on the scene's popup, when the scene has one.
#include "core/alram.h"

inline void show_pet_message(int number) {
    if (alram::current) alram::current->alram_start(number);
}
