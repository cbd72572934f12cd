/*
 * Reads a request's JSON arguments one at a time: each reader fetches the member, tests its type
 * and then its bounds, and throws CallError "400" through bad() at the first mismatch. A handler
 * that reads its arguments before it writes therefore leaves nothing half done. The object and
 * array readers return references into the caller's args, so those must outlive the result.
 */
#include "platform/backend/Args.h"

#include "platform/backend/CallError.h"

namespace backend {

namespace {
[[noreturn]] void bad(const char* name, const char* why) {
    throw CallError("400", std::string(name) + " " + why);
}

// The presence test must come first: operator[] on a const json has no defined result for an
// absent key.
const nlohmann::json& member(const nlohmann::json& args, const char* name) {
    if (!args.is_object() || !args.contains(name)) bad(name, "is missing");
    return args[name];
}
}  // namespace

std::string text_arg(const nlohmann::json& args, const char* name, size_t max_bytes) {
    const auto& value = member(args, name);
    if (!value.is_string()) bad(name, "must be text");
    const auto& text = value.get_ref<const std::string&>();
    // Counts bytes, not characters: a Hangul syllable takes three in UTF-8, so the default 256
    // holds 85 of them.
    if (text.size() > max_bytes) bad(name, "is too long");
    return text;
}

int64_t integer_arg(const nlohmann::json& args, const char* name, int64_t min, int64_t max) {
    const auto& value = member(args, name);
    // 5.0 parses as floating point and is refused, whole or not.
    if (!value.is_number_integer()) bad(name, "must be a whole number");
    int64_t number = value.get<int64_t>();
    if (number < min || number > max) bad(name, "is out of range");
    return number;
}

int64_t integer_arg_or(const nlohmann::json& args, const char* name, int64_t min, int64_t max,
                       int64_t fallback) {
    // Only an absent member gets the fallback, which is not range-checked; a present null or text
    // still answers "400".
    if (!args.is_object() || !args.contains(name)) return fallback;
    return integer_arg(args, name, min, max);
}

bool bool_arg(const nlohmann::json& args, const char* name) {
    const auto& value = member(args, name);
    if (!value.is_boolean()) bad(name, "must be true or false");
    return value.get<bool>();
}

const nlohmann::json& object_arg(const nlohmann::json& args, const char* name) {
    const auto& value = member(args, name);
    if (!value.is_object()) bad(name, "must be an object");
    return value;
}

const nlohmann::json& array_arg(const nlohmann::json& args, const char* name) {
    const auto& value = member(args, name);
    if (!value.is_array()) bad(name, "must be a list");
    return value;
}

bool is_plain_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string name_arg(const nlohmann::json& args, const char* name) {
    std::string value = text_arg(args, name, 64);
    if (!is_plain_name(value)) bad(name, "must be 1 to 64 letters, digits or _");
    return value;
}

}  // namespace backend
