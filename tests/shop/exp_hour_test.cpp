// The double-experience hour, measured on the game clock from its stored start: resumed by the shop
// when the room starts, one tick a minute, and over after its hour.
#include <string>

#include "core/GameClock.h"
#include "core/logo.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "tests/shop/shop_room.h"

namespace {

class ExpHourTest : public ShopRoomTest {
  protected:
    // The hour began this many seconds before the game clock's now.
    void began_before(int64_t seconds) {
        const auto now = engine::DateTime::parse(GameClock::sever_time());
        logo::exp_time = now->plus_seconds(-seconds).to_text();
    }
    float fill() const { return shown("exp_icon")->get_component<engine::Image>()->fill_amount; }
};

}  // namespace

TEST_F(ExpHourTest, AResumedHourCountsDownWhatIsLeftOfIt) {
    open_room([&] { began_before(45 * 60 + 20); });
    ASSERT_TRUE(is_shown("exp_icon"));
    EXPECT_EQ(text("time_txt"), "14:39");
    EXPECT_NEAR(fill(), 0.25f, 1e-5);
    EXPECT_EQ(logo::exp_num, 2);
    seconds(14 * 60);
    EXPECT_EQ(text("time_txt"), "0:39");
    seconds(60);
    EXPECT_FALSE(is_shown("exp_icon"));
    EXPECT_EQ(logo::exp_num, 1);
    EXPECT_EQ(std::string(logo::exp_time), "");
}

TEST_F(ExpHourTest, AnHourAlreadyOverEndsAtOnceAndNoNetworkWaits) {
    open_room([&] { began_before(61 * 60); });
    EXPECT_FALSE(is_shown("exp_icon"));
    EXPECT_EQ(logo::exp_num, 1);
    EXPECT_EQ(std::string(logo::exp_time), "");

    fakes.network->set_online(false);
    open_room([&] { began_before(10 * 60); });
    EXPECT_FALSE(is_shown("exp_icon"));
    EXPECT_NE(std::string(logo::exp_time), "") << "kept for a start with a connection";
}
