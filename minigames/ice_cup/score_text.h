#pragma once
// The score line over the ice cup game, in the player's language.
#include <string>

std::string score_text(int score);
