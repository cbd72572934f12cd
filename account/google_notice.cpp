// The newest notice, and the settings' support links.
#include "account/Notices.h"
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

void click() { room::hub_click(); }

// Without platform services a link does nothing.
void open_link(const std::string& url) {
    if (platform::has_services()) platform::services().url->open(url);
}

}  // namespace

void google::Notice_get() {
    if (signed_in_client()) start_routine(newest_notice());
}

// Fills the notice window from the newest of at most two notices, and only then decides whether to
// open it. With no notice it returns early, leaving the "no new notice" text the window was built
// with.
engine::Routine google::newest_notice() {
    backend::Client* client = signed_in_client();
    if (!client) co_return;
    const std::optional<notices::Notice> newest = notices::newest(co_await client->get_notice_list(2));
    if (!newest) co_return;
    if (notice_content) {
        notice_content->text = newest->content;
        notice_content->game_object().set_active(true);
    }
    room::set_shown(notice_none, false);
    if (notice_title) notice_title->text = newest->title;
    // The texts are already in place, so a notice that does not open by itself can still be read
    // through NoticeOne.
    if (!notices::opens_by_itself(*newest, logo::notice)) co_return;
    room::set_shown(notice_win, true);
    // The date of the notice just shown is kept for opens_by_itself to compare with on the next
    // login.
    logo::notice = newest->in_date;
    if (notice_win) start_routine(room::button_pulse(*notice_win, notice_pulse_));
}

// Requests a banner that Notice_close releases. A window opened by newest_notice does not request
// one.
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

// Copies nothing when the player is signed out or the platform has no clipboard to offer.
void google::UID_btn() {
    backend::Client* client = signed_in_client();
    if (client && platform::has_services()) platform::services().clipboard->set_text(client->uid());
}

void google::coupon_btn() {
    backend::Client* client = signed_in_client();
    // The link opens for a signed-out player too, with an empty uid.
    open_link(support_links::coupon_link(logo::language, client ? client->uid() : ""));
}
