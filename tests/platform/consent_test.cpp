/*
 * Plays the local consent flow from update_info to the player's answer and checks what it leaves
 * under the TCF keys. The fixture owns the data folder, the engine and the preferences, and
 * answer_form runs one whole form: ask, show, click, wait a frame. The tests then read the stored
 * keys, through the same preferences object or through a second one opened on the same folder. One
 * case turns the requirement off, so no form may appear and the callback still has to come.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/LocalConsent.h"
#include "platform/consent/TcfKeys.h"
#include "tests/support/TempFolder.h"

using namespace platform;

namespace {

struct ConsentTest : ::testing::Test {
    TempFolder folder;
    engine::Engine engine;
    // Takes its path from folder, so it has to be declared after it; members are built in this
    // order and destroyed in reverse.
    SharedPreferences preferences{folder.path()};
    ConsentSettings settings{true, {3, 755}};
    // One entry for each dismissal callback, so the vector shows how often it ran as well as the
    // error it carried; nullopt means no error.
    std::vector<std::optional<std::string>> dismissals;

    // The ASSERT macros need a function returning void, and a failing one leaves only this helper:
    // the calling test goes on with its own checks.
    void answer_form(bool accept) {
        LocalConsent consent(engine, preferences, settings, "English");
        consent.update_info([](auto& error) { ASSERT_FALSE(error); });
        ASSERT_TRUE(consent.form_required());
        EXPECT_FALSE(consent.can_request_ads());
        consent.show_form_if_required([this](auto& error) { dismissals.push_back(error); });
        ASSERT_NE(engine.find(ConsentForm::object_name), nullptr);
        // Showing the form must not call back yet; the callback belongs to the click below.
        EXPECT_TRUE(dismissals.empty());
        const char* button = accept ? ConsentForm::accept_name : ConsentForm::decline_name;
        engine.find(button)->get_component<engine::Button>()->click();
        ASSERT_EQ(dismissals, std::vector<std::optional<std::string>>{std::nullopt});
        // Either answer is enough for ads to be requested, a refusal included; what the player
        // allowed is told by the stored strings.
        EXPECT_TRUE(consent.can_request_ads());
        // The closed form is looked for after one frame has passed. find_any also finds inactive
        // objects, so a form that was merely hidden would still fail the check.
        engine.step();
        EXPECT_EQ(engine.find_any(ConsentForm::object_name), nullptr);
    }
};

// Positions count from 1: length 5 with {2, 5} gives "01001". Each must lie between 1 and length,
// since p - 1 is used as an unchecked index.
std::string bits_with_ones_at(size_t length, std::vector<size_t> positions) {
    std::string bits(length, '0');
    for (size_t p : positions) bits[p - 1] = '1';
    return bits;
}

}  // namespace

TEST_F(ConsentTest, AcceptingWritesTheConsentKeysThatLastAcrossStarts) {
    answer_form(true);

    // The fixture's own preferences are still open here, so the values must already have reached
    // the file for this second reader to see them.
    SharedPreferences reopened(folder.path());
    EXPECT_EQ(reopened.get_int(tcf::gdpr_applies, 0), 1);
    EXPECT_EQ(reopened.get_string(tcf::purpose_consents, ""), "11111111111");
    // Accepting sets positions 2 and 7 to 11 here, while the consent string above has all eleven
    // set.
    EXPECT_EQ(reopened.get_string(tcf::purpose_legitimate_interests, ""), "01000011111");
    EXPECT_EQ(reopened.get_string(tcf::vendor_consents, ""), bits_with_ones_at(755, {3, 755}));
    EXPECT_EQ(reopened.get_string(tcf::vendor_legitimate_interests, ""), bits_with_ones_at(755, {3, 755}));
    EXPECT_TRUE(reopened.has(tcf::additional_consent));

    // The next start asks nothing.
    LocalConsent next_start(engine, reopened, settings, "English");
    EXPECT_FALSE(next_start.form_required());
    EXPECT_TRUE(next_start.can_request_ads());
    bool dismissed = false;
    // With nothing to ask, the callback runs before the call returns, and without an error.
    next_start.show_form_if_required([&](auto& error) { dismissed = !error; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(engine.find(ConsentForm::object_name), nullptr);
}

TEST_F(ConsentTest, DecliningGrantsNoPurposeAndNoVendor) {
    answer_form(false);
    // The rules apply whatever the answer is; the refusal shows in strings of full length that
    // hold only zeros.
    EXPECT_EQ(preferences.get_int(tcf::gdpr_applies, 0), 1);
    EXPECT_EQ(preferences.get_string(tcf::purpose_consents, ""), "00000000000");
    EXPECT_EQ(preferences.get_string(tcf::purpose_legitimate_interests, ""), "00000000000");
    EXPECT_EQ(preferences.get_string(tcf::vendor_consents, ""), std::string(755, '0'));
    EXPECT_EQ(preferences.get_string(tcf::vendor_legitimate_interests, ""), std::string(755, '0'));
}

TEST_F(ConsentTest, WhereNoConsentIsAskedForOnlyTheRulesBeingOffIsWritten) {
    settings.required = false;
    LocalConsent consent(engine, preferences, settings, "Korean");
    consent.update_info([](auto& error) { EXPECT_FALSE(error); });
    EXPECT_FALSE(consent.form_required());
    EXPECT_TRUE(consent.can_request_ads());
    consent.show_form_if_required([this](auto& error) { dismissals.push_back(error); });
    EXPECT_EQ(dismissals.size(), 1u);
    EXPECT_EQ(engine.find(ConsentForm::object_name), nullptr);
    // The default of -1 differs from the expected 0, so a key that was never written cannot pass.
    EXPECT_EQ(preferences.get_int(tcf::gdpr_applies, -1), 0);
    EXPECT_FALSE(preferences.has(tcf::purpose_consents));
}
