// The one text chooser: each language its own text where it has one, English for the rest.
#include "core/in_language.h"

#include <gtest/gtest.h>

#include <string>

#include "core/logo.h"

namespace {

TEST(InLanguage, EachLanguageReadsItsOwnTextWhereThereIsOneAndEnglishOtherwise) {
    // The Thai and Japanese texts vary per case because an empty one counts as missing: Thai with
    // "" reads "en".
    struct Case {
        const char* language;
        const char* thai;
        const char* japanese;
        std::string_view expected;
    };
    for (const Case& c : {
             Case{"Korean", "th", "ja", "ko"},
             Case{"Japanese", "th", "ja", "ja"},
             Case{"Thai", "th", "ja", "th"},
             Case{"Thai", "", "ja", "en"},
             Case{"Japanese", "th", "", "en"},
             Case{"English", "th", "ja", "en"},
             Case{"French", "th", "ja", "en"},
         }) {
        // The Thai text comes last in the call, after the English one, unlike the order in Case.
        EXPECT_EQ(for_language(c.language, "ko", c.japanese, "en", c.thai), c.expected)
            << c.language << " " << c.thai << " " << c.japanese;
    }
    // No fixture resets the language here, so a copy is kept and put back for the tests that run
    // afterwards.
    const std::string before = logo::language;
    logo::language = "Japanese";
    EXPECT_EQ(in_language("ko", "ja", "en"), "ja") << "the player's language";
    logo::language = before;
}

}  // namespace
