/*
 * Gives the pet tests a home scene with a known profile, a flat catalog and pets that wait to be
 * told when to choose. SetUp writes the starting profile, the test then changes what it needs, and
 * build() saves the lists, opens the scene and holds both decision loops. After that a test starts
 * a pet with start_room(), start_idle() or restart_main(), acts through taps, clicks and drags,
 * and reads the results from the scene, the log and the audio records. RoomAbove supplies the
 * heart and particle pools and counts mission texts in place of the shop's objects.
 */
#include "pet_room.h"

#include <algorithm>
#include <tuple>

#include "core/File_Load.h"
#include "core/SceneIndex.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/scene/HomeScene.h"

using engine::GameObject;
using engine::Vec2;

// RoomAbove ------------------------------------------------------------------------------

void RoomAbove::build(engine::Scene& scene, GameObject& parent) {
    // Creates the objects switched off, which is how free_one() recognises a free one. The lists
    // hold plain pointers to objects made by the scene, so they must not be used after that scene
    // is gone.
    auto pool = [&](const std::string& name, int count, std::vector<GameObject*>& into) {
        for (int k = 0; k < count; ++k) {
            GameObject& o = scene.create(name + "_" + std::to_string(k), &parent);
            o.set_active(false);
            into.push_back(&o);
        }
    };
    pool("heart", 10, hearts);
    pool("touch_heart", 10, touch_hearts);
    pool("drag", 20, particles);
}

// Kept apart from build() because the room's own start may set the same two pointers: the one who
// sets them last is used.
void RoomAbove::make_current() {
    RoomPools::current = this;
    Missions::mission_scrip = this;
}

// Clears each pointer only while it still names this object, so a successor that has already taken
// over is not cut off.
RoomAbove::~RoomAbove() {
    if (RoomPools::current == this) RoomPools::current = nullptr;
    if (Missions::mission_scrip == this) Missions::mission_scrip = nullptr;
}

int RoomAbove::hearts_shown() const {
    return static_cast<int>(
        std::count_if(hearts.begin(), hearts.end(), [](GameObject* h) { return h->active_self(); }));
}

// Anything other than "dog" is counted for the cat.
void RoomAbove::mission_text(const std::string& name) {
    ++mission_texts[name == "dog" ? PetKind::dog : PetKind::cat];
}

// Hands out the first inactive object without switching it on. Until the caller activates it, the
// next call returns the same one; with the whole pool in use the result is null.
GameObject* RoomAbove::free_one(const std::vector<GameObject*>& pool) {
    for (GameObject* o : pool) {
        if (!o->active_self()) return o;
    }
    return nullptr;
}

// PetRoomTest -----------------------------------------------------------------------------

PetRoomTest::PetRoomTest() : engine(engine::EngineConfig{}) {}

PetRoomTest::~PetRoomTest() = default;

// Values set here are defaults a test may override before build(). High needs of 0.9 and a full
// bowl keep a pet from acting on a need the test did not lower.
void PetRoomTest::SetUp() {
    logo::language = "English";
    logo::help_status = false;
    logo::clear_lists();
    WornItems::clothes_select = WornItems::neck_select = WornItems::hat_select = 0;
    WornItems::cat_clothes_select = WornItems::cat_neck_select = WornItems::cat_hat_select = 0;
    Dog::toilet_num = Dog::cousion_num = Dog::ball_num = Dog::bbok_num = 0;
    cat::toilet_num = cat::cousion_num = cat::ball_num = cat::scratcher_num = 0;

    logo::dog_first = 1;
    logo::cat_first = 1;
    logo::dog_name = "Bori";
    logo::cat_name = "Nabi";
    logo::dog_start_date = "2026-01-01-09-00-00";
    logo::cat_start_date = "2026-01-01-09-00-00";
    logo::level = 2;
    logo::temp_level = 2;
    logo::exp = 0;
    logo::exp_num = 1;
    logo::side_menu = "true";
    logo::scene = "game";
    // Taken from the device clock, unlike the fixed start dates, so that no time lies between it
    // and the start of the test.
    logo::last_time = engine.device_clock().now_local().to_text();
    for (ProfileFloat* need : {&logo::hungry, &logo::energy, &logo::feel, &logo::dirty, &logo::cat_hungry,
                               &logo::cat_energy, &logo::cat_feel, &logo::cat_dirty}) {
        *need = 0.9f;
    }
    logo::food_amount = 100;
    logo::food_choice = 0;
    logo::biscuit_choice = 0;
    Dog::dog_status = "basic";
    cat::cat_status = "basic";
    set_mission(PetKind::dog, "", 0);
    set_mission(PetKind::cat, "", 0);
    logo::interior_location_x = logo::default_interior_location_x;
    logo::interior_location_y = logo::default_interior_location_y;

    // Each table holds one value throughout, so the chosen item does not matter, and the values
    // differ between tables, so a change in a need shows which table it came from: energy rising
    // by 0.002 a second is the dog's cushion.
    File_Load::exp.fill(10);
    File_Load::food_num.fill(0.2f);
    File_Load::biscuit_num.fill(0.1f);
    File_Load::toy_num.fill(0.15f);
    File_Load::bokbok_num.fill(0.12f);
    File_Load::scratcher_num.fill(0.11f);
    File_Load::toilet_num.fill(0.05f);
    File_Load::cat_toilet_num.fill(0.06f);
    File_Load::cousion_num.fill(0.002f);
    File_Load::cat_cousion_num.fill(0.003f);
}

// A fault recorded by the engine fails the test even when its own expectations held.
void PetRoomTest::TearDown() {
    for (const std::string& fault : engine.take_faults()) ADD_FAILURE() << fault;
}

// The order matters: save the lists, raise the needs, open the scene, put the catalog back, queue
// the draws, run one frame, then restore the needs and stop the loops. The test's low needs would
// otherwise drive the first choice.
void PetRoomTest::build() {
    // The room reads every list back from the store when it is set up.
    for (void (*save)() : {logo::poo_set, logo::cat_poo_set, logo::training_set, logo::pocket_set,
                           logo::interior_location_set, logo::achievement_set}) {
        save();
    }
    // The room's start makes each pet's first choice: with the needs high for that frame, each looks at
    // its energy and sits. Its decision loop then stops: the test says when the pet chooses again.
    std::vector<ProfileFloat*> needs{&logo::hungry,     &logo::energy,     &logo::feel,
                                     &logo::cat_hungry, &logo::cat_energy, &logo::cat_feel};
    // Runs parallel to needs: entry k is the test's value for needs[k] and is written back by the
    // same index after the frame.
    std::vector<float> set;
    for (ProfileFloat* need : needs) {
        set.push_back(*need);
        *need = 0.9f;
    }
    // The room loads the catalogs of the assets when it is set up; the test's own catalog stands.
    auto catalog = std::tuple{
        File_Load::exp,         File_Load::food_num,       File_Load::biscuit_num, File_Load::toy_num,
        File_Load::bokbok_num,  File_Load::scratcher_num,  File_Load::toilet_num,  File_Load::cat_toilet_num,
        File_Load::cousion_num, File_Load::cat_cousion_num};
    engine.scenes().register_scene(scene_index::home, "home", build_home_scene);
    engine.open_scene_now(scene_index::home);
    std::tie(File_Load::exp, File_Load::food_num, File_Load::biscuit_num, File_Load::toy_num,
             File_Load::bokbok_num, File_Load::scratcher_num, File_Load::toilet_num,
             File_Load::cat_toilet_num, File_Load::cousion_num, File_Load::cat_cousion_num) = catalog;
    // The pools hang under effect_group, which exists only once the scene is open.
    room.build(engine.active_scene(), object("effect_group"));
    for (int pet = 0; pet < 2; ++pet) {
        // Draws for one pet in order: 1 looks at energy, 60 picks the sitting idle, 60 sets the
        // rest. At level 2 the two pets use six numbers, at level 1 four; one too many would stay
        // queued and spoil the test's own draws.
        engine.random().queue_next(1);
        if (logo::level >= 2) engine.random().queue_next(60);  // below, the timid idle draws nothing
        engine.random().queue_next(60);                        // the rest after the choice
    }
    engine.step();
    // From here on the pools stand in for the shop's, which would have filled the bag by now.
    room.make_current();
    // Also undoes whatever the frame did to these six needs, so the test begins from exactly the
    // values it set.
    for (size_t k = 0; k < needs.size(); ++k) *needs[k] = set[k];
    dog().stop_main();
    kitty().stop_main();
}

// Repeats the room's start with the test's own needs. A pet with energy below 0.6 is put to sleep
// before its loop restarts, so the loop finds it busy: 0.5 sleeps, 0.9 goes on to choose.
void PetRoomTest::start_room() {
    for (Pet* pet : {static_cast<Pet*>(Dog::dog_scrip), static_cast<Pet*>(cat::cat_scrip)}) {
        if (!pet) continue;
        float energy = pet->kind() == PetKind::dog ? logo::energy : logo::cat_energy;
        if (energy < 0.6f) pet->move = pet->start_routine(pet->sleep_ani("sleep"));
        pet->restart_main();
    }
}

// Draws energy as the need to look at, then lying down as the idle. This works only while no need
// is below 0.4, since a low need is chosen without a draw and the numbers would be used for
// something else.
void PetRoomTest::start_idle(Pet& pet) {
    engine.random().queue_next(1);
    engine.random().queue_next(0);
    pet.restart_main();
}

// Throws rather than return null, so a misspelt name stops the test with that name in the message.
GameObject& PetRoomTest::object(std::string_view name) const {
    GameObject* found = engine.find(name);
    if (!found) found = engine.find_any(name);
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
}

// Looks at direct children alone, for names that occur in more than one window.
GameObject& PetRoomTest::object_in(std::string_view window, std::string_view name) const {
    for (GameObject* child : object(window).children()) {
        if (child->name() == name) return *child;
    }
    throw std::runtime_error("no object " + std::string(name) + " in " + std::string(window));
}

Vec2 PetRoomTest::centre(std::string_view name) const { return object(name).position().xy(); }

bool PetRoomTest::shown(std::string_view name) const { return object(name).active_in_hierarchy(); }

// The press and the release each get a frame, so the engine sees both. The place is read once, so
// an object that moves in between is released where it was pressed.
void PetRoomTest::tap(std::string_view name) {
    Vec2 at = centre(name);
    engine.input().press(at);
    engine.step();
    engine.input().release(at);
    engine.step();
}

void PetRoomTest::click(std::string_view name) { click(object(name)); }

// Calls the button directly, with no input and no frame, so whether a tap would have reached it is
// not tested.
void PetRoomTest::click(GameObject& button) { button.get_component<engine::Button>()->click(); }

// Tapping the pet may log messages of its own. They are read and dropped, while those from before
// are put back: with 3 unread, 5 from the tap and 7 from the button, the next messages() gives 3
// and 7.
void PetRoomTest::press_pet_button(std::string_view body, std::string_view button) {
    std::vector<int> before = messages();
    tap(body);
    messages();
    unread_ = std::move(before);
    click(button);
}

void PetRoomTest::open_tricks() { press_pet_button("Dog", "training"); }

void PetRoomTest::open_bag() {
    tap("food");
    // A failure here leaves this helper only; the calling test carries on.
    ASSERT_TRUE(shown("food_win"));
    seconds(0.5);  // the window's opening pulse
}

// Moves in equal parts, one frame each: from 0 to 100 in 4 steps passes 25, 50, 75 and 100. With
// hold set the press stays down, and the caller has to release it.
void PetRoomTest::drag(Vec2 from, Vec2 to, int steps, bool hold) {
    engine.input().press(from);
    engine.step();
    for (int i = 1; i <= steps; ++i) {
        engine.input().move(from + (to - from) * (static_cast<float>(i) / steps));
        engine.step();
    }
    if (!hold) {
        engine.input().release(to);
        engine.step();
    }
}

// Returns the numbers logged since the last call, after any put back by press_pet_button().
// log_seen_ remembers how far the log was read, so a line is reported once. The 8 skipped
// characters are "message ", so "message 9" gives 9.
std::vector<int> PetRoomTest::messages() {
    std::vector<int> numbers = std::move(unread_);
    unread_.clear();
    const auto& lines = engine.log().all_lines();
    for (; log_seen_ < lines.size(); ++log_seen_) {
        if (lines[log_seen_].starts_with("message "))
            numbers.push_back(std::stoi(lines[log_seen_].substr(8)));
    }
    return numbers;
}

std::string PetRoomTest::level_text() const {
    return object("heart_txt").get_component<engine::Text>()->text;
}

float PetRoomTest::exp_fill() const {
    return object("level_heart").get_component<engine::Image>()->fill_amount;
}

bool PetRoomTest::review_shown() const { return shown("review"); }

float PetRoomTest::bowl_fill() const {
    return object("food_img").get_component<engine::Image>()->fill_amount;
}

// The cast holds only while the engine runs on the null audio back end. Plays of "pop" are counted
// over all its records, whatever caused them, so a test should compare counts before and after.
int PetRoomTest::wake_sounds() const {
    const auto& records = static_cast<engine::NullAudioBackEnd&>(engine::audio().back_end()).records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const engine::AudioRecord& r) {
        return r.action == engine::AudioRecord::Action::play && r.clip == "pop";
    }));
}

// Sets kind and count together, so that a count left from another mission is not paired with the
// new kind.
void PetRoomTest::set_mission(PetKind pet, const std::string& kind, int count) {
    (pet == PetKind::dog ? Missions::dog_mission : Missions::cat_mission) = kind;
    (pet == PetKind::dog ? Missions::dog_mission_num : Missions::cat_mission_num) = count;
}

int PetRoomTest::mission_count(PetKind pet) const {
    return pet == PetKind::dog ? Missions::dog_mission_num : Missions::cat_mission_num;
}
