#pragma once
// What every backend call answers: a success flag, the status-code text
// ("200", "204", "401", "404", ...), a message and the JSON value. Column
// values in rows come typed: {"S": text}, {"N": number as text}.
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

struct Result {
    bool success = false;
    std::string status_code;
    std::string message;
    nlohmann::json json = nlohmann::json::object();

    bool is_success() const { return success; }
    // "rows" of a list answer, or an empty list when the answer has none.
    const nlohmann::json& rows() const;
    // The row id the answer carries: "inDate" of an insert, of "row", or of
    // the first of "rows"; "" when there is none.
    std::string row_in_date() const;
};

}  // namespace backend
