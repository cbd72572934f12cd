#include "pet_room.h"

#include <functional>

#include "core/File_Load.h"
#include "core/SharedServices.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;
using engine::Vec3;

namespace {

// Relays the drags of an object to the scene's handlers, as the room's wiring does.
class DragRelay : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
  public:
    std::function<void(GameObject&)> begin, drag, end;
    void on_begin_drag(engine::PointerEventData&) override {
        if (begin) begin(game_object());
    }
    void on_drag(engine::PointerEventData&) override {
        if (drag) drag(game_object());
    }
    void on_end_drag(engine::PointerEventData&) override {
        if (end) end(game_object());
    }
};

struct Builder {
    engine::Scene& scene;

    GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}, bool active = true) {
        GameObject& o = scene.create(name, parent);
        o.set_local_position(at);
        o.set_active(active);
        return o;
    }
    Image& image(const std::string& name, GameObject* parent, Vec3 at = {}, Vec2 size = {100, 100},
                 bool hits = true) {
        GameObject& o = object(name, parent, at);
        o.set_size(size);
        auto& img = o.add_component<Image>(engine::Sprite::placeholder(name, size));
        img.raycast_target = hits;
        return img;
    }
    engine::Button& button(const std::string& name, GameObject* parent, Vec3 at,
                           std::function<void(GameObject&)> pressed, Vec2 size = {120, 120}) {
        Image& img = image(name, parent, at, size);
        auto& b = img.game_object().add_component<engine::Button>();
        b.add_listener(std::move(pressed));
        return b;
    }
};

struct PetParts {
    std::string name;  // "dog" or "cat"
    std::string body;  // "Dog" or "Cat"
    std::string root;  // "star" or "star_cat"
    Vec3 at;
};

// The scene parts both pets have, wired into the pet's fields.
void build_pet(Builder& b, Pet& pet, const PetParts& parts, GameObject& room, GameObject& anchors,
               Image*& body) {
    GameObject& root = pet.game_object();
    root.add_component<engine::BoxCollider2D>(Vec2{300, 300}).is_trigger = true;
    body = &b.image(parts.body, &root, {}, {320, 320});
    body->game_object().add_component<engine::Button>().add_listener([&pet](GameObject&) { pet.tap(); });
    pet.clothes = &b.image(parts.name + "_clothes", &body->game_object(), {}, {180, 90}, false);
    pet.neck = &b.image(parts.name + "_neck", &body->game_object(), {}, {180, 90}, false);
    pet.hat = &b.image(parts.name + "_hat", &body->game_object(), {}, {180, 90}, false);
    for (Image* overlay : {pet.clothes, pet.neck, pet.hat}) overlay->game_object().set_active(false);
    pet.level_up = &b.object(parts.name + "_level_up", &root, {0, 70}, false);
    pet.dirty_effect = &b.object(parts.name + "_dirty_effect", &root, {}, false);
    pet.coin_adopt = &b.object(parts.name + "_coin_adopt", &root);
    pet.date = &b.object(parts.name + "_date", &root, {0, 200}).add_component<engine::Text>();
    pet.basic_space = &b.object(parts.name + "_basic_space", &anchors, parts.at);
    pet.sleep_space = &b.object(parts.name + "_sleep_space", &anchors, {parts.at.x, 300});
    pet.bowl_food_space = &b.object(parts.name + "_bowl_food_space", &anchors, {-431, -300});
    pet.ball_space = &b.object(parts.name + "_ball_space", &anchors, {-99, -300});
    for (size_t k = 0; k < 3; ++k) {
        pet.toilet_space[k] =
            &b.object(parts.name + "_toilet_space_" + std::to_string(k), &anchors, {-448 + 40.0f * k, 250});
        pet.poo[k] =
            &b.object(parts.name + "_poo_" + std::to_string(k), &room, {-448 + 40.0f * k, 150}, false);
    }
    pet.biscuit = &b.image(parts.name + "_biscuit", &anchors, {}, {60, 60}, false).game_object();
    pet.biscuit->set_active(false);
    pet.start = &b.object(parts.name + "_biscuit_start", &anchors, {parts.at.x - 300, 300});
    pet.end = &b.object(parts.name + "_biscuit_end", &anchors, {parts.at.x, parts.at.y + 50});
    const std::string prefix = parts.name + "_";
    for (auto [clip, field] : {std::pair{"eating", &pet.eating},
                               {"playing", &pet.playing},
                               {"crunch", &pet.crunch},
                               {"after_shower", &pet.after_shower},
                               {"sleep_bgm", &pet.sleep_bgm},
                               {"happy_sound", &pet.happy_sound},
                               {"levelup_sound", &pet.levelup_sound}}) {
        *field = engine::AudioClip(prefix + clip, {}, 0);
    }
    pet.sleep_bgm = engine::AudioClip("sleep_back", {}, 0);
    pet.scared = {engine::Sprite::placeholder(prefix + "scared_0"),
                  engine::Sprite::placeholder(prefix + "scared_1"),
                  engine::Sprite::placeholder(prefix + "scared_2")};
}

}  // namespace

// TestRoom -----------------------------------------------------------------------------

engine::GameObject* TestRoom::room_object(int index) {
    return index >= 0 && index < static_cast<int>(objects.size()) ? objects[static_cast<size_t>(index)]
                                                                  : nullptr;
}

bool TestRoom::fishing_window_shown() const { return fishing_window && fishing_window->active_self(); }

std::string TestRoom::mission_kind(PetKind pet) const {
    auto it = missions.find(pet);
    return it == missions.end() ? "" : it->second;
}

int TestRoom::mission_count(PetKind pet) const {
    auto it = mission_counts.find(pet);
    return it == mission_counts.end() ? 0 : it->second;
}

int TestRoom::hearts_shown() const {
    int n = 0;
    for (GameObject* heart : hearts) n += heart->active_self();
    return n;
}

GameObject* TestRoom::free_one(const std::vector<GameObject*>& pool) {
    for (GameObject* o : pool) {
        if (!o->active_self()) return o;
    }
    return nullptr;
}

// PetRoomTest -----------------------------------------------------------------------

PetRoomTest::PetRoomTest() : engine(engine::EngineConfig{}) {}

PetRoomTest::~PetRoomTest() { PetRoom::current = nullptr; }

void PetRoomTest::SetUp() {
    logo::language = "English";
    logo::clear_lists();
    WornItems::clothes_select = WornItems::neck_select = WornItems::hat_select = 0;
    WornItems::cat_clothes_select = WornItems::cat_neck_select = WornItems::cat_hat_select = 0;
    Dog::toilet_num = Dog::cousion_num = Dog::ball_num = Dog::bbok_num = 0;
    cat::toilet_num = cat::cousion_num = cat::ball_num = cat::scratcher_num = 0;

    logo::dog_first = 1;
    logo::cat_first = 1;
    logo::dog_start_date = "2026-01-01-09-00-00";
    logo::cat_start_date = "2026-01-01-09-00-00";
    logo::level = 2;
    logo::temp_level = 2;
    logo::exp = 0;
    logo::exp_num = 1;
    for (ProfileFloat* need : {&logo::hungry, &logo::energy, &logo::feel, &logo::dirty, &logo::cat_hungry,
                               &logo::cat_energy, &logo::cat_feel, &logo::cat_dirty}) {
        *need = 0.9f;
    }
    logo::food_amount = 100;
    logo::food_choice = 0;
    logo::biscuit_choice = 0;
    Dog::dog_status = "basic";
    cat::cat_status = "basic";
    logo::interior_location_x = logo::default_interior_location_x;
    logo::interior_location_y = logo::default_interior_location_y;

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

void PetRoomTest::TearDown() {
    for (const std::string& fault : engine.take_faults()) ADD_FAILURE() << fault;
}

void PetRoomTest::build() {
    engine.construct([&] {
        engine::Scene& scene = engine.active_scene();
        Builder b{scene};
        GameObject& canvas = b.object("Canvas", nullptr);
        canvas.set_size({1080, 1920});
        GameObject& room_root = b.object("room", &canvas);
        const char* names[] = {"cusion", "bowl_food",  "toilet",     "ball",       "toy_bbok",
                               "carpet", "interior_6", "cusion_cat", "toilet_cat", "scratcher"};
        for (size_t i = 0; i < 10; ++i) {
            Vec3 at{logo::interior_location_x[i], logo::interior_location_y[i]};
            room.objects[i] = &b.image(names[i], &room_root, at, {140, 140}, false).game_object();
        }
        GameObject& food = b.image("food_img", room.objects[1], {}, {100, 40}, false).game_object();
        GameObject& anchors = b.object("anchors", &canvas);

        auto& dog = b.object("star", &room_root, {-200, -100}).add_component<Dog>();
        build_pet(b, dog, {"dog", "Dog", "star", {-200, -100}}, room_root, anchors, dog.dog_img);
        dog.bbok_space = &b.object("dog_bbok_space", &anchors, {422, -300});
        for (auto [clip, field] : {std::pair{"dog_sleep", &dog.sleeping},
                                   {"bbokbbok", &dog.bbokbbok_sound},
                                   {"breathing", &dog.breathing_sound},
                                   {"barking", &dog.barking_sound},
                                   {"little_angry", &dog.little_angry_sound},
                                   {"very_angry", &dog.very_angry_sound},
                                   {"success", &dog.success_sound},
                                   {"lock", &dog.lock_sound},
                                   {"curious", &dog.curious_sound}}) {
            *field = engine::AudioClip(clip, {}, 0);
        }
        dog.eating = engine::AudioClip("dog_eating", {}, 0);
        dog.ball = room.objects[3];
        dog.food_img = &food;

        auto& kitty = b.object("star_cat", &room_root, {200, -100}).add_component<cat>();
        build_pet(b, kitty, {"cat", "Cat", "star_cat", {200, -100}}, room_root, anchors, kitty.cat_img);
        kitty.scratcher_space = &b.object("cat_scratcher_space", &anchors, {142, -250});
        kitty.eating = engine::AudioClip("cat_eat", {}, 0);
        for (auto [clip, field] : {std::pair{"cat_angry", &kitty.angry},
                                   {"scratching", &kitty.scratcher_sound},
                                   {"happy_meow", &kitty.happy_meow},
                                   {"dig", &kitty.dig}}) {
            *field = engine::AudioClip(clip, {}, 0);
        }
        kitty.ball = room.objects[3];
        kitty.food_img = &food;

        GameObject& dark = b.object("dark_win", &canvas, {}, false);
        dog.dark_win = kitty.dark_win = &dark;

        // The dog's trick buttons with their locks and bars.
        GameObject& tricks = b.object("training_G", &canvas, {0, -700});
        const char* trick_names[] = {"sitdown", "hand", "lie", "barking"};
        for (size_t k = 0; k < 4; ++k) {
            Vec3 at{-375 + 250.0f * k, 0};
            b.button(trick_names[k], &tricks, at, [&dog](GameObject& pressed) { dog.training(pressed); });
            dog.training_lock[k] = &b.object("training_lock_" + std::to_string(k), &tricks, at);
            Image& bar =
                b.image("training_fill_" + std::to_string(k), &tricks, {at.x, -90}, {200, 20}, false);
            bar.filled = true;
            dog.training_fill[k] = &bar;
        }

        // The food bag: slot k at its own place, dragged with the pointer and put back when let go.
        GameObject& bag = b.object("food", &canvas, {0, -850});
        for (int k = 0; k < 7; ++k) {
            Image& slot = b.image(std::to_string(k), &bag, {-420 + 140.0f * k, 0}, {100, 100});
            slot.game_object().add_component<engine::BoxCollider2D>(Vec2{80, 80});
            auto& relay = slot.game_object().add_component<DragRelay>();
            relay.begin = [this](GameObject& o) { room.drag_start = o.position(); };
            relay.drag = [this](GameObject& o) {
                if (o.get_component<Image>()->raycast_target)
                    o.set_position(engine.input().pointer_position());
            };
            relay.end = [this](GameObject& o) { o.set_position(room.drag_start); };
        }

        // Pooled effects.
        for (int k = 0; k < 10; ++k)
            room.hearts.push_back(&b.object("heart_" + std::to_string(k), &canvas, {}, false));
        for (int k = 0; k < 10; ++k) {
            room.touch_hearts.push_back(&b.object("touch_heart_" + std::to_string(k), &canvas, {}, false));
        }
        for (int k = 0; k < 20; ++k)
            room.particles.push_back(&b.object("drag_" + std::to_string(k), &canvas, {}, false));

        // The petting window; its component on an object that stays shown.
        auto& petting = b.object("pet_touch", &canvas).add_component<pet_touch>();
        GameObject& touch_win = b.object("touch_win", &canvas, {}, false);
        petting.touch_win = &touch_win;
        petting.dog_win = &b.object("dog_win", &touch_win);
        petting.cat_win = &b.object("cat_win", &touch_win);
        petting.pet = &b.image("dog_touch_body", petting.dog_win, {0, 200}, {400, 400}, false);
        petting.cat_pet = &b.image("cat_touch_body", petting.cat_win, {0, 200}, {400, 400}, false);
        petting.clothes = &b.image("dog_touch_clothes", petting.dog_win, {0, 200}, {180, 90}, false);
        petting.neck = &b.image("dog_touch_neck", petting.dog_win, {0, 200}, {180, 90}, false);
        petting.hat = &b.image("dog_touch_hat", petting.dog_win, {0, 200}, {180, 90}, false);
        petting.cat_clothes = &b.image("cat_touch_clothes", petting.cat_win, {0, 200}, {180, 90}, false);
        petting.cat_neck = &b.image("cat_touch_neck", petting.cat_win, {0, 200}, {180, 90}, false);
        petting.cat_hat = &b.image("cat_touch_hat", petting.cat_win, {0, 200}, {180, 90}, false);
        petting.dirty = &b.object("dog_touch_dirty", petting.dog_win);
        petting.cat_dirty = &b.object("cat_touch_dirty", petting.cat_win);
        petting.heart_position = &b.object("heart_position", petting.dog_win, {0, 500});
        petting.cat_heart_position = &b.object("cat_heart_position", petting.cat_win, {0, 500});
        b.object("pet", &touch_win, {0, 200}).add_component<engine::BoxCollider2D>(Vec2{400, 400});
        b.button("exit", &touch_win, {400, 800},
                 [&petting](GameObject& pressed) { petting.on_click(pressed); });
        petting.star = &dog.game_object();
        petting.cat_star = &kitty.game_object();
        petting.dog_heart = engine::AudioClip("dog_heart", {}, 0);
        petting.meow = engine::AudioClip("meow", {}, 0);
        petting.purr = engine::AudioClip("purr", {}, 0);
        b.button("dog_touch_btn", &canvas, {-450, 700},
                 [&petting](GameObject&) { petting.open(PetKind::dog); });
        b.button("cat_touch_btn", &canvas, {-300, 700},
                 [&petting](GameObject&) { petting.open(PetKind::cat); });

        // The teaser rod: the cat figure carries the play; the handle runs on the bar.
        GameObject& fishing_win = b.object("fishing_win", &canvas, {}, false);
        room.fishing_window = &fishing_win;
        Image& figure = b.image("cat_fishing", &fishing_win, {0, 300}, {320, 320}, false);
        auto& play = figure.game_object().add_component<fishing>();
        play.cat_img = &figure;
        play.clothes = &b.image("fishing_clothes", &figure.game_object(), {}, {180, 90}, false);
        play.neck = &b.image("fishing_neck", &figure.game_object(), {}, {180, 90}, false);
        play.hat = &b.image("fishing_hat", &figure.game_object(), {}, {180, 90}, false);
        play.fishing_win = &fishing_win;
        play.fishing_item = &b.image("fishing_item", &fishing_win, {}, {80, 80}, false).game_object();
        GameObject& rod = b.object("rod", &fishing_win, {0, 400});
        b.object("bar", &rod, {0, -1152}).add_component<engine::BoxCollider2D>(Vec2{1400, 120});
        play.ball = &b.image("fishing_handle", &rod, {0, -1152}, {120, 120});
        auto& handle = play.ball->game_object().add_component<DragRelay>();
        handle.begin = [&play](GameObject& o) { play.firstdrag(o); };
        handle.drag = [&play](GameObject& o) { play.Ondrag(o); };
        handle.end = [&play](GameObject& o) { play.enddrag(o); };
        play.fishing_fill =
            b.button("fishing_fill", &fishing_win, {0, 700}, [&play](GameObject&) { play.jump(); }, {400, 60})
                .game_object()
                .get_component<Image>();
        play.fishing_fill->filled = true;
        play.fishing_fill->raycast_target = false;
        play.bar_move_sound = engine::AudioClip("bar_move", {}, 0);
        play.jump_sound = engine::AudioClip("jump", {}, 0);
        play.star_sound = engine::AudioClip("star", {}, 0);
        b.button("fishing", &canvas, {450, 700}, [&play](GameObject&) { play.open(); });
        b.button("fishing_exit", &fishing_win, {450, 800}, [&play](GameObject&) { play.close(); });

        build_message_popup(scene, canvas);
    });
    PetRoom::current = &room;
    engine.step();
}

void PetRoomTest::start_room() {
    for (Pet* pet : {static_cast<Pet*>(Dog::dog_scrip), static_cast<Pet*>(cat::cat_scrip)}) {
        if (!pet) continue;
        float energy = pet->kind() == PetKind::dog ? logo::energy : logo::cat_energy;
        if (energy < 0.6f) pet->move = pet->start_routine(pet->sleep_ani("sleep"));
        pet->restart_main();
    }
}

void PetRoomTest::start_idle(Pet& pet) {
    engine.random().queue_next(1);
    engine.random().queue_next(0);
    pet.restart_main();
}

GameObject& PetRoomTest::object(std::string_view name) const {
    GameObject* found = engine.find_any(name);
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
}

Vec2 PetRoomTest::centre(std::string_view name) const { return object(name).position().xy(); }

bool PetRoomTest::shown(std::string_view name) const { return object(name).active_in_hierarchy(); }

void PetRoomTest::tap(std::string_view name) {
    Vec2 at = centre(name);
    engine.input().press(at);
    engine.step();
    engine.input().release(at);
    engine.step();
}

void PetRoomTest::click(std::string_view name) { object(name).get_component<engine::Button>()->click(); }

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

std::vector<int> PetRoomTest::messages() {
    std::vector<int> numbers;
    for (const std::string& line : engine.log().all_lines()) {
        if (line.starts_with("message ")) numbers.push_back(std::stoi(line.substr(8)));
    }
    return numbers;
}
