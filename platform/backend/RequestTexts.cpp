#include "platform/backend/RequestTexts.h"

#include <utility>
#include <vector>

namespace backend {

namespace {

std::optional<std::string> text_fault(std::string_view text, const std::string& where) {
    if (text.size() > max_text_bytes)
        return where + " is longer than " + std::to_string(max_text_bytes) + " bytes";
    if (!is_valid_utf8(text)) return where + " is not valid UTF-8";
    return std::nullopt;
}

// The path of a value for the refusal's message; a key that is itself refused is not repeated.
std::string member_path(const std::string& parent, const std::string& key) {
    const std::string shown = is_valid_utf8(key) && key.size() <= 64 ? key : "(a bad key)";
    return parent + "." + shown;
}

}  // namespace

std::optional<std::string> refused_text(const Request& request) {
    if (auto fault = text_fault(request.call, "the call name")) return fault;
    if (auto fault = text_fault(request.token, "the token")) return fault;
    // Depth first with a list of its own, so that a deeply nested argument cannot exhaust the stack.
    std::vector<std::pair<const nlohmann::json*, std::string>> pending{{&request.args, "args"}};
    while (!pending.empty()) {
        auto [value, where] = std::move(pending.back());
        pending.pop_back();
        if (value->is_string()) {
            if (auto fault = text_fault(value->get_ref<const std::string&>(), where)) return fault;
        } else if (value->is_object()) {
            for (const auto& [key, member] : value->items()) {
                std::string path = member_path(where, key);
                if (auto fault = text_fault(key, path + " (its name)")) return fault;
                pending.emplace_back(&member, std::move(path));
            }
        } else if (value->is_array()) {
            for (size_t i = 0; i < value->size(); ++i)
                pending.emplace_back(&(*value)[i], where + "[" + std::to_string(i) + "]");
        }
    }
    return std::nullopt;
}

}  // namespace backend
