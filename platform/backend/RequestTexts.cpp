#include "platform/backend/RequestTexts.h"

#include <utility>
#include <vector>

namespace backend {

bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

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
