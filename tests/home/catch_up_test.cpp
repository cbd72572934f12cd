// The time away, replayed on the profile: the Part's cases for the bowl, the decay, the poos, the
// cushion and the refund, and that every need written stays within 0 to 1.
#include <gtest/gtest.h>

#include "core/File_Load.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "home/OfflineCatchUp.h"
#include "home/PetProfile.h"

namespace {

// Each case starts from the same profile: an owned dog, no cat, all needs at 0.8, an empty bowl
// and nothing bought.
class CatchUpTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::set_current_prefs(&store);
        logo::clear_lists();
        for (auto* list : {&logo::cousion, &logo::cat_cousion}) list->fill("not_buy");
        for (auto* list : {&logo::toilet, &logo::cat_toilet}) list->fill("not_buy");
        for (auto* list : {&logo::toy, &logo::bbok, &logo::scratcher}) list->fill("not_buy");
        // The rates differ on purpose: the energy gained tells whether the dog's default, its
        // cushion 2 or a cat's cushion was used.
        File_Load::cousion_num.fill(0.001f);
        File_Load::cousion_num[2] = 0.002f;
        File_Load::cat_cousion_num.fill(0.003f);
        File_Load::food_num.fill(0.03f);
        logo::dog_first = 1;
        logo::cat_first = 0;
        set_needs(PetProfile::dog(), 0.8f);
        set_needs(PetProfile::cat(), 0.8f);
        logo::food_amount = 0;
        logo::food_choice = 0;
    }
    // Unset here because the store is a member and dies with the fixture.
    void TearDown() override { engine::set_current_prefs(nullptr); }

    // The pet can be const because the writes go through to the logo values, where the cases read
    // the results.
    static void set_needs(const PetProfile& pet, float value) {
        pet.hungry = value;
        pet.energy = value;
        pet.feel = value;
        pet.dirty = value;
    }
    // Ages the dog by `minutes` from `scene` with the poo draw `r`.
    void age(int minutes, const std::string& scene, int r = 0) {
        bool ages = scene != "walk" && scene != "multi";
        // A draw is queued only where one is expected, from 30 minutes on and outside "walk" and
        // "multi". The check for an empty queue below then fails if age() leaves that draw unused.
        if (ages && minutes >= 30) random.queue_next(r);
        OfflineCatchUp::age(PetProfile::dog(), minutes, scene, random);
        EXPECT_EQ(random.queued_count(), 0u);
    }

    engine::PreferenceStore store;
    engine::Random random{7};
};

TEST_F(CatchUpTest, MinutesAwayAreWholeAndNeverNegative) {
    const engine::DateTime now{2026, 3, 1, 12, 0, 0};
    struct Case {
        const char* last;
        int minutes;
    };
    // Seconds are cut off, not rounded: 11:30:01 to 12:00:00 is 29 minutes 59 seconds and counts
    // as 29. A last time in the future gives 0.
    for (Case c : {Case{"2026-03-01-11-31-00", 29},
                   {"2026-03-01-11-30-01", 29},
                   {"2026-03-01-11-30-00", 30},
                   {"2026-02-28-12-00-00", 1440},
                   {"2026-03-01-13-00-00", 0}}) {
        logo::last_time = c.last;
        EXPECT_EQ(OfflineCatchUp::minutes_away(now), c.minutes) << c.last;
    }
    // A time that can't be read counts as no time away, and last_time is set to now.
    logo::last_time = "yesterday";
    EXPECT_EQ(OfflineCatchUp::minutes_away(now), 0);
    EXPECT_EQ(std::string(logo::last_time), "2026-03-01-12-00-00");
}

TEST_F(CatchUpTest, TwentyNineMinutesDecayAndRestWithoutAPoo) {
    // One minute below the first poo. Hunger and feel lose 0.01 for each full ten minutes, here
    // two; the four rests are the full sevens in 29.
    age(29, "game");
    EXPECT_FLOAT_EQ(logo::hungry, 0.78f);
    EXPECT_FLOAT_EQ(logo::feel, 0.78f);
    EXPECT_FLOAT_EQ(logo::dirty, 0.79f);
    EXPECT_FLOAT_EQ(logo::energy, 0.8f + 0.001f * 10 * 4);
    EXPECT_EQ(logo::poo_, (std::array<bool, 3>{false, false, false}));
}

TEST_F(CatchUpTest, PoosFollowTheDrawAndTheTimeAway) {
    struct Case {
        int minutes, r;
        std::array<bool, 3> before, after;
        float hunger_lost;
    };
    // A draw of 51 leaves a poo after 30 minutes and 50 doesn't. Hunger falls 0.01 per full ten
    // minutes plus 0.05 per new poo: 200 minutes with three poos cost 0.2 + 0.15, while at 150
    // minutes the poo already there isn't charged again.
    for (Case c : {Case{30, 51, {false, false, false}, {true, false, false}, 0.03f + 0.05f},
                   {30, 50, {false, false, false}, {false, false, false}, 0.03f},
                   {200, 99, {false, false, false}, {true, true, true}, 0.2f + 0.15f},
                   {150, 80, {true, false, false}, {true, true, false}, 0.15f + 0.05f},
                   {119, 99, {false, false, false}, {true, false, false}, 0.11f + 0.05f}}) {
        logo::hungry = 0.8f;
        logo::poo_ = c.before;
        logo::poo_set();
        age(c.minutes, "game", c.r);
        EXPECT_EQ(logo::poo_, c.after) << c.minutes << " min, r " << c.r;
        EXPECT_NEAR(logo::hungry, 0.8f - c.hunger_lost, 1e-5f) << c.minutes << " min, r " << c.r;
    }
}

TEST_F(CatchUpTest, TheSelectedCushionRestsAndEnergyStopsAtOne) {
    // Owned but not selected, so its rate of 0.001 must not be used; that would give only 0.9.
    logo::cousion[0] = "buy";
    logo::cousion[2] = "select";
    age(70, "game");  // ten times seven minutes on cushion 2
    EXPECT_FLOAT_EQ(logo::energy, 0.8f + 0.002f * 10 * 10);
    // Long enough to push every need far past its end: 700 steps of 0.01 would take 7 from hunger,
    // which must stop at 0.
    age(7000, "game");
    EXPECT_FLOAT_EQ(logo::energy, 1.0f);
    EXPECT_FLOAT_EQ(logo::hungry, 0.0f);
    EXPECT_FLOAT_EQ(logo::dirty, 0.0f);
}

TEST_F(CatchUpTest, TheBowlFeedsTheHungryOwnedPetsUntilFullOrEmpty) {
    struct Case {
        int bowl;
        float dog, cat;
        bool cat_owned;
        int bowl_after;
        float dog_after, cat_after;
    };
    // A portion takes 10 from the bowl and gives 0.03. From 0.8 the dog needs seven, reaching 1.01
    // before the cap and leaving 30 of 100. A bowl of 50 holds five, so it ends at 0.95. The cat
    // that isn't owned stays at 0.5.
    for (Case c : {Case{100, 0.8f, 0.5f, false, 30, 1.0f, 0.5f},  // seven portions fill the dog, capped
                   {50, 0.8f, 0.5f, false, 0, 0.95f, 0.5f},       // the bowl runs out first
                   {100, 1.0f, 1.0f, true, 100, 1.0f, 1.0f},      // both full: nothing is taken
                   {30, 0.9f, 0.9f, true, 0, 0.99f, 0.99f}}) {    // each portion feeds both
        logo::food_amount = c.bowl;
        logo::hungry = c.dog;
        logo::cat_hungry = c.cat;
        logo::cat_first = c.cat_owned ? 1 : 0;
        OfflineCatchUp::feed_from_bowl(180, "game");
        EXPECT_EQ(int(logo::food_amount), c.bowl_after) << c.bowl;
        EXPECT_NEAR(logo::hungry, c.dog_after, 1e-5f) << c.bowl;
        EXPECT_NEAR(logo::cat_hungry, c.cat_after, 1e-5f) << c.bowl;
    }
}

TEST_F(CatchUpTest, TheWalkOnlyFeedsAndTheRaceChangesNothing) {
    logo::food_amount = 100;
    OfflineCatchUp::feed_from_bowl(180, "multi");
    EXPECT_EQ(int(logo::food_amount), 100);
    // At 29 minutes the walk takes nothing from the bowl; the race above takes nothing even after
    // 180.
    OfflineCatchUp::feed_from_bowl(29, "walk");
    EXPECT_EQ(int(logo::food_amount), 100);
    for (const char* scene : {"walk", "multi"}) {
        age(180, scene);
        EXPECT_FLOAT_EQ(logo::hungry, 0.8f) << scene;
        EXPECT_FLOAT_EQ(logo::energy, 0.8f) << scene;
        EXPECT_EQ(logo::poo_, (std::array<bool, 3>{false, false, false})) << scene;
    }
}

TEST_F(CatchUpTest, RetiredItemsArePaidBackOnce) {
    // The flag guards the refund: the first call sets it, so the second pays nothing although it
    // runs on the same profile.
    logo::update = false;
    logo::coin = 100;
    logo::toilet[14] = "buy";
    logo::cat_cousion[14] = "select";
    logo::scratcher[8] = "buy";
    OfflineCatchUp::refund_retired_items();
    // The toilet and the cushion bring 30000 each and the scratcher 15000, so 100 becomes 75100.
    // "buy" and "select" are both paid back.
    EXPECT_EQ(int(logo::coin), 100 + 2 * 30000 + 15000);
    EXPECT_TRUE(logo::update);
    OfflineCatchUp::refund_retired_items();
    EXPECT_EQ(int(logo::coin), 100 + 2 * 30000 + 15000);
}

TEST_F(CatchUpTest, TheFirstScratcherIsAlwaysTheCats) {
    logo::scratcher.fill("not_buy");
    OfflineCatchUp::fix_scratcher();
    EXPECT_EQ(logo::scratcher[0], "select");
    // The choice must reach the stored preferences too, as the first entry of the comma-separated
    // list.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("scratcher").substr(0, 7), "select,");
}

}  // namespace
