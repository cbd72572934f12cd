#pragma once
// The poo dodge's rules that hold apart from its scene: how often poo falls, which drops bring a coin,
// what a falling item does when it touches something, where the dog may run, and what a game pays.
#include <string_view>

#include "engine/core/Random.h"

namespace poo_dodge {

// Waits of 0.01 s until the next drop, by the score: 20-24 below 20 points, 15-19 below 40, 10-14
// below 80, 5-9 below 150; from 150 on the last interval drawn stays.
int next_drop_interval(int score, int last_interval, engine::Random& random);

// The coin that comes with a drop: one of its own at a random place (10 drops in 100), one falling
// with the poo (20 in 100 of the rest), or none.
enum class CoinDrop { none, own, with_poo };
CoinDrop draw_coin_drop(engine::Random& random);

// What a falling item does on touching a collider, by the item's name ("poo" or "coin") and the
// other's tag ("Player" the dog, "Finish" the floor).
enum class Contact { nothing, hits_dog, lands, caught, lost };
Contact contact_of(std::string_view item, std::string_view tag);

// The dog runs between -650 and 650 along the play area.
float clamp_dog_x(float local_x);

// Coins before the level bonus: the live label counts a floor point as half a coin, the result a
// full one.
inline int live_coins(int score, int coin_temp) { return coin_temp + score / 2; }
inline int raw_coins(int score, int coin_temp) { return score + coin_temp; }

}  // namespace poo_dodge
