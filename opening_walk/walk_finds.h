#pragma once
// What a dig on the walk pays and counts.
//
// A dig (pay_dig) earns the household's experience of an action, and again below the top level, where
// passing the level's need raises the level and starts its experience at 0; it counts the pet's walk
// mission and makes the pet happier, hungrier, dirtier and more tired (by the view's energy cost).
// It finds one to four things (finds_of_dig), each drawn and paid at once (draw_find): 100 coins,
// which count toward the coins-earned achievement, four times in five, else a ruby. A dig done counts
// toward the digs achievement (count_dig).
#include "engine/core/Random.h"

namespace walk_finds {

enum class Find { coin, ruby };

void pay_dig(bool dog, float energy_cost);
int finds_of_dig(engine::Random& random);
Find draw_find(engine::Random& random);
void count_dig();

}  // namespace walk_finds
