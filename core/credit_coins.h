#pragma once
// The coins of a reward that counts toward the coins-earned achievement (a game's result and its
// rewarded bonus, a race, a pet's mission, a picked-up poo, a coin pack, an ad's coin offer): added to
// the balance and to the achievement's count in one change of the profile, each sum stopping at the top
// of its 32 bits.
#include <cstdint>

void credit_coins(int64_t coins);
