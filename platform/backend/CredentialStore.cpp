/*
 * Looks up and stores credentials by key, in a map in memory or in one SQLite table, where each
 * call prepares and runs its own statement.
 */
#include "platform/backend/CredentialStore.h"

#include "engine/files/PrivateFile.h"
#include "platform/backend/SqliteDatabase.h"

namespace backend {

std::optional<std::string> MemoryCredentialStore::get(const std::string& key) {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

FileCredentialStore::FileCredentialStore(const std::filesystem::path& data_folder, std::string_view today) {
    db_ = std::make_unique<SqliteDatabase>(engine::private_file(data_folder, "backend_client.sqlite"), today);
    db_->execute_script("CREATE TABLE IF NOT EXISTS credentials (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

// Defined here, where SqliteDatabase is a complete type: the header only declares it, and
// unique_ptr needs its destructor.
FileCredentialStore::~FileCredentialStore() = default;

const std::optional<engine::DatabaseRecovery>& FileCredentialStore::recovery() const {
    return db_->recovery();
}

std::optional<std::string> FileCredentialStore::get(const std::string& key) {
    auto select = db_->prepare("SELECT value FROM credentials WHERE key = ?");
    select.bind(key);
    // No row gives nullopt, which keeps a missing key apart from a stored empty text.
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

// The key is the primary key, so a second put replaces the value instead of failing.
void FileCredentialStore::put(const std::string& key, const std::string& value) {
    db_->prepare(
           "INSERT INTO credentials (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = "
           "excluded.value")
        .bind(key)
        .bind(value)
        .run();
}

void FileCredentialStore::erase(const std::string& key) {
    db_->prepare("DELETE FROM credentials WHERE key = ?").bind(key).run();
}

}  // namespace backend
