#pragma once
// The service's database file <data>/backend.sqlite with its schema, the
// service's small settings and the sequence that orders and names rows.
// today ("yyyy-MM-dd") names the file if it is found damaged and moved aside.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/Database.h"

namespace backend {

class ServiceDatabase {
  public:
    ServiceDatabase(const std::filesystem::path& data_folder, std::string_view today);

    Database& db() { return db_; }

    std::optional<std::string> setting(const std::string& key);
    void set_setting(const std::string& key, const std::string& value);
    // Strictly increasing over the life of the file.
    int64_t next_sequence();

  private:
    Database db_;
};

}  // namespace backend
