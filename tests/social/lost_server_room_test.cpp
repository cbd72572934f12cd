// The room over a slow and over a silent line: the game goes on frame by frame whatever the service
// does, says so with the network message where a call finds no answer, and sends once the line is back
// what it could not send while it was gone.
#include <algorithm>

#include "core/seams/Account.h"
#include "engine/object/GameObject.h"
#include "home/seams/RoomShop.h"
#include "shop/ShopSettings.h"
#include "tests/social/social_room.h"

namespace {

constexpr int no_network_message = 10;

class LostServerRoomTest : public SocialRoomTest {
  protected:
    // The player's public room row as the service holds it ("" without one).
    std::string stored_room() { return operate({"rows", shop_settings::snapshot_table}); }
};

}  // namespace

TEST_F(LostServerRoomTest, OverASlowLineTheFriendsWindowFillsWhileTheRoomPlaysOn) {
    line->delay = 5;  // a tenth of a second each way and back
    open_room_of_bori();
    seconds(3);
    ASSERT_TRUE(backend.client().is_signed_in());
    seed("Toto");
    operate({"request", "Toto", "Bori"});
    operate({"accept", "Bori", "Toto"});

    messages();
    tap("friends");
    // The list's one-second opening, then its answer a round trip later: the room's clock runs meanwhile.
    seconds(1);
    EXPECT_NE(text("friend_num"), "1/20");
    seconds(0.3);
    EXPECT_EQ(text("friend_num"), "1/20");
    EXPECT_TRUE(is_shown("frands_win"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(LostServerRoomTest, ASilentServerLetsTheRoomStartAndShowsTheNetworkMessage) {
    line->silent = true;
    open_room_of_bori();
    EXPECT_TRUE(is_shown("friends")) << "the room is up and playing";
    EXPECT_TRUE(messages().empty()) << "nothing is known before the line gives the call up";
    seconds(6);
    const std::vector<std::string> said = new_log("");
    EXPECT_EQ(std::count(said.begin(), said.end(), "backend: the line to the service is lost"), 1)
        << "one line for the outage";
    EXPECT_EQ(std::count(said.begin(), said.end(), "message " + std::to_string(no_network_message)), 1);
    EXPECT_TRUE(is_shown("alram_win"));
    seconds(10);
    EXPECT_TRUE(new_log("backend: the line").empty());
}

TEST_F(LostServerRoomTest, TheRoomsUploadAndTheGameLogsMadeWhileTheServerIsSilentGoOnceItIsBack) {
    open_room_of_bori();
    seconds(2);
    line->silent = true;
    RoomShop::deco_num = 77;
    RoomShop::shop_scrip->set_deco_score();
    Account::game_log("skin", {{"dog_ruby", 31}});
    seconds(8);
    EXPECT_EQ(stored_room().find("77"), std::string::npos);
    EXPECT_EQ(operate({"logs"}).find("dog_ruby"), std::string::npos);

    // A call sent into the silence is given up only at its timeout; the one after it gets through.
    line->silent = false;
    seconds(6);
    EXPECT_NE(stored_room().find("\"deco\":{\"N\":\"77\"}"), std::string::npos) << stored_room();
    const std::string logs = operate({"logs"});
    EXPECT_NE(logs.find("dog_ruby"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("dog_ruby"), logs.rfind("dog_ruby")) << "sent once";
}
