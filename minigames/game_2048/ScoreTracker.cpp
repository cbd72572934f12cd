/*
 * Keeps the stored score and its label equal; without a label it just stores.
 */
#include "minigames/game_2048/ScoreTracker.h"

#include <string>

#include "engine/ui/Text.h"

void ScoreTracker::Score(int value) {
    score = value;
    if (scoreText) scoreText->text = std::to_string(value);
}
