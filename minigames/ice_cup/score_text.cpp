#include "minigames/ice_cup/score_text.h"

#include "core/logo.h"

std::string score_text(int score) {
    return (logo::language == "Korean" ? "점수: " : "SCORE: ") + std::to_string(score);
}
