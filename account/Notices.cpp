#include "account/Notices.h"

#include "platform/backend/Result.h"

namespace notices {

namespace {

std::string s_text(const nlohmann::json& row, const char* key) {
    const auto column = row.find(key);
    if (column == row.end() || !column->is_object()) return "";
    const auto text = column->find("S");
    return text != column->end() && text->is_string() ? text->get<std::string>() : "";
}

}  // namespace

std::optional<Notice> newest(const backend::Result& listed) {
    const auto rows = listed.json.find("rows");
    if (!listed.is_success() || rows == listed.json.end() || !rows->is_array() || rows->empty())
        return std::nullopt;
    const nlohmann::json& row = rows->front();
    if (!row.is_object()) return std::nullopt;
    return Notice{s_text(row, "inDate"), s_text(row, "title"), s_text(row, "content")};
}

bool opens_by_itself(const Notice& notice, const std::string& last_seen) {
    return !notice.in_date.empty() && notice.in_date != last_seen;
}

}  // namespace notices
