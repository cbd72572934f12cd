/*
 * Runs the attendance card from the tap or the finished video to the paid prize. Both ways meet in
 * check_daliy, which puts bag items away at once and then starts stemp_ani, where coins and rubies
 * are paid and the card advances. The state lives in logo: daily_num counts the stamps on the card
 * (0 to attendance::fields) and daily_date holds the last check-in, which due compares with the
 * server time.
 */
#include "account/daily_check.h"

#include "account/AttendanceRules.h"
#include "account/google.h"
#include "core/File_Load.h"
#include "core/buy_effect.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/object/GameObject.h"
#include "home/RoomCalls.h"
#include "home/seams/RoomShop.h"

namespace {

constexpr int bag_full = 8;
constexpr int already_checked = 32;
constexpr int food_field_item = 7;
constexpr int treat_field_item = 11;

void refresh_bags() {
    if (RoomShop::shop_scrip) RoomShop::shop_scrip->setting_item();
}

}  // namespace

// The hooks are laid at awake: the login, which opens a due card, runs at the account's start, and that
// may come before this component's.
void daily_check::awake() {
    scrip = this;
    google::open_attendance_card = [this] { check_open_btn(); };
    Ads::rewards["ad_check"] = [this] { check_daliy(2); };
    if (Account::scrip) Account::scrip->check_win = check_win;
}

void daily_check::start() {
    const int stamped = logo::daily_num;
    // A count of 3 shows marks 0, 1 and 2. A full card shows none, since the next check-in begins
    // a new one. The check array must have at least attendance::fields entries.
    for (int k = 0; k < attendance::fields; ++k)
        room::set_shown(check[static_cast<size_t>(k)], stamped != attendance::fields && k < stamped);
}

void daily_check::on_destroy() {
    // If a newer card has taken over scrip, the hooks are its own and must stay. Otherwise they
    // have to go, because they capture this and would call into a destroyed component.
    if (scrip != this) return;
    scrip = nullptr;
    google::open_attendance_card = nullptr;
    Ads::rewards.erase("ad_check");
    if (Account::scrip && Account::scrip->check_win == check_win) Account::scrip->check_win = nullptr;
}

bool daily_check::due() const { return attendance::due(logo::daily_date, google::sever_time()); }

void daily_check::show_buttons(bool shown) {
    room::set_shown(check_button, shown);
    room::set_shown(ad_button, shown);
}

void daily_check::check_open_btn() {
    room::play(click_sound);
    room::set_shown(check_win, true);
    show_buttons(due());
}

void daily_check::check_close_btn() {
    room::play(click_sound);
    room::set_shown(check_win, false);
}

void daily_check::check_btn() {
    if (!due()) {
        room::show_message(already_checked);
        return;
    }
    check_daliy(1);
}

void daily_check::ad_check() {
    if (!due()) {
        room::show_message(already_checked);
        return;
    }
    // ad_type carries the same key under which awake laid the reward hook, the one that calls
    // check_daliy(2). Nothing is granted here.
    logo::ad_type = "ad_check";
    Ads::rewarded();
}

void daily_check::check_daliy(int amount) {
    // Hidden before anything is granted, so a second tap cannot start another grant. Opening the
    // card again brings the buttons back if it is still due.
    show_buttons(false);
    const int n = logo::daily_num;
    // A count equal to attendance::fields is valid and means a full card; anything outside the
    // range grants nothing.
    if (n < 0 || n > attendance::fields) return;
    const attendance::Prize prize =
        attendance::prize(n, amount, logo::language, File_Load::food_name[food_field_item],
                          File_Load::biscuit_name[treat_field_item]);
    if (prize.goes == attendance::Goes::cash_bag || prize.goes == attendance::Goes::food_bag) {
        const bool cash = prize.goes == attendance::Goes::cash_bag;
        const bool put =
            cash ? attendance::put_in_bag(logo::pocket_cash, logo::pocket_cash_num, prize.item, prize.amount)
                 : attendance::put_in_bag(logo::pocket, logo::pocket_num, prize.item, prize.amount);
        // With no room in the bag the stamp never starts, so the date and the count stay as they
        // were and the player can claim again the same day after making room.
        if (!put) {
            room::show_message(bag_full);
            refresh_bags();
            return;
        }
        cash ? logo::pocket_cash_set() : logo::pocket_set();
    }
    start_routine(stemp_ani(n, amount));
    refresh_bags();
}

engine::Routine daily_check::stemp_ani(int num, int amount) {
    room::play(stamp_sound);
    // The date goes first: a second check-in during the stamp finds the card not due.
    logo::daily_date = google::sever_time();
    co_await engine::seconds(0.5);
    const attendance::Prize prize =
        attendance::prize(num, amount, logo::language, File_Load::food_name[food_field_item],
                          File_Load::biscuit_name[treat_field_item]);
    logo::transaction([&] {
        // Full card: only the first mark stays, the prize amount goes to the coins, and the count
        // restarts at 1 because this check-in is already the new card's first stamp. Otherwise a
        // count of 3 marks field 3 and becomes 4; bag prizes add nothing here, as check_daliy has
        // already stored them.
        if (num == attendance::fields) {
            for (size_t k = 0; k < check.size(); ++k) room::set_shown(check[k], k == 0);
            logo::coin += prize.amount;
            logo::daily_num = 1;
        } else {
            room::set_shown(check[static_cast<size_t>(num)], true);
            if (prize.goes == attendance::Goes::coin) logo::coin += prize.amount;
            if (prize.goes == attendance::Goes::ruby) logo::ruby += prize.amount;
            logo::daily_num = num + 1;
        }
    });
    // prize.icon must be a valid index into sp, 0 to 6.
    if (buy_effect::current)
        buy_effect::current->effect_start(sp[static_cast<size_t>(prize.icon)], prize.text);
}
