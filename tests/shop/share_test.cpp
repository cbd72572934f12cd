// The one-time rewards of the room: a share reported as done pays 100 rubies once; the cross-promotion
// pays 50 rubies once, opens its store page and is gone for good.
#include <string>
#include <vector>

#include "core/logo.h"
#include "shop/ShopSettings.h"
#include "tests/shop/shop_room.h"

namespace {

using platform::ShareOutcome;

class ShareTest : public ShopRoomTest {
  protected:
    void SetUp() override { open_room(); }
    // The wait after the press gives the room's polling time to read the answer; checks made right
    // after the press could come too early.
    void share() {
        press("sns_btn");
        seconds(0.3);
    }
};

}  // namespace

TEST_F(ShareTest, TheFirstShareReportedDonePaysOnce) {
    const int rubies = logo::ruby;
    // An answer of not shared must leave the counter at 0, because the reward is still open for
    // the next press.
    fakes.share->answer.answer_with(ShareOutcome::not_shared);
    share();
    EXPECT_EQ(logo::ruby, rubies);
    EXPECT_EQ(logo::sns_share_num, 0);
    fakes.share->answer.answer_with(ShareOutcome::shared);
    share();
    EXPECT_EQ(logo::ruby, rubies + 100);
    EXPECT_EQ(logo::sns_share_num, 1);
    EXPECT_EQ(new_log("reward"), std::vector<std::string>{"reward 100 Ruby"});
    // The third press pays nothing, yet it still hands the link to the platform, which is why
    // three links are recorded for one reward.
    share();
    EXPECT_EQ(logo::ruby, rubies + 100);
    EXPECT_EQ(fakes.share->links(), std::vector<std::string>(3, shop_settings::share_link));
}

TEST_F(ShareTest, ALateAnswerIsReadByThePollOfTheLastPress) {
    const int rubies = logo::ruby;
    fakes.share->answer.answer_late();
    share();
    share();
    ASSERT_EQ(fakes.share->answer.waiting(), 2u);
    // The undetermined answer must not end the wait. The later one is still read and pays 100
    // once, although two presses were made.
    fakes.share->answer.deliver(ShareOutcome::undetermined);
    seconds(0.3);
    EXPECT_EQ(logo::ruby, rubies) << "an undetermined outcome keeps polling";
    fakes.share->answer.deliver(ShareOutcome::shared);
    seconds(0.3);
    EXPECT_EQ(logo::ruby, rubies + 100);
}

TEST_F(ShareTest, TheCrossPromotionPaysOnceAndStaysHidden) {
    const int rubies = logo::ruby;
    press("game_down");
    EXPECT_EQ(logo::ruby, rubies + 50);
    EXPECT_FALSE(is_shown("game_down"));
    EXPECT_EQ(fakes.url->opened(), std::vector<std::string>{shop_settings::promoted_game_link});
    // Opening the room again loads both scenes anew, so this shows that the hidden offer outlives
    // the scene it was pressed in.
    open_room();
    EXPECT_FALSE(is_shown("game_down"));
    EXPECT_EQ(logo::ruby, rubies + 50);
}
