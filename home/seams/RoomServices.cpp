// The room's calls into the layers above it, each a no-op while that layer is not there.
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "home/SystemDialog.h"
#include "home/seams/RoomAccount.h"
#include "home/seams/RoomAds.h"
#include "home/seams/RoomMissions.h"
#include "home/seams/RoomPools.h"
#include "home/seams/RoomShop.h"

bool RoomShop::shown(const engine::GameObject* window) { return window && window->active_self(); }

void RoomAds::request_banner() {
    if (scrip) scrip->show_banner();
}

void RoomAds::release_banner() {
    if (scrip) scrip->hide_banner();
}

void RoomAds::rewarded() {
    if (scrip) scrip->show_ad();
}

engine::GameObject* RoomPools::take(engine::GameObject* (RoomPools::*getter)()) {
    return current ? (current->*getter)() : nullptr;
}

void RoomAccount::open_dialog(const std::string& type) {
    if (scrip) {
        scrip->alram_win_open(type);
    } else if (SystemDialog::current) {
        SystemDialog::current->open(type);
    }
}

void RoomAccount::save_linked_account() {
    std::string type = logo::login_type;
    if (type == "" || type == "uuid" || !scrip) return;
    scrip->SaveToCloud();
}

bool RoomAccount::backend_ready() { return scrip && scrip->backend_initialized(); }

void RoomMissions::refresh_line(const std::string& name) {
    if (mission_scrip) mission_scrip->mission_text(name);
}

void RoomMissions::refresh_achievements() {
    if (mission_scrip) mission_scrip->achievement_set();
}
