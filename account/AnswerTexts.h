#pragma once
// The texts of a backend answer, read as untrusted: anything missing or of another type reads as none.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace answer_texts {

// A member's text; "" when the member is missing or no text.
std::string member(const nlohmann::json& object, const char* key);

// The text a row keeps under a column ({"S": text}); none when the row, the column or its text is
// missing or of another type.
std::optional<std::string> column(const nlohmann::json& row, const char* name);

}  // namespace answer_texts
