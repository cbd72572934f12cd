#pragma once
// What a client keeps on the device between runs: its session token and the
// install secret of its guest account. The file store keeps them in
// <data>/backend_client.sqlite, apart from the service and the game's
// preferences, readable by the player's user only (engine/files/PrivateFile.h).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/DatabaseRecovery.h"

namespace backend {

class SqliteDatabase;

class CredentialStore {
  public:
    virtual ~CredentialStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual void put(const std::string& key, const std::string& value) = 0;
    virtual void erase(const std::string& key) = 0;
};

class MemoryCredentialStore : public CredentialStore {
  public:
    std::optional<std::string> get(const std::string& key) override;
    void put(const std::string& key, const std::string& value) override { values_[key] = value; }
    void erase(const std::string& key) override { values_.erase(key); }

  private:
    std::map<std::string, std::string> values_;
};

class FileCredentialStore : public CredentialStore {
  public:
    // today ("yyyy-MM-dd", or empty) names the file if it is found damaged and moved aside.
    explicit FileCredentialStore(const std::filesystem::path& data_folder, std::string_view today = {});
    // What opening the file did to a damaged one; nothing when it was sound.
    const std::optional<engine::DatabaseRecovery>& recovery() const;
    ~FileCredentialStore() override;

    std::optional<std::string> get(const std::string& key) override;
    void put(const std::string& key, const std::string& value) override;
    void erase(const std::string& key) override;

  private:
    std::unique_ptr<SqliteDatabase> db_;
};

}  // namespace backend
