// The account in the room: its labels on the hub, the new game day of the login, linking a guest to
// Google through the desktop's sign-in window, and the first-load question.
#include "tests/account/account_room.h"

#include <memory>

#include "account/CloudRecord.h"
#include "account/google.h"
#include "core/GameClock.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "pets/Dog.h"
#include "platform/signin/LocalSignInKit.h"
#include "platform/signin/SignInWindow.h"
#include "tests/support/Answered.h"

namespace {

using platform::SignInWindow;

// Puts a local Google sign-in in place before the room opens, then walks through the settings to
// the Google button, so a test starts with the sign-in window open.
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
        // An ASSERT in a helper ends only the helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(is_shown(SignInWindow::object_name));
        shown(SignInWindow::name_field)->get_component<engine::InputField>()->type_and_confirm(account_name);
        press(SignInWindow::ok_name);
    }
};

}  // namespace

// Where each object's graphic is drawn among the frame's, -1 when it is not drawn.
int draw_place(engine::Engine& engine, std::string_view name) {
    // Later commands are drawn over earlier ones, so a larger result means further to the front.
    // An object with several commands is placed by its first.
    const engine::DrawList list = engine::build_draw_list(engine);
    for (size_t k = 0; k < list.commands().size(); ++k) {
        const auto* graphic = static_cast<const engine::Graphic*>(list.commands()[k].source);
        if (graphic && graphic->game_object().name() == name) return static_cast<int>(k);
    }
    return -1;
}

TEST_F(AccountRoomTest, TheAccountsLabelsOnTheHubLieUnderTheBath) {
    open_as_guest([] { logo::dirty = 0.3f; });
    EXPECT_EQ(text("nick_text"), "Bori");
    // The bath takes a dog that is sitting still.
    for (int k = 0; k < 300 && Dog::dog_status.get() != "basic"; ++k) seconds(0.1);
    tap("dog_shower");
    ASSERT_TRUE(is_shown("shower_back"));
    const int bath = draw_place(engine, "shower_back");
    for (const char* label : {"nick_text", "notice_btn"}) {
        SCOPED_TRACE(label);
        const int at = draw_place(engine, label);
        // A label that isn't drawn gives -1, which would pass the next comparison, so this check
        // has to come first.
        ASSERT_GE(at, 0);
        EXPECT_LT(at, bath) << "drawn over the bath";
    }
}

// The counters are set after the first login and the room is opened twice more, once on the same
// day and once a day later; only the second may reset them.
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
    // Empties the messages gathered so far, so the check after the press sees only what the press
    // brings.
    messages();
    press("video");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(logo::oneday_video, 1);
}

TEST_F(SignInWindowTest, AGuestLinksGoogleWithTheAccountNameTyped) {
    press(SignInWindow::ok_name);
    EXPECT_TRUE(is_shown(SignInWindow::object_name)) << "no name, no sign-in";
    // Taken before the link, because the point is that linking keeps the uid.
    const std::string guest_uid = backend.client().uid();
    sign_in_as("  bori.owner ");
    frames(login_frames);
    EXPECT_FALSE(is_shown(SignInWindow::object_name));
    EXPECT_EQ(std::string(logo::login_type), "google");
    EXPECT_FALSE(is_shown("login_win"));
    EXPECT_EQ(text("connect_text"), "Google Connected");
    EXPECT_EQ(backend.client().uid(), guest_uid) << "the guest account became the Google one";
    // The name typed by the player must not reach the log, so all its lines are searched.
    for (const std::string& line : engine.log().all_lines())
        EXPECT_EQ(line.find("bori.owner"), std::string::npos) << line;

    // The same name stands for the same person on every sign-in; another name is another person.
    std::vector<std::string> tokens;
    for (const char* name : {"bori.owner", "bori.owner", "someone.else"}) {
        fakes.services.google_sign_in->sign_in(
            [&](const platform::SignInResult& result) { tokens.push_back(result.token); });
        sign_in_as(name);
    }
    // Stops here if a callback didn't come, since the lines below index three tokens.
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], tokens[1]);
    EXPECT_NE(tokens[0], tokens[2]);
    // The link was made with spaces around the name and this token without them; the 200 shows
    // both lead to one account, while the 204 below is the answer for a name nobody linked.
    EXPECT_EQ(settled(backend.client(),
                      backend.client().check_federation_account(tokens[0], backend::Provider::google))
                  .status_code,
              "200");
    EXPECT_EQ(settled(backend.client(),
                      backend.client().check_federation_account(tokens[2], backend::Provider::google))
                  .status_code,
              "204");
}

TEST_F(SignInWindowTest, CancellingLeavesTheGuestAsItWas) {
    press(SignInWindow::cancel_name);
    frames(1);
    EXPECT_FALSE(is_shown(SignInWindow::object_name));
    EXPECT_EQ(std::string(logo::login_type), "uuid");
    EXPECT_EQ(text("connect_text"), "not Connected");
    // Comparing with a whole list also proves that the attempt logged exactly one such line.
    EXPECT_EQ(new_log("login: google sign-in ended"),
              std::vector<std::string>{"login: google sign-in ended: cancelled by the player"});
}

// OK on the question whether to load the saved data starts the load at once: the record's values come
// back, a negative balance too, and the question closes as the load goes on.
TEST_F(AccountRoomTest, OkOnTheFirstLoadQuestionLoadsTheSavedRecord) {
    open_as_guest([] {
        logo::coin = -5;
        logo::ruby = 12;
    });
    // Writes the record from the values set above, -5 and 12, before they are overwritten.
    const cloud_record::Texts texts = cloud_record::write_profile();
    backend::Param values = nlohmann::json::object();
    for (size_t c = 0; c < texts.size(); ++c) values[cloud_record::columns[c]] = texts[c];
    ASSERT_TRUE(
        settled(backend.client(), backend.client().insert_row(cloud_record::table, values)).is_success());
    // Other values than the saved ones, so the checks at the end can pass only if the load brought
    // the record back.
    logo::coin = 100;
    logo::ruby = 3;
    google::scrip->alram_win_open("load_first");
    press("load_first");
    // Checked ahead of the half second below, so the question has to close with the press and not
    // later in the load.
    EXPECT_FALSE(is_shown("alram_win"));
    seconds(0.5);
    EXPECT_TRUE(is_shown("wait_win"));
    EXPECT_EQ(logo::coin, -5);
    EXPECT_EQ(logo::ruby, 12);
}
