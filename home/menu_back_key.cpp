// The back key closes the topmost open window, one a press, in this order; with none open it asks
// whether to quit. The exit dialog itself is not in the chain: the back key opens it again.
#include <functional>
#include <vector>

#include "core/seams/Account.h"
#include "core/seams/Ads.h"
#include "engine/object/GameObject.h"
#include "home/Interior.h"
#include "home/RoomCalls.h"
#include "home/SystemDialog.h"
#include "home/UI.h"
#include "home/menu.h"
#include "home/seams/RoomShop.h"
#include "home/seams/RoomSocial.h"
#include "home/skin_change.h"

namespace {

using engine::GameObject;

// One link of the chain: how to find the window, how to close it, and whether closing it also
// releases the banner.
struct Row {
    std::function<GameObject*(menu&)> window;
    // What closes it; empty: the window is hidden.
    std::function<void(menu&)> close;
    bool hide_banner = false;
};

// Builds a finder for a window held by another object. The owner pointer is captured by reference
// because the table is built once and kept: each press then reads the owner of that moment, where
// a copy would stay with the one from the first press. With no owner the finder returns null.
template <class Owner>
std::function<GameObject*(menu&)> of(Owner* const& owner, GameObject* Owner::*field) {
    return [&owner, field](menu&) { return owner ? owner->*field : nullptr; };
}

// The order is the priority. A popup has to come before the window it opens over: with shop_alram
// and shop_win both up, the first press closes the alert and the second the shop.
const std::vector<Row>& chain() {
    static const std::vector<Row> rows = {
        {of(Account::scrip, &Account::save_load_win)},
        {[](menu& h) { return h.mission_win; }, {}, true},
        {[](menu& h) { return h.help_sports_win; }},
        {[](menu& h) { return h.sports_win; }, {}, true},
        {of(UI::scrip, &UI::help_win)},
        {of(Account::scrip, &Account::check_win)},
        {[](menu& h) { return h.setting_win; }, {}, true},
        {[](menu& h) { return h.game; }, {}, true},
        {[](menu& h) { return h.shower_group[0]; }, [](menu& h) { h.leave_bath(nullptr); }, true},
        {of(RoomShop::shop_scrip, &RoomShop::food_shop_alram)},
        {of(RoomShop::shop_scrip, &RoomShop::shop_alram)},
        {of(RoomShop::shop_scrip, &RoomShop::shop_cash_alram)},
        {of(RoomShop::shop_scrip, &RoomShop::see_win), [](menu&) { RoomShop::shop_scrip->see_exit(); }},
        {of(RoomShop::shop_scrip, &RoomShop::shop_win),
         [](menu&) {
             // Dereferencing shop_scrip needs no check, since this runs only after the finder has
             // reached shop_win through it.
             RoomShop& shop = *RoomShop::shop_scrip;
             shop.shop_win->set_active(false);
             shop.setting_item();
             // The score is set again only if the decoration number differs from the remembered
             // one or the shop notes a change.
             if (RoomShop::temp_deco_one != RoomShop::deco_num || shop.shop_change) shop.set_deco_score();
         }},
        {of(RoomSocial::current, &RoomSocial::alram_)},
        {of(RoomSocial::current, &RoomSocial::message_sand_win)},
        {of(RoomSocial::current, &RoomSocial::miri_win),
         [](menu&) { RoomSocial::current->out_miri_click(); }},
        {of(RoomSocial::current, &RoomSocial::win),
         [](menu&) {
             // The friends and message windows go together with the main one, so they take no
             // presses of their own.
             RoomSocial& social = *RoomSocial::current;
             for (GameObject* w : {social.win, social.frands_win, social.message_win})
                 room::set_shown(w, false);
         },
         true},
        {of(RoomSocial::current, &RoomSocial::rank_win), {}, true},
        {of(skin_change::scrip, &skin_change::grade_alram)},
        {of(skin_change::scrip, &skin_change::effect_win),
         [](menu&) {
             // Also hides skin_cash_alram, which has its own row further down and would otherwise
             // take another press.
             skin_change::scrip->effect_win->set_active(false);
             room::set_shown(skin_change::scrip->skin_cash_alram, false);
         },
         true},
        {of(skin_change::scrip, &skin_change::help)},
        {of(skin_change::scrip, &skin_change::skin_cash_alram), {}, true},
        {of(Account::scrip, &Account::notice_win), {}, true},
        {of(Interior::script, &Interior::win), [](menu&) { Interior::script->btn_click("close"); }},
    };
    return rows;
}

}  // namespace

void menu::back_key() {
    // A dialog without a close button (update, maintenance, suspension, no network) stays up.
    if (Account::dialog_blocks_back_key()) return;
    // The click sounds even when no window is open and the press leads to the exit dialog.
    click();
    for (const Row& row : chain()) {
        GameObject* window = row.window(*this);
        if (!room::shown(window)) continue;
        if (row.close) {
            row.close(*this);
        } else {
            window->set_active(false);
        }
        // Pairs with the request made on opening; open_panel, for one, asks for a banner for the
        // settings and the mini-game panel.
        if (row.hide_banner) Ads::release_banner();
        // Stops at the first open window, so whatever lies beneath waits for the next press.
        return;
    }
    SystemDialog::ask("exit");
}
