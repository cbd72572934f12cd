// The account's texts and links: the nickname refusals, the dialog questions, the mail link's escapes
// and the coupon page.
#include <gtest/gtest.h>

#include "account/DialogTypes.h"
#include "account/NicknameRule.h"
#include "account/SupportLinks.h"
#include "platform/PlatformSettings.h"

// The refusal is a number, 0 for an accepted name. An empty name and a leading tab get the same 26
// as a space at either end, while a space inside passes. The 49 needs g and m side by side
// anywhere in the name, so "Agmon" is refused, but "G M" and "Gamma" are not.
TEST(NicknameRule, RefusesSurroundingSpacesAndGmInAnyCase) {
    struct Case {
        const char* name;
        int refusal;
    };
    const Case cases[] = {{"Bori", 0},    {"Momo Bori", 0}, {" Bori", 26}, {"Bori ", 26}, {"", 26},
                          {"GM다온", 49}, {"xgMx", 49},     {"Agmon", 49}, {"Gm", 49},    {"gM", 49},
                          {"G M", 0},     {"Gamma", 0},     {"\tBo", 26}};
    for (const Case& c : cases) EXPECT_EQ(nickname_rule::refusal(c.name), c.refusal) << '"' << c.name << '"';
}

TEST(NicknameRule, TheCountryFollowsTheGamesLanguage) {
    EXPECT_EQ(nickname_rule::country_of("Korean"), "SouthKorea");
    EXPECT_EQ(nickname_rule::country_of("Thai"), "Thailand");
    EXPECT_EQ(nickname_rule::country_of("Japanese"), "Japan");
    // A language outside the three above falls back to UnitedStates.
    EXPECT_EQ(nickname_rule::country_of("German"), "UnitedStates");
}

TEST(DialogTypes, OnlyTheQuestionsAPlayerMayDeclineHaveACloseButton) {
    for (const char* blocking : {"update", "account", "network", "check"})
        EXPECT_FALSE(dialog_types::question(blocking, "English")->closable) << blocking;
    for (const char* closable : {"exit", "load_first", "ad_dog", "ad_cat", "facebook"})
        EXPECT_TRUE(dialog_types::question(closable, "English")->closable) << closable;
    // An unknown type gives an empty result, so callers have to test it before reading closable or
    // text.
    EXPECT_FALSE(dialog_types::question("other", "English"));
    // Thai gets the English text here, line break included.
    EXPECT_EQ(dialog_types::question("exit", "Thai")->text, "Are you sure to\nexit the game?");
    EXPECT_EQ(dialog_types::question("exit", "Japanese")->text, "本当に終了しますか？");
}

TEST(SupportLinks, TheMailLinkEscapesSpacesAsPercentTwenty) {
    // A "+" in the input must become %2B, since form decoding would read a bare one as a space.
    EXPECT_EQ(support_links::EscapeURL("Momo Bori+1"), "Momo%20Bori%2B1");
    // Escaping works on UTF-8 bytes: this one character is three bytes and gives three escapes.
    EXPECT_EQ(support_links::EscapeURL("펜"), "%ED%8E%9C");
    const std::string mail = support_links::support_mail("English", "Desk", "1.0.0", "Momo Bori");
    // Searching backwards from position 0 can match only at the start, so 0 means the link begins
    // with this prefix.
    EXPECT_EQ(mail.rfind("mailto:" + platform::game_settings().support_address + "?subject=", 0), 0u);
    EXPECT_NE(mail.find("Nickname%20%3A%20Momo%20Bori"), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
}

TEST(SupportLinks, TheCouponPageTakesTheLanguageAndTheUid) {
    EXPECT_EQ(support_links::coupon_link("English", "2FC7"),
              platform::game_settings().coupon_page + "coupon.html?lng=en&uid=2FC7");
    EXPECT_EQ(support_links::coupon_link("Korean", "2FC7"),
              platform::game_settings().coupon_page + "coupon.html?lng=ko&uid=2FC7");
}
