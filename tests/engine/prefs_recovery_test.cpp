// A damaged store file never stops the game from starting: real damage done to the file between runs,
// and what the next start finds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

using engine::DatabaseRecovery;
using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

constexpr const char* today = "2026-03-01";

// A run of the game that writes and is killed, so its writes are left in the write-ahead log.
void run_and_die(const fs::path& file, const std::function<void(PreferenceStore&)>& writes) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(file, today);
        writes(store);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

void truncate_to(const fs::path& file, uintmax_t size) { fs::resize_file(file, size); }

void overwrite(const fs::path& file, std::streamoff at, size_t count) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    for (size_t i = 0; i < count; ++i) out.put(static_cast<char>(0xA5 ^ (i * 7)));
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* problem;
};

}  // namespace

// A player with coins killed in the first run, a second run that keeps the last-good copy as it starts
// and closes cleanly (its log goes into the file), then damage and a third start.
TEST(PreferenceStoreRecovery, ADamagedFileIsKeptAsideAndItsLastGoodCopyRestored) {
    const std::vector<Damage> damages{
        {"garbage over its pages", [](const fs::path& f) { overwrite(f, 4096, 8192); }, ""},
        {"truncated to 100 bytes", [](const fs::path& f) { truncate_to(f, 100); }, ""},
        {"garbage from the start", [](const fs::path& f) { overwrite(f, 0, 4096); }, ""},
        {"emptied", [](const fs::path& f) { truncate_to(f, 0); }, "older than its last good copy"},
        {"removed", [](const fs::path& f) { fs::remove(f); }, "the file is missing"},
    };
    for (const Damage& damage : damages) {
        TempFolder folder;
        const fs::path file = folder / PreferenceStore::file_name;
        run_and_die(file, [](PreferenceStore& s) { s.set_int("Money", 300); });
        PreferenceStore(file, today).set_int("Money", 500);
        ASSERT_TRUE(fs::exists(engine::last_good_copy_of(file))) << damage.name;
        ASSERT_FALSE(fs::exists(file.string() + "-wal")) << damage.name;
        damage.apply(file);

        PreferenceStore store(file, today);
        ASSERT_TRUE(store.recovery()) << damage.name;
        const DatabaseRecovery& recovery = *store.recovery();
        EXPECT_EQ(recovery.outcome, DatabaseRecovery::Outcome::restored) << damage.name;
        EXPECT_EQ(recovery.damaged_copy, folder / "prefs.sqlite.damaged-2026-03-01") << damage.name;
        EXPECT_NE(recovery.problem.find(damage.problem), std::string::npos)
            << damage.name << ": " << recovery.problem;
        EXPECT_EQ(fs::exists(recovery.damaged_copy), damage.problem != std::string("the file is missing"))
            << damage.name;
        // The copy was taken when the second run started: it holds the first run's coins.
        EXPECT_EQ(store.get_int("Money"), 300) << damage.name;
        store.set_int("Money", 700);
        EXPECT_EQ(PreferenceStore(file).get_int("Money"), 700)
            << damage.name << ": the restored file takes writes";
    }
}

TEST(PreferenceStoreRecovery, ALostWriteAheadLogIsNotTakenForANewPlayer) {
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::file_name;
    // The first run writes everything into the log and is killed; the next start checks the file (its
    // log goes into the file) and keeps the copy; the third run's writes are in the log again.
    run_and_die(file, [](PreferenceStore& s) { s.set_string("Dogname", "Bori"); });
    run_and_die(file, [](PreferenceStore& s) { s.set_int("Money", 900); });
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    fs::remove(file.string() + "-wal");
    PreferenceStore store(file, today);
    ASSERT_TRUE(store.recovery()) << "the mark of the last start was in the log";
    EXPECT_EQ(store.get_string("Dogname"), "Bori") << "the file holds what the log had at the last start";

    // A log lost before the file ever took it in: the file is older than its copy.
    TempFolder first;
    const fs::path young = first / PreferenceStore::file_name;
    run_and_die(young, [](PreferenceStore& s) { s.set_string("Dogname", "Bori"); });
    run_and_die(young, [](PreferenceStore& s) { s.set_int("Money", 900); });
    PreferenceStore(young, today);  // a clean start: the copy now holds the name
    fs::resize_file(young, 0);
    fs::remove(young.string() + "-wal");
    PreferenceStore restored(young, today);
    ASSERT_TRUE(restored.recovery());
    EXPECT_NE(restored.recovery()->problem.find("write-ahead log is lost"), std::string::npos);
    EXPECT_EQ(restored.get_string("Dogname"), "Bori");
}

// A long run fills the log past the size at which it is checkpointed into the file, several times over.
// The log lost after that still shows: what the last checkpoint carried comes back, the write after it
// is told lost, never taken silently for what the file holds.
TEST(PreferenceStoreRecovery, ALogLostAfterTheRunCheckpointedItIsFoundAllTheSame) {
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::file_name;
    { PreferenceStore(file, today).set_string("Dogname", "Bori"); }
    run_and_die(file, [](PreferenceStore& s) {
        s.set_int("Money", 1000);
        for (int write = 1; write <= 3000; ++write) s.set_int("Count", write);
        s.set_int("Money", 4242);
    });
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    fs::remove(file.string() + "-wal");

    PreferenceStore store(file, today);
    ASSERT_TRUE(store.recovery()) << "the run's writes after its last checkpoint are gone";
    EXPECT_NE(store.recovery()->problem.find("write-ahead log is lost"), std::string::npos)
        << store.recovery()->problem;
    EXPECT_EQ(store.get_int("Money"), 1000) << "the copy of the last checkpoint holds the run's first writes";
    EXPECT_GE(store.get_int("Count"), 2000);
    EXPECT_EQ(store.get_string("Dogname"), "Bori");
}

TEST(PreferenceStoreRecovery, WithNoGoodCopyTheStoreStartsEmptyAndKeepsTheDamagedFile) {
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::file_name;
    run_and_die(file, [](PreferenceStore& s) { s.set_int("Money", 300); });
    fs::remove(engine::last_good_copy_of(file));
    truncate_to(file, 100);
    fs::remove(file.string() + "-wal");
    // A second damage on the same day gets its own name.
    std::ofstream(folder / "prefs.sqlite.damaged-2026-03-01") << "an older damaged file";

    PreferenceStore store(file, today);
    ASSERT_TRUE(store.recovery());
    EXPECT_EQ(store.recovery()->outcome, DatabaseRecovery::Outcome::started_fresh);
    EXPECT_EQ(store.recovery()->damaged_copy, folder / "prefs.sqlite.damaged-2026-03-01-2");
    EXPECT_EQ(fs::file_size(store.recovery()->damaged_copy), 100u);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_NE(store.recovery()->describe().find("started afresh"), std::string::npos);
}

TEST(PreferenceStoreRecovery, ASoundFileIsLeftAloneAndAFileThatCantBeMadeNamesItself) {
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::file_name;
    { PreferenceStore(file, today).set_int("Money", 5); }
    PreferenceStore again(file, today);
    EXPECT_FALSE(again.recovery());
    EXPECT_EQ(again.get_int("Money"), 5);

    const fs::path nowhere = folder / "missing_folder" / "prefs.sqlite";
    try {
        PreferenceStore store(nowhere, today);
        ADD_FAILURE() << "opened a file in a missing folder";
    } catch (const engine::DatabaseRecoveryError& e) {
        EXPECT_NE(std::string(e.what()).find(nowhere.string()), std::string::npos) << e.what();
    }
}

TEST(PreferenceStoreRecovery, TheEngineLogsARecoveryAndKeepsItForThePlayer) {
    TempFolder folder;
    { engine::Engine first(engine::EngineConfig{.data_dir = folder.path()}); }
    truncate_to(folder / PreferenceStore::file_name, 100);
    engine::EngineConfig config{.device_start_local = {2026, 5, 17, 9, 0, 0}, .data_dir = folder.path()};
    engine::Engine engine(config);
    auto recoveries = engine.take_recoveries();
    ASSERT_EQ(recoveries.size(), 1u);
    EXPECT_EQ(recoveries[0].damaged_copy.filename(), "prefs.sqlite.damaged-2026-05-17");
    EXPECT_TRUE(engine.take_recoveries().empty());
}

// A sound database that is no store: its writes would be refused or changed, so it is set aside like a
// damaged file and the last-good copy, with the player's coins, is put back.
TEST(PreferenceStoreRecovery, ADatabaseOfAnotherShapeIsSetAsideLikeADamagedOne) {
    const char* shapes[] = {
        "DROP TABLE entries; CREATE TABLE entries (key TEXT, type INTEGER, value)",
        "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE TABLE other (a)",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        TempFolder folder;
        const fs::path file = folder / PreferenceStore::file_name;
        { PreferenceStore(file, today).set_int("Money", 300); }
        { PreferenceStore clean_start(file, today); }  // its last-good copy holds the coins
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, shape, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        PreferenceStore store(file, today);
        ASSERT_TRUE(store.recovery());
        EXPECT_EQ(store.recovery()->outcome, DatabaseRecovery::Outcome::restored);
        EXPECT_TRUE(fs::exists(store.recovery()->damaged_copy));
        EXPECT_EQ(store.get_int("Money"), 300);
        store.set_int("Money", 5);
        EXPECT_EQ(PreferenceStore(file, today).get_int("Money"), 5);
    }
}
