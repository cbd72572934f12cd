// The display's life in the room: set-up, the time-away catch-up at its start, the counters every
// frame, and the pause.
#include "home/UI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "core/File_Load.h"
#include "core/grouped_digits.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/OfflineCatchUp.h"
#include "home/PetLooks.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomDevice.h"
#include "home/RoomPets.h"
#include "home/RoomTexts.h"
#include "home/seams/RoomPools.h"
#include "pets/Pet.h"

namespace {

void set_text(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void set_fill(engine::Image* image, float value) {
    if (image) image->fill_amount = value;
}

// What the counters show, as the store held it at one revision. Reading the values goes through their
// keys and tags, so it is done again only once the store has changed.
struct StoredCounters {
    uint64_t revision = 0;
    std::string coin, ruby, ad_skip;
    std::array<float, 8> needs{};  // the dog's hunger, energy, feeling and dirt, then the cat's
};

const StoredCounters& stored_counters() {
    static StoredCounters counters;
    const uint64_t revision = engine::prefs().revision();
    if (counters.revision == revision) return counters;
    counters.revision = revision;
    counters.coin = grouped_digits(logo::coin);
    counters.ruby = grouped_digits(logo::ruby);
    counters.ad_skip = grouped_digits(logo::ad_skip);
    counters.needs = {logo::hungry,     logo::energy,     logo::feel,     logo::dirty,
                      logo::cat_hungry, logo::cat_energy, logo::cat_feel, logo::cat_dirty};
    return counters;
}

}  // namespace

void UI::awake() {
    scrip = this;
    logo::pet = logo::dog_first == 1 ? "dog" : "cat";
    engine::Engine& engine = engine::Engine::current();
    engine.vsync_count = 0;
    int w = logo::width, h = logo::height;
    if (w > 0 && h > 0) engine.set_screen_size({static_cast<float>(w), static_cast<float>(h)});
    engine.clock().set_time_scale(1.0f);
    engine::log("height" + std::to_string(h));

    show_level();
    if (logo::food_amount == 0) room::set_shown(food_img ? &food_img->game_object() : nullptr, false);
    logo::get_all();

    help_pages = std::clamp<size_t>(help_pages, 2, help_obj.size());
    if (logo::help_status) {
        room::set_shown(help_win, true);
        room::set_shown(help_obj[0], true);
    } else {
        room::set_shown(help_win, false);
    }

    for (const PetProfile* pet : {&PetProfile::dog(), &PetProfile::cat()}) {
        if (pet->skin == 9) pet->skin = 32;
    }
    pet_looks::load_skins();
    room_device::ask_camera_permission();
}

void UI::on_destroy() {
    if (scrip == this) scrip = nullptr;
}

void UI::show_level() {
    int level = logo::level;
    if (level < logo::max_level) {
        set_text(heart_txt, std::to_string(level));
        set_text(coin_plus_txt, room_texts::coin_bonus(level));
        int threshold = level >= 0 && level < static_cast<int>(File_Load::exp.size())
                            ? File_Load::exp[static_cast<size_t>(level)]
                            : 0;
        set_fill(heart, threshold > 0 ? static_cast<float>(logo::exp) / static_cast<float>(threshold) : 0.0f);
    } else {
        set_text(heart_txt, "MAX");
        logo::level = logo::max_level;
        set_fill(heart, 1);
        // The label always shows the bonus the payouts give, the top level's too.
        set_text(coin_plus_txt, room_texts::coin_bonus(logo::max_level));
    }
}

void UI::start() {
    // The pools set the fonts once their objects exist; without them the room does it itself.
    if (!RoomPools::current) change_txt();
    // The time away is paid in one change with the new last time: a game killed halfway through it
    // neither loses it nor pays it twice.
    logo::transaction([&] {
        OfflineCatchUp::fix_scratcher();
        int minutes = OfflineCatchUp::minutes_away(room::now());
        std::string scene = logo::scene;
        OfflineCatchUp::feed_from_bowl(minutes, scene);
        for (const PetProfile* pet : {&PetProfile::dog(), &PetProfile::cat()}) {
            engine::Text* label = pet->kind == PetKind::dog ? name : cat_name;
            if (!pet->owned()) {
                set_text(label, "");
                continue;
            }
            set_text(label, pet->name);
            pet_looks::dress(pet->kind);
            OfflineCatchUp::age(*pet, minutes, scene, engine::game_random());
            if (Pet* live = room_pets::pet(pet->kind)) {
                if (pet->energy < 0.6f) live->move = live->start_routine(live->sleep_ani("sleep"));
                live->restart_main();
            }
        }
        if (logo::food_amount == 0) room::set_shown(food_img ? &food_img->game_object() : nullptr, false);
        OfflineCatchUp::refund_retired_items();
        logo::last_time = room::now_text();
    });
}

void UI::update() {
    const StoredCounters& stored = stored_counters();
    for (auto [shown, shop, text] : {std::tuple{coin_txt, coin_txt_shop, &stored.coin},
                                     std::tuple{logo_txt, logo_txt_shop, &stored.ruby},
                                     std::tuple{ad_skip_txt, ad_skip_txt_shop, &stored.ad_skip}}) {
        set_text(shown, *text);
        set_text(shop, *text);
    }
    const std::array fills{hungry_fill,     energy_fill,     feel_fill,     dirty_fill,
                           cat_hungry_fill, cat_energy_fill, cat_feel_fill, cat_dirty_fill};
    for (size_t i = 0; i < fills.size(); ++i) set_fill(fills[i], stored.needs[i]);
}

void UI::on_application_pause(bool paused) {
    if (away.should_quit_now(paused, true)) room_device::shut_down();
}
