/*
 * Looks up texts in backend JSON, checking presence and type before each get so that a malformed
 * answer raises no exception.
 */
#include "account/AnswerTexts.h"

namespace answer_texts {

std::string member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// A stored empty text comes back as "", which callers can tell from none.
std::optional<std::string> column(const nlohmann::json& row, const char* name) {
    if (!row.is_object()) return std::nullopt;
    const auto found = row.find(name);
    if (found == row.end() || !found->is_object()) return std::nullopt;
    const auto text = found->find("S");
    if (text == found->end() || !text->is_string()) return std::nullopt;
    return text->get<std::string>();
}

}  // namespace answer_texts
