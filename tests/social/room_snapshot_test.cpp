// Another player's room as their snapshot row tells it: every value is checked, and what fails its check
// is left out on its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/backend/SeedRoom.h"
#include "social/RoomSnapshot.h"

namespace {

using Json = nlohmann::json;

// A row as the service answers it: texts under "S", numbers under "N".
Json typed(const Json& plain) {
    Json row = Json::object();
    // nlohmann reads a braced list of pairs that start with a string as an object, so 700 becomes
    // {"N":700}. Whatever is not a string goes under "N".
    for (const auto& [column, value] : plain.items())
        row[column] = value.is_string() ? Json{{"S", value}} : Json{{"N", value}};
    return row;
}

// The value replaces the column after the row has been typed, so it must bring its own "S" or "N".
// That also lets a case put a column under the wrong one, while the other columns stay as seeded.
Json with(const std::string& column, const Json& value) {
    Json row = typed(backend::seed_room(700));
    row[column] = value;
    return row;
}

}  // namespace

TEST(RoomSnapshotTest, ASeededRoomReadsWhole) {
    const auto room = read_snapshot(typed(backend::seed_room(700)));
    ASSERT_TRUE(room);
    // An empty optional does not equal 0, so this proves that each item is present as well as its
    // value.
    for (const auto& item : room->items) EXPECT_EQ(item, 0);
    ASSERT_TRUE(room->places[9]);
    EXPECT_FLOAT_EQ(room->places[9]->x, 142.1363f);
    EXPECT_FLOAT_EQ(room->places[5]->y, -330.6139f);
    EXPECT_EQ(room->dog.name, "Coco");
    EXPECT_TRUE(room->dog.kept);
    EXPECT_EQ(room->cat.skin, 0);
    EXPECT_EQ(room->level, 1);
    EXPECT_EQ(room->deco, 700);
}

// The operator's seeded players show rooms of their own: every look reads whole, in the game's own
// catalogs, and no two are the same room.
TEST(RoomSnapshotTest, EverySeededLookReadsWholeAndEachIsItsOwnRoom) {
    std::set<std::string> rooms;
    bool dog_alone = false;
    for (size_t look = 0; look < backend::seed_looks; ++look) {
        SCOPED_TRACE(look);
        const Json plain = backend::seed_room(500, look);
        const auto room = read_snapshot(typed(plain));
        ASSERT_TRUE(room);
        for (const auto& item : room->items) EXPECT_TRUE(item);
        for (const auto& place : room->places) EXPECT_TRUE(place);
        EXPECT_TRUE(room->dog.kept);
        // Turns true at the first look without a cat and stays so. The dog was checked just above,
        // so such a look has a dog alone.
        dog_alone = dog_alone || !room->cat.kept;
        // The score is 500 for each look, so two texts differ only through the look itself.
        rooms.insert(plain.dump());
    }
    // The set drops duplicates, so two equal rooms would leave it smaller than the number of
    // looks.
    EXPECT_EQ(rooms.size(), backend::seed_looks);
    EXPECT_TRUE(dog_alone) << "one seeded player keeps a dog alone";
    EXPECT_EQ(backend::seed_look_of("Mimi"), backend::seed_look_of("Mimi"));
}

TEST(RoomSnapshotTest, EachBadValueLeavesOutOnlyItsOwnLayer) {
    struct Case {
        const char* what;
        Json row;
        // Returns void because ASSERT_TRUE needs that. A failed one leaves only this check, and
        // the loop goes on to the next case.
        std::function<void(const RoomSnapshot&)> check;
    };
    const Case cases[] = {
        {"an item index past its catalog", with("interiol_img", {{"S", "0&41&0&0&0&0&0&0&0&0&59&"}}),
         [](const RoomSnapshot& r) {
             EXPECT_EQ(r.items[0], 0);
             EXPECT_FALSE(r.items[1]) << "41 bowls are 0 to 40";
             EXPECT_EQ(r.items[2], 0);
             EXPECT_FALSE(r.items[10]) << "59 walls are 0 to 58";
         }},
        {"negative and unreadable indexes", with("interiol_img", {{"S", "-1&x&&1e3&0"}}),
         [](const RoomSnapshot& r) {
             // The pieces are -1, x, an empty one, 1e3 and 0. The empty piece keeps its slot, so
             // the good 0 lands at index 4.
             for (size_t k = 0; k < 4; ++k) EXPECT_FALSE(r.items[k]) << k;
             EXPECT_EQ(r.items[4], 0);
             EXPECT_FALSE(r.items[5]) << "a list that ends early";
         }},
        {"bad places", with("interiol_x", {{"S", "1,5&nan&inf&99999&12.5&"}}),
         [](const RoomSnapshot& r) {
             for (size_t k = 0; k < 4; ++k) EXPECT_FALSE(r.places[k]) << k;
             ASSERT_TRUE(r.places[4]);
             EXPECT_FLOAT_EQ(r.places[4]->x, 12.5f);
             // The x list ends after 12.5, so this place has a y but no x and is left out.
             EXPECT_FALSE(r.places[5]);
         }},
        {"a list column of the wrong type", with("interiol_y", {{"N", 3}}),
         [](const RoomSnapshot& r) {
             // A place needs both coordinates: the x list is still good, yet no place is read
             // without its y.
             for (const auto& place : r.places) EXPECT_FALSE(place);
             EXPECT_EQ(r.items[0], 0);
         }},
        {"an overlong list", with("interiol_img", {{"S", std::string(100000, '0')}}),
         [](const RoomSnapshot& r) { EXPECT_FALSE(r.items[0]); }},
        {"worn items past the wardrobe", with("dog_clothes", {{"S", "5&18&-3"}}),
         [](const RoomSnapshot& r) {
             // Worn items are plain ints, so a rejected one reads as 0 and not as an empty
             // optional: 18 and -3 both become 0 while 5 stays.
             EXPECT_EQ(r.dog.worn, (std::array<int, 3>{5, 0, 0}));
         }},
        {"a skin out of range and a null grade",
         [] {
             Json row = with("dog_skin", {{"N", 123456}});
             // The helper changes one column only, so the second is set on the finished row.
             row["cat_grade"] = {{"N", nullptr}};
             return row;
         }(),
         [](const RoomSnapshot& r) {
             EXPECT_FALSE(r.dog.skin);
             // A null number reads as 0, unlike the skin out of range, which is left empty.
             EXPECT_EQ(r.cat.grade, 0);
             EXPECT_EQ(r.cat.skin, 0);
         }},
        {"no cat", with("cat", {{"S", "."}}),
         [](const RoomSnapshot& r) {
             EXPECT_FALSE(r.cat.kept);
             EXPECT_EQ(r.cat.name, ".");
             EXPECT_TRUE(r.dog.kept);
         }},
        {"a level past the top", with("level", {{"N", 43}}),
         [](const RoomSnapshot& r) { EXPECT_FALSE(r.level); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto room = read_snapshot(c.row);
        // A bad column must not cost the whole room. This also guards the dereference below, and a
        // failure here ends the test with the remaining cases unrun.
        ASSERT_TRUE(room);
        c.check(*room);
    }
}

TEST(RoomSnapshotTest, AnAnswerWithoutARowIsNoRoom) {
    EXPECT_FALSE(first_snapshot(Json::object()));
    EXPECT_FALSE(first_snapshot({{"rows", Json::array()}}));
    EXPECT_FALSE(first_snapshot({{"rows", Json::array({42})}}));
    EXPECT_FALSE(first_snapshot({{"rows", "x"}}));
    // An empty object still counts as a row, so a room comes back even with every column missing.
    EXPECT_TRUE(first_snapshot({{"rows", Json::array({Json::object()})}}));
}
