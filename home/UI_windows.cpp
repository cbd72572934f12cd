// The display's windows: the help pages, the second pet's adoption, the poos on the floor, the review
// panel and the social page, the fonts, and the quit.
#include <charconv>

#include "core/BoundedSum.h"
#include "core/SceneIndex.h"
#include "core/buy_effect.h"
#include "core/credit_coins.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "home/RoomDevice.h"
#include "home/RoomLinks.h"
#include "home/UI.h"
#include "home/seams/RoomPools.h"
#include "home/seams/RoomShop.h"
#include "pets/MissionCount.h"

namespace {

// Message numbers handed to room::show_message.
constexpr int coins_short = 5, rubies_short = 9, skipped = 29;
// _adopt compares these with the balance and leaves the chosen one in temp_ruby or temp_coin; it
// takes nothing from the balance itself.
constexpr int adopt_ruby_price = 777, adopt_coin_price = 111111;
constexpr int poo_reward = 100;
constexpr int help_reward = 30;

// A poo's slot is the number its name ends with ("dog_poo_2" lies on spot 2); -1 for any other name.
int poo_slot(const std::string& name) {
    // For "dog_poo_2" the last non-digit is at index 7, so the digits start at 8 and give 2. A
    // name of digits alone makes find_last_not_of return npos, and adding 1 wraps that to 0, the
    // start of the name. A number too large for int leaves slot at -1.
    size_t digits = name.find_last_not_of("0123456789") + 1;
    int slot = -1;
    if (digits < name.size()) std::from_chars(name.data() + digits, name.data() + name.size(), slot);
    return slot;
}

std::string adopt_question(bool dog) {
    return std::string(dog ? in_language("유기 동물 보호소에서\n강아지를 입양하시겠\n습니까 ?",
                                         "遺棄動物保護所で子犬を 養子縁組しますか?",
                                         "Would you like to\nadopt a dog at an\norganic animal\nshelter?",
                                         "ต้องการรับเลี้ยงสุนัขจากสถานสงเคราะห์สัตว์หรือไม่")
                           : in_language("유기 동물 보호소에서\n고양이를 입양하시겠\n습니까 ?",
                                         "遺棄動物保護所で子猫を 養子縁組しますか?",
                                         "Would you like to\nadopt a cat at an\norganic animal\nshelter?",
                                         "ต้องการรับเลี้ยงสุแมวจากสถานสงเคราะห์สัตว์หรือไม่"));
}

}  // namespace

void UI::click() const { room::play(btn); }

void UI::pulse(engine::GameObject* target) {
    // One handle serves every pulse of this display, so a request made while btn_ani is still set
    // is dropped rather than queued.
    if (target && !btn_ani) btn_ani = start_routine(button_ani(*target));
}

engine::Routine UI::button_ani(engine::GameObject& target) { return room::button_pulse(target, btn_ani); }

// index is not checked here and must lie within help_obj; help wraps temp_help before it calls.
// Every page is hidden first, so the previous one need not be remembered.
void UI::show_help_page(int index) {
    pulse(help_win);
    room::set_shown(help_win, true);
    for (engine::GameObject* p : help_obj) room::set_shown(p, false);
    room::set_shown(help_obj[static_cast<size_t>(index)], true);
}

void UI::help(engine::GameObject& obj) {
    click();
    const std::string& which = obj.name();
    // The arrows browse pages 0 to n - 2; the counter reads 1 to n - 1 over n - 1.
    int last = static_cast<int>(help_pages) - 2;
    if (which == "help") {
        // This opens the contents, not a page. temp_help is kept, so the arrows go on from the
        // page they last reached.
        pulse(help_win);
        room::set_shown(help_win, true);
        for (engine::GameObject* p : help_obj) room::set_shown(p, false);
        room::set_shown(help_choice_win, true);
        room::set_shown(page ? &page->game_object() : nullptr, false);
    } else if (which == "next_btn" || which == "prev_btn") {
        temp_help += which == "next_btn" ? 1 : -1;
        // Both ends wrap. With 15 help pages last is 13: next from 13 gives 14 and goes to 0, prev
        // from 0 gives -1 and goes to 13, where the counter reads "14/14". awake keeps help_pages
        // at 2 or more, so last is never negative once it has run.
        if (temp_help > last) temp_help = 0;
        if (temp_help < 0) temp_help = last;
        show_help_page(temp_help);
        if (page) page->text = std::to_string(temp_help + 1) + "/" + std::to_string(last + 1);
    } else if (which == "help_close") {
        // awake opens the help window while this flag is set, so closing the help also settles
        // what the next set-up shows.
        logo::help_status = false;
        room::set_shown(help_choice_win, false);
        room::set_shown(help_win, false);
    } else if (which == "skip") {
        logo::skip_status = "skip";
        room::show_message(skipped);
    } else if (which == "wait") {
        // The rubies come with the first answer to the tutorial only.
        std::string before = logo::skip_status;
        // A skip counts as an answer too: "skip" followed by "wait" changes the status but pays
        // nothing.
        const bool first_answer = before != "wait" && before != "skip";
        // The status is what bars a second reward, so it and the rubies change together; stored
        // apart, an interruption between them could pay twice or not at all.
        logo::transaction([&] {
            logo::skip_status = "wait";
            if (first_answer) logo::ruby += help_reward;
        });
        if (!first_answer) return;
        if (buy_effect::current) {
            buy_effect::current->effect_start(sp[0], std::string(in_language("루비 30개", "", "30 Ruby")));
        }
    }
}

void UI::help_choice(engine::GameObject& obj) {
    click();
    // Closing a page leads back to the contents, not out of the help. This name also begins with
    // the row prefix, so it is handled before the rows are parsed.
    if (obj.name() == "help_choice_win_close") {
        for (engine::GameObject* p : help_obj) room::set_shown(p, false);
        room::set_shown(help_choice_win, true);
        room::set_shown(help_choice_win_close, false);
        return;
    }
    // The contents' rows are "help_choice_1" to "help_choice_{n-1}", one for each page.
    constexpr std::string_view row_prefix = "help_choice_";
    const std::string& n = obj.name();
    if (!n.starts_with(row_prefix)) return;
    int k = 0;
    auto [end, ec] = std::from_chars(n.data() + row_prefix.size(), n.data() + n.size(), k);
    // "help_choice_3" gives k = 3 and shows help_obj[2]. The upper bound keeps k - 1 inside the
    // array, since help_pages is clamped to its size in awake; a name with no number after the
    // prefix fails in ec.
    if (ec != std::errc() || k < 1 || k > static_cast<int>(help_pages)) return;
    room::set_shown(help_choice_win_close, true);
    for (engine::GameObject* p : help_obj) room::set_shown(p, false);
    room::set_shown(help_obj[static_cast<size_t>(k - 1)], true);
}

void UI::click_adopt(const std::string& pet) {
    click();
    // A second click while the window is open must not swap the pet on offer, because _adopt reads
    // it from logo::pet.
    if (room::shown(adopt_win)) return;
    bool dog = pet == "dog";
    // logo::pet takes the opposite of the pet on offer, and _adopt turns it round again:
    // click_adopt("dog") stores "cat", from which _adopt gets "dog". Change both together.
    logo::pet = dog ? "cat" : "dog";
    if (adopt_txt) adopt_txt->text = adopt_question(dog);
    room::set_shown(adopt_win, true);
    pulse(adopt_win);
}

void UI::_adopt(const std::string& pay) {
    std::string adopting = std::string(logo::pet) == "dog" ? "cat" : "dog";
    if (pay == "ruby") {
        // An exact balance is enough: 777 rubies pass, 776 bring the message and leave the window
        // and the pending prices as they were.
        if (logo::ruby < adopt_ruby_price) {
            room::show_message(rubies_short);
            return;
        }
        // Only the price chosen waits for the opening to charge it.
        logo::temp_ruby = adopt_ruby_price;
        logo::temp_coin = 0;
        logo::opening_set = adopting;
        Account::game_log("adopt_start", {{"cat", int(logo::ruby)}});
    } else {
        // Any pay value other than "ruby" lands here and means coins.
        if (logo::coin < adopt_coin_price) {
            room::show_message(coins_short);
            return;
        }
        logo::temp_coin = adopt_coin_price;
        // Clears a ruby price left by an earlier choice, so that two prices are never pending at
        // once.
        logo::temp_ruby = 0;
        logo::opening_set = adopting;
    }
    loading::open(scene_index::opening);
}

void UI::close() { room::set_shown(adopt_win, false); }

void UI::click_poo_(engine::GameObject& obj) { pick_up_poo(obj, false); }

void UI::cat_click_poo(engine::GameObject& obj) { pick_up_poo(obj, true); }

void UI::pick_up_poo(engine::GameObject& obj, bool is_cat) {
    // While the shop is previewing, a tap neither pays nor removes the poo.
    if (RoomShop::previewing()) return;
    // The reward, its counters and the poo's place are one change.
    logo::transaction([&] {
        count_down_mission(is_cat ? PetKind::cat : PetKind::dog, "poo");
        credit_coins(poo_reward);
        add_bounded(logo::achievement_num[6], 1);
        logo::achievement_set();
        obj.set_active(false);
        // The coin is just the visible effect; if the pool has none to give, the reward above
        // still stands.
        if (engine::GameObject* coin = RoomPools::take(&RoomPools::GetPooledObject_coin)) {
            Obj = coin;
            engine::Vec3 at = obj.position();
            coin->set_position({at.x, at.y, 100});
            coin->set_active(true);
        }
        int slot = poo_slot(obj.name());
        // Bound by reference so that the write below reaches the stored flags, not a copy.
        auto& flags = is_cat ? logo::poo_cat : logo::poo_;
        // This leaves the lambda alone: a poo whose name gives no valid slot has still been paid
        // for and hidden, but no flag is cleared.
        if (slot < 0 || slot >= static_cast<int>(flags.size())) return;
        flags[static_cast<size_t>(slot)] = false;
        is_cat ? logo::cat_poo_set() : logo::poo_set();
    });
}

void UI::review_go() {
    room::set_shown(review, false);
    room_device::request_review();
}

void UI::review_out() {
    click();
    room::set_shown(review, false);
}

void UI::instagram() { room_device::open_link(room_links::social_page); }

void UI::save_exit() { exit(); }

void UI::exit() {
    // The next start counts the time away from here.
    logo::last_time = room::now_text();
    // Comes last, after the time is written, because the app is going down from here.
    room_device::shut_down();
}

// Works from object names: "nick" and "miri_name" take the bold Japanese font in every language,
// while other texts follow the current one. Renaming such an object in the scene changes its look.
void UI::change_txt() {
    bool japanese = logo::language == "Japanese";
    for (engine::GameObject* root : engine::Engine::current().active_scene().root_objects()) {
        for (engine::Text* text : root->get_components_in_children<engine::Text>(true)) {
            const std::string& n = text->game_object().name();
            bool always_japanese = n == "nick" || n == "miri_name";
            text->font = always_japanese || japanese ? japan_font : basic_font;
            text->bold = always_japanese || japanese;
            text->italic = false;
            // Must follow the general settings, since it overrides bold and italic; the font
            // chosen above stays.
            if (!always_japanese && n == "sports_txt") {
                text->bold = false;
                text->italic = true;
            }
        }
    }
}
