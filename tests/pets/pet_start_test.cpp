// What a pet shows when the room starts: its day counter, its dirt, the poos left in the room, the
// level display and a level-up that happened while the room was not shown.
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet_room.h"

namespace {

struct DayCase {
    const char* name;
    const char* adopted;  // the room's clock reads 2026-01-01 12:00:00
    const char* language;
    const char* shown;
    const char* stored_after;
};

struct TintCase {
    float cleanliness;
    float grey;
    bool dirt_shown;
};

}  // namespace

class DayCounterTest : public PetRoomTest, public testing::WithParamInterface<DayCase> {};

TEST_P(DayCounterTest, CountsWholeDaysFromTheAdoptionDate) {
    const DayCase& c = GetParam();
    logo::dog_start_date = c.adopted;
    logo::language = c.language;
    build();
    EXPECT_EQ(object("dog_date").get_component<engine::Text>()->text, c.shown);
    EXPECT_EQ(logo::dog_start_date.get(), c.stored_after);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayCounterTest,
    testing::Values(
        DayCase{"adopted_today", "2026-01-01-11-59-59", "English", "1Day", "2026-01-01-11-59-59"},
        DayCase{"in_korean", "2026-01-01-00-00-00", "Korean", "1일", "2026-01-01-00-00-00"},
        DayCase{"days_ago_by_date", "2025-12-30-23-00-00", "English", "3Day", "2025-12-30-23-00-00"},
        DayCase{"stored_without_seconds", "2025-12-31-08-00", "Japanese", "2Day", "2025-12-31-08-00-10"},
        // A repair that still does not parse is not written back; the counter shows day 1.
        DayCase{"unreadable", "someday", "English", "1Day", "someday"}),
    [](const auto& info) { return std::string(info.param.name); });

class DirtTintTest : public PetRoomTest, public testing::WithParamInterface<TintCase> {};

TEST_P(DirtTintTest, GreysThePetByItsCleanliness) {
    const TintCase& c = GetParam();
    logo::dirty = c.cleanliness;
    build();
    for (const char* image : {"Dog", "dog_clothes", "dog_neck", "dog_hat"}) {
        EXPECT_EQ(object(image).get_component<engine::Image>()->color,
                  (engine::Color{c.grey, c.grey, c.grey, 1}))
            << image;
    }
    EXPECT_EQ(shown("dog_dirty_effect"), c.dirt_shown);
}

INSTANTIATE_TEST_SUITE_P(Cleanliness, DirtTintTest,
                         testing::Values(TintCase{0.05f, 0.8f, true}, TintCase{0.1f, 0.85f, true},
                                         TintCase{0.25f, 0.9f, true}, TintCase{0.5f, 1.0f, false}));

class PetStartTest : public PetRoomTest {};

TEST_F(PetStartTest, RestoresThePoosAndTheLevelDisplay) {
    logo::poo_ = {false, true, false};
    logo::exp = 4;
    build();
    EXPECT_FALSE(shown("dog_poo_0"));
    EXPECT_TRUE(shown("dog_poo_1"));
    EXPECT_EQ(level_text(), "2");
    EXPECT_FLOAT_EQ(exp_fill(), 0.4f);
    EXPECT_FALSE(shown("dog_level_up"));
    EXPECT_TRUE(shown("dog_coin_adopt"));
}

TEST_F(PetStartTest, PlaysTheLevelUpThatHappenedWhileAway) {
    logo::level = 15;
    logo::temp_level = 14;
    build();
    EXPECT_TRUE(shown("dog_level_up"));
    EXPECT_EQ(logo::temp_level, 15);
    EXPECT_FALSE(shown("dog_coin_adopt"));
    seconds(1);
    EXPECT_FALSE(shown("dog_level_up"));
    EXPECT_EQ(object("dog_level_up").local_position(), engine::Vec3(0, 100, 0));
}

TEST_F(PetStartTest, TheTimidIdleLastsUntilLevelTwo) {
    logo::level = 1;
    logo::temp_level = 1;
    build();
    engine.random().queue_next(1);  // energy looked at, high enough to idle: timid, no idle drawn
    dog().restart_main();
    EXPECT_EQ(dog().dog_img->sprite.name(), "dog_scared_0");
    logo::level = 2;
    seconds(0.5);  // the pair ends, then the normal idle is drawn
    EXPECT_NE(dog().dog_img->sprite.name().rfind("dog_scared", 0), 0u);
}
