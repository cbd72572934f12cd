/*
 * Finds the prize by testing rising bounds and returning at the first one that holds the draw, so
 * the tests must stay in ascending order. A draw of 47.5 fails 25 and 47 and gives 5 rubies.
 */
#include "shop/rules/lotto_table.h"

namespace shop_rules {

namespace {

using Kind = LottoPrize::Kind;

LottoPrize coins(int amount, int image, bool big = false) { return {Kind::coins, amount, "", image, big}; }
LottoPrize rubies(int amount, int image, bool big = false) { return {Kind::rubies, amount, "", image, big}; }
LottoPrize potion(const char* id, int image) { return {Kind::potion, 0, id, image, false}; }

}  // namespace

LottoPrize lotto_prize(float draw) {
    const double wide = draw;
    // A prize's chance is the gap between two bounds, so moving one bound also changes the chance
    // of the prize after it.
    if (draw <= 25.0f) return coins(100, 1);
    if (draw <= 47.0f) return coins(500, 2);
    if (draw <= 67.0f) return rubies(5, 12);
    if (wide <= 77.4) return rubies(10, 6);
    if (wide <= 82.4) return potion("feel", 3);
    if (wide <= 87.4) return potion("hungry", 4);
    if (wide <= 92.4) return potion("energy", 5);
    if (wide <= 95.4) return potion("all", 7);
    if (wide <= 98.4) return rubies(30, 8);
    if (wide <= 99.4) return rubies(100, 9, true);
    if (draw <= 99.5f) return rubies(500, 10, true);
    // Takes whatever lies above 99.5, so every draw gets a prize.
    return coins(2000, 11, true);
}

}  // namespace shop_rules
