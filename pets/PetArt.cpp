/*
 * Finds a pet animation frame by the name of its array and an index. The first lookup builds one
 * table that joins the body animations with the worn-item animations, whose names are put together
 * from pet, item kind and suffix. The table holds views into the sprite arrays of resco_sc, not
 * copies, so sprites loaded into those arrays later are found without rebuilding it. A slot that
 * exists but is still empty yields a placeholder, while an unknown name or index yields an empty
 * sprite.
 */
#include "pets/PetArt.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/resco_sc.h"
#include "engine/sprite/SpriteLibrary.h"

namespace {

using engine::Sprite;
using R = resco_sc;

// The two overloads give an array and a single sprite the same shape, so the table needs no
// special case; a single sprite becomes a span of length one, valid at index 0.
template <size_t N>
std::span<Sprite> slots(Frames<N>& frames) {
    return frames;
}
std::span<Sprite> slots(Sprite& single) { return {&single, 1}; }

// One animation's member of a worn-item frame set.
template <class Set>
struct Member {
    // A view, not a copy: the text must outlive the member, as the string literals below do.
    std::string_view suffix;
    // Frame arrays of different lengths are different types; hiding the field behind a function
    // lets them all stand in one list.
    std::function<std::span<Sprite>(Set&)> of;
};
template <class Set, class Field>
Member<Set> member(std::string_view suffix, Field Set::*field) {
    // Captures which field to read, not a particular set, so one member serves clothes, neck and
    // hat alike. The field's type picks the `slots` overload.
    return {suffix, [field](Set& set) { return slots(set.*field); }};
}

struct Array {
    // Points into the static sprite storage, so entries stay valid as long as those arrays are
    // changed in place.
    std::span<Sprite> slots;
    // True for worn items, false for bodies; it decides the size of the placeholder for an empty
    // slot.
    bool overlay;
};
using Registry = std::map<std::string, Array, std::less<>>;

template <class Set>
void add_item_sets(Registry& r, const std::vector<Member<Set>>& members, std::string_view pet,
                   std::initializer_list<std::pair<std::string_view, Set*>> kinds) {
    for (auto [kind, set] : kinds) {
        for (const Member<Set>& m : members) {
            // Pet "dog", kind "hat" and suffix "happy" give the key "dog_hat_happy". A key made
            // twice would silently replace the earlier entry, so suffixes must differ within one
            // pet's list.
            r[std::string(pet) + "_" + std::string(kind) + "_" + std::string(m.suffix)] = {m.of(*set), true};
        }
    }
}

const Registry& registry() {
    // Built on the first call and constant afterwards. The sprites behind the spans can still
    // change, because only the table itself is const.
    static const Registry built = [] {
        Registry r;
        // These keys are the exact texts to pass to pet_frame, and they follow no single pattern:
        // the dog eats under "dog_eat_sprite", the cat under "eat_sprite". A misspelled key fails
        // only at run time, as an empty sprite.
        const std::pair<std::string_view, std::span<Sprite>> bodies[] = {
            {"star_sprite", slots(R::star_sprite)},
            {"dog_barking_sprite", slots(R::dog_barking_sprite)},
            {"dog_angry_sprite", slots(R::dog_angry_sprite)},
            {"dog_stretching_sprite", slots(R::dog_stretching_sprite)},
            {"dog_happy_sprite", slots(R::dog_happy_sprite)},
            {"dog_shower_ani_sprite", slots(R::dog_shower_ani_sprite)},
            {"dog_eat_sprite", slots(R::dog_eat_sprite)},
            {"dog_sit_sprite", slots(R::dog_sit_sprite)},
            {"dog_poo_sprite", slots(R::dog_poo_sprite)},
            {"dog_sleep_turn_sprite", slots(R::dog_sleep_turn_sprite)},
            {"dog_sleep_sprite", slots(R::dog_sleep_sprite)},
            {"dog_biscuit_sprite", slots(R::dog_biscuit_sprite)},
            {"dog_ball_sprite", slots(R::dog_ball_sprite)},
            {"dog_bbok_sprite", slots(R::dog_bbok_sprite)},
            {"dog_dog_laying", slots(R::dog_dog_laying)},
            {"dog_what_sprite", slots(R::dog_what_sprite)},
            {"dog_sit_down_sprite", slots(R::dog_sit_down_sprite)},
            {"dog_hand_sprite", slots(R::dog_hand_sprite)},
            {"dog_sp", slots(R::dog_sp)},
            {"left_cat", slots(R::left_cat)},
            {"right_cat", slots(R::right_cat)},
            {"center_cat", slots(R::center_cat)},
            {"jump_cat_left", slots(R::jump_cat_left)},
            {"jump_cat_right", slots(R::jump_cat_right)},
            {"basic_cat_center", slots(R::basic_cat_center)},
            {"basic_cat_right", slots(R::basic_cat_right)},
            {"basic_cat_left", slots(R::basic_cat_left)},
            {"touch_cat", slots(R::touch_cat)},
            {"dance_cat", slots(R::dance_cat)},
            {"star_cat", slots(R::star_cat)},
            {"shower_sprite", slots(R::shower_sprite)},
            {"angry_sprite", slots(R::angry_sprite)},
            {"angry_more_sprite", slots(R::angry_more_sprite)},
            {"stretching_sprite", slots(R::stretching_sprite)},
            {"happy_sprite", slots(R::happy_sprite)},
            {"shower_ani_sprite", slots(R::shower_ani_sprite)},
            {"eat_sprite", slots(R::eat_sprite)},
            {"sit_sprite", slots(R::sit_sprite)},
            {"poo_sprite", slots(R::poo_sprite)},
            {"sleep_sprite", slots(R::sleep_sprite)},
            {"ball_sprite", slots(R::ball_sprite)},
            {"scrat_sprite", slots(R::scrat_sprite)},
            {"biscuit_sprite", slots(R::biscuit_sprite)},
            {"grooming_sprite", slots(R::grooming_sprite)},
            {"bread_sprite", slots(R::bread_sprite)},
            {"cat_sp", slots(R::cat_sp)},
        };
        for (auto [name, frames] : bodies) r[std::string(name)] = {frames, false};

        using D = DogItemFrames;
        // Each member is entered once per item kind, so the dog's 17 make 51 keys. A field added
        // to DogItemFrames needs its line here too, or its frames cannot be found by name.
        add_item_sets<D>(
            r,
            {member("angry", &D::angry), member("barking", &D::barking), member("laying", &D::laying),
             member("eating", &D::eating), member("snack", &D::snack), member("gyauttung", &D::gyauttung),
             member("hand", &D::hand), member("happy", &D::happy), member("playing_ball", &D::playing_ball),
             member("toy", &D::toy), member("poo", &D::poo), member("sitdown", &D::sitdown),
             member("sit_ing", &D::sit_ing), member("sleeping", &D::sleeping),
             member("sleeping_turn", &D::sleeping_turn), member("stretching", &D::stretching),
             member("bubibubi", &D::bubibubi)},
            "dog", {{"clothes", &R::dog_clothes}, {"neck", &R::dog_neck}, {"hat", &R::dog_hat}});
        using C = CatItemFrames;
        // The cat's 16 members make 48 keys. Some suffixes match the dog's, such as "happy", and
        // the pet's name in front keeps the keys apart.
        add_item_sets<C>(
            r,
            {member("happy", &C::happy), member("meow", &C::meow), member("bread", &C::bread),
             member("angry", &C::angry), member("cookie", &C::cookie), member("digging", &C::digging),
             member("eating", &C::eating), member("fishing", &C::fishing), member("grooming", &C::grooming),
             member("playing", &C::playing), member("scratching", &C::scratching),
             member("sitdown", &C::sitdown), member("sleeping", &C::sleeping),
             member("stretching", &C::stretching), member("super_angry", &C::super_angry),
             member("bubibubi", &C::bubibubi)},
            "cat", {{"clothes", &R::cat_clothes}, {"neck", &R::cat_neck}, {"hat", &R::cat_hat}});
        return r;
    }();
    return built;
}

// Placeholders take a fixed size by kind, since an empty slot has no sprite to measure.
constexpr engine::Vec2 body_size{320, 320};
constexpr engine::Vec2 overlay_size{180, 90};

// The library keeps one placeholder per empty slot, so that a frame compares equal to itself.
Sprite placeholder(const std::string& array_name, int index, bool overlay) {
    // The key joins array name and index, so slot 2 of "dog_hat_happy" asks for "dog_hat_happy 2"
    // each time, and two empty slots never share a key.
    return engine::SpriteLibrary::current().placeholder("pets", array_name + " " + std::to_string(index),
                                                        overlay ? overlay_size : body_size);
}

}  // namespace

engine::Sprite pet_frame(std::string_view array_name, int index) {
    const auto& r = registry();
    // The map's transparent comparison lets the view be looked up without first making a string of
    // it.
    auto it = r.find(array_name);
    // The index is tested for being negative before the cast to size_t, which would turn -1 into a
    // huge number. With four slots, 0 to 3 pass and 4 gives an empty sprite.
    if (it == r.end() || index < 0 || index >= static_cast<int>(it->second.slots.size())) return {};
    const Sprite& frame = it->second.slots[static_cast<size_t>(index)];
    // Tested at each call, so the real sprite takes the placeholder's place as soon as it is
    // loaded. The map's own key is passed because the placeholder needs a std::string.
    return frame ? frame : placeholder(it->first, index, it->second.overlay);
}
