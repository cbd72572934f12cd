/*
 * Checks the preference store through its calls and through the SQLite file it leaves behind.
 * Tests that care about the file write through a store in an inner scope, let it go, and open a
 * second store on the same path, so the values read there must have come from disk. The kill tests
 * put the writer in a child process that reports its progress to the parent; the parent waits for
 * its death and then reopens the file. The transaction tests count commits through a hook and
 * compare memory and file after a rollback.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/ForkedWriter.h"
#include "tests/support/TempFolder.h"

using engine::PreferenceStore;
using engine::PreferenceStoreError;
using engine::PrefValue;

namespace {

// Runs one statement straight on the store file, as a hand edit would.
void edit_file(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ needs a function returning void, and on failure it leaves only this helper: the
    // calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace

TEST(PreferenceStore, TypedEntriesRoundTripAndSurviveReopening) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    {
        // The inner scope destroys this store before the next one opens the file.
        PreferenceStore store(file);
        store.set_int("Money", -3000);
        store.set_float("Hungry", 0.1f);
        store.set_float("Huge", std::numeric_limits<float>::infinity());
        store.set_float("Broken", std::numeric_limits<float>::quiet_NaN());
        store.set_string("Dogname", "\xeb\xbd\x80\xeb\xbd\x80, \"it's\"");
        store.set_string("Empty", "");
        // Writing a key again with another type must replace the entry, so these eight writes
        // leave seven entries.
        store.set_int("Changed", 1);
        store.set_string("Changed", "now text");
        // Checked while the store is open, because SQLite normally removes the log when the last
        // connection closes.
        EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "the store keeps a write-ahead log";
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.size(), 7u);
    EXPECT_EQ(store.get_int("Money"), -3000);
    EXPECT_EQ(store.get_float("Hungry"), 0.1f);
    EXPECT_EQ(store.get_float("Huge"), std::numeric_limits<float>::infinity());
    // NaN never equals itself, so EXPECT_EQ could not pass here. SQLite also turns a bound NaN
    // into NULL, which a plain column read would give back as 0.0.
    EXPECT_TRUE(std::isnan(store.get_float("Broken")));
    EXPECT_EQ(store.get_string("Dogname"), "\xeb\xbd\x80\xeb\xbd\x80, \"it's\"");
    // get_string gives "" for a missing key too, so only has_key and entry can tell a stored empty
    // string from none.
    EXPECT_TRUE(store.has_key("Empty"));
    EXPECT_EQ(*store.entry("Empty"), PrefValue(std::string()));
    EXPECT_EQ(*store.entry("Changed"), PrefValue(std::string("now text")));
}

TEST(PreferenceStore, WrongTypeAndMissingReadsGiveTheTypeDefault) {
    PreferenceStore store;
    store.set_int("whole", 7);
    store.set_float("real", 2.5f);
    // Text that looks like a number is still text: get_int must give 0 here, not 7.
    store.set_string("text", "7");
    EXPECT_EQ(store.get_float("whole"), 0.0f);
    EXPECT_EQ(store.get_string("whole"), "");
    EXPECT_EQ(store.get_int("real"), 0);
    EXPECT_EQ(store.get_string("real"), "");
    EXPECT_EQ(store.get_int("text"), 0);
    EXPECT_EQ(store.get_float("text"), 0.0f);
    EXPECT_EQ(store.get_int("missing"), 0);
    EXPECT_EQ(store.get_string("missing"), "");
    EXPECT_FALSE(store.has_key("missing"));
    EXPECT_EQ(store.entry("missing"), nullptr);
}

TEST(PreferenceStore, DeleteAndDeleteAllReachTheFile) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    {
        PreferenceStore store(file);
        store.set_int("a", 1);
        store.set_int("b", 2);
        store.delete_key("a");
        // Deleting a key that was never stored must pass quietly.
        store.delete_key("never there");
        EXPECT_FALSE(store.has_key("a"));
    }
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.has_key("a"));
        EXPECT_EQ(store.get_int("b"), 2);
        store.delete_all();
        EXPECT_EQ(store.size(), 0u);
        // A write after the wipe shows that delete_all clears the entries but leaves the store
        // usable; the reopened file must hold this one alone.
        store.set_string("after", "wipe");
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.get_string("after"), "wipe");
}

TEST(PreferenceStore, RowsItCouldNotHaveWrittenReadAsMissing) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    {
        PreferenceStore store(file);
        store.set_int("kept", 5);
    }
    // The second column is the type tag: 0 goes with whole numbers, 1 with reals and 2 with text.
    // Four rows break that pairing: text under 0, a number of 2^32 that does not fit in 32 bits, a
    // tag of 9, and a blob where text belongs. The last row, a whole 3 under the real tag, is
    // still readable and must come back as 3.0f.
    edit_file(file,
              "INSERT INTO entries VALUES ('text as whole', 0, 'abc'), ('too big', 0, 4294967296), "
              "('unknown type', 9, 1), ('blob text', 2, x'41'), ('whole as real', 1, 3)");
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("kept"), 5);
    for (const char* key : {"text as whole", "too big", "unknown type", "blob text"}) {
        EXPECT_FALSE(store.has_key(key)) << key;
    }
    EXPECT_EQ(store.get_float("whole as real"), 3.0f);
    // A row that reads as missing must not block its key. The second store opens the file while
    // the first is still open, so it sees the new value only if the write has reached the
    // database.
    store.set_int("too big", 1);
    EXPECT_EQ(PreferenceStore(file).get_int("too big"), 1);
}

TEST(PreferenceStore, AFileThatIsNoStoreIsRefused) {
    TempFolder folder;
    auto file = folder / "not_a_store";
    // The stream is a temporary, so the text is flushed and the file closed before the store opens
    // it. SQLite reads the header lazily, so sqlite3_open alone would accept this file; the
    // refusal has to come from a later step of the constructor.
    std::ofstream(file) << "this is not a database, just some text that is long enough to have a header";
    EXPECT_THROW(PreferenceStore store(file), PreferenceStoreError);
    // The store does not create a missing parent folder; it throws.
    EXPECT_THROW(PreferenceStore store(folder / "missing_folder" / "prefs.sqlite"), PreferenceStoreError);
}

TEST(PreferenceStore, EntriesWrittenTogetherAllArrive) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    {
        PreferenceStore store(file);
        // One call carries entries of different types, and each must keep its own.
        std::vector<engine::PrefEntry> entries{
            {"value", 12}, {"value_check", std::string("tag")}, {"value_salt", 3}};
        store.set_entries(entries);
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.get_int("value"), 12);
    EXPECT_EQ(store.get_string("value_check"), "tag");
    EXPECT_EQ(store.get_int("value_salt"), 3);
}

// A writer that dies right after a write returned, or in the middle of its writes, must find every
// acknowledged write on the next start.
enum class Death { sigkill_after_last_write, exit_without_closing, killed_while_writing };

class KilledWriter : public testing::TestWithParam<Death> {};

TEST_P(KilledWriter, LosesNothingItHadAcknowledged) {
    const Death death = GetParam();
    // The writer that is killed midway gets far more writes than it should finish before the
    // parent reacts to number 30. The others run to their end, so 60 are enough.
    const int32_t writes = death == Death::killed_while_writing ? 100000 : 60;
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    ForkedWriter writer([&](int acks) {
        PreferenceStore store(file);
        for (int32_t i = 0; i < writes; ++i) {
            // Both entries of a pair carry the same number in different types, so the parent can
            // work out what to expect from the index alone.
            store.set_entries(std::vector<engine::PrefEntry>{{"n" + std::to_string(i), i},
                                                             {"t" + std::to_string(i), std::to_string(i)}});
            // The number goes out only after set_entries has returned, so whatever the parent
            // reads counts as acknowledged. Status 2 sets a broken channel apart from the clean
            // exit checked below.
            if (write(acks, &i, sizeof i) != sizeof i) _exit(2);
        }
        // Raised while the store is still in scope, so its destructor never runs.
        if (death == Death::sigkill_after_last_write) raise(SIGKILL);
    });
    ASSERT_TRUE(writer.started());
    // Starting at -1 means that without any acknowledgement the checking loop at the end would run
    // zero times; the assertions on the count before it rule that out.
    int32_t acknowledged = -1, got;
    while (read(writer.from_child(), &got, sizeof got) == sizeof got) {
        acknowledged = got;
        // Reading goes on after the kill, because numbers sent before the death may still be
        // queued and those writes must be found too. The count can therefore end above 30.
        if (death == Death::killed_while_writing && acknowledged == 30) writer.kill();
    }
    const std::optional<int> ended = writer.wait();
    ASSERT_TRUE(ended);
    const int status = *ended;
    if (death == Death::exit_without_closing) {
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        ASSERT_EQ(acknowledged, writes - 1);
    } else {
        ASSERT_TRUE(WIFSIGNALED(status));
        // A writer that finished its 60 writes ends at 59, one killed midway at 30 or more, so
        // both meet this bound.
        ASSERT_GE(acknowledged, 30);
    }
    PreferenceStore store(file);
    // Stops at the last acknowledged number. The write after it may or may not have landed, and
    // either is allowed.
    for (int32_t i = 0; i <= acknowledged; ++i) {
        ASSERT_EQ(store.get_int("n" + std::to_string(i)), i) << i;
        // Number 0 needs this check: a missing "n0" would also read as 0, but a missing "t0" reads
        // as "" and not "0".
        ASSERT_EQ(store.get_string("t" + std::to_string(i)), std::to_string(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, KilledWriter,
                         testing::Values(Death::sigkill_after_last_write, Death::exit_without_closing,
                                         Death::killed_while_writing),
                         [](const auto& info) {
                             // GoogleTest builds test names from these strings, so they must be
                             // unique and hold only letters, digits and underscores.
                             switch (info.param) {
                                 case Death::sigkill_after_last_write:
                                     return "SigkillAfterLastWrite";
                                 case Death::exit_without_closing:
                                     return "ExitWithoutClosing";
                                 case Death::killed_while_writing:
                                     return "KilledWhileWriting";
                             }
                             return "";
                         });

TEST(PreferenceStore, CurrentStoreIsTheEnginesOnceSet) {
    engine::prefs().set_int("process wide", 1);
    PreferenceStore running;
    // The store is used through a pointer, so it must be taken out again before `running` goes out
    // of scope. Passing null brings back the process-wide store with its entries intact.
    engine::set_current_prefs(&running);
    EXPECT_FALSE(engine::prefs().has_key("process wide"));
    engine::prefs().set_int("running", 2);
    EXPECT_EQ(running.get_int("running"), 2);
    engine::set_current_prefs(nullptr);
    EXPECT_EQ(engine::prefs().get_int("process wide"), 1);
    // The process-wide store outlives this test, so its entry is removed to keep it from showing
    // up in others.
    engine::prefs().delete_all();
}

TEST(PreferenceStoreTransaction, CommitsOnceAndReadsItsOwnWrites) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    PreferenceStore store(file);
    int commits = 0;
    // The hook counts commits: a lone set_int makes one, and the whole transaction that follows
    // makes one more.
    store.set_commit_hook([&] { ++commits; });
    store.set_int("Money", 3000);
    EXPECT_EQ(commits, 1);
    const int left = store.transaction([&] {
        // The read inside the transaction sees 3000 and the write stores 2700; the later read must
        // see that uncommitted 2700, which transaction hands back as its result.
        store.set_int("Money", store.get_int("Money") - 300);
        store.set_string("bowl", "buy");
        // A change inside a change joins it.
        store.transaction([&] { store.delete_key("old"); });
        EXPECT_TRUE(store.in_transaction());
        return store.get_int("Money");
    });
    EXPECT_EQ(left, 2700);
    EXPECT_EQ(commits, 2) << "the whole change is one commit";
    EXPECT_FALSE(store.in_transaction());
    // A frame's starts that change nothing stored cost no commit, and the next write still commits.
    store.transaction([&] { EXPECT_EQ(store.get_int("Money"), 2700); });
    EXPECT_EQ(commits, 2);
    store.set_int("after", 1);
    EXPECT_EQ(commits, 3);
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.get_int("Money"), 2700);
    EXPECT_EQ(reopened.get_string("bowl"), "buy");
}

TEST(PreferenceStoreTransaction, AnExceptionRollsBackTheFileAndTheMemory) {
    TempFolder folder;
    auto file = folder / PreferenceStore::file_name;
    // The same steps run on a store with a file and on one without, since the rollback has to
    // restore memory in both.
    for (bool on_file : {true, false}) {
        PreferenceStore in_memory;
        PreferenceStore on_disk(file);
        PreferenceStore& store = on_file ? on_disk : in_memory;
        store.set_int("Money", 3000);
        store.set_string("gone", "kept");
        // An overwritten value, a deleted key and a new key are the three kinds of change to undo.
        // The exception must also come out of transaction with its type unchanged.
        EXPECT_THROW(store.transaction([&] {
            store.set_int("Money", 2700);
            store.delete_key("gone");
            store.set_string("new", "x");
            throw std::runtime_error("the purchase failed");
        }),
                     std::runtime_error);
        EXPECT_EQ(store.get_int("Money"), 3000) << on_file;
        EXPECT_EQ(store.get_string("gone"), "kept") << on_file;
        EXPECT_FALSE(store.has_key("new")) << on_file;
        store.set_int("after", 1);
        if (on_file) {
            PreferenceStore reopened(file);
            EXPECT_EQ(reopened.get_int("Money"), 3000);
            EXPECT_EQ(reopened.get_string("gone"), "kept");
            EXPECT_FALSE(reopened.has_key("new"));
            EXPECT_EQ(reopened.get_int("after"), 1) << "the store takes writes after a rollback";
        }
    }
}

// A game killed in the middle of a transaction (a scene start writing its values) finds none of it at the
// next start; killed just after it returned, all of it, whether its commit synced before it returned or
// left the sync to the store's syncing thread, with a transaction of its own inside it or not.
TEST(PreferenceStoreTransaction, AKillFindsAllOfItOrNone) {
    using Sync = PreferenceStore::CommitSync;
    constexpr int32_t values = 200;
    struct Case {
        Sync sync;
        bool inner_transaction;
        bool killed_inside;
    };
    // Each sync mode is killed both inside and after the transaction; the nested form runs with
    // the later sync only.
    for (const Case& c : {Case{Sync::before_return, false, true}, Case{Sync::before_return, false, false},
                          Case{Sync::soon_after, false, true}, Case{Sync::soon_after, false, false},
                          Case{Sync::soon_after, true, true}, Case{Sync::soon_after, true, false}}) {
        const bool killed_inside = c.killed_inside;
        SCOPED_TRACE(std::string(killed_inside ? "killed inside" : "killed after") +
                     (c.sync == Sync::soon_after ? ", synced soon after" : "") +
                     (c.inner_transaction ? ", a transaction inside" : ""));
        TempFolder folder;
        auto file = folder / PreferenceStore::file_name;
        ForkedWriter writer([&](int ready) {
            PreferenceStore store(file);
            // Committed on its own before the transaction starts, so it must survive every case,
            // including those where the rest vanishes.
            store.set_int("before", 1);
            const char mark = 'k';
            auto write_values = [&] {
                for (int32_t i = 0; i < values; ++i) {
                    store.set_int("v" + std::to_string(i), i);
                    // At i = 100 the values v0 to v100 have been set and the rest have not. The
                    // child then reports and sleeps, so the kill is sure to land inside the open
                    // transaction.
                    if (killed_inside && i == values / 2 && write(ready, &mark, 1) == 1) pause();
                }
            };
            store.transaction(
                [&] {
                    if (c.inner_transaction) {
                        store.transaction(write_values);
                    } else {
                        write_values();
                    }
                },
                c.sync);
            // The store stays open: a sync still to come must not be what keeps the values.
            if (write(ready, &mark, 1) == 1) pause();
            // Reached only if reporting fails or pause returns; the parent then sees an exit
            // instead of a signal and the test fails.
            _exit(2);
        });
        ASSERT_TRUE(writer.started());
        char mark = 0;
        // Blocks until the child has reached its stopping point, so the kill does not depend on
        // timing.
        ASSERT_EQ(read(writer.from_child(), &mark, 1), 1);
        writer.kill();
        const std::optional<int> status = writer.wait();
        ASSERT_TRUE(status);
        ASSERT_TRUE(WIFSIGNALED(*status));
        PreferenceStore store(file);
        EXPECT_EQ(store.get_int("before"), 1);
        int32_t found = 0;
        // Counts keys instead of comparing values, because v0 holds 0, which a missing key would
        // give as well.
        for (int32_t i = 0; i < values; ++i) found += store.has_key("v" + std::to_string(i)) ? 1 : 0;
        // Any count between 0 and 200 would mean a torn transaction. A kill ends the process but
        // keeps what it has already handed to the operating system, so this shows atomicity across
        // a crash of the game, not across a power cut.
        EXPECT_EQ(found, killed_inside ? 0 : values);
    }
}
