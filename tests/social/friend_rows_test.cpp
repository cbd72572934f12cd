// The friends window's own rows: each row's buttons call the window with the row's number, a reset row
// is handed out again first, and a list gives none once every row is out.
#include <string>
#include <vector>

#include "social/FriendsWindow.h"
#include "social/friends.h"
#include "tests/social/social_room.h"

namespace {

// Stands in for the real window and writes each call down as text, so that one comparison checks
// the method, its argument and the order of the calls.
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

}  // namespace

TEST_F(SocialRoomTest, FriendRowsCallTheFriendsWindowWithTheirRow) {
    open_room_of_bori();
    RecordingFriends window;
    FriendRows& pools = friends::script->rows;
    // The window is a local variable while the rows belong to the room, so the pointer has to be
    // set back before the test ends.
    pools.window = &window;
    // press finds only shown objects, so the windows that hold the rows must be active first.
    for (const char* shown : {"friends_win", "message_win"}) engine.find_any(shown)->set_active(true);
    // Taking every row back makes the numbering start at 0, which the object names below depend
    // on: bori gets row 0 and nabi row 1.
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
    // A message begun from a friend's row carries -1, as it answers none, while a reply carries
    // its message's row. Delete on a friend's row calls breach, and on a message's row
    // del_message.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"message bori -1", "visit 1", "breach 1", "apply 0",
                                                      "message nabi 0", "delete 0"}));
    pools.friends_reset("1");
    EXPECT_FALSE(is_shown("1friend"));
    // Row 1 was just taken back, so it is given out again before the unused rows after it.
    engine::GameObject* again = pools.GetPooledObject_friends("kong");
    EXPECT_EQ(again->name(), "1friend");
    again->set_active(true);
    // Rows 0 and 1 are out, so 18 more make 20 and use up the list. The next request gets a null
    // pointer, which callers must check before activating the row.
    for (int k = 0; k < 18; ++k) pools.GetPooledObject_friends("more")->set_active(true);
    EXPECT_EQ(pools.GetPooledObject_friends("one too many"), nullptr);
    pools.window = friends::script;
}
