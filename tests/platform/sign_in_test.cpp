// The desktop's sign-in kits: the window that asks for the account name, and the token made of it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/signin/LocalSignInKit.h"
#include "platform/signin/SignInWindow.h"
#include "tests/support/TempFolder.h"

using namespace platform;

namespace {

// One install with its folder, preferences and engine. The tests make their own kits on top of it,
// so several kits can share the same stored values.
struct SignInTest : ::testing::Test {
    TempFolder folder;
    engine::Engine engine;
    SharedPreferences preferences{folder.path()};

    void click(const char* name) { engine.find(name)->get_component<engine::Button>()->click(); }
    // Signs in through the window with that name (none: cancels it).
    SignInResult sign_in(SignInKit& kit, std::optional<std::string> account_name) {
        // Stays empty until the kit calls back, which tells a late answer from one given inside
        // the sign_in call.
        std::optional<SignInResult> answer;
        kit.sign_in([&](const SignInResult& result) { answer = result; });
        // EXPECT is used here because the ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_FALSE(answer) << "the kit answers once the player has";
        EXPECT_NE(engine.find(SignInWindow::object_name), nullptr);
        if (account_name) {
            engine.find(SignInWindow::name_field)
                ->get_component<engine::InputField>()
                ->type_and_confirm(*account_name);
            click(SignInWindow::ok_name);
        } else {
            click(SignInWindow::cancel_name);
        }
        // A frame has to pass before the closed window is gone; the next sign-in looks its objects
        // up by the same names.
        engine.step();
        EXPECT_EQ(engine.find_any(SignInWindow::object_name), nullptr);
        // If no answer came, the caller gets a default result instead of reading an empty
        // optional.
        return answer.value_or(SignInResult{});
    }
};

}  // namespace

TEST_F(SignInTest, TheTokenStandsForOneNameOfOneProviderOnThisInstall) {
    LocalSignInKit google(engine, "google", "", preferences, "English");
    LocalSignInKit apple(engine, "apple", "fenlowe.local.sign-in", preferences, "English");
    const SignInResult first = sign_in(google, "bori.owner");
    EXPECT_EQ(first.status, SignInResult::Status::signed_in);
    EXPECT_EQ(first.provider, "google");
    // The account name must not be readable in the token.
    EXPECT_EQ(first.token.find("bori"), std::string::npos);
    // Spaces around the name are dropped first, so both spellings lead to one account.
    EXPECT_EQ(sign_in(google, " bori.owner  ").token, first.token);
    EXPECT_NE(sign_in(google, "somebody").token, first.token);
    // The same name on the same install, but for the other provider, gives a different token.
    EXPECT_NE(sign_in(apple, "bori.owner").token, first.token);
    // This value is in the preferences once a name has signed in. The checks below show the token
    // following the stored preferences: another folder gives another token, the same folder the
    // same one.
    EXPECT_TRUE(preferences.has(LocalSignInKit::secret_key));

    // The same name on another install is another person.
    TempFolder other_folder;
    SharedPreferences other_install(other_folder.path());
    LocalSignInKit other_google(engine, "google", "", other_install, "English");
    EXPECT_NE(sign_in(other_google, "bori.owner").token, first.token);
    // The next start of this install signs the name in to the same account.
    SharedPreferences reopened(folder.path());
    // Reads the folder through new preferences while the first ones are still open, so whatever
    // the token depends on must already be in the file.
    LocalSignInKit next_start(engine, "google", "", reopened, "English");
    EXPECT_EQ(sign_in(next_start, "bori.owner").token, first.token);
}

TEST_F(SignInTest, CancellingAnswersCancelledAndAnEmptyNameWaits) {
    LocalSignInKit google(engine, "google", "", preferences, "English");
    EXPECT_EQ(sign_in(google, std::nullopt).status, SignInResult::Status::cancelled);

    // The helper above is not used for this part because it expects the window to close, and here
    // it has to stay.
    bool answered = false;
    google.sign_in([&](const SignInResult&) { answered = true; });
    // Only spaces, which leaves an empty name once they are dropped, so pressing OK neither
    // answers nor closes the window.
    engine.find(SignInWindow::name_field)->get_component<engine::InputField>()->type_and_confirm("   ");
    click(SignInWindow::ok_name);
    engine.step();
    EXPECT_FALSE(answered);
    EXPECT_NE(engine.find(SignInWindow::object_name), nullptr);
}

TEST_F(SignInTest, TheWindowSpeaksThePlayersLanguage) {
    struct Case {
        const char* provider;
        const char* language;
        const char* title;
        const char* ok;
    };
    // Korean and Japanese have their own texts. Thai has none here and shows the English ones.
    for (const Case& c : {Case{"google", "Korean", "구글 계정으로 로그인", "확인"},
                          Case{"apple", "Japanese", "アップルアカウントでログイン", "確認"},
                          Case{"apple", "Thai", "Sign in with Apple", "OK"}}) {
        LocalSignInKit kit(engine, c.provider, "", preferences, c.language);
        kit.sign_in([](const SignInResult&) {});
        // The labels are read while the window is open, before any answer is given.
        EXPECT_EQ(engine.find("sign_in_title")->get_component<engine::Text>()->text, c.title) << c.language;
        EXPECT_EQ(engine.find("sign_in_ok_label")->get_component<engine::Text>()->text, c.ok) << c.language;
        // Each pass closes its window and lets a frame go by, or the next lookup by name could
        // meet the old labels.
        click(SignInWindow::cancel_name);
        engine.step();
    }
}
