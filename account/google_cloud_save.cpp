// The cloud save: the save/load window, the upload of the record and the result in the wait window.
#include "account/CloudRecord.h"
#include "account/google.h"
#include "core/SceneIndex.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/backend/Client.h"

namespace {

constexpr int please_link_message = 47;

struct Warning {
    std::string_view korean, thai, japanese, english;
};
constexpr Warning save_warning{
    "앞에 저장한 데이터가\n사라지고 새로운 데이터가\n저장됩니다.\n저장하시겠습니까 ?",
    "ข้อมูลที่บันทึกล่าสุดจะถูกลบ และจะบันทึกข้อมูลใหม่แทน ต้องการดำเนินการต่อหรือไม่",
    "前に保存したデータが消えて新しいデータが保存されます。 保存しますか?",
    "The previously saved\ndata disappears and\nnew data is saved.\nDo you want\nto save it?"};
constexpr Warning load_warning{
    "지금 데이터가 사라지고\n저장된 데이터를\n불러옵니다.\n데이터를\n불러오시겠습니까?",
    "ข้อมูลในตอนนี้จะหาย และจะนำข้อมูลที่บันทึกใหม่มา ต้องการดำเนินการต่อหรือไม่",
    "現在のデータが消え、保存されたデータを呼び出します。 データを呼んできますか?",
    "The data is gone and\nthe saved data\nwill be loaded.\nWould you like to\nimport the data ? "};
constexpr Warning first_load_offer{"저장된 데이터가 있습니다. 데이터를 불러오시겠습니까?",
                                   "There is saved data. Would you like to load data?",
                                   "保存されたデータがあります。データを読み込みますか？",
                                   "There is saved data. Would you like to load data? "};

std::string_view in_language(const Warning& warning) {
    return ::in_language(warning.korean, warning.japanese, warning.english, warning.thai);
}

bool linked() {
    const std::string type = logo::login_type;
    return type != "" && type != "uuid";
}

// The upload outlives the room that started it (the client may answer in the next room's poll), so its state
// is the run's and its answers go to the account of the moment.
struct Upload {
    bool in_flight = false;
    bool asked_again = false;
};
Upload& upload() {
    static Upload state;
    return state;
}

void upload_ended(bool saved) {
    upload().in_flight = false;
    if (google::scrip) google::scrip->show_result(saved ? "save" : "fail");
    if (upload().asked_again && google::scrip) {
        upload().asked_again = false;
        google::scrip->SaveToCloud();
    }
}

// Reads the player's newest row, then updates it; only a read that found no row inserts one.
void GameInfoInsert_gamedata(backend::Client& client, const cloud_record::Texts& texts) {
    upload().in_flight = true;
    backend::Param values = nlohmann::json::object();
    for (std::size_t c = 0; c < texts.size(); ++c) values[cloud_record::columns[c]] = texts[c];
    client.get_my_rows(cloud_record::table, 1).then([values](const backend::Result& read) {
        backend::Client* signed_in = Account::client();
        const auto rows = read.json.find("rows");
        if (!signed_in || !read.is_success() || rows == read.json.end() || !rows->is_array()) {
            engine::log("cloud save: the read failed, " + read.status_code);
            return upload_ended(false);
        }
        if (rows->empty()) {
            logo::save1_indate = "";
            signed_in->insert_row(cloud_record::table, values).then([](const backend::Result& inserted) {
                const auto id = inserted.json.find("inDate");
                if (inserted.is_success() && id != inserted.json.end() && id->is_string())
                    logo::save1_indate = id->get<std::string>();
                upload_ended(inserted.is_success());
            });
            return;
        }
        const nlohmann::json& id =
            (*rows)[0].value("inDate", nlohmann::json::object()).value("S", nlohmann::json());
        if (!id.is_string()) return upload_ended(false);
        logo::save1_indate = id.get<std::string>();
        signed_in
            ->update_row(cloud_record::table, id.get<std::string>(), signed_in->account_in_date(), values)
            .then([](const backend::Result& updated) {
                if (!updated.is_success())
                    engine::log("cloud save: the update failed, " + updated.status_code);
                upload_ended(updated.is_success());
            });
    });
}

}  // namespace

void google::onclick(engine::GameObject& obj) {
    room::play(btn_sound);
    const std::string& name = obj.name();
    if (name == "save" || name == "load") {
        if (!linked()) return room::show_message(please_link_message);
        const bool save = name == "save";
        open_save_load_win(in_language(save ? save_warning : load_warning), save, true);
    } else if (name == "save_load_close") {
        window_pulse_.stop();
        window_pulse_ = start_routine(room::button_pulse(obj, window_pulse_));
        room::set_shown(save_load_win, false);
    }
}

void google::load_win_first() { open_save_load_win(in_language(first_load_offer), false, false); }

void google::open_save_load_win(std::string_view warning, bool save, bool pop) {
    room::set_shown(save_load_win, true);
    if (pop && save_load_win) {
        window_pulse_.stop();
        window_pulse_ = start_routine(room::button_pulse(*save_load_win, window_pulse_));
    }
    if (alram_txt) alram_txt->text = std::string(warning);
    room::set_shown(buy_btn[0], save);
    room::set_shown(buy_btn[1], !save);
}

void google::SaveToCloud_btn() {
    room::set_shown(save_load_win, false);
    if (!linked()) return room::show_message(please_link_message);
    if (wait_txt) wait_txt->text = "Please wait";
    room::set_shown(wait_win, true);
    SaveToCloud();
}

void google::SaveToCloud() {
    if (!network::check()) return room::set_shown(wait_win, false);
    backend::Client* client = signed_in_client();
    if (!client) return show_result("fail");
    if (upload().in_flight) {
        upload().asked_again = true;
        return;
    }
    GameInfoInsert_gamedata(*client, cloud_record::write_profile());
}

void google::show_result(const std::string& st) {
    wait.stop();
    wait = start_routine(finish(st));
}

engine::Routine google::finish(std::string st) {
    co_await engine::seconds(1);
    if (st != "fail" && st != "save" && st != "load") co_return;
    if (wait_txt) wait_txt->text = st == "fail" ? "Fail.." : st == "save" ? "Success_Save" : "Success_Load";
    co_await engine::seconds(2);
    room::set_shown(wait_win, false);
    if (st == "load") loading::open(scene_index::logo);
}
