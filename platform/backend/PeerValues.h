#pragma once
// Reading the members of what a peer sent (a server's answer or event, a frame off the wire), which is
// untrusted: a member missing or of another type than the one it must have reads as its fallback, and a
// whole number is kept within [low, high] (a float is never converted, since one out of an integer's range
// would be undefined).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

std::string text_member(const nlohmann::json& object, const char* key, std::string fallback = "");
bool flag_member(const nlohmann::json& object, const char* key, bool fallback);
int64_t whole_member(const nlohmann::json& object, const char* key, int64_t fallback, int64_t low,
                     int64_t high);

}  // namespace backend
