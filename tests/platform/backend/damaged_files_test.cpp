// The backend's two databases damaged between runs: the next start keeps each damaged file aside under
// the date and carries on from its last-good copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/Backend.h"
#include "platform/backend/CredentialStore.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

TEST(BackendDamagedFiles, EachDatabaseComesBackFromItsLastGoodCopy) {
    TempFolder folder;
    backend::ManualClock clock{1741608000};  // 2025-03-10 12:00:00 UTC
    { backend::Backend first(folder.path(), clock); }
    { backend::FileCredentialStore(folder.path()).put("install_secret", "abc"); }
    // This start keeps the copies, the secret among them.
    { backend::Backend second(folder.path(), clock); }

    fs::resize_file(folder / "backend_client.sqlite", 100);
    {
        std::fstream out(folder / "backend.sqlite", std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(4096);
        for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(0x5a ^ i));
    }

    backend::Backend third(folder.path(), clock);
    const auto recoveries = third.recoveries();
    ASSERT_EQ(recoveries.size(), 2u);
    for (const auto& recovery : recoveries) {
        EXPECT_EQ(recovery.outcome, engine::DatabaseRecovery::Outcome::restored) << recovery.describe();
        EXPECT_EQ(recovery.damaged_copy, fs::path(recovery.file.string() + ".damaged-2025-03-10"));
        EXPECT_TRUE(fs::exists(recovery.damaged_copy));
    }
    EXPECT_TRUE(third.service().accounts().players().empty()) << "the restored service answers";
    EXPECT_EQ(backend::FileCredentialStore(folder.path()).get("install_secret"), "abc");
}
