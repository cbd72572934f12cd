/*
 * Each reader checks that it was given an object, looks the key up with find and tests the stored
 * type before converting, so a mismatch gives the fallback instead of an exception.
 */
#include "platform/backend/PeerValues.h"

#include <algorithm>

namespace backend {

std::string text_member(const nlohmann::json& object, const char* key, std::string fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

bool flag_member(const nlohmann::json& object, const char* key, bool fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

int64_t whole_member(const nlohmann::json& object, const char* key, int64_t fallback, int64_t low,
                     int64_t high) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    // Asked first because is_number_integer is true of unsigned values too: 2^63 compared as
    // unsigned gives high, while read as int64_t it would turn negative and give low.
    if (found->is_number_unsigned()) {
        const uint64_t value = found->get<uint64_t>();
        return value > static_cast<uint64_t>(high) ? high : std::max(static_cast<int64_t>(value), low);
    }
    if (found->is_number_integer()) return std::clamp(found->get<int64_t>(), low, high);
    return fallback;
}

}  // namespace backend
