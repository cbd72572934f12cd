/*
 * Reads the file once, at construction, and answers every later read from the map in memory. A
 * write changes the map first and then rewrites the whole file from it; if that throws, the map is
 * put back before the exception goes on to the caller. An empty file_ marks a store without a
 * file.
 */
#include "platform/prefs/SharedPreferences.h"

#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "platform/files/JsonFile.h"

namespace platform {

SharedPreferences::SharedPreferences(std::filesystem::path data_folder) {
    if (data_folder.empty()) return;
    file_ = data_folder / file_name;
    if (!std::filesystem::exists(file_)) return;
    auto document = read_json_file(file_);
    if (!document || !document->is_object()) {
        engine::log("shared preferences: the file is unreadable; starting empty");
        return;
    }
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Read at 64 bits so that the range is checked before narrowing: 3000000000 is left
            // out instead of wrapping to a negative number.
            auto whole = value.get<int64_t>();
            if (whole >= std::numeric_limits<int32_t>::min() &&
                whole <= std::numeric_limits<int32_t>::max()) {
                values_[key] = static_cast<int32_t>(whole);
            }
        }
    }
}

int32_t SharedPreferences::get_int(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* whole = std::get_if<int32_t>(&it->second)) return *whole;
    return fallback;
}

std::string SharedPreferences::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(fallback);
}

void SharedPreferences::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    std::optional<Value> before;
    // Stays empty for a new key, which tells the rollback to erase the key instead of restoring a
    // value.
    if (it != values_.end()) before = it->second;
    values_[std::string(key)] = std::move(value);
    try {
        save();
    } catch (...) {
        if (before) {
            values_[std::string(key)] = *before;
        } else {
            values_.erase(values_.find(key));
        }
        throw;
    }
}

void SharedPreferences::save() const {
    if (file_.empty()) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // Numbers stay JSON numbers and texts JSON strings, the distinction the constructor relies
        // on when loading.
        std::visit([&](const auto& v) { document[key] = v; }, value);
    }
    write_json_file(file_, document);
}

}  // namespace platform
