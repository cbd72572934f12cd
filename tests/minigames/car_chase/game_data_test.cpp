/*
 * Pins down the byte layout of a saved GameData record in both directions. The helpers build a
 * file from pieces in a fixed order: header, library, class record, member values, an array where
 * there is one, and the end mark. The first test compares those bytes with what to_bytes writes
 * and from_bytes reads. The refusal tests then cut the file short or change one piece, and expect
 * from_bytes to give nothing back.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/car_chase/GameData.h"
#include "tests/minigames/support/StreamBytes.h"

namespace {

using namespace stream_bytes;

// The class record of "GameData": eight members, seven primitives and a bool array.
std::string class_record(std::string_view class_name = "GameData", std::string_view stars_name = "stars") {
    // The ids tie the pieces together: this record is object 1, which header(1) names as the root,
    // and the closing 2 is the id given to library(2, ...).
    std::string out = u8(5) + i32(1) + text(class_name) + i32(8);
    for (std::string_view name : {"isGameStartedFirstTime", "isMusicOn", "hiScore", "canShowAds", "showRate",
                                  "skinUnlocked", "selectedSkin"})
        out += text(name);
    out += text(stars_name);
    // Both rows follow the order of the names above. The sixth entry, skinUnlocked, is the one of
    // kind 7, and its 1 below is the type of its elements; an 8 marks the int members hiScore,
    // selectedSkin and stars.
    out += u8(0) + u8(0) + u8(0) + u8(0) + u8(0) + u8(7) + u8(0) + u8(0);  // member kinds
    out += u8(1) + u8(1) + u8(8) + u8(1) + u8(1) + u8(1) + u8(8) + u8(8);  // their primitives
    return out + i32(2);
}

// The member values of a new record as the game first writes it: best 0, skin 0, 10 stars, both flags.
std::string default_values() {
    // Values carry no names, so their order alone assigns them. The null object fills the place of
    // skinUnlocked.
    return u8(0) + u8(0) + i32(0) + u8(1) + u8(1) + null_object() + i32(0) + i32(10);
}

std::string defaults_file(std::string_view library_name = our_library) {
    return header(1) + library(2, library_name) + class_record() + default_values() + message_end();
}

// A record with three skins (on, off, on) in the array after the class.
std::string skins_file(int32_t reference_id = 3, int32_t array_id = 3, int32_t length = 3,
                       uint8_t element = 1) {
    // The sixth value is only a reference; the array itself follows the last value and must carry
    // the same id. Of the two 15s, the first is stars and the second opens the array.
    return header(1) + library(2, our_library) + class_record() + u8(0) + u8(0) + i32(47) + u8(1) + u8(0) +
           reference(reference_id) + i32(1) + i32(15) + u8(15) + i32(array_id) + i32(length) + u8(element) +
           u8(1) + u8(0) + u8(1) + message_end();
}

GameData skins_record() {
    GameData data;
    data.hiScore = 47;
    data.showRate = false;
    data.skinUnlocked = std::vector<bool>{true, false, true};
    data.selectedSkin = 1;
    data.stars = 15;
    return data;
}

TEST(GameDataFile, WritesAndReadsTheFormatByteForByte) {
    // Comparing with bytes built by hand catches an error that writer and reader share, which a
    // round trip would miss.
    EXPECT_EQ(GameData{}.to_bytes(), defaults_file());
    EXPECT_EQ(GameData::from_bytes(defaults_file()), GameData{});
    EXPECT_EQ(skins_record().to_bytes(), skins_file());
    EXPECT_EQ(GameData::from_bytes(skins_file()), skins_record());
}

TEST(GameDataFile, ReadsARecordThatNamesAnotherLibrary) {
    // 200 letters: the name's length takes two 7-bit groups.
    const std::string library_name(200, 'A');
    EXPECT_EQ(GameData::from_bytes(defaults_file(library_name)), GameData{});
}

TEST(GameDataFile, RefusesEveryCutOfTheFile) {
    // Sizes run from the empty file to one byte short; the whole file is left out because it is
    // valid.
    for (const std::string& file : {defaults_file(), skins_file()})
        for (size_t size = 0; size < file.size(); ++size)
            EXPECT_FALSE(GameData::from_bytes(file.substr(0, size))) << "cut at " << size;
}

TEST(GameDataFile, RefusesAlteredFiles) {
    // The pieces are kept apart so that a case can replace one and leave the others valid. The
    // length FF FF 7F decodes to 2097151, far beyond the file, while five bytes of 80 ask for a
    // sixth group, more than a 32-bit length can have.
    const std::string lib = library(2, our_library);
    const std::string tail = class_record() + default_values() + message_end();
    const std::string rest = lib + tail;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a byte after the end", defaults_file() + u8(0)},
        {"another class", header(1) + lib + class_record("GameDatb") + default_values() + message_end()},
        {"another member",
         header(1) + lib + class_record("GameData", "starz") + default_values() + message_end()},
        {"a boolean of 2",
         header(1) + lib + class_record() + u8(2) + default_values().substr(1) + message_end()},
        {"another version", u8(0) + i32(1) + i32(-1) + i32(2) + i32(0) + rest},
        {"another header id", u8(0) + i32(1) + i32(0) + i32(1) + i32(0) + rest},
        {"a root that is not the class", header(5) + rest},
        {"a library the class does not name", header(1) + library(4, our_library) + tail},
        {"a name longer than the file",
         header(1) + u8(12) + i32(2) + u8(0xFF) + u8(0xFF) + u8(0x7F) + std::string(our_library) + tail},
        {"a length of six groups", header(1) + u8(12) + i32(2) + std::string(5, '\x80') + u8(1) + "A" + tail},
        {"no end mark", header(1) + lib + class_record() + default_values() + u8(12)},
        {"an array longer than the file", skins_file(3, 3, 0x7FFFFFFF)},
        {"a negative array length", skins_file(3, 3, -1)},
        {"an array nothing refers to", skins_file(3, 4)},
        {"an array of the root's id", skins_file(1, 1)},
        {"an array of ints", skins_file(3, 3, 3, 8)},
    };
    for (const Case& c : cases) EXPECT_FALSE(GameData::from_bytes(c.bytes)) << c.what;
}

}  // namespace
