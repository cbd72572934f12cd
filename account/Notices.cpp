/*
 * Reads the first row of a notice list into texts and compares its date with the last one seen.
 */
#include "account/Notices.h"

#include "account/AnswerTexts.h"
#include "platform/backend/Result.h"

namespace notices {

namespace {

// A missing column becomes "", so a notice without a date is still returned but does not open by
// itself.
std::string text_in(const nlohmann::json& row, const char* column) {
    return answer_texts::column(row, column).value_or("");
}

}  // namespace

std::optional<Notice> newest(const backend::Result& listed) {
    const auto rows = listed.json.find("rows");
    if (!listed.is_success() || rows == listed.json.end() || !rows->is_array() || rows->empty())
        return std::nullopt;
    // Nothing is sorted here; the list has to arrive newest first.
    const nlohmann::json& row = rows->front();
    if (!row.is_object()) return std::nullopt;
    return Notice{text_in(row, "inDate"), text_in(row, "title"), text_in(row, "content")};
}

bool opens_by_itself(const Notice& notice, const std::string& last_seen) {
    return !notice.in_date.empty() && notice.in_date != last_seen;
}

}  // namespace notices
