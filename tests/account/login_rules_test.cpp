// The login's rules: when the backend's latest version stops the start, which sign-in a stored login type
// takes, the guest id's stamp, and which earlier account a federated sign-in gives up.
#include <gtest/gtest.h>

#include "account/LoginRules.h"
#include "platform/backend/Result.h"

using login_rules::Route;

TEST(LoginRules, OnlyAnotherRequiredVersionStopsTheStart) {
    struct Case {
        bool answered;
        nlohmann::json latest;
        bool stops;
    };
    const Case cases[] = {
        {true, {{"version", "2.0.0"}, {"type", "2"}}, true},
        {true, {{"version", "2.0.0"}, {"type", "1"}}, false},
        {true, {{"version", "1.0.0"}, {"type", "2"}}, false},
        // An answer without its texts reads as another version of no type.
        {true, {{"version", 2}, {"type", 2}}, false},
        // A version the backend could not tell stops nothing.
        {false, {{"version", "2.0.0"}, {"type", "2"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latest.dump());
        backend::Result latest;
        latest.success = c.answered;
        latest.json = c.latest;
        EXPECT_EQ(login_rules::update_required(latest, "1.0.0"), c.stops);
    }
}

TEST(LoginRules, TheStoredLoginTypeChoosesTheSignIn) {
    EXPECT_EQ(login_rules::route(""), Route::login_window);
    EXPECT_EQ(login_rules::route("google"), Route::google);
    EXPECT_EQ(login_rules::route("apple"), Route::apple);
    EXPECT_EQ(login_rules::route("uuid"), Route::guest);
    EXPECT_EQ(login_rules::route("facebook"), Route::guest);
}

TEST(LoginRules, TheGuestIdStampsTheDeviceWithTwoDigitsEach) {
    const engine::DateTime made{2026, 3, 1, 9, 5, 7};
    EXPECT_EQ(login_rules::guest_id("device-1", made), "device-1260301090507");
}

TEST(LoginRules, ASignInGivesUpOnlyTheOtherFederatedAccount) {
    EXPECT_TRUE(login_rules::gives_up_earlier("google", "apple"));
    EXPECT_TRUE(login_rules::gives_up_earlier("apple", "google"));
    EXPECT_FALSE(login_rules::gives_up_earlier("google", "google"));
    EXPECT_FALSE(login_rules::gives_up_earlier("", "google"));
    EXPECT_FALSE(login_rules::gives_up_earlier("facebook", "apple"));
}
