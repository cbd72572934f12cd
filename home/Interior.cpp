/*
 * Keeps three things in step: the scene positions of the pieces, the saved x and y arrays in logo,
 * and the sibling order that decides what is drawn in front. On awake the arrays are copied into
 * the scene; in the edit mode dragging changes only the scene, and saving copies it back.
 * Positions have to be final before set_obj_y runs, because it sorts by the heights it finds. The
 * edit mode hides the pets and stops their sounds on the way in, and both ways out show them again
 * and restart them through set_pet.
 */
#include "home/Interior.h"

#include <algorithm>
#include <vector>

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "home/menu.h"
#include "pets/Pet.h"
#include "pets/PetPlace.h"

namespace {

using engine::GameObject;

constexpr int overlap = 6;
constexpr int carpet = 5, unchecked = 6;

bool owned(PetKind kind) { return (kind == PetKind::dog ? logo::dog_first : logo::cat_first) == 1; }

// Where a pet stands for its status: the anchor's index, or -1 where the status moves nothing. A poo
// goes to the first of its poo spots that is free; with all three taken the pet stays.
int anchor_of(PetKind kind, const std::string& status) {
    // Both pets share one table of 15 anchors, so the same status gives a different index for each
    // kind; only "ball" leads both to anchor 5. With the first poo spot shown and the second
    // hidden, k is 1: the dog gets anchor 3 and the cat anchor 10.
    bool dog = kind == PetKind::dog;
    if (status == "poo") {
        Pet* pet = room_pets::pet(kind);
        // Without a live pet there are no poo objects to test, so nothing is moved.
        if (!pet) return -1;
        for (int k = 0; k < 3; ++k) {
            if (!room::shown(pet->poo[static_cast<size_t>(k)])) return (dog ? 2 : 9) + k;
        }
        return -1;
    }
    if (status == "ball") return 5;
    if (dog) {
        if (status == "sleep") return 0;
        if (status == "eat") return 1;
        if (status == "bbok") return 6;
        if (status == "basic") return 7;
    } else {
        if (status == "sleep") return 8;
        if (status == "bbok") return 12;
        if (status == "basic") return 13;
        if (status == "eat") return 14;
    }
    return -1;
}

void behind(GameObject* pet, GameObject* object) {
    if (pet && object) pet->set_sibling_index(std::max(0, object->sibling_index() - 1));
}

void in_front(GameObject* pet, GameObject* object) {
    if (pet && object) pet->set_sibling_index(object->sibling_index() + 1);
}

// Compares by squared distance over all four channels rather than by exact float equality. Red
// against green gives 255 * 255 * 2 = 130050, far above the limit, so only rounding noise passes
// as equal.
bool same_colour(const engine::Color& a, const engine::Color& b) {
    float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
              (a.a - b.a) * (a.a - b.a);
    return d < 1e-10f;
}

}  // namespace

void Interior::awake() {
    script = this;
    for (int i = 0; i < obj_num; ++i) {
        if (!Obj[static_cast<size_t>(i)]) continue;
        engine::Vec3 p = Obj[static_cast<size_t>(i)]->local_position();
        // Only x and y are saved; z is read from the scene and handed back unchanged.
        Obj[static_cast<size_t>(i)]->set_local_position({logo::interior_location_x[static_cast<size_t>(i)],
                                                         logo::interior_location_y[static_cast<size_t>(i)],
                                                         p.z});
    }
    set_obj_y();
}

void Interior::on_destroy() {
    // If another Interior has registered itself in the meantime, its pointer must survive this
    // one's end.
    if (script == this) script = nullptr;
}

// Works in three passes that depend on their order: sort by local height, correct the pets by
// status, then send the carpet to the back. The status pass reads the sibling indexes that the
// sort has just written. Local heights are compared, so the result makes sense only while pieces
// and pets share a parent.
void Interior::set_obj_y() {
    std::vector<GameObject*> order;
    for (GameObject* o : Obj) {
        if (o) order.push_back(o);
    }
    if (owned(PetKind::dog) && dog) order.push_back(dog);
    if (owned(PetKind::cat) && Cat) order.push_back(Cat);
    // An exchange sort from the highest to the lowest; equal heights keep their places.
    for (size_t p = 0; p + 1 < order.size(); ++p) {
        for (size_t q = p + 1; q < order.size(); ++q) {
            if (order[p]->local_position().y < order[q]->local_position().y) std::swap(order[p], order[q]);
        }
    }
    for (size_t p = 0; p + 1 < order.size(); ++p) order[p]->set_sibling_index(static_cast<int>(p));

    // Height alone can draw a pet on the wrong side of the piece it is using, so the status
    // overrides it: a sleeping dog goes in front of its cushion, an eating one behind the bowl. A
    // status not listed here, such as "basic", keeps the place given by height.
    if (owned(PetKind::dog)) {
        std::string status = room_pets::status(PetKind::dog);
        if (status == "eat") behind(dog, Obj[1]);
        if (status == "ball") behind(dog, Obj[3]);
        if (status == "poo") in_front(dog, Obj[2]);
        if (status == "sleep") in_front(dog, Obj[0]);
        if (status == "bbok") behind(dog, Obj[4]);
    }
    if (owned(PetKind::cat)) {
        std::string status = room_pets::status(PetKind::cat);
        if (status == "eat") behind(Cat, Obj[1]);
        if (status == "ball") behind(Cat, Obj[3]);
        if (status == "poo") in_front(Cat, Obj[8]);
        if (status == "sleep") in_front(Cat, Obj[7]);
        if (status == "scratcher") in_front(Cat, Obj[9]);
    }
    // Has to come last: the carpet took part in the sort by height, and the moves above shift
    // indexes too.
    if (Obj[carpet]) Obj[carpet]->set_as_first_sibling();
}

// Touches only the two cushions and the two toilets. The colour is replaced as a whole, so any
// tint on these images becomes white.
void Interior::set_obj_color(float alpha) {
    for (size_t i : {0u, 7u, 2u, 8u}) {
        if (!Obj[i]) continue;
        if (auto* image = Obj[i]->get_component<engine::Image>()) image->color = {1, 1, 1, alpha};
    }
}

void Interior::set_pet() {
    for (PetKind kind : {PetKind::dog, PetKind::cat}) {
        if (!owned(kind)) continue;
        room::set_shown(kind == PetKind::dog ? dog : Cat, true);
        if (Pet* pet = room_pets::pet(kind)) {
            // The old movement is cleared before the loop restarts, so the pet doesn't carry on
            // towards a target from before the edit.
            pet->move = {};
            pet->restart_main();
        }
    }
}

// Passes pulse_ on so that it is emptied when the animation ends; open_edit_mode relies on that to
// know whether a new pulse may start.
engine::Routine Interior::button_ani(engine::GameObject& btn) { return room::button_pulse(btn, pulse_); }

void Interior::btn_click(const std::string& btn) {
    room::play(btn_sound);
    if (btn == "interior") {
        open_edit_mode();
    } else if (btn == "done") {
        save_layout();
    } else if (btn == "close") {
        // The pieces go back before leave_edit_mode runs, which sorts by their heights. The saved
        // arrays still hold the old layout, since dragging never writes to them.
        place_saved(true);
        show_edit_panel(false);
        leave_edit_mode();
    } else if (btn == "reset") {
        show_edit_panel(false);
        // The defaults go into the profile arrays and are stored first; place_saved then reads
        // them from there like any other saved layout.
        logo::interior_location_x = logo::default_interior_location_x;
        logo::interior_location_y = logo::default_interior_location_y;
        logo::interior_location_set();
        place_saved(true);
        leave_edit_mode();
    }
}

void Interior::open_edit_mode() {
    room::stop_sound("cat_eat");
    room::stop_sound("dog_eating");
    menu* hub = menu::scrip;
    // A sound object found by name is the sign that the dog's sleep is being played; the dark
    // window is lifted only in that case.
    if (room::sound_named("dog_sleep")) {
        if (hub) room::set_shown(hub->dark_win, false);
        room::stop_sound("dog_sleep");
    }
    if (room::sound_named("sleep_back")) {
        room::stop_sound("sleep_back");
        if (hub) {
            // The music that the sleep track had replaced starts again. The clamp keeps a stored
            // choice inside the five clips: a value of 7 plays clip 4.
            room::play(hub->back_bgm[static_cast<size_t>(std::clamp<int>(logo::back_sound_select, 0, 4))],
                       "bgm", 0.7f, true);
        }
    }
    if (btn_icon && !pulse_) pulse_ = start_routine(button_ani(*btn_icon));
    show_edit_panel(true);
    room::set_shown(dog, false);
    room::set_shown(Cat, false);
    if (hub) {
        room::set_shown(hub->cat_touch_g, false);
        room::set_shown(hub->dog_touch_g, false);
    }
    set_obj_color(0.7f);
}

// Checks every piece before writing anything. A refused save returns with the panel still open and
// the saved layout untouched, so the player can go on dragging.
void Interior::save_layout() {
    for (int i = 0; i < obj_num; ++i) {
        if (i == unchecked) continue;
        auto* box = space[static_cast<size_t>(i)];
        GameObject* piece = Obj[static_cast<size_t>(i)];
        // Any colour other than green blocks the save, not only red. Hidden pieces are passed
        // over, as are those without a hit box.
        if (box && piece && piece->active_self() && !same_colour(box->color, green)) {
            room::show_message(overlap);
            return;
        }
    }
    show_edit_panel(false);
    for (int i = 0; i < obj_num; ++i) {
        if (!Obj[static_cast<size_t>(i)]) continue;
        engine::Vec3 p = Obj[static_cast<size_t>(i)]->local_position();
        logo::interior_location_x[static_cast<size_t>(i)] = p.x;
        logo::interior_location_y[static_cast<size_t>(i)] = p.y;
    }
    logo::interior_location_set();
    // The pets are not placed on their anchors here, unlike in leave_edit_mode, because Ondrag has
    // already done so at each step of a drag.
    set_obj_y();
    set_obj_color(1);
    set_pet();
}

void Interior::leave_edit_mode() {
    // Pets move first, since set_obj_y sorts them by the height they have at that moment.
    place_pets_on_anchors();
    set_obj_y();
    set_obj_color(1);
    set_pet();
}

void Interior::show_edit_panel(bool shown) {
    room::set_shown(win, shown);
    for (engine::Image* box : space) {
        if (box) box->game_object().set_active(shown);
    }
}

void Interior::place_saved(bool skip_unsaved) {
    for (int i = 0; i < obj_num; ++i) {
        GameObject* piece = Obj[static_cast<size_t>(i)];
        float x = logo::interior_location_x[static_cast<size_t>(i)];
        // A piece without a saved place (x exactly 0) stays where it was dragged.
        if (!piece || (skip_unsaved && x == 0)) continue;
        piece->set_local_position(
            {x, logo::interior_location_y[static_cast<size_t>(i)], piece->local_position().z});
    }
}

void Interior::place_pets_on_anchors() {
    for (PetKind kind : {PetKind::dog, PetKind::cat}) {
        GameObject* pet = kind == PetKind::dog ? dog : Cat;
        int anchor = anchor_of(kind, room_pets::status(kind));
        // The test for a negative anchor must stay ahead of the lookup: cast to size_t, -1 would
        // index far outside the array.
        if (!pet || anchor < 0 || !Obj_act[static_cast<size_t>(anchor)]) continue;
        stand_pet_at(*pet, Obj_act[static_cast<size_t>(anchor)]->position());
    }
}

void Interior::Ondrag(int num) {
    // The number comes from outside the class, so it is checked against the array before use.
    if (num < 0 || num >= obj_num || !Obj[static_cast<size_t>(num)]) return;
    GameObject& piece = *Obj[static_cast<size_t>(num)];
    engine::Vec2 pointer = engine::Engine::current().input().pointer_position();
    piece.set_position({pointer.x, pointer.y, piece.position().z});
    // Pets follow their anchors during the drag, while the draw order waits for Enddrag.
    place_pets_on_anchors();
}

void Interior::Enddrag() { set_obj_y(); }
