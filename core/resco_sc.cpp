/*
 * Loads the pet's body and worn-item pictures from sprite atlases into the shared frame slots of
 * resco_sc. Tables pair each group of slots with runs of sprite names, and fill() turns a run into
 * lookups in one atlas. A skin change refills the static body slots. An item change refills one of
 * three sets (clothes, neck or hat) and then updates the image worn on the pet. In both cases the
 * atlas is loaded before any slot changes.
 */
#include "core/resco_sc.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/PetFrame.h"
#include "engine/object/GameObject.h"
#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace {

using engine::Sprite;

// Slots from `slot` on hold the sprites named prefix + first ... prefix + last;
// a run without numbers fills one slot with the name alone.
struct Run {
    // The first slot to fill, counted within the row's own slots and independent of the numbers in
    // the sprite names.
    size_t slot;
    std::string_view prefix;
    int first = 0;
    int last = 0;
    bool numbered = true;
};

// For a sprite whose whole name is `name`, such as "basic_center". It targets slot 0 and is paired
// only with rows that hold a single sprite.
Run name_alone(std::string_view name) { return {0, name, 0, 0, false}; }
// A run of one: the first and last numbers are equal, so fill() looks up just one name, such as
// "cat_fishing7".
Run numbered(std::string_view prefix, int number) { return {0, prefix, number, number}; }

// One group of body slots with the runs that fill it. The span points straight at resco_sc's
// static members, as there is a single set of body frames per kind of pet.
struct BodyRow {
    std::span<Sprite> slots;
    std::vector<Run> runs;
};

template <size_t N>
BodyRow body(Frames<N>& frames, std::vector<Run> runs) {
    return {frames, std::move(runs)};
}
// Wraps a lone sprite as a span of length one, so that fill() needs no separate path for it.
BodyRow body(Sprite& sprite, Run run) { return {std::span<Sprite>(&sprite, 1), {run}}; }

// Like BodyRow, but the slots are found only when a set is given. Clothes, neck and hat have the
// same layout, so one table serves all three.
template <class Set>
struct ItemRow {
    std::function<std::span<Sprite>(Set&)> slots;
    std::vector<Run> runs;
};

template <class Set, size_t N>
ItemRow<Set> item(Frames<N> Set::*member, std::vector<Run> runs) {
    // Captures the pointer to the member, not an address, so the same row gives the matching slots
    // of whichever set is passed in.
    return {[member](Set& set) { return std::span<Sprite>(set.*member); }, std::move(runs)};
}
template <class Set>
ItemRow<Set> item(Sprite Set::*member, Run run) {
    return {[member](Set& set) { return std::span<Sprite>(&(set.*member), 1); }, {run}};
}

// Looks up each name in `atlas` and stores the result. Slots that no run covers keep what they
// held before, which matters when one atlas replaces another.
void fill(std::span<Sprite> slots, const std::vector<Run>& runs, const std::string& atlas) {
    auto& library = engine::SpriteLibrary::current();
    for (const Run& run : runs) {
        if (!run.numbered) {
            slots[run.slot] = library.sprite(atlas, run.prefix);
            continue;
        }
        for (int n = run.first; n <= run.last; ++n) {
            // The slot follows the distance from the run's first number: "digging" 2 to 5 from
            // slot 0 puts digging2 in slot 0 and digging5 in slot 3.
            const size_t slot = run.slot + static_cast<size_t>(n - run.first);
            // Names past the end of the slots are skipped, so a run longer than its array writes
            // nothing outside it.
            if (slot < slots.size())
                slots[slot] = library.sprite(atlas, std::string(run.prefix) + std::to_string(n));
        }
    }
}

using R = resco_sc;

const std::vector<BodyRow>& dog_body() {
    // Built on the first call and reused after that. A row with several runs closes gaps in the
    // numbering: the sleeping turn takes 2, then 4 and 5, then 7 to 9, and fills slots 0 to 5
    // without a hole.
    static const std::vector<BodyRow> rows{
        body(R::dog_profile, name_alone("profile_dog")),
        body(R::star_sprite, {{0, "bath_dog_", 1, 3}}),
        body(R::digging_sprite, {{0, "digging", 2, 5}}),
        body(R::dog_barking_sprite, {{0, "barking", 1, 5}}),
        body(R::dog_angry_sprite, {{0, "angry_dog_", 1, 10}}),
        body(R::dog_stretching_sprite, {{0, "stretching_dog_", 1, 15}}),
        body(R::dog_happy_sprite, {{0, "happy_", 1, 7}}),
        body(R::dog_shower_ani_sprite, {{0, "shaking", 1, 4}}),
        body(R::dog_eat_sprite, {{0, "eating_dog_", 1, 10}}),
        body(R::dog_sit_sprite, {{0, "sitdown_dog_", 1, 12}}),
        body(R::dog_poo_sprite, {{0, "poo_dog_", 1, 6}}),
        body(R::dog_sleep_turn_sprite, {{0, "sleeping_turn_dog_", 2, 2},
                                        {1, "sleeping_turn_dog_", 4, 5},
                                        {3, "sleeping_turn_dog_", 7, 9}}),
        body(R::dog_sleep_sprite, {{0, "sleeping_dog_", 1, 6}}),
        body(R::dog_biscuit_sprite, {{0, "eating_snack_dog_", 1, 7}}),
        body(R::dog_ball_sprite, {{0, "playing_ball_dog_", 2, 5}}),
        body(R::dog_bbok_sprite, {{0, "playing_toy_dog_", 1, 10}}),
        body(R::dog_dog_laying, {{0, "dog_laying", 1, 9}}),
        body(R::dog_what_sprite, {{0, "gyauttung", 1, 4}}),
        body(R::dog_sit_down_sprite, {{0, "sit_ing_", 1, 4}}),
        body(R::dog_hand_sprite, {{0, "hand_dog", 1, 6}}),
        body(R::dog_sp, {{0, "bubibubi_dog", 1, 7}}),
        body(R::dog_running, {{0, "dog_running_b", 1, 4}}),
    };
    return rows;
}

const std::vector<BodyRow>& cat_body() {
    // Slot order is frame order and need not follow the numbers: cat_happy7 and cat_happy8 fill
    // slots 0 and 1, and cat_happy1 to cat_happy6 come after them. The digging run starts at slot
    // 8, so cat_digging9 lands there; cat_skin_setting() clears the slots before it.
    static const std::vector<BodyRow> rows{
        body(R::cat_profile, name_alone("profile_cat")),
        body(R::left_cat, numbered("cat_fishing", 7)),
        body(R::right_cat, numbered("cat_fishing", 5)),
        body(R::center_cat, numbered("cat_fishing", 6)),
        body(R::jump_cat_left, numbered("cat_fishing", 15)),
        body(R::jump_cat_right, numbered("cat_fishing", 17)),
        body(R::basic_cat_center, name_alone("basic_center")),
        body(R::basic_cat_right, name_alone("basic_right")),
        body(R::basic_cat_left, name_alone("basic_left")),
        body(R::touch_cat, {{0, "cat_playing", 5, 7}}),
        body(R::dance_cat, {{0, "cat_fishing", 8, 12}}),
        body(R::star_cat, {{0, "cat_fishing", 13, 14}, {2, "cat_fishing", 16, 16}}),
        body(R::shower_sprite, {{0, "cat_wash", 0, 3}}),
        body(R::angry_sprite, {{0, "cat_angry", 1, 8}}),
        body(R::angry_more_sprite, {{0, "cat_super_angry", 1, 3}}),
        body(R::stretching_sprite, {{0, "cat_stretching", 1, 5}, {5, "cat_stretching", 7, 12}}),
        body(R::happy_sprite, {{0, "cat_happy", 7, 8}, {2, "cat_happy", 1, 6}}),
        body(R::shower_ani_sprite, {{0, "cat_shaking", 1, 4}}),
        body(R::eat_sprite, {{0, "cat_eating", 1, 6}}),
        body(R::sit_sprite, {{0, "cat_sitdown", 1, 5}}),
        body(R::poo_sprite, {{8, "cat_digging", 9, 21}}),
        body(R::sleep_sprite, {{0, "cat_sleeping", 2, 6}}),
        body(R::ball_sprite, {{0, "cat_playing", 1, 10}}),
        body(R::scrat_sprite, {{0, "cat_scratching", 1, 7}}),
        body(R::biscuit_sprite,
             {{0, "cat_meow_", 1, 2}, {2, "cat_eating", 1, 4}, {6, "cat_cookie_eating", 1, 2}}),
        body(R::grooming_sprite, {{0, "cat_grooming", 1, 9}}),
        body(R::bread_sprite, {{0, "bread_cat", 1, 4}}),
        body(R::cat_sp, {{0, "bubibubi_cat", 1, 13}}),
        body(R::cat_running, {{0, "bak_cat", 1, 4}}),
    };
    return rows;
}

// The item frames are named after the body frames they are drawn over.
const std::vector<ItemRow<DogItemFrames>>& dog_items() {
    using D = DogItemFrames;
    // Item runs can be shorter than the body's: the angry body has ten frames, its item two. The
    // stretching item joins 1 to 4 and 10 to 13 into slots 0 to 7, so a slot here need not match
    // the body slot of the same index.
    static const std::vector<ItemRow<D>> rows{
        item(&D::angry, {{0, "angry_dog_", 1, 2}}),
        item(&D::barking, {{0, "barking", 1, 2}}),
        item(&D::digging, {{0, "digging", 2, 5}}),
        item(&D::laying, {{0, "dog_laying", 1, 5}}),
        item(&D::eating, {{0, "eating_dog_", 1, 6}}),
        item(&D::snack, {{0, "eating_snack_dog_", 1, 7}}),
        item(&D::gyauttung, {{0, "gyauttung", 1, 4}}),
        item(&D::hand, {{0, "hand_dog", 1, 6}}),
        item(&D::happy, {{0, "happy_", 1, 2}}),
        item(&D::playing_ball, {{0, "playing_ball_dog_", 2, 5}}),
        item(&D::toy, {{0, "playing_toy_dog_", 1, 10}}),
        item(&D::poo, {{0, "poo_dog_", 1, 2}}),
        item(&D::sitdown, {{0, "sitdown_dog_", 1, 2}}),
        item(&D::sit_ing, {{0, "sit_ing_", 1, 4}}),
        item(&D::sleeping, {{0, "sleeping_dog_", 1, 2}}),
        item(&D::sleeping_turn, {{0, "sleeping_turn_dog_", 2, 2},
                                 {1, "sleeping_turn_dog_", 4, 5},
                                 {3, "sleeping_turn_dog_", 7, 9}}),
        item(&D::stretching, {{0, "stretching_dog_", 1, 4}, {4, "stretching_dog_", 10, 13}}),
        item(&D::bubibubi, {{0, "bubibubi_dog", 1, 7}}),
        item(&D::running, {{0, "dog_running_b", 1, 4}}),
    };
    return rows;
}

const std::vector<ItemRow<CatItemFrames>>& cat_items() {
    using C = CatItemFrames;
    // The digging item starts at slot 0 with cat_digging8, while the body starts at slot 8 with
    // cat_digging9. The two numberings must not be used for each other.
    static const std::vector<ItemRow<C>> rows{
        item(&C::happy, numbered("cat_happy", 1)),
        item(&C::meow, numbered("cat_meow_", 1)),
        item(&C::bread, {{0, "bread_cat", 1, 2}}),
        item(&C::angry, {{0, "cat_angry", 1, 4}}),
        item(&C::cookie, {{0, "cat_cookie_eating", 1, 2}}),
        item(&C::digging, {{0, "cat_digging", 8, 20}}),
        item(&C::eating, {{0, "cat_eating", 1, 6}}),
        item(&C::fishing, {{0, "cat_fishing", 4, 12}}),
        item(&C::grooming, {{0, "cat_grooming", 1, 9}}),
        item(&C::playing, {{0, "cat_playing", 1, 7}}),
        item(&C::scratching, {{0, "cat_scratching", 1, 7}}),
        item(&C::sitdown, {{0, "cat_sitdown", 1, 4}}),
        item(&C::sleeping, {{0, "cat_sleeping", 2, 6}}),
        item(&C::stretching, {{0, "cat_stretching", 1, 5}, {5, "cat_stretching", 7, 10}}),
        item(&C::super_angry, {{0, "cat_super_angry", 1, 3}}),
        item(&C::bubibubi, {{0, "bubibubi_cat", 1, 6}}),
        item(&C::bak, {{0, "bak_cat", 1, 4}}),
    };
    return rows;
}

// An atlas that does not exist changes no slot.
bool atlas_exists(const std::string& atlas) { return engine::SpriteLibrary::current().load_atlas(atlas); }

// Callers check the atlas first, because this writes to every row's slots without asking whether
// it exists.
void fill_body(const std::string& atlas, const std::vector<BodyRow>& rows) {
    for (const BodyRow& row : rows) fill(row.slots, row.runs, atlas);
}

std::string without_clone_marks(std::string name) {
    constexpr std::string_view mark = "(Clone)";
    // The search resumes where the mark was cut out, since the rest of the name has moved up to
    // that place. "angry_dog_1(Clone)(Clone)" loses both marks and becomes "angry_dog_1", a name
    // that can be found in an atlas.
    for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at))
        name.erase(at, mark.size());
    return name;
}

// Shows the same frame of the new atlas on the pet's item image. An image that shows no frame yet is left
// as it is, since the pet's next animation step gives it one; a frame the new atlas lacks leaves the
// image hidden rather than drawn as a blank card over the pet.
// The item takes the frame of its atlas that its picture shows now; a picture whose frame the item lacks
// (the stand-in a pet's picture starts with, before the pet is first drawn dressed) takes the item's
// sitting frame, the pose every pet starts in.
void show_on_pet(const std::weak_ptr<engine::GameObject>& image_object, const std::string& atlas,
                 const engine::Sprite& sitting) {
    // The reference is weak, so the image's object may already be gone. Then, or when it has no
    // Image component, nothing is shown and the loaded frames stay in their slots.
    auto object = image_object.lock();
    engine::Image* image = object ? object->get_component<engine::Image>() : nullptr;
    if (!image) return;
    engine::Sprite frame;
    if (image->sprite)
        frame = engine::SpriteLibrary::current().sprite(atlas, without_clone_marks(image->sprite.name()));
    show_pet_frame(image, frame ? frame : sitting);
    // Also brings back an object that hide_on_pet() switched off, once its image holds a sprite.
    object->set_active(static_cast<bool>(image->sprite));
}

void hide_on_pet(const std::weak_ptr<engine::GameObject>& image_object) {
    if (auto object = image_object.lock()) object->set_active(false);
}

// Shared by dogs and cats. `name` selects the set to fill and the image to update, and it also
// begins the atlas name, so "hat" with 3 loads "hat3" into the hat frames.
template <class Set>
void load_item(const std::string& name, int num, const std::vector<ItemRow<Set>>& rows, Set& clothes,
               Set& neck, Set& hat, const WornItemImages& images) {
    Set* frames = name == "clothes" ? &clothes : name == "neck" ? &neck : name == "hat" ? &hat : nullptr;
    // An unknown name stops here, before an image or a slot has changed.
    if (!frames) return;
    const auto& image = name == "clothes" ? images.clothes : name == "neck" ? images.neck : images.hat;
    // Number 0 takes the item off the pet. This comes before the atlas check, so the image is
    // hidden even if no atlas loads.
    if (num == 0) hide_on_pet(image);
    // For number 0 the slots are still refilled, from the atlas of item 1, while the image stays
    // hidden.
    const std::string atlas = name + std::to_string(num == 0 ? 1 : num);
    // For any other number, a missing atlas leaves both the old frames and the image as they were.
    if (!atlas_exists(atlas)) return;
    for (const ItemRow<Set>& row : rows) fill(row.slots(*frames), row.runs, atlas);
    // Must follow the fill: sitdown[0] is the fallback pose, and before the loop it would still
    // belong to the previous item.
    if (num != 0) show_on_pet(image, atlas, frames->sitdown[0]);
}

}  // namespace

// Number 2 loads "dog_skin_2". If that atlas does not exist, the dog keeps its present frames.
void resco_sc::dog_skin_setting(int num) {
    const std::string atlas = "dog_skin_" + std::to_string(num);
    if (atlas_exists(atlas)) fill_body(atlas, dog_body());
}

void resco_sc::cat_skin_setting(int num) {
    const std::string atlas = "cat_skin_" + std::to_string(num);
    // Leaves before the digging slots below are cleared, so a missing atlas keeps the present cat
    // whole.
    if (!atlas_exists(atlas)) return;
    // The first eight digging slots belong to no frame of this skin.
    std::fill(poo_sprite.begin(), poo_sprite.begin() + 8, Sprite{});
    // Comes after the clearing, and the digging row writes only from slot 8 on, so the first eight
    // slots stay empty.
    fill_body(atlas, cat_body());
}

// Changes one worn item and leaves the other two alone. The body frames are not touched, so skin
// and items can be set separately.
void resco_sc::dog_setting(const std::string& name, int num) {
    load_item(name, num, dog_items(), dog_clothes, dog_neck, dog_hat, dog_worn_images);
}

// The cat's counterpart, with its own table, sets and images, so dressing the cat does not alter
// what the dog wears.
void resco_sc::cat_setting(const std::string& name, int num) {
    load_item(name, num, cat_items(), cat_clothes, cat_neck, cat_hat, cat_worn_images);
}
