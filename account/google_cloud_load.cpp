// The cloud load: the record (or, for an old account, the older tables) is fetched whole and checked
// before anything is written; then the profile is replaced in one transaction and the game boots on it.
#include "account/CloudRecord.h"
#include "account/google.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Ads.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "opening_walk/take_a_walk.h"
#include "platform/backend/Client.h"

namespace {

constexpr int no_saved_data_message = 30;

// The text under a row's column, when the row has it as a text.
std::optional<std::string> column_text(const nlohmann::json& row, const char* column) {
    if (!row.is_object()) return std::nullopt;
    const auto found = row.find(column);
    if (found == row.end() || !found->is_object()) return std::nullopt;
    const auto text = found->find("S");
    if (text == found->end() || !text->is_string()) return std::nullopt;
    return text->get<std::string>();
}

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
        return column_text(read.json.value("row", nlohmann::json()), "save_data");
    }
    const auto row = first_row(read);
    return row ? column_text(*row, "save_data") : std::nullopt;
}

backend::Answer read_legacy(backend::Client& client, const char* table, const std::string& id) {
    return id.empty() ? client.get_my_rows(table, 1) : client.get_my_row(table, id);
}

enum class Fetched { record, none, refused };

// The three texts of the record's row; refused when a column is missing.
Fetched texts_of(const nlohmann::json& row, cloud_record::Texts& texts) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
        auto text = column_text(row, cloud_record::columns[c]);
        if (!text) return Fetched::refused;
        texts[c] = std::move(*text);
    }
    return Fetched::record;
}

// What must not carry over from the device the record was made on: the room's layout, the poos, the
// walk spots' timers and the skin part of the decoration score; the next save finds its row by reading.
void reset_after_load(const std::string& now) {
    logo::interior_location_x = logo::default_interior_location_x;
    logo::interior_location_y = logo::default_interior_location_y;
    logo::interior_location_set();
    logo::poo_.fill(false);
    logo::poo_set();
    logo::poo_cat.fill(false);
    logo::cat_poo_set();
    logo::deco_skin = 0;
    take_a_walk::walk_dog_time = now;
    take_a_walk::walk_cat_time = now;
    logo::save1_indate = "";
}

void log_load(const char* outcome) { Account::game_log("load_data", {{"load", outcome}}); }

}  // namespace

void google::OnSavedGameDataRead() {
    if (!network::check()) return;
    if (room::shown(save_load_win)) {
        room::set_shown(save_load_win, false);
        room::set_shown(nickname_win, false);
    } else {
        alram_win_open("load_first");
    }
    start_routine(load_cloud_record());
}

// The three texts of the player's record, from "save_data" or else from the older tables; then the
// restore.
engine::Routine google::load_cloud_record() {
    backend::Client* client = signed_in_client();
    if (!client) co_return log_load("Fail");

    cloud_record::Texts texts;
    Fetched fetched = Fetched::refused;
    const auto row = first_row(co_await client->get_my_rows(cloud_record::table, 1));
    if (row && !row->empty()) fetched = texts_of(*row, texts);
    if (row && row->empty()) {
        const auto general_row = first_row(co_await client->get_my_rows("logo", 1));
        auto general = general_row ? column_text(*general_row, "save_data") : std::nullopt;
        if (general_row && general_row->empty()) fetched = Fetched::none;
        if (general) {
            const auto [dog_id, cat_id] = cloud_record::legacy_row_ids(*general);
            auto dog = legacy_text(co_await read_legacy(*client, "dog", dog_id), !dog_id.empty());
            auto cat = legacy_text(co_await read_legacy(*client, "cat", cat_id), !cat_id.empty());
            if (dog && cat) {
                texts = {std::move(*general), std::move(*dog), std::move(*cat)};
                fetched = Fetched::record;
            }
        }
    }
    if (fetched == Fetched::none) co_return room::show_message(no_saved_data_message);
    const auto restore = fetched == Fetched::record ? cloud_record::parse(texts) : std::nullopt;
    if (!restore) {
        engine::log("cloud load: the record is refused");
        co_return log_load("Fail");
    }

    if (wait_txt) wait_txt->text = "Please wait";
    room::set_shown(wait_win, true);
    if (logo::baner_video_st == "false" && logo::ad_st == "false") Ads::release_banner();
    const std::string now = sever_time();
    try {
        logo::transaction([&] {
            restore->apply();
            reset_after_load(now);
        });
    } catch (const std::exception& error) {
        // The store is as it was; the working lists follow it again.
        engine::log(std::string("cloud load: the write failed, ") + error.what());
        logo::get_all();
        logo::load_pocket_cash();
        room::set_shown(wait_win, false);
        co_return log_load("Fail");
    }
    log_load("Success");
    client->register_push_device();
    client->set_night_push_agreement(true);
    show_result("load");
}
