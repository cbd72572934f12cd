/*
 * Runs the skin draws from payment to reveal. A draw button checks the level and the balance or
 * the video count, and pet_name carries the chosen pet to the steps after it. The payment and the
 * start of effect() share one logo::transaction; effect() calls set_skin_rand() before its first
 * wait, so the result is stored before the capsule moves. temp_grade then links a ruby draw to the
 * keep-grade offer at the end of effect() and to alram_ok(), which restores the old grade.
 */
#include "home/skin_change.h"

#include <charconv>

#include "core/in_language.h"
#include "core/logo.h"
#include "core/resco_sc.h"
#include "core/seams/Account.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/SkinDraw.h"
#include "home/grade_ani.h"
#include "home/seams/RoomShop.h"

namespace {

// These are message numbers for room::show_message, not amounts.
constexpr int coins_short = 5, rubies_short = 9, video_used = 31, too_young = 28;
constexpr int coin_price = 40000, coin_sale_price = 30000, ruby_price = 400, ruby_sale_price = 300;

// The sprite goes in before set_native_size(), so the image is sized for the new frame and not the
// previous one. An unset image is skipped.
void show(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->set_native_size();
}

// The two game logs of a draw: the new skin, then the grade the pet has now.
void log_draw(PetKind pet, const std::string& pay, int skin) {
    // The log key joins pet and payment, such as "cat_ruby". Ticket draws arrive here as "ruby"
    // and video draws as "coin". The grade is read back from the profile, so it has to be stored
    // before this call.
    std::string prefix = pet == PetKind::cat ? "cat_" : "dog_";
    Account::game_log("skin", {{prefix + pay, skin}});
    Account::game_log("grade", {{prefix + "grade", int(PetProfile::of(pet).grade)}});
}

}  // namespace

void skin_change::start() {
    scrip = this;
    refresh_badges();
    refresh_profiles();
    refresh_counters();
}

void skin_change::on_destroy() {
    // Clears the pointer only while it still names this object, so a window that started later
    // keeps its own registration.
    if (scrip == this) scrip = nullptr;
}

void skin_change::refresh_counters() {
    std::string prefix(in_language("스킨변경\n", "肌の変更\n", "Change skin\n"));
    if (cat_video_txt) cat_video_txt->text = prefix + std::to_string(int(logo::cat_video_skin)) + "/1";
    if (dog_video_txt) dog_video_txt->text = prefix + std::to_string(int(logo::dog_video_skin)) + "/1";
}

void skin_change::refresh_badges() {
    for (auto [image, value] :
         {std::pair{grade_cat, int(logo::cat_grade)}, std::pair{grade_dog, int(logo::dog_grade)}}) {
        // A negative badge means there is nothing to show, and the image keeps its sprite. The
        // test has to precede the cast, which would turn -1 into a huge index.
        int badge = skin_draw::badge(value);
        if (image && badge >= 0) image->sprite = grade_sp[static_cast<size_t>(badge)];
    }
}

void skin_change::refresh_profiles() {
    if (cat_profile_img) cat_profile_img->sprite = resco_sc::cat_profile;
    if (dog_profile_img) dog_profile_img->sprite = resco_sc::dog_profile;
}

engine::Sprite skin_change::sit_frame() const {
    // Read from resco_sc on each call, so a call made after the skin setting sees the new frames.
    return drawn() == PetKind::cat ? resco_sc::sit_sprite[0] : resco_sc::dog_sit_sprite[0];
}

void skin_change::open_win() {
    show(win_cat_skin, resco_sc::sit_sprite[0]);
    show(win_dog_skin, resco_sc::dog_sit_sprite[0]);
    room::set_shown(skin_cash_alram, true);
    if (logo::cat_first == 1) room::set_shown(cat_lock, false);
    if (logo::dog_first == 1) room::set_shown(dog_lock, false);
    int tickets = logo::skin_ticket;
    if (tickets > 0) {
        for (engine::Text* t : {ticket_num, ticket_num_cat}) {
            if (t) t->text = "x" + std::to_string(tickets);
        }
    }
    // The two button groups exclude each other: with one ticket or more the ticket buttons replace
    // the pay buttons.
    room::set_shown(buy_btn[1], tickets > 0);
    room::set_shown(buy_btn[0], tickets <= 0);
}

bool skin_change::level_reached() const {
    // The refusal message is shown here, so callers just return on false. Level 1 is refused,
    // level 2 passes.
    if (logo::level >= 2) return true;
    room::show_message(too_young);
    return false;
}

void skin_change::show_capsule(const std::string& pay) {
    room::play(runu_use_sound);
    room::set_shown(effect_win, true);
    // Call this inside the transaction that takes the price, because effect() draws and stores the
    // skin before its first wait.
    start_routine(effect(pay));
}

void skin_change::coin_btn(const std::string& which) {
    if (!level_reached()) return;
    // The re-draw buttons receive no pet, so they rely on the name recorded here. Anything other
    // than "cat" counts as the dog.
    pet_name = which;
    // An exact balance is enough: 40000 coins pay for the draw and leave 0.
    if (logo::coin < coin_price) {
        room::show_message(coins_short);
        return;
    }
    // The price and the skin drawn as the capsule opens are one change.
    logo::transaction([&] {
        logo::coin -= coin_price;
        show_capsule("coin");
    });
}

void skin_change::ruby_btn(const std::string& which) {
    if (!level_reached()) return;
    pet_name = which;
    if (logo::ruby < ruby_price) {
        room::show_message(rubies_short);
        return;
    }
    logo::transaction([&] {
        logo::ruby -= ruby_price;
        show_capsule("ruby");
    });
}

void skin_change::ticket_btn(const std::string& which) {
    if (!level_reached()) return;
    pet_name = which;
    logo::transaction([&] {
        logo::skin_ticket -= 1;
        // A ticket buys the ruby draw, with its odds, its grade offer and its ruby re-draw button.
        show_capsule("ruby");
    });
}

void skin_change::sale_coin_btn() {
    if (!level_reached()) return;
    if (logo::coin < coin_sale_price) {
        room::show_message(coins_short);
        return;
    }
    logo::transaction([&] {
        logo::coin -= coin_sale_price;
        show_capsule("coin");
    });
}

void skin_change::sale_ruby_btn() {
    if (!level_reached()) return;
    if (logo::ruby < ruby_sale_price) {
        room::show_message(rubies_short);
        return;
    }
    logo::transaction([&] {
        logo::ruby -= ruby_sale_price;
        room::play(runu_use_sound);
        // Starts effect() directly and leaves effect_win alone, so the capsule window must already
        // be open from the draw before.
        start_routine(effect("ruby"));
    });
}

void skin_change::ad_btn(const std::string& which) {
    if (!level_reached()) return;
    // The count is only tested here and raised in ad_skin(), when the reward arrives. A video that
    // brings no reward therefore doesn't use up the draw.
    int used = which == "cat" ? logo::cat_video_skin : logo::dog_video_skin;
    if (used != 0) {
        room::show_message(video_used);
        return;
    }
    pet_name = which;
    logo::ad_type = "skin";
    Ads::rewarded();
}

void skin_change::ad_skin() {
    // The pet comes from pet_name, which ad_btn() set before the video. The reference lets one
    // statement raise the right counter.
    ProfileInt& used = drawn() == PetKind::cat ? logo::cat_video_skin : logo::dog_video_skin;
    logo::transaction([&] {
        used = used + 1;
        refresh_counters();
        room::set_shown(effect_win, true);
        start_routine(effect("coin"));
    });
}

void skin_change::set_skin_rand(const std::string& pay) {
    PetKind which = drawn();
    const PetProfile& p = PetProfile::of(which);
    engine::Random& random = engine::game_random();
    show(pet, sit_frame());
    // Copied before p.skin is overwritten, since the skin draw needs the old value.
    int before = p.skin;
    int new_grade = 0, new_skin = 0;
    if (pay == "ruby") {
        // Saved before p.grade changes, for the comparison at the end of effect(). The coin branch
        // stores 0 instead, which no drawn grade falls below, so no offer follows.
        temp_grade = p.grade;
        new_grade = skin_draw::ruby_grade(random.range_int(0, 100));
        new_skin =
            skin_draw::ruby_skin(which, random.range_int(0, skin_draw::ruby_draw_count(which)), before);
    } else {
        temp_grade = 0;
        new_grade = skin_draw::coin_grade(random.range_int(0, 100));
        new_skin = skin_draw::coin_skin(random.range_int(0, 8), before);
    }
    p.grade = new_grade;
    if (grade) grade->sprite = grade_sp[static_cast<size_t>(skin_draw::badge(new_grade))];
    p.skin = new_skin;
    if (which == PetKind::cat) {
        resco_sc::cat_skin_setting(new_skin);
    } else {
        resco_sc::dog_skin_setting(new_skin);
    }
    // Comes after both assignments, because log_draw() reads the new grade from the profile.
    log_draw(which, pay, new_skin);
    Account::save_linked_account();
    refresh_badges();
    // Looks at both pets, not only the drawn one: a cat at 300 sparkles again when the dog draws.
    for (auto [value, emitter] : {std::pair{int(logo::dog_grade), grade_ani::scrip_dog},
                                  std::pair{int(logo::cat_grade), grade_ani::scrip_cat}}) {
        if (value == 300 || value == 1000) grade_ani::sparkle(emitter);
    }
    refresh_profiles();
    RoomShop::refresh_deco_skin();
}

// pay is taken by value because the routine resumes after its caller has returned, when a
// reference could dangle. The reveal lasts about 3.3 s of waits: 6 lid frames of 0.1 s, 11 shine
// frames of 0.2 s and a final 0.5 s.
engine::Routine skin_change::effect(std::string pay) {
    set_skin_rand(pay);
    // A re-draw starts with the last result still on screen, so the shine and the end window are
    // hidden first.
    room::set_shown(shine ? &shine->game_object() : nullptr, false);
    room::set_shown(end_win, false);
    room::set_shown(skin_cash_alram, false);
    show(lid, lid_effect[0]);
    co_await engine::seconds(0.1);
    for (size_t frame = 1; frame <= 5; ++frame) {
        show(lid, lid_effect[frame]);
        co_await engine::seconds(0.1);
    }
    room::play(effect_sound);
    room::set_shown(shine ? &shine->game_object() : nullptr, true);
    for (const engine::Sprite& frame : shine_effect) {
        show(shine, frame);
        co_await engine::seconds(0.2);
    }
    show(lid, lid_effect[0]);
    room::set_shown(shine ? &shine->game_object() : nullptr, false);
    room::set_shown(sale_buy_btn[0], pay == "ruby");
    room::set_shown(sale_buy_btn[1], pay != "ruby");
    Account::save_linked_account();
    room::set_shown(end_win, true);
    // set_skin_rand() showed the pet before the draw; this second call puts up the new skin.
    show(pet, sit_frame());
    co_await engine::seconds(0.5);
    // For example, a pet at 300 that draws 100 is offered its old grade for 200 rubies; one at
    // 1000 that draws 300 is asked 400.
    if (PetProfile::of(drawn()).grade < temp_grade) {
        bool from_300 = temp_grade == 300;
        if (alram_grade_img) alram_grade_img->sprite = grade_sp[from_300 ? 1 : 2];
        if (alram_grade_txt) alram_grade_txt->text = from_300 ? "200" : "400";
        room::set_shown(grade_alram, true);
    }
    room::play(end_effect_sound);
}

void skin_change::alram_ok(engine::Text& txt) {
    int price = 0;
    // The price is the label itself, and effect() writes "200" or "400" there. from_chars skips no
    // leading space or plus sign, so the text has to begin with the digits.
    std::from_chars(txt.text.data(), txt.text.data() + txt.text.size(), price);
    if (logo::ruby < price) {
        room::show_message(rubies_short);
        return;
    }
    logo::ruby -= price;
    room::play(runu_use_sound);
    if (grade) grade->sprite = grade_sp[temp_grade == 300 ? 1 : 2];
    // Only the grade goes back; the newly drawn skin stays. The badges, sparkle and shop refresh
    // follow because they depend on the stored grade.
    PetProfile::of(drawn()).grade = temp_grade;
    refresh_badges();
    grade_ani::sparkle(drawn() == PetKind::cat ? grade_ani::scrip_cat : grade_ani::scrip_dog);
    RoomShop::refresh_deco_skin();
    room::set_shown(grade_alram, false);
    Account::save_linked_account();
}

void skin_change::hlep_btn() {
    room::play(btn_sound);
    room::set_shown(help, true);
}

// The banner is released only on the two paths that close the skin window, not for the help or the
// grade offer. An unknown name just plays the click.
void skin_change::close_btn(const std::string& name) {
    room::play(btn_sound);
    if (name == "help") {
        room::set_shown(help, false);
    } else if (name == "alram") {
        room::set_shown(skin_cash_alram, false);
        Ads::release_banner();
    } else if (name == "effect") {
        room::set_shown(effect_win, false);
        room::set_shown(skin_cash_alram, false);
        Ads::release_banner();
    } else if (name == "grade_alram") {
        room::set_shown(grade_alram, false);
    }
}
