// The cloud save: the save/load window, the upload of the record (CloudSave) and the result in the wait
// window.
#include "account/CloudRecord.h"
#include "account/CloudSave.h"
#include "account/google.h"
#include "core/SceneIndex.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"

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

// The struct's field order differs from the parameter order of the global in_language, so the
// texts are passed by field name. The leading :: is needed because the plain name would find only
// this overload here.
std::string_view in_language(const Warning& warning) {
    return ::in_language(warning.korean, warning.japanese, warning.english, warning.thai);
}

// An empty login type and the guest type "uuid" both count as not linked; any other value may save
// and load.
bool linked() {
    const std::string type = logo::login_type;
    return type != "" && type != "uuid";
}

// Looks up the live google when the upload ends instead of holding a pointer, as the one that
// started it may be gone after a scene change.
void show_upload_result(bool saved) {
    if (google::scrip) google::scrip->show_result(saved ? "save" : "fail");
}

}  // namespace

void google::onclick(engine::GameObject& obj) {
    room::play(btn_sound);
    // The clicked object's name selects the action, so renaming these buttons in the scene builder
    // breaks them.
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
        // The old pulse is stopped before a new one starts, so two never animate at once.
        window_pulse_.stop();
        window_pulse_ = start_routine(room::button_pulse(*save_load_win, window_pulse_));
    }
    if (alram_txt) alram_txt->text = std::string(warning);
    // Exactly one confirm button is chosen, so the window cannot offer both actions.
    room::set_shown(buy_btn[0], save);
    room::set_shown(buy_btn[1], !save);
}

void google::SaveToCloud_btn() {
    room::set_shown(save_load_win, false);
    if (!linked()) return room::show_message(please_link_message);
    if (wait_txt) wait_txt->text = "Please wait";
    // Shown before SaveToCloud, whose failure paths close it: at once without a network, or
    // through finish after the "Fail.." text.
    room::set_shown(wait_win, true);
    SaveToCloud();
}

void google::SaveToCloud() {
    if (!network::check()) return room::set_shown(wait_win, false);
    backend::Client* client = signed_in_client();
    if (!client) return show_result("fail");
    // While an upload runs, the profile is not written out here; the waiting save takes it when
    // its turn comes.
    if (cloud_save::wait_for_running()) return;
    cloud_save::upload(*client, cloud_record::write_profile(), show_upload_result);
}

void google::show_result(const std::string& st) {
    // A result still counting down would otherwise overwrite the new text or close the window
    // early.
    wait.stop();
    wait = start_routine(finish(st));
}

// The text is taken by value because the routine outlives the caller's string. The result shows at
// 1 s and the window closes at 3 s; after "load" the logo scene then opens.
engine::Routine google::finish(std::string st) {
    co_await engine::seconds(1);
    if (st != "fail" && st != "save" && st != "load") co_return;
    if (wait_txt) wait_txt->text = st == "fail" ? "Fail.." : st == "save" ? "Success_Save" : "Success_Load";
    co_await engine::seconds(2);
    room::set_shown(wait_win, false);
    if (st == "load") loading::open(scene_index::logo);
}
