// The decoration score: the sum of what the owned items and the pets' grades are worth, and its upload
// as the public room snapshot ("rank_Info"), the score row ("Ranking") and the leaderboard entry.
#include <string>
#include <vector>

#include "core/File_Load.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "home/SkinDraw.h"
#include "shop/DecoScore.h"
#include "shop/ItemCategory.h"
#include "shop/ShopSettings.h"
#include "shop/shop.h"
#include "tests/shop/shop_room.h"
#include "tests/support/Answered.h"

namespace {

using F = File_Load;
using Json = nlohmann::json;

// Each name must be one that ItemCategory::named knows, because the helpers below dereference its
// result without a check.
constexpr const char* all_kinds[] = {"wall", "floor", "carpet",      "bowl",     "cousion",    "cat_cousion",
                                     "toy",  "bbok",  "scratcher",   "toilet",   "cat_toilet", "clothes",
                                     "neck", "hat",   "cat_clothes", "cat_neck", "cat_hat"};

// A room that owns nothing at all.
void own_nothing() {
    for (const char* kind : all_kinds) {
        const ItemCategory& c = *ItemCategory::named(kind);
        // The category is const, but its states refer to the lists in logo, so this assignment
        // changes the game's own data. Item 0 is cleared as well, which leaves nothing selected.
        for (std::string& state : c.states) state = "not_buy";
        c.store();
    }
}

// Sets one state and stores the category, but does not demote an item that was already selected.
// Passing "select" therefore leaves a single selected item only when the category had none, as
// after own_nothing.
void own(const char* kind, int index, const char* state = "buy") {
    const ItemCategory& c = *ItemCategory::named(kind);
    c.states[static_cast<size_t>(index)] = state;
    c.store();
}

// Closing the shop is what triggers the upload, so the tests go through close_shop before they
// read the tables or the board.
class DecoTest : public ShopRoomTest {
  protected:
    Json rows(const char* table) { return backend.service().tables().all_rows(table); }
    Json board() {
        return settled(backend.client(), backend.client().get_leaderboard(shop_settings::deco_board, 10, 0))
            .rows();
    }
    void close_shop() {
        press("back");
        frames(3);  // the backend's answers come through its poll
    }
};

}  // namespace

TEST_F(DecoTest, TheScoreIsWhatTheOwnedItemsAndTheGradesAreWorth) {
    open_room([] {
        own_nothing();
        own("wall", 3, "select");
        own("bowl", 5);
        own("cousion", 4);
        own("cat_toilet", 2);
        own("clothes", 6, "select");
        own("scratcher", 0, "select");  // the room always keeps its first scratcher
        logo::deco_skin = 0;
        logo::dog_grade = 0;
    });
    // The kinds are worth different things: walls and clothes count their stars, bowls their price
    // divided by 400 in whole numbers, and cushions, toilets and scratchers ten times their level.
    // The last 100 is the dog's grade.
    const int expected = F::wall_star[3] + F::bowl_price[5] / 400 + 10 * F::cousion_level[4] +
                         10 * F::cat_toilet_level[2] + 10 * F::scratcher_level[0] + F::clothes_star[6] + 100;
    EXPECT_EQ(text("deco_score"), std::to_string(expected));
    EXPECT_EQ(text("shop_deco_score"), std::to_string(expected));
    EXPECT_EQ(logo::achievement_num[12], expected);
    EXPECT_EQ(logo::dog_grade, 100) << "an adopted pet without a drawn grade counts as grade 100";
    // The four partial scores must add up to the total, so an item counted in no part, or in two,
    // would show here.
    EXPECT_EQ(logo::deco_inte + logo::deco_furn + logo::deco_clothes + logo::deco_skin, expected);
}

TEST_F(DecoTest, EverythingOwnedAndBothPetsAtTheTopGradeScoreTheMostAServerTakes) {
    open_room([] {
        for (const char* kind : all_kinds) {
            const ItemCategory& c = *ItemCategory::named(kind);
            // The selected item of each kind keeps its state, since turning it into "buy" would
            // leave the room with nothing placed. Both states count as owned.
            for (std::string& state : c.states)
                if (state != "select") state = "buy";
            c.store();
        }
        logo::dog_grade = skin_draw::top_grade;
        logo::cat_grade = skin_draw::top_grade;
    });
    EXPECT_EQ(RoomShop::deco_num, deco_score::most());
    // The board of a server, which takes at most that.
    backend.service().leaderboards().define(shop_settings::deco_board, shop_settings::ranking_table, "deco",
                                            {static_cast<double>(deco_score::most()), false});
    open_shop();
    close_shop();
    ASSERT_EQ(board().size(), 1u);
    // The backend wraps each value in a type tag and carries numbers as text under N, so the score
    // is compared as a string. Plain text sits under S.
    EXPECT_EQ(board()[0]["score"]["N"], std::to_string(deco_score::most()));
}

TEST_F(DecoTest, ClosingTheShopPublishesTheRoomOnceAndAgainAfterAChange) {
    open_room([] {
        logo::dog_name = "Bori";
        // own changes only the stored state; the worn index on the next line is separate and is
        // what makes the dog wear item 3.
        own("clothes", 3, "select");
        WornItems::clothes_select = 3;
    });
    const int score = RoomShop::deco_num;
    open_shop();
    close_shop();
    // The comparison is with a list of one entry, so a second upload during the same closing would
    // fail here too.
    EXPECT_EQ(new_log("deco upload"), std::vector<std::string>{"deco upload " + std::to_string(score)});
    Json snapshot = rows(shop_settings::snapshot_table);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0]["deco"]["N"], std::to_string(score));
    EXPECT_EQ(snapshot[0]["dog"]["S"], "Bori");
    EXPECT_EQ(snapshot[0]["cat"]["S"], ".") << "the cat without a name is written as a dot";
    EXPECT_EQ(logo::cat_name, ".");
    // The three numbers are the worn clothes, neck and hat items, joined by ampersands; only the
    // clothes were chosen.
    EXPECT_EQ(snapshot[0]["dog_clothes"]["S"], "3&0&0");
    EXPECT_EQ(snapshot[0]["cat_clothes"]["S"], "0&0&0");
    EXPECT_EQ(snapshot[0]["interiol_x"]["S"], "448&-431&-448&-98.99997&422&-28&-1&416&-414&142.1363&");
    // The row's id is kept after the first upload, so that later ones can update that row instead
    // of inserting another.
    EXPECT_EQ(logo::rank_indate, snapshot[0]["inDate"]["S"].get<std::string>());
    Json ranking = rows(shop_settings::ranking_table);
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0]["deco"]["N"], std::to_string(score));
    EXPECT_EQ(logo::ranking_indate, ranking[0]["inDate"]["S"].get<std::string>());
    ASSERT_EQ(board().size(), 1u);
    EXPECT_EQ(board()[0]["score"]["N"], std::to_string(score));

    // Nothing changed: nothing to send.
    open_shop();
    close_shop();
    EXPECT_TRUE(new_log("deco upload").empty());

    // Choosing an owned item sends the room again, into the same rows.
    own("bowl", 2);
    open_shop("interior", "bowl");
    // Owning bowl 2 does not place it; this press does, and the 2 in the snapshot's second field
    // below comes from it.
    press("item_btn_2");
    close_shop();
    EXPECT_EQ(new_log("deco upload").size(), 1u);
    snapshot = rows(shop_settings::snapshot_table);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0]["interiol_img"]["S"], "0&2&0&0&0&0&0&0&0&0&0&");
    EXPECT_EQ(rows(shop_settings::ranking_table).size(), 1u);
}

TEST_F(DecoTest, AStaleRowIdIsFoundAgainWithoutASecondRow) {
    open_room();
    open_shop();
    close_shop();
    const std::string snapshot_id = logo::rank_indate, ranking_id = logo::ranking_indate;
    logo::rank_indate = "lost";
    logo::ranking_indate = "lost";
    // The room has to change before the second closing, because an unchanged one is not sent and
    // the lost ids would never be used.
    own("bowl", 1);
    open_shop("interior", "bowl");
    press("item_btn_1");
    close_shop();
    // The original ids come back, which shows that the existing rows were looked up and updated,
    // not replaced by new ones.
    EXPECT_EQ(logo::rank_indate, snapshot_id);
    EXPECT_EQ(logo::ranking_indate, ranking_id);
    EXPECT_EQ(rows(shop_settings::snapshot_table).size(), 1u);
    EXPECT_EQ(rows(shop_settings::snapshot_table)[0]["interiol_img"]["S"], "0&1&0&0&0&0&0&0&0&0&0&");
    EXPECT_EQ(rows(shop_settings::ranking_table).size(), 1u);
}

TEST_F(DecoTest, StaffRoomsScoreNothing) {
    // The match is case-sensitive, as the lowercase name shows, and the exclamation mark alone
    // makes the last name an ordinary one.
    const std::vector<std::pair<std::string, bool>> nicknames{
        {"GM다온", true}, {"xxGM퀙손yy", true}, {"gm다온", false}, {"GM다온!", false}};
    for (const auto& [nickname, staff] : nicknames) {
        // This static value outlives a room. Without the reset, what the previous nickname left
        // behind could decide whether the next one uploads.
        RoomShop::temp_deco_one = 0;  // each its own run
        open_room([&] { logo::nickcname = nickname; });
        // Read before the shop closes, because closing a staff room sets deco_num to 0.
        const int score = RoomShop::deco_num;
        open_shop();
        close_shop();
        EXPECT_EQ(RoomShop::deco_num, staff ? 0 : score) << nickname;
        EXPECT_EQ(new_log("deco upload"),
                  std::vector<std::string>{"deco upload " + std::to_string(staff ? 0 : score)})
            << nickname;
    }
}

TEST_F(DecoTest, ARefusedRoomIsLoggedAndTheScoreStillGoesUp) {
    // The byte 0xff never occurs in valid UTF-8, so the backend has to refuse the snapshot that
    // carries this name.
    open_room([] { logo::dog_name = std::string("Bo\xff"); });
    const int score = RoomShop::deco_num;
    open_shop();
    close_shop();
    EXPECT_EQ(
        new_log("deco upload"),
        (std::vector<std::string>{"deco upload " + std::to_string(score),
                                  "deco upload: rank_Info insert refused, 400 args.values.dog is not valid "
                                  "UTF-8"}));
    EXPECT_TRUE(rows(shop_settings::snapshot_table).empty());
    EXPECT_TRUE(std::string(logo::rank_indate).empty()) << "no row id is kept for a row that was never made";
    // The score travels separately from the snapshot, so the board still gets its entry although
    // the room was refused.
    ASSERT_EQ(board().size(), 1u);
    EXPECT_EQ(board()[0]["score"]["N"], std::to_string(score));
}
