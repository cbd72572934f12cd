#include <gtest/gtest.h>

#include "app/LocaleLanguage.h"

namespace {

struct LocaleCase {
    const char *lc_all, *lc_messages, *lang;
    const char* language;
};

class LocaleLanguageTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, TheFirstSetLocaleVariableNamesTheLanguage) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(app::language_of_locale(c.lc_all, c.lc_messages, c.lang), c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    testing::Values(
        LocaleCase{nullptr, nullptr, "ko_KR.UTF-8", "Korean"},
        LocaleCase{nullptr, nullptr, "ja_JP.UTF-8", "Japanese"},
        LocaleCase{nullptr, nullptr, "th_TH.UTF-8", "Thai"},
        LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "English"},
        LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "English"},
        LocaleCase{nullptr, nullptr, "C.UTF-8", "English"}, LocaleCase{nullptr, nullptr, nullptr, "English"},
        // LC_ALL wins over the others, LC_MESSAGES over LANG; an empty one does not count.
        LocaleCase{"ja_JP.UTF-8", "th_TH.UTF-8", "ko_KR.UTF-8", "Japanese"},
        LocaleCase{nullptr, "th_TH.UTF-8", "ko_KR.UTF-8", "Thai"},
        LocaleCase{"", "", "ko_KR.UTF-8", "Korean"}, LocaleCase{"C", nullptr, "ko_KR.UTF-8", "English"},
        // A bare language code is a locale too; Konkani's "kok" is not Korean.
        LocaleCase{nullptr, nullptr, "ko", "Korean"}, LocaleCase{nullptr, nullptr, "th@latin", "Thai"},
        LocaleCase{nullptr, nullptr, "kok_IN", "English"}));

}  // namespace
