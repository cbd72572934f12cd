/*
 * Reads the row list and the row id out of an answer, testing each shape first, so that an absent
 * or differently typed value gives an empty list or text.
 */
#include "platform/backend/Result.h"

namespace backend {

namespace {
std::string in_date_of(const nlohmann::json& row) {
    if (!row.is_object() || !row.contains("inDate")) return {};
    const auto& value = row["inDate"];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object() && value.contains("S") && value["S"].is_string())
        return value["S"].get<std::string>();
    return {};
}
}  // namespace

const nlohmann::json& Result::rows() const {
    // Static because rows returns a reference, which must outlive the call.
    static const nlohmann::json none = nlohmann::json::array();
    if (json.is_object() && json.contains("rows") && json["rows"].is_array()) return json["rows"];
    return none;
}

std::string Result::row_in_date() const {
    if (!json.is_object()) return {};
    // The first key present decides: {"row": {}, "rows": [...]} gives "" without a look at the
    // rows.
    if (json.contains("inDate")) return in_date_of(json);
    if (json.contains("row")) return in_date_of(json["row"]);
    const auto& list = rows();
    return list.empty() ? std::string() : in_date_of(list.front());
}

}  // namespace backend
