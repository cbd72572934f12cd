/*
 * Puts the localized label in front of the score's decimal digits.
 */
#include "minigames/ice_cup/score_text.h"

#include "core/in_language.h"
#include "core/logo.h"

std::string score_text(int score) {
    return std::string(in_language("점수: ", "", "SCORE: ")) + std::to_string(score);
}
