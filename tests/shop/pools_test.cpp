// The pools of the room: effects handed out until every one is in use (growing or not), the shop's rows
// in order after a reset with their buttons wired to the row, and the friends window's rows.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "shop/ObjPooling.h"
#include "shop/seams/FriendsWindow.h"
#include "shop/shop.h"
#include "tests/shop/shop_room.h"

namespace {

struct RecordingFriends : FriendsWindow {
    std::vector<std::string> calls;
    void sand_message_befor(const std::string& nick, int message_num) override {
        calls.push_back("message " + nick + " " + std::to_string(message_num));
    }
    void del_message(int num) override { calls.push_back("delete " + std::to_string(num)); }
    void apply(int num) override { calls.push_back("apply " + std::to_string(num)); }
    void reject(int num) override { calls.push_back("reject " + std::to_string(num)); }
    void miri_click(int num) override { calls.push_back("visit " + std::to_string(num)); }
    void breach(int num) override { calls.push_back("breach " + std::to_string(num)); }
};

void use_up(ObjPooling& pools, engine::GameObject* (ObjPooling::*getter)(), int count) {
    for (int i = 0; i < count; ++i) (pools.*getter)()->set_active(true);
}

}  // namespace

TEST_F(ShopRoomTest, PoolsGiveNoneOrGrowWhenEveryObjectIsInUse) {
    open_room();
    ObjPooling& pools = *ObjPooling::current;
    use_up(pools, &ObjPooling::GetPooledObject_touch, 10);
    EXPECT_EQ(pools.GetPooledObject_touch(), nullptr);
    engine.find_any("social_rows")->set_active(true);  // the sparkles show in a room preview
    use_up(pools, &ObjPooling::GetPooledObject_grade, 10);
    engine::GameObject* eleventh = pools.GetPooledObject_grade();
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->name(), "10back");
    EXPECT_EQ(pools.PoolObjs_grade.size(), 11u);
    eleventh->set_active(true);
    pools.grade_reset();
    EXPECT_EQ(pools.GetPooledObject_grade(), pools.PoolObjs_grade[0]);
    EXPECT_EQ(pools.PoolObjs_bubble.size(), 40u);
    EXPECT_EQ(pools.PoolObjs_bubble[39]->name(), "bubble39");
}

TEST_F(ShopRoomTest, RowsAreHandedOutInOrderAndReportTheirNumber) {
    open_room();
    open_shop("interior", "bowl");
    ObjPooling& pools = *ObjPooling::current;
    pools.itemp_reset();
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* row =
            pools.GetPooledObject_item({}, {.name = "x", .price = "0", .buy = "not_buy"});
        row->set_active(true);
        names.push_back(row->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"item_0", "item_1", "item_2"}));
    EXPECT_EQ(text("price_0"), " 0");
    press("item_btn_2");
    EXPECT_EQ(shop::current->num_temp, 2);
}

TEST_F(ShopRoomTest, FriendRowsCallTheFriendsWindowWithTheirRow) {
    open_room();
    RecordingFriends window;
    FriendsWindow::script = &window;
    ObjPooling& pools = *ObjPooling::current;
    engine.find_any("social_rows")->set_active(true);  // as the friends window shows them
    pools.friends_reset("all");
    pools.friends_r_reset("all");
    pools.message_reset("all");
    for (const char* nick : {"bori", "nabi"}) pools.GetPooledObject_friends(nick)->set_active(true);
    pools.GetPooledObject_re_f("kkami")->set_active(true);
    pools.GetPooledObject_message("nabi", "hello")->set_active(true);
    EXPECT_EQ(text("nick_1friend"), "nabi");
    EXPECT_EQ(text("label_0request"), "Request(kkami)");
    press("message_0friend");
    press("visit_1friend");
    press("delete_1friend");
    press("accept_0request");
    press("reply_0message");
    press("delete_0message");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"message bori -1", "visit 1", "breach 1", "apply 0",
                                                      "message nabi 0", "delete 0"}));
    pools.friends_reset("1");
    EXPECT_FALSE(is_shown("1friend"));
    engine::GameObject* again = pools.GetPooledObject_friends("kong");
    EXPECT_EQ(again->name(), "1friend");
    again->set_active(true);
    for (int k = 0; k < 18; ++k) pools.GetPooledObject_friends("more")->set_active(true);
    EXPECT_EQ(pools.GetPooledObject_friends("one too many"), nullptr);
    FriendsWindow::script = nullptr;
}
