// Two players on one backend, the second one made by the operator's commands acting for it: requests
// and their limit, and each player seeing the other's room as it was stored.
#include "core/GameClock.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "home/seams/RoomShop.h"
#include "social/RoomSnapshot.h"
#include "tests/social/social_room.h"

namespace {

class FriendsRoomTest : public SocialRoomTest {
  protected:
    void open_friends() {
        tap("friends");
        seconds(1.5);
    }
    void visit_graded_friend(bool effects);
    int sparkles_under(const char* anchor) const;
    void request(const std::string& nickname) {
        engine.find("friend_nickname")->get_component<engine::InputField>()->type_and_confirm(nickname);
        press("friend_request");
        answers();
    }
    // The window's calls answered, one frame after another.
    void answers() { frames(4); }
};

}  // namespace

TEST_F(FriendsRoomTest, ARequestToAPlayerWithAFullListShowsItsOwnMessage) {
    open_room_of_bori();
    seed("Toto");
    for (int k = 0; k < 20; ++k) {
        const std::string nickname = "Pal" + std::to_string(k);
        seed(nickname);
        operate({"request", nickname, "Toto"});
        operate({"accept", "Toto", nickname});
    }
    open_friends();
    messages();
    request("Toto");
    EXPECT_EQ(messages(), std::vector<int>{39});
    request("Nobody");
    EXPECT_EQ(messages(), std::vector<int>{37});
    request("Pal3");
    EXPECT_EQ(messages(), std::vector<int>{38});
    EXPECT_EQ(engine.find("friend_nickname")->get_component<engine::InputField>()->text(), "")
        << "the field is cleared after each request";
}

TEST_F(FriendsRoomTest, EachPlayerSeesTheOtherOnesRoomAsStored) {
    open_room_of_bori([] {
        logo::interior_location_x[3] = 123.5f;
        logo::interior_location_y[3] = -250.25f;
        logo::interior_location_set();
    });
    // Bori's room goes up as the shop publishes it.
    RoomShop::shop_scrip->set_deco_score();
    frames(3);
    const std::string mimi = seed("Mimi");
    operate({"room", "Mimi", "interiol_x", "10&20&30&40&50&60&70&80&90&100&"});
    operate({"room", "Mimi", "cat", "."});
    operate({"request", "Mimi", "Bori"});
    // The notice of Mimi's request reaches the room first, and its load of the requests ends.
    seconds(1);
    open_friends();
    tap("accept_0request");
    answers();

    // Mimi's device reads Bori's public row.
    const backend::Reply read = backend.service().act_as(
        mimi, "get_rows",
        {{"table", shop_settings::snapshot_table},
         {"limit", 1},
         {"where", {{{"column", "owner_inDate"}, {"equals", backend.client().account_in_date()}}}}});
    ASSERT_TRUE(read.is_success());
    const auto bori_room = first_snapshot(read.body);
    ASSERT_TRUE(bori_room);
    for (size_t k = 0; k < RoomSnapshot::pieces; ++k) {
        ASSERT_TRUE(bori_room->places[k]) << k;
        EXPECT_FLOAT_EQ(bori_room->places[k]->x, logo::interior_location_x[k]) << k;
        EXPECT_FLOAT_EQ(bori_room->places[k]->y, logo::interior_location_y[k]) << k;
    }
    EXPECT_EQ(bori_room->dog.name, std::string(logo::dog_name));
    EXPECT_EQ(bori_room->level, int(logo::level));

    // Bori visits Mimi: every piece at its stored place, the cat Mimi does not keep left out.
    tap("visit_0friend");
    answers();
    ASSERT_TRUE(is_shown("see_rank_win"));
    for (int k = 0; k < 10; ++k) {
        engine::GameObject* piece = engine.find("miri_interiol_" + std::to_string(k));
        ASSERT_NE(piece, nullptr) << k;
        EXPECT_FLOAT_EQ(piece->local_position().x, 10.0f * (k + 1)) << k;
    }
    EXPECT_TRUE(is_shown("miri_dog"));
    EXPECT_FALSE(is_shown("miri_cat"));
    EXPECT_FALSE(is_shown("miri_interiol_img_7")) << "the cat's tower goes with the cat";
    EXPECT_EQ(text("miri_text_5"), ".");
    // The back key hides the notice of Mimi's request first, then closes the preview; the window stays.
    engine.input().back();
    frames(2);
    EXPECT_TRUE(is_shown("see_rank_win"));
    engine.input().back();
    frames(2);
    EXPECT_FALSE(is_shown("see_rank_win"));
    EXPECT_TRUE(is_shown("friends_win"));
}

TEST_F(FriendsRoomTest, ASentRequestIsWithdrawnFromTheThirdCalendarDayOn) {
    open_room_of_bori();
    const std::string toto = seed("Toto");
    open_friends();
    request("Toto");
    auto waiting = [&] {
        const backend::Reply list = backend.service().act_as(toto, "get_received_request_list", {});
        return list.body.value("rows", nlohmann::json::array()).size();
    };
    ASSERT_EQ(waiting(), 1u);
    // Each later day is a new run of the game: the clock is read afresh and the window opened anew.
    for (auto [days, left] : {std::pair{1, 1u}, {1, 1u}, {1, 0u}}) {
        server_clock.advance(days * 24 * 3600);
        GameClock::today_inDate = "";
        open_room_of_bori();
        open_friends();
        EXPECT_EQ(waiting(), left) << "after " << days << " more day";
    }
}

// Mimi's dog has grade 300 and her cat grade 1000; Bori visits her room.
void FriendsRoomTest::visit_graded_friend(bool effects) {
    open_room_of_bori([&] { logo::effect = effects; });
    seed("Mimi");
    operate({"room", "Mimi", "dog_grade", "300"});
    operate({"room", "Mimi", "cat_grade", "1000"});
    operate({"request", "Mimi", "Bori"});
    // The notice of Mimi's request reaches the room first, and its load of the requests ends.
    seconds(1);
    open_friends();
    tap("accept_0request");
    answers();
    tap("visit_0friend");
    seconds(1.2);
}

int FriendsRoomTest::sparkles_under(const char* anchor) const {
    int count = 0;
    for (engine::GameObject* sparkle : engine.find_any(anchor)->children())
        if (sparkle->active_self()) ++count;
    return count;
}

TEST_F(FriendsRoomTest, GradedPetsSparkleInThePreviewUntilItCloses) {
    visit_graded_friend(true);
    // One every 0.3 s, each fading out within about a second and a half.
    for (const char* anchor : {"dog_back", "cat_back"}) {
        EXPECT_GE(sparkles_under(anchor), 3) << anchor;
        EXPECT_LE(sparkles_under(anchor), 5) << anchor;
    }
    press("miri_close");
    EXPECT_EQ(sparkles_under("dog_back"), 0) << "the close returns them";
    seconds(1);
    EXPECT_EQ(sparkles_under("dog_back"), 0) << "and stops their sequences";
    EXPECT_EQ(sparkles_under("cat_back"), 0);
}

TEST_F(FriendsRoomTest, WithTheEffectsOffThePreviewHasNoSparkles) {
    visit_graded_friend(false);
    EXPECT_TRUE(is_shown("miri_dog"));
    EXPECT_EQ(sparkles_under("dog_back"), 0);
    EXPECT_EQ(sparkles_under("cat_back"), 0);
}
