/*
 * Checks how PlayerData is turned into bytes and read back, against a stream put together by hand
 * with the StreamBytes helpers. Shape holds the values a test may vary, and file() lays the
 * records down in order: header, library, class with its values, list, item array, end. Writing
 * must give exactly these bytes. Reading must accept other well-formed streams and return nothing
 * for cut or altered ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/stacking/PlayerData.h"
#include "tests/minigames/support/StreamBytes.h"

namespace {

using namespace stream_bytes;

// The class record of "PlayerData": six primitives and the list, a system class.
std::string class_record(std::string_view list_type = int_list) {
    // Id 1 is the root that header(1) names, and 7 is the number of member names that follow.
    std::string out = u8(5) + i32(1) + text("PlayerData") + i32(7);
    for (std::string_view name :
         {"score", "highScore", "cash", "unlockedSkinItems", "selectedSkinID", "soundSetting", "adsRemoved"})
        out += text(name);
    // One kind byte for each member, in the order of the names; the 3 in fourth place marks the
    // list.
    out += u8(0) + u8(0) + u8(0) + u8(3) + u8(0) + u8(0) + u8(0);
    // The type details keep the same order: 8 for members written with i32, 11 for the f32 cash, 1
    // for the two single-byte flags. The list gives its class name instead of a code.
    out += u8(8) + u8(8) + u8(11) + text(list_type) + u8(8) + u8(1) + u8(1);
    // The 2 is the id of the library record that file() writes before this one.
    return out + i32(2);
}

// The list's own record: its item array, count and change counter.
std::string list_record(int32_t id, int32_t items_id, int32_t size, int32_t version) {
    // The items are not stored inside the list. It holds only a reference to items_id, so a record
    // with that id has to follow.
    return u8(4) + i32(id) + text(int_list) + i32(3) + text("_items") + text("_size") + text("_version") +
           u8(7) + u8(0) + u8(0) + u8(8) + u8(8) + u8(8) + reference(items_id) + i32(size) + i32(version);
}

std::string items(int32_t id, const std::vector<int32_t>& values) {
    // This count is the array's full length, which may be larger than the list's size.
    std::string out = u8(15) + i32(id) + i32(static_cast<int32_t>(values.size())) + u8(8);
    for (int32_t v : values) out += i32(v);
    return out;
}

// The defaults describe a fresh PlayerData. Tests name only the fields they change, and designated
// initialisers must keep the order declared here.
struct Shape {
    float cash = 10;
    int32_t high = 0;
    std::vector<int32_t> array{};
    int32_t size = 0;
    int32_t list_id = 3;
    int32_t items_id = 4;
    int32_t version = 0;
    uint8_t sound = 1;
    std::string_view list_type = int_list;
};

std::string file(const Shape& s) {
    // The values must follow the order of the names in class_record. Score and selectedSkinID are
    // fixed at 0 and adsRemoved at off.
    return header(1) + library(2, our_library) + class_record(s.list_type) + i32(0) + i32(s.high) +
           f32(s.cash) + reference(s.list_id) + i32(0) + u8(s.sound) + u8(0) +
           list_record(s.list_id, s.items_id, s.size, s.version) + items(s.items_id, s.array) + message_end();
}

TEST(PlayerDataFile, ANewRecordWritesTheFormatByteForByte) {
    const PlayerData fresh;
    EXPECT_EQ(fresh.cash, 10);
    EXPECT_TRUE(fresh.soundSetting);
    EXPECT_EQ(fresh.to_bytes(), file({}));
    EXPECT_EQ(PlayerData::from_bytes(file({})), fresh);
}

TEST(PlayerDataFile, KeepsEveryValueAndTheListInOrder) {
    PlayerData data;
    data.highScore = 31;
    data.cash = 16.5f;
    data.unlockedSkinItems = {4, 1, 9};
    // The list's change counter is a field of its own and part of the file, so it has to agree
    // with .version for the bytes to match.
    data.unlockedSkinItems_version = 3;
    const std::string bytes = file({.cash = 16.5f, .high = 31, .array = {4, 1, 9}, .size = 3, .version = 3});
    EXPECT_EQ(data.to_bytes(), bytes);
    EXPECT_EQ(PlayerData::from_bytes(bytes), data);
}

TEST(PlayerDataFile, ReadsAListWhoseArrayHasRoomToSpare) {
    // A list of two that had grown to four keeps its unused tail in the array.
    const auto read = PlayerData::from_bytes(file({.array = {7, 8, 0, 0}, .size = 2, .version = 2}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unlockedSkinItems, (std::vector<int32_t>{7, 8}));
}

TEST(PlayerDataFile, ReadsAListNamingAnotherAssembly) {
    // Only the assembly differs from int_list. The element type is still System.Int32, unlike the
    // list of strings refused below.
    const std::string other = "System.Collections.Generic.List`1[[System.Int32, System.Private.CoreLib]]";
    EXPECT_EQ(PlayerData::from_bytes(file({.list_type = other})), PlayerData{});
}

TEST(PlayerDataFile, RefusesCutAndAlteredFiles) {
    const std::string good = file({.array = {5}, .size = 1});
    // Tries each shorter length, from no bytes at all to one byte missing.
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(PlayerData::from_bytes(good.substr(0, size))) << "cut at " << size;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a byte after the end", good + u8(11)},
        {"a count beyond the items", file({.array = {5}, .size = 2})},
        {"a negative count", file({.array = {5}, .size = -1})},
        {"a list of strings",
         file({.list_type = "System.Collections.Generic.List`1[[System.String, mscorlib]]"})},
        {"a list that takes the root's id", file({.list_id = 1})},
        {"items that take the list's id", file({.list_id = 3, .items_id = 3})},
        {"a sound setting of 7", file({.sound = 7})},
    };
    for (const Case& c : cases) EXPECT_FALSE(PlayerData::from_bytes(c.bytes)) << c.what;
}

}  // namespace
