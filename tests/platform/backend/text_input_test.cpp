// Texts entering the service: valid UTF-8 of bounded length, or refused with "400" before any handler
// runs; a fault inside the service answers "500" and leaves a log line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BackendFixture.h"
#include "engine/core/Log.h"
#include "platform/backend/OperatorCommands.h"
#include "platform/backend/RequestTexts.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/Statement.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using TextInputTest = BackendFixture;

// The byte 0xFF occurs in no UTF-8 sequence, so this text is invalid wherever it is sent.
const std::string bad_byte = "Bo\xff";

// The malformed cases sit close to the valid ones. F4 8F BF BF is U+10FFFF, the last code point,
// and F4 90 80 80 would be one past it. The overlong forms spell "/" (0x2F) in two, three and four
// bytes where one is enough, and ED A0 80 is the surrogate U+D800.
TEST(Utf8, ValidFormsPassAndEveryMalformedOneIsRefused) {
    const struct {
        const char* what;
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ascii", "Bori", true},
        {"korean", "보리", true},
        {"four bytes", "\xF0\x9F\x90\xB6", true},
        {"highest", "\xF4\x8F\xBF\xBF", true},
        {"stray continuation", "\x80", false},
        {"lone lead byte", "a\xC3", false},
        {"cut short", "\xE4\xB8", false},
        {"overlong two", "\xC0\xAF", false},
        {"overlong three", "\xE0\x80\xAF", false},
        {"overlong four", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"bad continuation", "\xE4\x41\x41", false},
        {"ff", "\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.what;
}

TEST_F(TextInputTest, AnInvalidNicknameIsRefusedAndThePlayerListStillPrints) {
    Client& client = new_client();
    ASSERT_TRUE(settled(client, client.custom_sign_up("guest-1", client.install_secret())).is_success());
    // Drops the lines logged by the sign-up, so that the count below covers the refused call
    // alone.
    engine::current_log().take_new_lines();
    Result refused = settled(client, client.create_nickname(bad_byte));
    EXPECT_EQ(refused.status_code, "400");
    const auto lines = engine::current_log().take_new_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("args.nickname is not valid UTF-8"), std::string::npos) << lines[0];
    // The refusal leaves the account without a nickname but still able to take a valid one.
    ASSERT_TRUE(settled(client, client.create_nickname("보리")).is_success());

    std::ostringstream out, err;
    EXPECT_EQ(run_operator_command(*service_, {"players"}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"보리\""), std::string::npos) << out.str();

    // A nickname stored before texts were checked prints with a replacement character.
    {
        // Writes straight to the service's database file, since create_nickname has just been
        // shown to refuse this text.
        SqliteDatabase database(folder_ / "backend.sqlite", "2026-03-01");
        database.prepare("UPDATE accounts SET nickname = ?").bind(bad_byte).run();
    }
    std::ostringstream listed, listed_err;
    EXPECT_EQ(run_operator_command(*service_, {"players"}, listed, listed_err), 0) << listed_err.str();
    // One bad byte becomes one U+FFFD and the letters before it stay. The command must still exit
    // with 0, so that one old nickname cannot spoil the whole list.
    EXPECT_NE(listed.str().find("\"Bo\ufffd\""), std::string::npos) << listed.str();
}

// Places a bad text as a value and as a column name, and an overlong one as a value. Each must be
// refused with a message that says where it sits, and with one log line.
TEST_F(TextInputTest, EveryTextOfARequestIsCheckedWhereverItSits) {
    Client& client = player("Bo");
    const struct {
        const char* what;
        Param values;
        // The part of the message that locates the text, as a path from the arguments down. An
        // invalid column name cannot be printed in its own path, so it is described as "(its
        // name)".
        const char* named;
    } cases[] = {
        {"a pet name", {{"dog", bad_byte}, {"level", 7}}, "args.values.dog is not valid UTF-8"},
        {"a column name", {{bad_byte, "x"}}, "(its name) is not valid UTF-8"},
        {"a text too long",
         {{"dog", std::string(max_text_bytes + 1, 'a')}},
         "args.values.dog is longer than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the log for each case, or the count of one line would include the case before.
        engine::current_log().take_new_lines();
        Result refused = settled(client, client.insert_row("rank_Info", c.values));
        EXPECT_EQ(refused.status_code, "400");
        EXPECT_NE(refused.message.find(c.named), std::string::npos) << refused.message;
        EXPECT_EQ(engine::current_log().take_new_lines().size(), 1u);
    }
    EXPECT_EQ(settled(client, client.get_my_rows("rank_Info", 1)).status_code, "204") << "nothing was stored";
    EXPECT_TRUE(
        settled(client, client.insert_row("rank_Info", {{"dog", "보리"}, {"level", 7}})).is_success());
    // The limit is inclusive: max_text_bytes is stored, and one byte more was refused above.
    EXPECT_TRUE(settled(client, client.insert_row("rank_Info", {{"dog", std::string(max_text_bytes, 'a')}}))
                    .is_success());
}

TEST_F(TextInputTest, AFaultInsideTheServiceAnswers500AndIsLogged) {
    Client& client = player("Bo");
    // The row exists before the table is taken away, so the failed read cannot be put down to a
    // missing row, which would answer "404".
    std::string row = settled(client, client.insert_row("rank_Info", {{"dog", "Bo"}})).row_in_date();
    {
        SqliteDatabase database(folder_ / "backend.sqlite", "2026-03-01");
        // A store that lost the table the call reads: the service's own fault.
        database.execute_script("ALTER TABLE rows RENAME TO rows_lost");
    }
    // Leaves only what the broken call logs, which must be a single line naming that call.
    engine::current_log().take_new_lines();
    Result broken = settled(client, client.get_my_row("rank_Info", row));
    EXPECT_EQ(broken.status_code, "500");
    const auto lines = engine::current_log().take_new_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("get_my_row failed inside the service"), std::string::npos) << lines[0];
}

// Texts given to the operator tool are checked like those of a request. The bad one follows the
// command name and is reported as argument 1, the exit code is 2, and nothing goes to the normal
// output.
TEST_F(TextInputTest, TheOperatorToolRefusesInvalidTextAndChangesNothing) {
    std::ostringstream out, err;
    EXPECT_EQ(run_operator_command(*service_, {"notice", bad_byte, "Welcome"}, out, err), 2);
    EXPECT_NE(err.str().find("argument 1 is not valid UTF-8"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace backend::testing
