// The room itself: the wall and floor, the ten furniture pieces with their hit boxes, the places the
// pets go to, the pets, and the bounds of the edit mode.
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/DragRelay.h"
#include "home/Interior.h"
#include "home/Interior_hit.h"
#include "home/PetLooks.h"
#include "home/UI.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "pets/Dog.h"
#include "pets/PetArt.h"
#include "pets/cat.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Place;

// The room's picture behind the furniture.
constexpr engine::Color night_colour{0.1f, 0.1f, 0.25f, 0.45f};
constexpr engine::Color box_colour{1, 1, 1, 0.3f};
const Place wall_place{{0, 605}, {1080, 710}};
const Place window_place{{0, 390}, {400, 260}};
const Place wainscot_place{{0, 200}, {1080, 100}};
const Place floor_place{{0, -270}, {1080, 840}};
// The room's own frame: the saved furniture places are relative to it.
const Vec2 room_at{0, -150};

struct Piece {
    const char* name;
    Vec2 art;  // the picture's size
    Vec2 box;  // the footprint the edit mode checks
    bool taps;
    Vec2 pivot = {0.5f, 0.5f};  // the point of the picture that stands on the piece's place
};
// The cat tower stands on its foot and rises up the wall, so that the dog's cushion in front of it
// hides no more than the foot.
constexpr Vec2 standing{0.5f, 0.1f};
// Room objects 0 to 9.
constexpr Piece pieces[] = {
    {"cusion", {220, 140}, {200, 50}, true},      {"bowl_food", {150, 90}, {140, 50}, true},
    {"toilet", {200, 110}, {180, 50}, false},     {"ball", {90, 90}, {80, 50}, true},
    {"toy_bbok", {110, 90}, {100, 50}, true},     {"carpet", {560, 260}, {160, 40}, false},
    {"interior_6", {160, 200}, {120, 50}, false}, {"cusion_cat", {200, 300}, {200, 50}, true, standing},
    {"toilet_cat", {200, 110}, {180, 50}, false}, {"scratcher", {110, 180}, {100, 50}, true},
};

struct Anchor {
    const char* name;
    int piece;  // the room object it moves with
    Vec2 at;
};
// Where the pets stand for each activity (the edit mode's anchors 0 to 14).
constexpr Anchor anchors[] = {
    {"dog_sleep_space", 0, {0, 20}},      {"dog_bowl_food_space", 1, {0, 95}},
    {"dog_toilet_space_0", 2, {-50, 30}}, {"dog_toilet_space_1", 2, {0, 30}},
    {"dog_toilet_space_2", 2, {50, 30}},  {"ball_space", 3, {40, 60}},
    {"dog_bbok_space", 4, {-60, 60}},     {"dog_basic_space", 5, {-190, 160}},
    {"cat_sleep_space", 7, {0, 240}},     {"cat_toilet_space_0", 8, {-50, 30}},
    {"cat_toilet_space_1", 8, {0, 30}},   {"cat_toilet_space_2", 8, {50, 30}},
    {"cat_bbok_space", 4, {60, 60}},      {"cat_basic_space", 5, {390, 160}},
    {"cat_bowl_food_space", 1, {0, 95}},
};

// The edit mode's bounds, in the room's frame: the free floor, and the walls around it.
const Place move_zone{{0, -70}, {1060, 820}};
const Place walls[] = {
    {{0, 380}, {1080, 80}}, {{0, -520}, {1080, 80}}, {{-590, -70}, {80, 900}}, {{590, -70}, {80, 900}}};

const Vec2 pet_size{300, 300};
const Vec2 day_counter_at{0, -170};
// The food heaped in the bowl, on the bowl's rim.
const Place bowl_food_place{{0, 30}, {97, 25}};

void trigger(GameObject& o, Vec2 size, const char* tag) {
    o.set_tag(tag);
    o.add_component<engine::BoxCollider2D>(size).is_trigger = true;
}

// The parts both pets have; names start with the pet's own ("dog_", "cat_").
void build_pet(HomeBuild& b, Pet& pet, const std::string& name, const std::string& body_name,
               engine::Image*& body, Interior& room) {
    scene_kit::Kit& kit = b.kit;
    GameObject& root = pet.game_object();
    root.set_size(pet_size);
    trigger(root, pet_size, "star");
    body = &kit.sprite_picture(body_name, &root, {{0, 0}, pet_size},
                               pet_frame(name == "dog" ? "dog_sit_sprite" : "sit_sprite", 0));
    body->raycast_target = true;
    trigger(body->game_object(), pet_size, "star");
    body->game_object().add_component<engine::Button>().add_listener(
        [hub = b.hub](GameObject& o) { hub->on_btn(o); });
    // The worn items stand at the body's centre, each frame on its own pivot (core/PetFrame.h).
    pet.clothes =
        &kit.sprite_picture(name + "_clothes", &body->game_object(), {{0, 0}, {180, 90}}, {}, false);
    pet.neck = &kit.sprite_picture(name + "_neck", &body->game_object(), {{0, 0}, {180, 60}}, {}, false);
    pet.hat = &kit.sprite_picture(name + "_hat", &body->game_object(), {{0, 0}, {160, 80}}, {}, false);
    pet.level_up = &kit.text(name + "_level_up", &root, {{0, 70}, {300, 60}}, "LEVEL UP", 44).game_object();
    pet.level_up->set_active(false);
    pet.dirty_effect =
        &kit.picture(name + "_dirty_effect", &root, {{0, 150}, {160, 70}}, "dirty_effect", false)
             .game_object();
    // The day counter stands under the pet's feet: above its picture it floated over the cat up on its
    // tower and, for the cat there, over the room's buttons.
    pet.date = &kit.text(name + "_date", &root, {day_counter_at, {200, 50}}, "", 32);
    // The coin beside the day counter, shown until the household reaches level 15.
    pet.coin_adopt = &kit.picture(name + "_coin_adopt", &root,
                                  {{day_counter_at.x - 95, day_counter_at.y}, {40, 40}}, "coin_icon")
                          .game_object();
    pet.biscuit = &kit.sprite_picture(name + "_biscuit", &root, {{0, 0}, {70, 70}}, {}, false).game_object();
    pet.start = &kit.object(name + "_biscuit_start", &root, {{-240, 260}});
    pet.end = &kit.object(name + "_biscuit_end", &root, {{0, 40}});
    pet.ball = room.Obj[3];
    for (auto [clip, field] : {std::pair{"playing", &pet.playing},
                               {"crunch", &pet.crunch},
                               {"after_shower", &pet.after_shower},
                               {"happy_sound", &pet.happy_sound},
                               {"levelup_sound", &pet.levelup_sound}}) {
        *field = scene_kit::sound(name + "_" + clip);
    }
    pet.sleep_bgm = scene_kit::sound("sleep_back");
    for (size_t k = 0; k < pet.scared.size(); ++k)
        pet.scared[k] = scene_kit::art(room_atlas, name + "_scared_" + std::to_string(k), pet_size);
}

}  // namespace

void build_room(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    GameObject& back = kit.object("room_back", b.canvas);
    kit.picture("wall", &back, wall_place);
    kit.picture("window", &back, window_place);
    kit.picture("wainscot", &back, wainscot_place);
    kit.picture("floor", &back, floor_place);

    // The edit mode's floor and walls, in the room's frame but outside its sorted children, and under
    // everything, so that a look for what lies under the pointer finds the pets and pieces first.
    GameObject& bounds = kit.object("room_bounds", b.canvas, {room_at});
    trigger(kit.object("move_zone", &bounds, move_zone), move_zone.size, "move_zone");
    for (size_t w = 0; w < std::size(walls); ++w) {
        trigger(kit.object("wall_" + std::to_string(w), &bounds, walls[w]), walls[w].size, "wall");
    }

    Interior& room = *b.interior;
    GameObject& pets_parent = kit.object("room", b.canvas, {room_at, {1080, 1000}});
    b.hub->pet_pa = &pets_parent;
    for (size_t i = 0; i < std::size(pieces); ++i) {
        const Piece& piece = pieces[i];
        engine::Image& art = kit.picture(piece.name, &pets_parent, {{0, 0}, piece.art});
        GameObject& o = art.game_object();
        o.set_pivot(piece.pivot);
        room.Obj[i] = &o;
        if (piece.taps) {
            art.raycast_target = true;
            o.add_component<engine::Button>().add_listener(
                [hub = b.hub](GameObject& pressed) { hub->on_btn(pressed); });
        }
        engine::Image& box =
            kit.panel("space_" + std::to_string(i), &o, {{0, 0}, piece.box}, box_colour, false);
        box.raycast_target = true;
        trigger(box.game_object(), piece.box, "interior");
        box.game_object().add_component<Interior_hit>();
        auto& relay = box.game_object().add_component<DragRelay>();
        relay.drag = [&room, i](GameObject&) { room.Ondrag(static_cast<int>(i)); };
        relay.end = [&room](GameObject&) { room.Enddrag(); };
        room.space[i] = &box;
    }
    for (size_t k = 0; k < std::size(anchors); ++k) {
        room.Obj_act[k] =
            &kit.object(anchors[k].name, room.Obj[static_cast<size_t>(anchors[k].piece)], {anchors[k].at});
    }
    engine::Image& bowl_food = kit.picture("food_img", room.Obj[1], bowl_food_place);
    bowl_food.filled = true;
    bowl_food.fill_method = engine::FillMethod::vertical;
    b.ui->food_img = &bowl_food;

    // The pets, drawn among the furniture.
    b.dog = &kit.object("star", &pets_parent, {{-150, -270}}).add_component<Dog>();
    b.kitty = &kit.object("star_cat", &pets_parent, {{150, -270}}).add_component<cat>();
    // Each pet starts sitting, in the first frame of the skin it wears.
    pet_looks::load_skins();
    build_pet(b, *b.dog, "dog", "Dog", b.dog->dog_img, room);
    build_pet(b, *b.kitty, "cat", "Cat", b.kitty->cat_img, room);
    for (Pet* pet : {static_cast<Pet*>(b.dog), static_cast<Pet*>(b.kitty)}) {
        bool is_dog = pet == b.dog;
        std::string prefix = is_dog ? "dog_" : "cat_";
        int first_anchor = is_dog ? 0 : 7;
        pet->food_img = &bowl_food.game_object();
        pet->sleep_space = room.Obj_act[is_dog ? 0 : 8];
        pet->bowl_food_space = room.Obj_act[is_dog ? 1 : 14];
        pet->ball_space = room.Obj_act[5];
        pet->basic_space = room.Obj_act[is_dog ? 7 : 13];
        GameObject* toilet = room.Obj[is_dog ? 2 : 8];
        for (size_t k = 0; k < 3; ++k) {
            pet->toilet_space[k] = room.Obj_act[static_cast<size_t>(first_anchor + 2) + k];
            engine::Image& poo_image = kit.picture(prefix + "poo_" + std::to_string(k), toilet,
                                                   {{-50.0f + 50 * k, 10}, {50, 40}}, "poo", false);
            poo_image.raycast_target = true;
            engine::Button& poo = poo_image.game_object().add_component<engine::Button>();
            poo.add_listener(
                [ui = b.ui, is_dog](GameObject& o) { is_dog ? ui->click_poo_(o) : ui->cat_click_poo(o); });
            pet->poo[k] = &poo.game_object();
        }
    }
    b.dog->bbok_space = room.Obj_act[6];
    b.kitty->scratcher_space = &kit.object("cat_scratcher_space", room.Obj[9], {{-70, 40}});
    b.dog->eating = scene_kit::sound("dog_eating");
    b.kitty->eating = scene_kit::sound("cat_eat");
    for (auto [clip, field] : {std::pair{"dog_sleep", &b.dog->sleeping},
                               {"bbokbbok", &b.dog->bbokbbok_sound},
                               {"breathing", &b.dog->breathing_sound},
                               {"barking", &b.dog->barking_sound},
                               {"cry", &b.dog->cry_sound},
                               {"little_angry", &b.dog->little_angry_sound},
                               {"very_angry", &b.dog->very_angry_sound},
                               {"success", &b.dog->success_sound},
                               {"lock", &b.dog->lock_sound},
                               {"curious", &b.dog->curious_sound}}) {
        *field = scene_kit::sound(clip);
    }
    for (auto [clip, field] : {std::pair{"cat_angry", &b.kitty->angry},
                               {"scratching", &b.kitty->scratcher_sound},
                               {"happy_meow", &b.kitty->happy_meow},
                               {"dig", &b.kitty->dig}}) {
        *field = scene_kit::sound(clip);
    }
    room.dog = &b.dog->game_object();
    room.Cat = &b.kitty->game_object();
    b.hub->star = room.dog;
    b.hub->star_cat = room.Cat;

    GameObject& dark =
        kit.panel("dark_win", b.canvas, {{0, 0}, {1080, 1920}}, night_colour, false).game_object();
    b.hub->dark_win = &dark;
    b.dog->dark_win = b.kitty->dark_win = &dark;
    b.effect_group = &kit.object("effect_group", b.canvas, {{0, 0}, {1080, 1920}});
    b.fall_group = &kit.object("fall_group", b.effect_group, {{-540, 960}});

    room.btn_sound = scene_kit::sound("click");
}
