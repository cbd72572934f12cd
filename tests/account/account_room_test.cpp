// The account in the room: the new game day of the login, and linking a guest to Google through the
// desktop's sign-in window.
#include "tests/account/account_room.h"

#include <memory>

#include "core/GameClock.h"
#include "engine/ui/InputField.h"
#include "platform/signin/LocalSignInKit.h"
#include "platform/signin/SignInWindow.h"

namespace {

using platform::SignInWindow;

class SignInWindowTest : public AccountRoomTest {
  protected:
    void SetUp() override {
        fakes.services.google_sign_in = std::make_unique<platform::LocalSignInKit>(
            engine, "google", "", *fakes.services.shared_preferences, "English");
        open_as_guest();
        tap("setting");
        press("connect_btn");
        press("google_login");
    }
    void sign_in_as(const std::string& account_name) {
        ASSERT_TRUE(is_shown(SignInWindow::object_name));
        shown(SignInWindow::name_field)->get_component<engine::InputField>()->type_and_confirm(account_name);
        press(SignInWindow::ok_name);
    }
};

}  // namespace

TEST_F(AccountRoomTest, ANewServerDayOffersTheUsedUpVideosAgain) {
    open_as_guest();
    logo::oneday_video = 12;
    logo::oneday_video_e = 2;
    open_as_guest();
    open_shop();
    EXPECT_EQ(text("video_count"), "12/12") << "the same day again: still used up";

    server_clock.advance(24 * 3600);
    GameClock::today_inDate = "";
    open_as_guest();
    open_shop();
    EXPECT_EQ(text("video_count"), "0/12");
    EXPECT_EQ(text("video2_count"), "0/2");
    press("video");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(logo::oneday_video, 1);
}

TEST_F(SignInWindowTest, AGuestLinksGoogleWithTheAccountNameTyped) {
    press(SignInWindow::ok_name);
    EXPECT_TRUE(is_shown(SignInWindow::object_name)) << "no name, no sign-in";
    const std::string guest_uid = backend.client().uid();
    sign_in_as("  bori.owner ");
    frames(1);
    EXPECT_FALSE(is_shown(SignInWindow::object_name));
    EXPECT_EQ(std::string(logo::login_type), "google");
    EXPECT_FALSE(is_shown("login_win"));
    EXPECT_EQ(text("connect_text"), "Google Connected");
    EXPECT_EQ(backend.client().uid(), guest_uid) << "the guest account became the Google one";
    for (const std::string& line : engine.log().all_lines())
        EXPECT_EQ(line.find("bori.owner"), std::string::npos) << line;

    // The same name stands for the same person on every sign-in; another name is another person.
    std::vector<std::string> tokens;
    for (const char* name : {"bori.owner", "bori.owner", "someone.else"}) {
        fakes.services.google_sign_in->sign_in(
            [&](const platform::SignInResult& result) { tokens.push_back(result.token); });
        sign_in_as(name);
    }
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], tokens[1]);
    EXPECT_NE(tokens[0], tokens[2]);
    EXPECT_EQ(backend.client().check_federation_account(tokens[0], backend::Provider::google).status_code,
              "200");
    EXPECT_EQ(backend.client().check_federation_account(tokens[2], backend::Provider::google).status_code,
              "204");
}

TEST_F(SignInWindowTest, CancellingLeavesTheGuestAsItWas) {
    press(SignInWindow::cancel_name);
    frames(1);
    EXPECT_FALSE(is_shown(SignInWindow::object_name));
    EXPECT_EQ(std::string(logo::login_type), "uuid");
    EXPECT_EQ(text("connect_text"), "not Connected");
    EXPECT_EQ(new_log("login: google sign-in ended"),
              std::vector<std::string>{"login: google sign-in ended: cancelled by the player"});
}
