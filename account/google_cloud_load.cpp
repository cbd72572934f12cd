// The cloud load: the record (or, for an old account, the older tables) is fetched whole and checked
// before anything is written; then the profile is replaced in one transaction and the game boots on it.
#include "account/CloudFetch.h"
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

using cloud_fetch::Fetched;

constexpr int no_saved_data_message = 30;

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
    co_await cloud_fetch::fetch(*client, fetched, texts);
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
