/*
 * Plays several game clients against one service to pin down how rows are stored, read, bounded
 * and refused. A call made with then() answers at a later poll, while settled() brings a call to
 * its Result on the spot. insert_row hands back the row's in_date, and later reads and updates
 * name the row by it. Some tests also reach past the clients: they advance the clock, set fault
 * rules, or change the stored data through a second connection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/Log.h"
#include "platform/backend/ServiceDatabase.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using TablesTest = BackendFixture;

TEST_F(TablesTest, OwnRowsComeBackTypedNewestFirstWithinTheLimit) {
    Client& client = player("Bo");
    ASSERT_TRUE(settled(client, client.get_my_rows("save_data", 1)).is_success());
    // A table with no rows of one's own is a success without content: "204", and row_in_date()
    // reads as the empty string.
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 1)).status_code, "204");
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 1)).row_in_date(), "");

    std::string first =
        settled(client, client.insert_row("save_data", {{"save_data_1", "1&2&"}, {"deco", 102}}))
            .row_in_date();
    std::string second =
        settled(client, client.insert_row("save_data", {{"save_data_1", "later"}, {"half", 0.5}}))
            .row_in_date();
    ASSERT_FALSE(first.empty());
    // The in_dates compare as plain text, and the later insert must give the greater one.
    EXPECT_LT(first, second);
    // This row is now the newest in the table. A read that ignored the owner would return it for
    // the limit of 1 below.
    settled_on(player("Other"), [&](Client& c) {
        return c.insert_row("save_data", {{"save_data_1", "not mine"}});
    });

    Result rows = settled(client, client.get_my_rows("save_data", 1));
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_EQ(rows.row_in_date(), second);
    // A value comes back wrapped under a type key: text under "S", a number under "N" and written
    // as text, so 0.5 reads as "0.5".
    EXPECT_EQ(rows.rows()[0]["save_data_1"]["S"], "later");
    EXPECT_EQ(rows.rows()[0]["half"]["N"], "0.5");
    EXPECT_EQ(rows.rows()[0]["owner_inDate"]["S"], client.account_in_date());
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 10)).rows().size(), 2u);
    // The condition is applied before the choice of the newest: only the older row has deco 102,
    // so it is the one returned although a newer row exists.
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 10, {{"deco", 102}})).row_in_date(), first);

    // A read by in_date answers one object under "row" instead of a list, and row_in_date() finds
    // the in_date in that form too.
    Result by_id = settled(client, client.get_my_row("save_data", first));
    EXPECT_EQ(by_id.json["row"]["deco"]["N"], "102");
    EXPECT_EQ(by_id.row_in_date(), first);
}

// Uses up each quota exactly and expects "429" on the next call: first the number of row writes,
// then their bytes, then the game logs. A second player writes in between to show that the counts
// are kept by account.
TEST_F(TablesTest, AnAccountsWritesAMinuteAreBoundedWhileOthersWriteOn) {
    const Quotas quotas;
    Client& heavy = player("Heavy");
    Client& beside = player("Beside");
    // This insert is write number 1 of the minute, so the loop below starts at 2 and its last save
    // is exactly the quota.
    const std::string row = settled(heavy, heavy.insert_row("save_data", {{"n", 1}})).row_in_date();
    auto save = [&](const nlohmann::json& values) {
        return settled(heavy, heavy.update_row("save_data", row, heavy.account_in_date(), values))
            .status_code;
    };
    for (int write = 2; write <= quotas.row_writes; ++write) ASSERT_EQ(save({{"n", write}}), "204") << write;
    EXPECT_EQ(save({{"n", 0}}), "429");
    // Inserts and updates draw on the same count, so an insert is refused as well.
    EXPECT_EQ(settled(heavy, heavy.insert_row("save_data", {{"n", 0}})).status_code, "429");
    EXPECT_TRUE(settled(beside, beside.insert_row("save_data", {{"n", 1}})).is_success());
    // Reads still answer when the writes are used up. The value is that of the last accepted save,
    // which shows that the refused one with n = 0 left no trace.
    EXPECT_EQ(settled(heavy, heavy.get_my_row("save_data", row)).json["row"]["n"]["N"],
              std::to_string(quotas.row_writes));
    // Sixty seconds on the clock are enough for writes to be accepted again.
    clock_.advance(60);
    EXPECT_EQ(save({{"n", 0}}), "204");

    // Moves past the single save just made, so that the byte count below starts from nothing.
    clock_.advance(60);
    // A request's texts are each at most 64 KiB: four of 50 KiB make a big row.
    const std::string part(50 * 1024, 'x');
    // As JSON text this is 4 * 51200 bytes of content and 29 of names and punctuation, 204829 in
    // all.
    const nlohmann::json big{{"a", part}, {"b", part}, {"c", part}, {"d", part}};
    // Counts the accepted saves. The bound of 30 ends the loop with a failure if the byte quota
    // never refuses.
    int writes = 0;
    while (save(big) == "204") ASSERT_LT(++writes, 30);
    // The division rounds down because a save that would pass the quota is refused whole. A quota
    // of 1000000 bytes, for example, would take 4 such saves (819316 bytes) and refuse the fifth.
    EXPECT_EQ(writes, quotas.row_bytes / static_cast<int64_t>(big.dump().size()));
    EXPECT_EQ(save(big), "429");

    // Game logs have a count of their own: the first is accepted although row writes were refused
    // just before.
    for (int log = 0; log < quotas.game_logs; ++log)
        ASSERT_TRUE(settled(heavy, heavy.insert_game_log("tap", {{"n", log}})).is_success()) << log;
    EXPECT_EQ(settled(heavy, heavy.insert_game_log("tap", {{"n", 0}})).status_code, "429");
    EXPECT_TRUE(settled(beside, beside.insert_game_log("tap", {{"n", 0}})).is_success());
}

// A row whose stored columns are no JSON (damaged on disk, edited by hand) is left out of every read of
// its table, and logged, without shortening a page; the table's other rows still read, in full and by
// condition, and the owner's next update writes the row anew.
TEST_F(TablesTest, ARowThatIsNoJsonIsSkippedAndLoggedWhileTheRestStillReads) {
    // The test reads the service's lines back from this log, so it is made current before the
    // first call.
    engine::Log log;
    engine::set_current_log(&log);
    Client& owner = player("Bo");
    const std::string good =
        settled(owner, owner.insert_row("rank_Info", {{"deco", 5}, {"dog", "Bo"}})).row_in_date();
    // Has the same deco as the good row, so the search by condition further down would find both
    // if this one were still readable.
    const std::string bad = settled(owner, owner.insert_row("rank_Info", {{"deco", 5}})).row_in_date();
    {
        // A second connection to the same folder changes the stored text directly, because
        // insert_row and update_row take JSON values and could not store this. The block closes
        // the connection before the reads begin.
        ServiceDatabase beside(folder_, "2025-03-10", store_.choice());
        beside.db()
            .prepare("UPDATE rows SET columns = ? WHERE in_date = ?")
            .bind("{not json")
            .bind(bad)
            .run();
    }
    const Result mine = settled(owner, owner.get_my_rows("rank_Info", 10));
    ASSERT_TRUE(mine.is_success()) << mine.status_code;
    ASSERT_EQ(mine.rows().size(), 1u);
    EXPECT_EQ(mine.row_in_date(), good);
    // The damaged row is the newest: a page of one still holds the good row behind it.
    EXPECT_EQ(settled(owner, owner.get_my_rows("rank_Info", 1)).row_in_date(), good);
    // Searches as another player with a condition, a different call from get_my_rows. The damaged
    // columns must not make the whole search fail.
    const Result found = settled_on(player("Other"), [](Client& c) {
        return c.get_rows("rank_Info", {{"deco", 5}}, 10);
    });
    ASSERT_TRUE(found.is_success()) << found.status_code;
    ASSERT_EQ(found.rows().size(), 1u);
    EXPECT_EQ(found.row_in_date(), good);
    // Asked for by its in_date, the damaged row answers as if it did not exist.
    EXPECT_EQ(settled(owner, owner.get_my_row("rank_Info", bad)).status_code, "404");
    const std::string skipped = "backend: row " + bad + " is skipped: its columns are not a JSON object";
    const std::vector<std::string> lines = log.take_new_lines();
    // Looks for the line among all that were logged, since several reads above passed over the
    // same row.
    EXPECT_NE(std::find(lines.begin(), lines.end(), skipped), lines.end());

    ASSERT_TRUE(settled(owner, owner.update_row("rank_Info", bad, owner.account_in_date(), {{"deco", 7}}))
                    .is_success());
    EXPECT_EQ(settled(owner, owner.get_my_row("rank_Info", bad)).json["row"]["deco"]["N"], "7");
    engine::set_current_log(nullptr);
}

TEST_F(TablesTest, UpdateMergesColumnsAndRefusesEmptyUnknownOrForeignRows) {
    Client& owner = player("Owner");
    Client& other = player("Other");
    std::string row =
        settled(owner, owner.insert_row("rank_Info", {{"deco", 10}, {"dog", "Bo"}})).row_in_date();

    // Sends deco alone. The dog column must survive, which shows that an update merges and does
    // not replace the row.
    ASSERT_TRUE(settled(owner, owner.update_row("rank_Info", row, owner.account_in_date(), {{"deco", 20}}))
                    .is_success());
    Result read = settled(owner, owner.get_my_row("rank_Info", row));
    EXPECT_EQ(read.json["row"]["deco"]["N"], "20");
    EXPECT_EQ(read.json["row"]["dog"]["S"], "Bo");

    // Each case goes wrong in one way: no in_date is "400", an in_date that names no row is "404",
    // and another player's row is "403", whether the caller gives their own key or the true
    // owner's.
    struct Case {
        Client* client;
        std::string in_date, owner_key, code;
    } cases[] = {
        {&owner, "", owner.account_in_date(), "400"},
        {&owner, "2000-01-01T00:00:00Z-000000000999", owner.account_in_date(), "404"},
        {&other, row, other.account_in_date(), "403"},
        {&other, row, owner.account_in_date(), "403"},
    };
    for (const auto& c : cases) {
        Result refused =
            settled(*c.client, c.client->update_row("rank_Info", c.in_date, c.owner_key, {{"deco", 99}}));
        EXPECT_FALSE(refused.is_success());
        EXPECT_EQ(refused.status_code, c.code) << c.in_date;
    }
    // Still 20, so none of the refused updates wrote its 99.
    EXPECT_EQ(settled(owner, owner.get_my_row("rank_Info", row)).json["row"]["deco"]["N"], "20");
    // Reading a foreign row as one's own answers "404", where updating it answered "403".
    EXPECT_EQ(settled(other, other.get_my_row("rank_Info", row)).status_code, "404");
}

TEST_F(TablesTest, PublicRowsAreFoundByOwnerAndOtherPlayersTextStaysData) {
    Client& writer = player("Writer");
    // The quote would end an SQL text literal if the value were pasted into a statement. It must
    // come back unchanged, and must also work as a search value below.
    std::string hostile = "x'); DROP TABLE rows; --";
    settled(writer, writer.insert_row("rank_Info", {{"dog", hostile}, {"level", 7}}));
    Client& reader = player("Reader");
    Result found =
        settled(reader, reader.get_rows("rank_Info", {{"owner_inDate", writer.account_in_date()}}, 1));
    ASSERT_EQ(found.rows().size(), 1u);
    EXPECT_EQ(found.rows()[0]["dog"]["S"], hostile);
    EXPECT_EQ(settled(reader, reader.get_rows("rank_Info", {{"dog", hostile}}, 5)).rows().size(), 1u);
    EXPECT_EQ(settled(reader, reader.get_rows("rank_Info", {{"owner_inDate", reader.account_in_date()}}, 1))
                  .status_code,
              "204");

    // Refused in turn: no columns at all, a column called inDate, a column name with a space, and
    // a list as a value.
    for (const Param& bad : std::vector<Param>{
             Param::object(), {{"inDate", "forged"}}, {{"bad name", 1}}, {{"list", Param::array({1, 2})}}})
        EXPECT_EQ(settled(writer, writer.insert_row("rank_Info", bad)).status_code, "400") << bad.dump();
    // The table name is checked as well as the columns, and a limit must be at least 1.
    EXPECT_EQ(settled(writer, writer.insert_row("../etc", {{"a", 1}})).status_code, "400");
    EXPECT_EQ(settled(writer, writer.get_my_rows("rank_Info", 0)).status_code, "400");
}

TEST_F(TablesTest, CallbackCallsAnswerInsideALaterPoll) {
    Client& client = player("Poll");
    std::vector<std::string> answers;
    client.insert_row("save_data", {{"save_data_1", "a"}}).then([&](const Result& r) {
        answers.push_back(r.row_in_date());
    });
    client.get_my_rows("save_data", 1).then([&](const Result& r) {
        answers.push_back("read " + r.status_code);
        // A call made from a callback answers in a poll after this one.
        client.insert_game_log("load_data", {{"load", "Success"}}).then([&](const Result& log) {
            answers.push_back("log " + log.status_code);
        });
    });
    // Making a call never runs its callback, so nothing has been answered before the first poll.
    EXPECT_TRUE(answers.empty());
    // Both calls answer in the order they were made. The read gives "200" and not "204" because
    // the insert before it has already taken effect.
    client.poll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].empty());
    EXPECT_EQ(answers[1], "read 200");
    client.poll();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], "log 204");
}

TEST_F(TablesTest, InjectedFaultsShapeTheAnswers) {
    Client& client = player("Faulty");
    settled(client, client.insert_row("save_data", {{"save_data_1", "a"}}));

    // The last number is how many calls the rule covers: 1 here, while the 0 given for insert_row
    // below keeps the rule until it is cleared.
    service_->faults().set("get_my_rows", Fault{Fault::Mode::error, "500", 0, 1});
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 1)).status_code, "500");
    EXPECT_TRUE(
        settled(client, client.get_my_rows("save_data", 1)).is_success());  // the rule was for one call

    service_->faults().set("get_my_rows", Fault{Fault::Mode::missing_members, "", 0, 1});
    Result bare = settled(client, client.get_my_rows("save_data", 1));
    EXPECT_TRUE(bare.is_success());
    // The status alone does not promise the members: a successful answer can lack "rows", and
    // reading it must still work.
    EXPECT_FALSE(bare.json.contains("rows"));

    service_->faults().set("insert_row", Fault{Fault::Mode::no_answer, "", 0, 0});
    EXPECT_EQ(settled(client, client.insert_row("save_data", {{"save_data_1", "b"}})).status_code, "408");
    // An unanswered call still answers, as "408", once its line gives it up.
    std::vector<std::string> answered;
    client.insert_row("save_data", {{"save_data_1", "c"}}).then([&](const Result& r) {
        answered.push_back(r.status_code);
    });
    client.poll();
    EXPECT_EQ(answered, std::vector<std::string>{"408"});
    // A rule without a call count does not run out, so it has to be removed by name.
    service_->faults().clear("insert_row");
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 10)).rows().size(),
              1u);  // unanswered calls did nothing

    // A delay of 2 holds the answer back for two polls, and the third delivers it.
    service_->faults().set("get_my_rows", Fault{Fault::Mode::delay, "", 2, 1});
    // The vector still holds the "408" from above, which would spoil the check for emptiness.
    answered.clear();
    client.get_my_rows("save_data", 1).then([&](const Result& r) { answered.push_back(r.status_code); });
    client.poll();
    client.poll();
    EXPECT_TRUE(answered.empty());
    client.poll();
    EXPECT_EQ(answered, std::vector<std::string>{"200"});
}

}  // namespace
}  // namespace backend::testing
