// The achievements page of the missions window: each row's goal and reward at its level, and the claim.
#include "account/mission.h"
#include "core/File_Load.h"
#include "core/RewardWords.h"
#include "core/buy_effect.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "pets/Pet.h"

namespace {

// Reaching the goal exactly is enough: a goal of 10 is claimable at a counter of 10. A completed
// achievement is refused whatever its counter.
bool claimable(const achievement_rules::Step& step, int counter) {
    return !step.complete && counter >= step.goal;
}

}  // namespace

// Works out each step from the catalog's tables, the achievement's own level and the player's
// level, then shows it. It has to run again after either level changes, because achievement_set
// only reads the stored steps.
void mission::achievement_lv_set() {
    for (size_t i = 0; i < achievement_steps.size(); ++i) {
        achievement_steps[i] = achievement_rules::step(
            File_Load::achievement_pay_status[i], File_Load::achievement_goal[i],
            File_Load::achievement_pay[i], logo::achievement_lv[i], logo::level, File_Load::exp);
        if (achievement_rows[i].title) achievement_rows[i].title->text = File_Load::achievement_title[i];
    }
    achievement_set();
}

// Takes goals and rewards from the stored steps but reads the counters afresh, so it is enough
// when only progress has moved.
void mission::achievement_set() {
    for (size_t i = 0; i < achievement_steps.size(); ++i) {
        const achievement_rules::Step& step = achievement_steps[i];
        AchievementRow& row = achievement_rows[i];
        room::set_shown(row.complete, step.complete);
        // A completed row shows its completion mark; its goal and reward texts are left as they
        // were.
        if (step.complete) continue;
        if (row.goal)
            row.goal->text =
                achievement_rules::goal_label(logo::achievement_num[i], step.goal, logo::language);
        if (row.reward) row.reward->text = step.shown;
    }
}

void mission::achievement_btn(int num) {
    // Negative numbers are refused before the cast, which would turn them into huge indexes.
    if (num < 0 || static_cast<size_t>(num) >= achievement_steps.size()) return;
    const auto i = static_cast<size_t>(num);
    room::play(click_sound);
    // A copy of the step being claimed, since achievement_lv_set replaces the stored one at the
    // end.
    const achievement_rules::Step step = achievement_steps[i];
    if (!claimable(step, logo::achievement_num[i])) return;
    const std::string kind = File_Load::achievement_pay_status[i];
    auto popup = [](const engine::Sprite& icon, const std::string& text, const std::string& type,
                    int amount) {
        if (buy_effect::current) buy_effect::current->effect_start(icon, text, type, amount);
    };
    bool experience = false;
    // The reward and the level step are one change. Saved apart, a game killed between them could
    // keep the reward and offer the same level again.
    logo::transaction([&] {
        if (kind == "ticket") {
            // A ticket reward is one ticket, whatever step.amount holds.
            logo::skin_ticket += 1;
        } else if (kind == "ruby") {
            logo::ruby += step.amount;
        } else if (kind == "coin") {
            logo::coin += step.amount;
        } else {
            experience = true;
            // Any other kind pays experience, added exp_num times: an amount of 50 with exp_num at
            // 3 raises exp by 150.
            for (int k = 0; k < logo::exp_num; ++k) logo::exp += step.amount;
        }
        logo::achievement_lv[i] += 1;
        logo::achievement_set();
    });
    // The popups wait until the transaction is over, so they announce a reward already booked.
    if (kind == "ticket") {
        popup(UI_sp[2], std::string(in_language("뷰티스킨쿠폰x1", "", "Skin Ticket x1")), "skin", 1);
    } else if (kind == "ruby") {
        popup(UI_sp[0],
              reward_words::amount(step.amount, reward_words::Currency::ruby, logo::language, "Ruby"), "ruby",
              step.amount);
    } else if (kind == "coin") {
        popup(UI_sp[3],
              reward_words::amount(step.amount, reward_words::Currency::coin, logo::language, "Coin"), "coin",
              step.amount);
    } else if (buy_effect::current) {
        buy_effect::current->effect_start(UI_sp[1], std::to_string(step.amount) + "exp");
    }
    if (experience) {
        // The dog's profile routine runs if a dog is adopted, otherwise the cat's. The pet can be
        // absent from the room, and then only this step is skipped.
        Pet* pet = room_pets::pet(logo::dog_first == 1 ? PetKind::dog : PetKind::cat);
        if (pet) pet->start_routine(pet->profile("pass"));
    }
    // Moves the row on to its next level and recomputes the others.
    achievement_lv_set();
}
