// Secrets at rest: files that hold them are the owner's only, and passwords are stored through a slow
// key derivation; a hash of the older single-round form, or of another count of rounds than the
// service's (the device's own service takes few), admits its password once and is rewritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "BackendFixture.h"
#include "engine/files/PrivateFile.h"
#include "platform/backend/Backend.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/Statement.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using StoredSecretsTest = BackendFixture;

unsigned mode_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::string stored_hash(const std::filesystem::path& folder, const std::string& id) {
    SqliteDatabase database(folder / "backend.sqlite", "2026-03-01");
    auto select = database.prepare("SELECT password_hash FROM accounts WHERE custom_id = ?");
    select.bind(id);
    return select.step() ? select.text(0) : "";
}

TEST_F(StoredSecretsTest, FilesWithSecretsAreTheOwnersOnlyAndAFolderGivenKeepsItsMode) {
    // A shared folder, as /tmp is: everyone may write, and only owners remove.
    const auto shared = std::filesystem::perms::all | std::filesystem::perms::sticky_bit;
    std::filesystem::permissions(folder_, shared);
    std::filesystem::permissions(folder_ / "backend.sqlite", std::filesystem::perms::all);
    {
        FileCredentialStore device(folder_);
        device.put("session_token", "t");
    }
    restart_service();
    player("Bo");
    EXPECT_EQ(mode_of(folder_), 01777u);
    for (const char* name : {"backend.sqlite", "backend.sqlite-wal", "backend_client.sqlite"})
        EXPECT_EQ(mode_of(folder_ / name), 0600u) << name;

    // Folders the game makes are its own, each of them.
    engine::private_file(folder_ / "made" / "deeper", "secret");
    EXPECT_EQ(mode_of(folder_ / "made"), 0700u);
    EXPECT_EQ(mode_of(folder_ / "made" / "deeper"), 0700u);
    EXPECT_EQ(mode_of(folder_ / "made" / "deeper" / "secret"), 0600u);

    // A link planted where a secret goes would send it elsewhere: it is refused.
    std::filesystem::create_symlink(folder_ / "elsewhere", folder_ / "planted");
    EXPECT_THROW(engine::private_file(folder_, "planted"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "elsewhere"));
}

TEST_F(StoredSecretsTest, PasswordsAreStoredThroughPbkdf2WithManyRounds) {
    Client& client = new_client();
    ASSERT_TRUE(settled(client, client.custom_sign_up("device-x", "secret-1")).is_success());
    const std::string hash = stored_hash(folder_, "device-x");
    EXPECT_EQ(hash.rfind("pbkdf2-sha256$600000$", 0), 0u) << hash;
    EXPECT_EQ(hash.size(), std::string("pbkdf2-sha256$600000$").size() + 64);
    EXPECT_TRUE(settled_on(new_client(), [&](Client& c) {
                    return c.custom_login("device-x", "secret-1");
                }).is_success());
    EXPECT_EQ(settled_on(new_client(), [&](Client& c) { return c.custom_login("device-x", "secret-2"); })
                  .status_code,
              "401");
}

TEST_F(StoredSecretsTest, AnOlderHashLogsInOnceAndIsRewritten) {
    Client& client = new_client();
    ASSERT_TRUE(settled(client, client.custom_sign_up("device-x", "secret-1")).is_success());
    {
        SqliteDatabase database(folder_ / "backend.sqlite", "2026-03-01");
        database.prepare("UPDATE accounts SET password_salt = 'salt', password_hash = ? WHERE custom_id = ?")
            .bind(salted_hash("salt", "secret-1"))
            .bind("device-x")
            .run();
    }
    EXPECT_EQ(settled_on(new_client(), [&](Client& c) { return c.custom_login("device-x", "secret-2"); })
                  .status_code,
              "401");
    EXPECT_EQ(stored_hash(folder_, "device-x"), salted_hash("salt", "secret-1"))
        << "a wrong password rewrites nothing";
    EXPECT_TRUE(settled_on(new_client(), [&](Client& c) {
                    return c.custom_login("device-x", "secret-1");
                }).is_success());
    const std::string rewritten = stored_hash(folder_, "device-x");
    EXPECT_EQ(rewritten, password_hash("salt", "secret-1"));
    EXPECT_TRUE(settled_on(new_client(), [&](Client& c) {
                    return c.custom_login("device-x", "secret-1");
                }).is_success());
}

TEST_F(StoredSecretsTest, TheDevicesOwnServiceHashesWithItsRoundsAndRewritesAServersHashOnce) {
    // An account signed up while the device's service still hashed as a server does.
    Client& early = new_client();
    ASSERT_TRUE(settled(early, early.custom_sign_up("device-x", "secret-1")).is_success());
    ASSERT_EQ(stored_hash(folder_, "device-x").rfind("pbkdf2-sha256$600000$", 0), 0u);
    clients_.clear();
    service_.reset();

    Backend device(folder_, clock_);
    Client& client = device.client();
    const std::string device_form = "pbkdf2-sha256$" + std::to_string(device_password_rounds) + "$";
    EXPECT_EQ(settled(client, client.custom_login("device-x", "secret-2")).status_code, "401");
    EXPECT_EQ(stored_hash(folder_, "device-x").rfind("pbkdf2-sha256$600000$", 0), 0u)
        << "a wrong password rewrites nothing";
    EXPECT_TRUE(settled(client, client.custom_login("device-x", "secret-1")).is_success());
    const std::string rewritten = stored_hash(folder_, "device-x");
    EXPECT_EQ(rewritten.rfind(device_form, 0), 0u) << rewritten;
    EXPECT_TRUE(settled(client, client.custom_login("device-x", "secret-1")).is_success());
    EXPECT_EQ(stored_hash(folder_, "device-x"), rewritten) << "a hash of the store's rounds stays";

    EXPECT_TRUE(settled(client, client.custom_sign_up("device-y", "secret-3")).is_success());
    EXPECT_EQ(stored_hash(folder_, "device-y").rfind(device_form, 0), 0u);
    EXPECT_EQ(settled(client, client.custom_login("device-z", "secret-3")).status_code, "401");
}

TEST(PasswordCheck, ReadsBothFormsAndRefusesDamage) {
    const struct {
        const char* what;
        std::string stored;
        PasswordCheck expected;
    } cases[] = {
        {"current", password_hash("s", "pw"), {true, false}},
        {"fewer rounds", password_hash("s", "pw", 1000), {true, true}},
        {"more rounds", password_hash("s", "pw", password_rounds + 1), {true, true}},
        {"older form", salted_hash("s", "pw"), {true, true}},
        {"wrong key", password_hash("s", "other"), {false, false}},
        {"rounds not a number", "pbkdf2-sha256$lots$00", {false, false}},
        {"rounds beyond any setting", "pbkdf2-sha256$99999999999$00", {false, false}},
        {"no key", "pbkdf2-sha256$1000", {false, false}},
        {"empty", "", {false, true}},
    };
    for (const auto& c : cases) {
        const PasswordCheck check = check_password("s", "pw", c.stored);
        EXPECT_EQ(check.matches, c.expected.matches) << c.what;
        if (c.expected.matches) {
            EXPECT_EQ(check.outdated, c.expected.outdated) << c.what;
        }
    }
}

}  // namespace
}  // namespace backend::testing
