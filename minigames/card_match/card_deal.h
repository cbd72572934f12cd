#pragma once
// Where each picture of a deal lies. Every picture of the level's pairs goes on exactly two positions:
// first copies of all pictures in order, then second copies, each on a position drawn again and again
// from the game's random stream until a free one comes up.
#include <array>

#include "engine/core/Random.h"
#include "minigames/card_match/card_levels.h"

// The picture at each position of the deal; positions past the level's cards hold -1.
using CardLayout = std::array<int, card_most_cards>;

CardLayout deal_pictures(const CardLevel& level, engine::Random& random);
