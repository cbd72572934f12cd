// The bag window: seven food slots over five cash-item slots, and the confirm popup of a cash item.
#include <string>

#include "core/EmptyNote.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/DragRelay.h"
#include "home/Food.h"
#include "home/Interior.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "home/scene/RoomStyle.h"

namespace {

using engine::GameObject;
using room_style::row_colour;
using room_style::window_colour;
using scene_kit::Place;

const Place bag_place{{0, -520}, {1040, 560}};
const Place close_place{{460, 230}, {90, 80}};
const engine::Vec2 slot_size{120, 120};
// A step of 140 with slots 120 wide leaves a gap of 20. Seven food slots run from -420 to 420 and
// five cash slots from -280 to 280, so both rows are centred.
const float food_row = 110, cash_row = -90, slot_step = 140;
const Place popup_place{{0, -420}, {800, 460}};

// A food slot is named by its index, which the pets read off a treat; a cash slot by "cash_" and its index.
std::string slot_name(const std::string& bag, size_t index) {
    // Index 3 gives "3" in the food row and "cash_3" in the cash row.
    return bag == "food" ? std::to_string(index) : bag + "_" + std::to_string(index);
}

GameObject& slot(HomeBuild& b, GameObject& parent, const std::string& bag, size_t index, float x, float y) {
    Food& food = *b.food;
    engine::Image& image =
        b.kit.sprite_picture(slot_name(bag, index), &parent, {{x, y}, slot_size}, {}, false);
    // The slot has to receive the pointer, or the drag relay below would get no drags.
    image.raycast_target = true;
    GameObject& o = image.game_object();
    b.kit.text(bag + "_count_" + std::to_string(index), &o, {{30, -45}, {90, 46}}, "", 30);
    auto& relay = o.add_component<DragRelay>();
    // The handlers capture the Food component and not b, because b is a local of build_home_scene
    // and is gone once the scene is built.
    relay.begin = [&food](GameObject& s) { food.firstdrag(s); };
    relay.drag = [&food](GameObject& s) { food.Ondrag(s); };
    relay.end = [&food](GameObject& s) { food.enddrag(s); };
    return o;
}

}  // namespace

// Needs b.food, b.hub and b.interior to be set, and Interior's Obj[1] to exist already, since the
// bowl's parts are hung on it at the end.
void build_bag(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    Food& food = *b.food;
    GameObject& bag = kit.panel("food_win", b.canvas, bag_place, window_colour, false).game_object();
    b.hub->food = &bag;
    kit.button(
        "close_menu", &bag, close_place, [hub = b.hub](GameObject& o) { hub->on_btn(o); }, "X");
    for (size_t i = 0; i < food.food_slots.size(); ++i) {
        // Each slot is recorded twice: for Food, which works with it, and in b, which hands it on
        // to the scene extensions. The array in b holds seven, so Food's must not be longer.
        food.food_slots[i] = b.food_slots[i] =
            &slot(b, bag, "food", i, -420 + slot_step * static_cast<float>(i), food_row);
    }
    for (size_t i = 0; i < food.cash_slots.size(); ++i) {
        food.cash_slots[i] = b.cash_slots[i] =
            &slot(b, bag, "cash", i, -280 + slot_step * static_cast<float>(i), cash_row);
    }
    // An empty bag says so, and where its things come from.
    auto& empty = bag.add_component<EmptyNote>();
    empty.note = &kit.text("bag_empty", &bag, {{0, 0}, {900, 160}},
                           "가방이 비어 있어요.\n상점에서 먹이와 간식을 사 보세요!", 40)
                      .game_object();
    // Filled only after both loops, because the slot pointers are copied here; done earlier, the
    // note would watch null entries.
    empty.watched.assign(food.food_slots.begin(), food.food_slots.end());
    empty.watched.insert(empty.watched.end(), food.cash_slots.begin(), food.cash_slots.end());

    // Hung on the canvas and not on the bag, so hiding the bag does not by itself hide the popup.
    GameObject& popup = kit.panel("use_alram", b.canvas, popup_place, window_colour, false).game_object();
    food.alram_ = &popup;
    food.alram_text = &kit.text("use_alram_text", &popup, {{0, 90}, {700, 200}}, "", 40);
    struct Choice {
        const char* name;
        const char* pet;
        const char* label;
        float x;
    };
    // The order here is the index in food.btn: 0 is ok, 1 the dog, 2 the cat. The first two
    // overlap, so there is room for only one of them at a time.
    constexpr Choice buttons[] = {
        {"use_ok", "ok", "확인", -200}, {"use_dog", "dog", "강아지", -300}, {"use_cat", "cat", "고양이", 0}};
    for (size_t k = 0; k < 3; ++k) {
        // The handler keeps its own copy of the string, which use_btn receives as the choice.
        std::string pet = buttons[k].pet;
        food.btn[k] = &kit.button(
                              buttons[k].name, &popup, {{buttons[k].x, -120}, {240, 110}},
                              [&food, pet](GameObject&) { food.use_btn(pet); }, buttons[k].label, row_colour)
                           .game_object();
    }
    kit.button(
        "use_close", &popup, {{300, -120}, {240, 110}}, [&food](GameObject&) { food.close_btn(); }, "닫기",
        row_colour);

    // The pouring spot and the food picture are children of the bowl, so they move with it.
    GameObject* bowl = b.interior->Obj[1];
    food.food_space = &kit.object("food_space", bowl, {{0, 0}});
    food.food_in = &kit.picture("food_in", bowl, {{40, 120}, {60, 160}}, "food_in", false).game_object();
    food.food_sound = scene_kit::sound("pour");
    food.drink_sound = scene_kit::sound("drink");
    food.btn_sound = scene_kit::sound("click");
}
