/*
 * Gives each adopted pet one mission a day and shows its progress, sharing the window with the
 * achievements page. On start the clock is read once; a pet whose saved draw is from that day only
 * has its line refreshed, and any other gets a new draw first. Kind, count and date live in
 * profile values, so the line is rebuilt from them whenever mission_text is called.
 */
#include "account/mission.h"

#include "account/MissionRules.h"
#include "account/google.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/seams/ShopOffers.h"

namespace {

constexpr int mission_completed = 20;

bool is_dog(const std::string& name) { return name == "dog"; }

// This and the two helpers below return references, so assigning to their result writes the
// profile value itself. Any name but "dog" means the cat.
ProfileText& kind_of(const std::string& name) {
    return is_dog(name) ? Missions::dog_mission : Missions::cat_mission;
}
ProfileInt& count_of(const std::string& name) {
    return is_dog(name) ? Missions::dog_mission_num : Missions::cat_mission_num;
}
ProfileText& date_of(const std::string& name) {
    return is_dog(name) ? mission::dog_mission_date : mission::cat_mission_date;
}

}  // namespace

void mission::start() {
    // Must come before start_pet, which compares the saved draw with this text and dates a new
    // draw with it.
    temp_Date = google::sever_time();
    mission_scrip = this;
    // The first achievement counts the player's level, so its counter is brought up to date before
    // the rows are filled.
    logo::achievement_num[0] = logo::level;
    achievement_lv_set();
    start_pet("dog");
    start_pet("cat");
    show_page(true);
}

void mission::on_destroy() {
    // Clears the seam only if it still points here, so a newer component that has taken it over is
    // kept.
    if (mission_scrip == this) mission_scrip = nullptr;
}

void mission::start_pet(const std::string& name) {
    const bool adopted = (is_dog(name) ? logo::dog_first : logo::cat_first) == 1;
    PetLine& line = is_dog(name) ? dog_line : cat_line;
    if (!adopted) {
        room::set_shown(line.get, false);
        room::set_shown(line.video, false);
        if (line.text) line.text->text = mission_rules::no_pet_text(is_dog(name), logo::language);
        return;
    }
    if (mission_rules::drawn_today(date_of(name), temp_Date)) {
        mission_text(name);
    } else {
        mission_setting(name);
    }
}

void mission::mission_setting(const std::string& name) {
    // The day's mission is one change: a killed game finds the old one or the new one whole.
    logo::transaction([&] {
        date_of(name) = temp_Date;
        const mission_rules::Draw draw =
            mission_rules::draw_for(engine::game_random().range_int(1, 10), is_dog(name));
        kind_of(name) = draw.kind;
        // The + 1 lets the highest count be drawn too: a draw from 3 to 5 asks for range_int(3,
        // 6).
        count_of(name) = engine::game_random().range_int(draw.lowest, draw.highest + 1);
    });
    mission_text(name);
}

void mission::mission_text(const std::string& name) {
    PetLine& line = is_dog(name) ? dog_line : cat_line;
    const int count = count_of(name);
    if (count == 0) kind_of(name) = "success";
    if (count != 0) {
        room::set_shown(line.video, true);
        room::set_shown(line.get, false);
    } else {
        room::set_shown(line.video, false);
        room::set_shown(line.get, true);
        room::show_message(mission_completed);
    }
    const std::string kind = kind_of(name);
    // A kind of "success" with a count other than 0 ends with both buttons hidden: the branch
    // above hid the reward button, and this hides the video.
    if (kind == "success") room::set_shown(line.video, false);
    const std::string text = mission_rules::task_text(kind, is_dog(name), count, logo::language);
    if (!text.empty() && line.text) line.text->text = text;
}

void mission::watch_video(const std::string& name) { ShopOffers::mission_video(name); }

void mission::btn_mission(engine::GameObject& obj) {
    room::play(click_sound);
    show_page(obj.name() == "mission_tab");
}

void mission::show_page(bool missions) {
    if (mission_tab) mission_tab->set_sprite(mission_tab_sp[missions ? 1 : 0]);
    if (achievement_tab) achievement_tab->set_sprite(achievement_tab_sp[missions ? 0 : 1]);
    room::set_shown(mission_page, missions);
    room::set_shown(achievement_page, !missions);
    // The counters may have moved while the missions were showing, so the rows are refilled as
    // their page opens.
    if (!missions) achievement_set();
}
