#pragma once
// What a card match score is worth before the level bonus. The board's running preview counts more a
// point than the payout at game over, which writes the paid amount over it.

// Ten points a pair.
inline constexpr int card_pair_points = 10;

inline int card_preview_coins(int score) { return static_cast<int>(score * 1.5); }
inline int card_raw_coins(int score) { return static_cast<int>(score * 1.1); }
