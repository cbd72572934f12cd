/*
 * Checks the rules of the falling-item game as plain functions, with no scene built. The functions
 * that draw numbers take an engine::Random whose queue the test fills first, so the queued number
 * decides the result. Contacts, the dog's run and the coin sums depend on their arguments alone.
 * The case tables sit on both sides of the thresholds.
 */
#include "minigames/poo_dodge/poo_rules.h"

#include <gtest/gtest.h>

namespace poo_dodge {
namespace {

TEST(PooDropInterval, BandsByScoreAndFixedFromOneHundredFifty) {
    struct Case {
        int score;
        int shortest, longest;
    } cases[] = {{0, 20, 24},  {19, 20, 24}, {20, 15, 19}, {39, 15, 19},
                 {40, 10, 14}, {79, 10, 14}, {80, 5, 9},   {149, 5, 9}};
    for (const Case& c : cases) {
        engine::Random random;
        // A queued draw is handed out only if it fits the range asked for. Both ends pass and one
        // past the longest throws: at score 19, 24 is returned and 25 throws.
        random.queue_next(c.shortest);
        EXPECT_EQ(next_drop_interval(c.score, 0, random), c.shortest) << c.score;
        random.queue_next(c.longest);
        EXPECT_EQ(next_drop_interval(c.score, 0, random), c.longest) << c.score;
        random.queue_next(c.longest + 1);
        EXPECT_THROW(next_drop_interval(c.score, 0, random), engine::QueuedDrawOutOfRange) << c.score;
    }
    engine::Random random;
    // The 3 must stay in the queue: from 150 on the second argument comes back as the interval, so
    // no draw is taken.
    random.queue_next(3);
    EXPECT_EQ(next_drop_interval(150, 7, random), 7);
    EXPECT_EQ(next_drop_interval(900, 6, random), 6);
    EXPECT_EQ(random.queued_count(), 1u) << "nothing drawn from 150 on";
}

TEST(PooCoinDrop, OwnCoinOrOneWithThePooOrNone) {
    struct Case {
        std::initializer_list<int> draws;
        CoinDrop drop;
    } cases[] = {{{0}, CoinDrop::own},           {{9}, CoinDrop::own},       {{10, 0}, CoinDrop::with_poo},
                 {{99, 19}, CoinDrop::with_poo}, {{10, 20}, CoinDrop::none}, {{50, 99}, CoinDrop::none}};
    for (const Case& c : cases) {
        engine::Random random;
        // A first draw below 10 gives a coin of its own and ends there; otherwise a second draw
        // below 20 gives one with the poo. The empty queue afterwards shows that the listed draws
        // were all used.
        for (int d : c.draws) random.queue_next(d);
        EXPECT_EQ(draw_coin_drop(random), c.drop) << *c.draws.begin();
        EXPECT_EQ(random.queued_count(), 0u);
    }
}

TEST(PooContact, ByItemNameAndTouchedTag) {
    struct Case {
        const char* item;
        const char* tag;
        Contact contact;
    } cases[] = {{"poo", "Player", Contact::hits_dog},  {"poo", "Finish", Contact::lands},
                 {"coin", "Player", Contact::caught},   {"coin", "Finish", Contact::lost},
                 {"poo", "Untagged", Contact::nothing}, {"coin", "wall", Contact::nothing},
                 {"dog", "Player", Contact::nothing},   {"poo3", "Finish", Contact::nothing}};
    // The item name has to match whole: "poo3" touching "Finish" is nothing, while "poo" lands.
    for (const Case& c : cases) EXPECT_EQ(contact_of(c.item, c.tag), c.contact) << c.item << " " << c.tag;
}

TEST(PooDog, StaysWithinItsRun) {
    EXPECT_EQ(clamp_dog_x(-5000), -650);
    EXPECT_EQ(clamp_dog_x(651), 650);
    EXPECT_EQ(clamp_dog_x(-649.5f), -649.5f);
}

TEST(PooCoins, TheLiveLabelCountsAFloorPointAsHalfACoinTheResultAsOne) {
    // Only the first count is halved, and the half is dropped: 30 / 2 + 20 is 35, and 31 / 2 is
    // 15.
    EXPECT_EQ(live_coins(30, 20), 35);
    EXPECT_EQ(raw_coins(30, 20), 50);
    EXPECT_EQ(live_coins(31, 0), 15);
    EXPECT_EQ(raw_coins(0, 0), 0);
}

}  // namespace
}  // namespace poo_dodge
