/*
 * Checks the stored key and value pairs from both ends: what one object writes another must read
 * from the same folder, and contents that are malformed or of an unsupported kind must simply be
 * absent. Reads of the wrong type give the caller's default.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/prefs/SharedPreferences.h"
#include "tests/support/TempFolder.h"

using namespace platform;

TEST(SharedPreferences, ValuesSurviveReopeningAndWrongTypesReadAsTheDefault) {
    TempFolder folder;
    {
        SharedPreferences preferences(folder.path());
        preferences.set_int("count", -7);
        preferences.set_string("name", "Bori");
        preferences.set_string("count_text", "12");
    }
    SharedPreferences reopened(folder.path());
    EXPECT_EQ(reopened.get_int("count", 0), -7);
    EXPECT_EQ(reopened.get_string("name", ""), "Bori");
    // The key exists but holds text, so the default 5 comes back.
    EXPECT_EQ(reopened.get_int("name", 5), 5);
    EXPECT_EQ(reopened.get_string("count", "none"), "none");
    // Text that looks like a number is not converted: "12" still reads as the default.
    EXPECT_EQ(reopened.get_int("count_text", 0), 0);
    EXPECT_FALSE(reopened.has("missing"));
}

TEST(SharedPreferences, UntrustedFileContentsAreLeftOut) {
    TempFolder folder;
    // A hundred arrays inside each other, correctly closed, so that depth is the only unusual
    // thing about them.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& contents : {std::string("not json"), std::string("[1, 2]"),
                                        "{\"a\": " + deep + "}", std::string("{\"a\": 1")}) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the preferences open the file.
        std::ofstream(folder / SharedPreferences::file_name, std::ios::trunc) << contents;
        SharedPreferences preferences(folder.path());
        EXPECT_FALSE(preferences.has("a")) << contents;
    }
    std::ofstream(folder / SharedPreferences::file_name, std::ios::trunc)
        << R"({"big": 5000000000, "real": 1.5, "list": [1], "ok": 3, "text": "t"})";
    SharedPreferences preferences(folder.path());
    // 5000000000 is beyond a 32-bit int, whose largest value is 2147483647. It is left out rather
    // than cut down, and the good entries beside it are kept.
    EXPECT_FALSE(preferences.has("big"));
    EXPECT_FALSE(preferences.has("real"));
    EXPECT_FALSE(preferences.has("list"));
    EXPECT_EQ(preferences.get_int("ok", 0), 3);
    EXPECT_EQ(preferences.get_string("text", ""), "t");
}
