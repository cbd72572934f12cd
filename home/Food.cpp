/*
 * Turns drags and clicks on the bag's slots into item uses. The start of a drag records the slot,
 * its index, picture and position, then branches on the slot's tag: food is poured at once, while
 * a cash item first opens the popup. The popup's buttons run that same start again on the
 * remembered slot, and since the popup is now shown, this second pass uses the item. Treats do
 * nothing at the start; they follow the pointer and are settled at the release.
 */
#include "home/Food.h"

#include <string>

#include "core/BoundedSum.h"
#include "core/GameClock.h"
#include "core/RoomUnits.h"
#include "core/in_language.h"
#include "core/item_number.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/BagView.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "home/UI.h"
#include "home/seams/RoomPools.h"
#include "home/seams/RoomShop.h"
#include "pets/Pet.h"

namespace {

constexpr int no_server = 17, already_running = 18, bowl_not_empty = 44;

bool takes_pointer(engine::GameObject& slot) {
    auto* image = slot.get_component<engine::Image>();
    return image && image->raycast_target;
}

void set_takes_pointer(engine::GameObject* slot, bool takes) {
    if (!slot) return;
    if (auto* image = slot->get_component<engine::Image>()) image->raycast_target = takes;
}

std::string question(const std::string& kind) {
    auto ask = [](std::string_view korean, std::string_view english) {
        return std::string(in_language(korean, "", english));
    };
    if (kind == "expx2") return ask("'exp2배'를\n사용하시겠습니까?", "'EXP X2'\nDo you want to use?");
    if (kind == "energy")
        return ask("'에너지드링크'를\n사용하시겠습니까?", "'Energy drink'\nDo you want to use?");
    if (kind == "feel")
        return ask("'고급하트병'를\n사용하시겠습니까?", "'luxury\nheart potion'\nDo you want to use?");
    if (kind == "hungry") return ask("'황금뼈다귀'를\n사용하시겠습니까?", "'Gold bone'\nDo you want to use?");
    return ask("'s바카스'를\n사용하시겠습니까?", "'Bacas'\nDo you want to use?");
}

// Slot indexes are read out of object names, so they are checked before they index the profile:
// for a size of 5, 0 to 4 pass and -1 and 5 do not.
bool in_bag(int slot, size_t size) { return slot >= 0 && slot < static_cast<int>(size); }

}  // namespace

void Food::awake() { current = this; }

void Food::start() {
    // With pools in the room, filling the slots is left to them.
    if (RoomPools::current) return;
    bag_view::show_food_bag(food_slots);
    bag_view::show_cash_bag(cash_slots);
}

void Food::refresh_food_slot(int slot) {
    if (RoomPools::current) {
        RoomPools::current->pocket_setting(slot);
    } else {
        bag_view::show_food_bag(food_slots);
    }
}

void Food::refresh_cash_slot(int slot) {
    if (RoomPools::current) {
        RoomPools::current->pocket_cash_setting(slot);
    } else {
        bag_view::show_cash_bag(cash_slots);
    }
}

void Food::on_destroy() {
    if (current == this) current = nullptr;
}

engine::Routine Food::button_ani(engine::GameObject& target) { return room::button_pulse(target, pulse_); }

void Food::firstdrag(engine::GameObject& Img) {
    temp_Img = &Img;
    // The slot's name gives its index in the bag; which item lies there comes from the picture or
    // the tag.
    name = item_number(Img.name());
    if (auto* image = Img.get_component<engine::Image>()) sp = image->sprite;
    first = Img.position();
    const std::string& kind = Img.tag();
    if (kind == "pet_food") {
        pour(Img);
    } else if (kind == "expx2") {
        use_double_experience();
    } else if (kind == "energy" || kind == "feel" || kind == "hungry" || kind == "all") {
        use_drink(kind);
    }
}

void Food::pour(engine::GameObject& slot) {
    // Any rest in the bowl refuses the pour: with 30 left the message shows and the bag keeps its
    // count.
    if (logo::food_amount != 0) {
        room::show_message(bowl_not_empty);
        return;
    }
    if (!in_bag(name, logo::pocket_num.size())) return;
    logo::transaction([&] {
        // The food's catalog index is read from the digits in its picture's name, as the slot's
        // own name holds only the bag index.
        logo::food_choice = item_number(sp ? sp.name() : "");
        room::play(food_sound);
        start_routine(food_give(slot));
        logo::food_amount = 100;
        if (UI::scrip && UI::scrip->food_img) {
            UI::scrip->food_img->fill_amount = 1;
            UI::scrip->food_img->game_object().set_active(true);
        }
        add_bounded(logo::pocket_num[static_cast<size_t>(name)], -1);
        logo::pocket_set();
    });
}

void Food::use_double_experience() {
    // Both refusals run again on the confirming pass, so a server lost while the popup was open
    // stops the use before the count drops.
    if (!Account::backend_ready()) {
        room::show_message(no_server);
        return;
    }
    if (RoomShop::double_exp_running()) {
        room::show_message(already_running);
        return;
    }
    if (!room::shown(alram_)) {
        open_popup("expx2");
        return;
    }
    if (!in_bag(name, logo::pocket_cash_num.size())) return;
    room::set_shown(alram_, false);
    room::play(drink_sound);
    logo::transaction([&] {
        logo::exp_num = 2;
        // The hour is stamped with the clock that measures it.
        logo::exp_time = GameClock::sever_time();
        add_bounded(logo::pocket_cash_num[static_cast<size_t>(name)], -1);
        logo::pocket_cash_set();
    });
    RoomShop::start_double_exp();
    refresh_cash_slot(name);
    set_takes_pointer(temp_Img, true);
}

// Runs twice for one use: the first call finds the popup hidden and only asks, the second finds it
// shown and spends the drink.
void Food::use_drink(const std::string& kind) {
    if (!room::shown(alram_)) {
        open_popup(kind);
        return;
    }
    if (!in_bag(name, logo::pocket_cash_num.size())) return;
    room::play(drink_sound);
    const PetProfile& pet = PetProfile::current();
    logo::transaction([&] {
        if (kind == "energy") {
            pet.energy = 1.0f;
        } else if (kind == "feel") {
            pet.feel = 1.0f;
        } else if (kind == "hungry") {
            pet.hungry = 1.0f;
        } else {
            pet.dirty = 1.0f;
            pet.hungry = 1.0f;
            pet.energy = 1.0f;
            pet.feel = 1.0f;
        }
        add_bounded(logo::pocket_cash_num[static_cast<size_t>(name)], -1);
        logo::pocket_cash_set();
    });
    // Only this drink changes the dirt value, so only here must a pet already in the room have its
    // tint brought up to date.
    if (kind == "all") {
        if (Pet* live = room_pets::pet(pet.kind)) live->apply_dirt_tint();
    }
    room::set_shown(alram_, false);
    refresh_cash_slot(name);
    set_takes_pointer(temp_Img, true);
}

void Food::open_popup(const std::string& kind) {
    room::play(btn_sound);
    if (alram_text) alram_text->text = question(kind);
    alram_use_set();
    // The handle is kept so that opening the popup again does not start a second pulse on top of a
    // running one.
    if (alram_ && !pulse_) pulse_ = start_routine(button_ani(*alram_));
    set_takes_pointer(temp_Img, false);
}

void Food::alram_use_set() {
    room::set_shown(alram_, true);
    bool both = logo::dog_first == 1 && logo::cat_first == 1;
    // The choice of pet appears only when both are owned and the item is not the double-experience
    // potion. A drink with just the dog owned shows OK alone.
    bool ok_only = (temp_Img && temp_Img->tag() == "expx2") || !both;
    room::set_shown(btn[0], ok_only);
    room::set_shown(btn[1], !ok_only);
    room::set_shown(btn[2], !ok_only);
}

void Food::use_btn(const std::string& pet) {
    // The pet must be set before the second pass, which fills the current pet's values; "ok"
    // leaves the choice as it was.
    if (pet != "ok") logo::pet = pet;
    if (temp_Img) firstdrag(*temp_Img);
}

void Food::close_btn() {
    room::play(btn_sound);
    room::set_shown(alram_, false);
    set_takes_pointer(temp_Img, true);
}

void Food::Ondrag(engine::GameObject& Img) {
    if (Img.tag() != "biscuit" || !takes_pointer(Img)) return;
    engine::Vec2 pointer = engine::Engine::current().input().pointer_position();
    // The slot keeps the depth it had at the start; only x and y follow the pointer.
    Img.set_position({pointer.x, pointer.y, first.z});
}

void Food::enddrag(engine::GameObject& Img) {
    // A poured food slot is moved and put back by food_give, so the release must not touch it. A
    // slot whose popup is open takes no pointer and is left alone too.
    if (!takes_pointer(Img) || Img.tag() == "pet_food") return;
    // The bag lies over the room, so a treat is caught where it is let go, not wherever it passes.
    if (Img.tag() == "biscuit") {
        engine::Collider2D* under =
            engine::physics_2d().overlap_point(engine::Engine::current().input().pointer_position());
        // The collider hit may sit on a part of the pet, so the pet is looked for up through its
        // parents.
        if (Pet* pet = under ? under->game_object().get_component_in_parent<Pet>() : nullptr) {
            // From here the pet has the slot and puts it back itself, so the reset below is
            // skipped.
            pet->catch_treat(Img);
            return;
        }
    }
    Img.set_position(first);
    if (auto* image = Img.get_component<engine::Image>()) {
        image->sprite = sp;
        image->set_native_size();
    }
}

// Plays the pour with the slot itself: it jumps above the bowl, tilts by 60 degrees for half a
// second while the stream shows, then returns to where the drag began. Without a pouring point it
// tilts in place.
engine::Routine Food::food_give(engine::GameObject& Img) {
    if (food_space) {
        engine::Vec3 at = food_space->position();
        Img.set_position({at.x + 0.4f * room_unit, at.y + 1.0f * room_unit, at.z});
    }
    Img.set_local_rotation(Img.local_rotation() + 60);
    room::set_shown(food_in, true);
    co_await engine::seconds(0.5);
    Img.set_local_rotation(0);
    room::set_shown(food_in, false);
    Img.set_position(first);
    // By now the count has been lowered, so a slot that held its last portion is hidden only after
    // the pour has been seen.
    refresh_food_slot(name);
    co_await engine::seconds(0.1);
    set_takes_pointer(&Img, true);
}
