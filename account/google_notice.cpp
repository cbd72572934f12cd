// The newest notice, and the settings' support links.
#include "account/SupportLinks.h"
#include "account/google.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"
#include "platform/backend/Backend.h"

namespace {

std::string s_text(const nlohmann::json& row, const char* key) {
    const auto column = row.find(key);
    if (column == row.end() || !column->is_object()) return "";
    const auto text = column->find("S");
    return text != column->end() && text->is_string() ? text->get<std::string>() : "";
}

void click() { room::hub_click(); }

void open_link(const std::string& url) {
    if (platform::has_services()) platform::services().url->open(url);
}

}  // namespace

void google::Notice_get() {
    if (signed_in_client()) start_routine(newest_notice());
}

engine::Routine google::newest_notice() {
    backend::Client* client = signed_in_client();
    if (!client) co_return;
    const backend::Result listed = co_await client->get_notice_list(2);
    const auto rows = listed.json.find("rows");
    if (!listed.is_success() || rows == listed.json.end() || !rows->is_array() || rows->empty()) co_return;
    const nlohmann::json& newest = rows->front();
    if (!newest.is_object()) co_return;
    const std::string in_date = s_text(newest, "inDate");
    if (notice_content) {
        notice_content->text = s_text(newest, "content");
        notice_content->game_object().set_active(true);
    }
    room::set_shown(notice_none, false);
    if (notice_title) notice_title->text = s_text(newest, "title");
    if (in_date.empty() || std::string(logo::notice) == in_date) co_return;
    room::set_shown(notice_win, true);
    logo::notice = in_date;
    if (notice_win) start_routine(room::button_pulse(*notice_win, notice_pulse_));
}

void google::NoticeOne() {
    room::close_pet_windows();
    click();
    room::set_shown(notice_win, true);
    Ads::request_banner();
}

void google::Notice_close() {
    click();
    room::set_shown(notice_win, false);
    Ads::release_banner();
}

void google::Email_click() {
    const std::string model = platform::has_services() ? platform::services().device->model() : "";
    open_link(support_links::support_mail(logo::language, model, platform::game_settings().app_version,
                                          logo::nickcname));
}

void google::UID_btn() {
    backend::Client* client = signed_in_client();
    if (client && platform::has_services()) platform::services().clipboard->set_text(client->uid());
}

void google::coupon_btn() {
    backend::Client* client = signed_in_client();
    open_link(support_links::coupon_link(logo::language, client ? client->uid() : ""));
}
