#include "account/CloudFetch.h"

#include <optional>

#include "account/AnswerTexts.h"
#include "platform/backend/Client.h"

namespace cloud_fetch {

namespace {

// The first of a read's rows; none when the read failed or is no list of rows, an empty object when the
// list is empty.
std::optional<nlohmann::json> first_row(const backend::Result& read) {
    if (!read.is_success()) return std::nullopt;
    const auto rows = read.json.find("rows");
    if (rows == read.json.end() || !rows->is_array()) return std::nullopt;
    return rows->empty() ? nlohmann::json::object() : (*rows)[0];
}

// A dog or cat text of the older tables, from the read of the row of its id or of the player's newest.
std::optional<std::string> legacy_text(const backend::Result& read, bool by_id) {
    if (by_id) {
        if (!read.is_success()) return std::nullopt;
        return answer_texts::column(read.json.value("row", nlohmann::json()), "save_data");
    }
    const auto row = first_row(read);
    return row ? answer_texts::column(*row, "save_data") : std::nullopt;
}

backend::Answer read_legacy(backend::Client& client, const char* table, const std::string& id) {
    return id.empty() ? client.get_my_rows(table, 1) : client.get_my_row(table, id);
}

// The three texts of the record's row; refused when a column is missing.
Fetched texts_of(const nlohmann::json& row, cloud_record::Texts& texts) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
        auto text = answer_texts::column(row, cloud_record::columns[c]);
        if (!text) return Fetched::refused;
        texts[c] = std::move(*text);
    }
    return Fetched::record;
}

}  // namespace

engine::Routine fetch(backend::Client& client, Fetched& fetched, cloud_record::Texts& texts) {
    fetched = Fetched::refused;
    const auto row = first_row(co_await client.get_my_rows(cloud_record::table, 1));
    if (row && !row->empty()) fetched = texts_of(*row, texts);
    if (row && row->empty()) {
        const auto general_row = first_row(co_await client.get_my_rows("logo", 1));
        auto general = general_row ? answer_texts::column(*general_row, "save_data") : std::nullopt;
        if (general_row && general_row->empty()) fetched = Fetched::none;
        if (general) {
            const auto [dog_id, cat_id] = cloud_record::legacy_row_ids(*general);
            auto dog = legacy_text(co_await read_legacy(client, "dog", dog_id), !dog_id.empty());
            auto cat = legacy_text(co_await read_legacy(client, "cat", cat_id), !cat_id.empty());
            if (dog && cat) {
                texts = {std::move(*general), std::move(*dog), std::move(*cat)};
                fetched = Fetched::record;
            }
        }
    }
}

}  // namespace cloud_fetch
