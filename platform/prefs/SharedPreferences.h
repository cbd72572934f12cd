#pragma once
// The platform's own key-value store, apart from the game's preference store:
// services such as the consent form write their values here, and the game
// reads them. Whole numbers and texts; a read of a missing key, or of the
// other type, gives the default asked for.
//
// Kept in "shared_prefs.json" of the data folder, rewritten atomically on
// every write. A damaged file loads as empty; entries of another kind are left out.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SharedPreferences {
  public:
    static constexpr const char* file_name = "shared_prefs.json";

    // Kept in memory only.
    SharedPreferences() = default;
    explicit SharedPreferences(std::filesystem::path data_folder);

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    int32_t get_int(std::string_view key, int32_t fallback) const;
    std::string get_string(std::string_view key, std::string_view fallback) const;

    // Throw std::system_error when the file can't be written; memory then keeps the old value.
    void set_int(std::string_view key, int32_t value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

  private:
    using Value = std::variant<int32_t, std::string>;
    void set(std::string_view key, Value value);
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
