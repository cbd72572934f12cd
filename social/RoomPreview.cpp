/*
 * Draws a room snapshot into one reusable panel and runs the pets' pose and sparkle routines until
 * the panel is closed. Opening fills the header, then the furniture, then the pets, and sorts
 * everything by height last. That order matters: the pets are placed relative to the anchor that
 * the furniture step has moved, they hide furniture that step may have shown, and the sort reads
 * the final positions. The pose routines read the frames stored in the object at each step, so a
 * later opening can change the art under a running routine. Closing stops the routines and empties
 * their handles, which lets the next opening start them afresh.
 */
#include "social/RoomPreview.h"

#include <charconv>
#include <span>
#include <utility>
#include <vector>

#include "core/PetFrame.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "core/sound_script.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/seams/RoomPools.h"
#include "home/seams/RoomShop.h"

namespace {

using engine::GameObject;
using engine::Sprite;

// Which room image shows which kind of the snapshot's tokens, and from which of the live shop's
// picture sets (the room has one bowl, which both pets share).
struct ImageKind {
    // Index into the snapshot's `items`.
    size_t token;
    // Null for an image without a picture set, which draw_room then keeps hidden.
    const char* pictures;
};
// Indexed by room image, not by token. Image 2 has no pictures, so from there on the tokens run
// one behind the images: image 7 shows token 6.
constexpr ImageKind image_kinds[RoomPreview::room_images] = {
    {0, "cousion"}, {1, "bowl"},        {1, nullptr},      {2, "toilet"},    {3, "toy"},   {4, "bbok"},
    {5, "carpet"},  {6, "cat_cousion"}, {7, "cat_toilet"}, {8, "scratcher"}, {9, "floor"}, {10, "wall"},
};
// The room images that belong to each pet, shown and hidden with it.
constexpr size_t dog_images[] = {0, 3, 5};
// These are room image indexes, as in the table above: 7, 8 and 9 are the three "cat_cousion",
// "cat_toilet" and "scratcher" images.
constexpr size_t cat_images[] = {7, 8, 9};
// `carpet` and `anchor` index the placed objects, `floor_image` the room images, so the two tens
// mean different things.
constexpr size_t carpet = 5, anchor = 10, floor_image = 10;
// The pets stand on either side of the anchor.
constexpr float pet_offset = 100;

void show(GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}
void show(engine::Image* image, bool shown) {
    if (image) image->game_object().set_active(shown);
}
void set_text(engine::Text* text, const std::string& content) {
    if (text) text->text = content;
}

// Reads the leading digits; a text that does not start with a number, or one that overflows,
// leaves 0, which draw_header treats like any place below second.
int rank_number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A pet's frames of its skin and of what it wears: empty where the art does not exist.
bool load_frames(std::array<Sprite, 12>& body, std::array<std::array<Sprite, 2>, 3>& worn,
                 const PetLook& look, bool dog) {
    auto& library = engine::SpriteLibrary::current();
    // The skin is dereferenced unchecked, so a caller must test it first, as draw_pet does. Skin 7
    // of a dog gives "dog_skin_7".
    const std::string skin_atlas = std::string(dog ? "dog_skin_" : "cat_skin_") + std::to_string(*look.skin);
    if (!library.load_atlas(skin_atlas)) return false;
    // The worn atlases use the same sprite names as the body, numbered from 1: body[0] of a cat is
    // "bread_cat1".
    const std::string pose = dog ? "sitdown_dog_" : "bread_cat";
    const size_t frames = dog ? 12 : 4;
    // All twelve entries are written, so a cat's last eight are empty instead of undefined.
    for (size_t j = 0; j < body.size(); ++j)
        body[j] = j < frames ? library.sprite(skin_atlas, pose + std::to_string(j + 1)) : Sprite{};
    constexpr const char* kinds[] = {"clothes", "neck", "hat"};
    for (size_t k = 0; k < 3; ++k) {
        // The frames outlive one opening, so each layer is emptied first; otherwise a pet wearing
        // nothing would keep the former pet's clothes.
        worn[k] = {};
        if (look.worn[k] < 1) continue;
        const std::string atlas = kinds[k] + std::to_string(look.worn[k]);
        // A missing atlas costs only this layer; the pet is still drawn without it.
        if (!library.load_atlas(atlas)) continue;
        for (size_t f = 0; f < 2; ++f) worn[k][f] = library.sprite(atlas, pose + std::to_string(f + 1));
    }
    return static_cast<bool>(body[0]);
}

}  // namespace

// Stays false while the pressed row is still bouncing, since the panel is shown only after that.
bool RoomPreview::is_open() const { return see_rank_win && see_rank_win->active_self(); }

void RoomPreview::open(const RoomSnapshot& room, const Header& header, GameObject* pressed_row) {
    draw_header(header);
    // A pet the player does not keep has no name to show: its label goes with the pet.
    for (auto [label, look] : {std::pair{miri_text[4], &room.dog}, std::pair{miri_text[5], &room.cat}}) {
        set_text(label, look->name);
        if (label) show(&label->game_object(), look->kept);
    }
    draw_room(room);
    // The pets stand beside the anchor, which takes the carpet's place; without that place they
    // have nowhere to stand and are not drawn.
    const bool anchored = room.places[carpet].has_value();
    draw_pet(room.dog, true, anchored);
    draw_pet(room.cat, false, anchored);
    place_in_depth_order();
    if (pressed_row) {
        // The room is already drawn at this point; only showing the panel waits for the bounce.
        start_routine(wait_mri(pressed_row));
    } else {
        show(see_rank_win, true);
    }
    if (Ads::scrip) Ads::scrip->hide_banner();
}

void RoomPreview::draw_header(const Header& header) {
    if (score_img) {
        score_img->set_sprite(score_img_sp[header.race ? 1 : 0]);
        score_img->set_native_size();
    }
    show(miri_rank, header.rank.has_value());
    set_text(miri_text[0], "");
    if (header.rank) {
        const int place = rank_number(*header.rank);
        // Any place other than 1 and 2 gets the third medal, and only that one has its rank
        // written out. Rank "1" uses sprites 0 and 3 with no text; rank "5" uses sprites 2 and 5
        // with the text "5".
        const size_t medal = place == 1 ? 0 : place == 2 ? 1 : 2;
        if (miri_rank) miri_rank->set_sprite(miri_rank_sp[medal]);
        if (miri_rank_bar) miri_rank_bar->set_sprite(miri_rank_sp[3 + medal]);
        if (medal == 2) set_text(miri_text[0], *header.rank);
    }
    set_text(miri_text[1], header.nickname);
    set_text(miri_text[2], header.level);
    set_text(miri_text[3], header.score);
}

void RoomPreview::draw_room(const RoomSnapshot& room) {
    for (size_t i = 0; i < room_images; ++i) {
        engine::Image* image = miri_interiol_img[i];
        if (!image) continue;
        const ImageKind& kind = image_kinds[i];
        const std::optional<int> index = room.items[kind.token];
        const std::vector<Sprite>* pictures = kind.pictures ? RoomShop::pictures_of(kind.pictures) : nullptr;
        // The snapshot was checked against catalog counts, but the picture is taken from the
        // shop's own set, so its real size is checked here too.
        const bool known = index && pictures && static_cast<size_t>(*index) < pictures->size();
        show(image, known);
        if (!known) continue;
        image->set_sprite((*pictures)[static_cast<size_t>(*index)]);
        // The wall and the floor fill the room; the pieces take their pictures' size.
        if (i < floor_image) image->set_native_size();
    }
    for (size_t k = 0; k < placed_objects; ++k) {
        GameObject* piece = miri_interiol[k];
        if (!piece) continue;
        // The snapshot has only ten places, so the anchor, object 10, must be redirected to place
        // 5 to stay within the array.
        const std::optional<engine::Vec2> place = room.places[k == anchor ? carpet : k];
        show(piece, place.has_value());
        if (!place) continue;
        const engine::Vec3 at = piece->local_position();
        // Only x and y come from the snapshot; the piece keeps its own z.
        piece->set_local_position({place->x, place->y, at.z});
    }
}

void RoomPreview::draw_pet(const PetLook& look, bool dog, bool anchored) {
    engine::Image* body = dog ? miri_dog : miri_cat;
    // Only hides: for a pet that is kept, the images stay as draw_room left them, even if the pet
    // itself cannot be drawn.
    for (size_t image : dog ? std::span<const size_t>(dog_images) : std::span<const size_t>(cat_images))
        if (!look.kept) show(miri_interiol_img[image], false);
    PetFrames& frames = dog ? dog_frames_ : cat_frames_;
    // The order of the tests matters, because load_frames dereferences the skin. Art that does not
    // load hides the pet but not its furniture.
    const bool drawn = look.kept && anchored && look.skin && load_frames(frames.body, frames.worn, look, dog);
    show(body, drawn);
    if (!drawn) return;
    if (GameObject* center = miri_interiol[anchor]) {
        // With the anchor at x 50 the dog stands at -50 and the cat at 150, both at the anchor's
        // height.
        const engine::Vec3 at = center->local_position();
        body->game_object().set_local_position({at.x + (dog ? -pet_offset : pet_offset), at.y, 0});
    }
    engine::RoutineHandle& sparkles = dog ? ani_dog_grade : ani_cat_grade;
    if (look.grade == 300 || look.grade == 1000) {
        // A routine left from an earlier opening is stopped before its handle is overwritten, or
        // two would sparkle at once with one of them out of reach.
        if (sparkles) sparkles.stop();
        sparkles = start_routine(back_ani_rank(look.grade == 1000, dog));
    }
    auto& worn_images = dog ? miri_dog_clothes : miri_cat_clothes;
    for (size_t k = 0; k < 3; ++k) {
        // The first of the two pictures decides whether the layer is shown at all.
        const bool worn = static_cast<bool>(frames.worn[k][0]);
        show(worn_images[k], worn);
        if (worn) show_pet_frame(worn_images[k], frames.worn[k][0]);
    }
    engine::RoutineHandle& pose = dog ? dog_ani : cat_ani;
    // A running pose is left alone; it picks up the newly loaded frames at its next step.
    if (!pose) pose = start_routine(dog ? sit_ani() : bread_ani());
}

// Sorts the ten pieces and both pets by falling height and uses the result as sibling order.
// Heights 50, -20 and 120 end up as 120, 50, -20 at indexes 0, 1 and 2. The anchor is left out,
// and hidden pieces take part with the height they last had.
void RoomPreview::place_in_depth_order() {
    // A higher place stands further back; equal heights keep the order the swaps leave them in.
    std::vector<GameObject*> order(miri_interiol.begin(), miri_interiol.begin() + 10);
    order.push_back(miri_dog ? &miri_dog->game_object() : nullptr);
    order.push_back(miri_cat ? &miri_cat->game_object() : nullptr);
    // A null entry sorts as height 0 and is skipped when the indexes are given out.
    auto height = [](GameObject* o) { return o ? o->local_position().y : 0.0f; };
    for (size_t p = 0; p + 1 < order.size(); ++p) {
        for (size_t q = p + 1; q < order.size(); ++q)
            if (height(order[p]) < height(order[q])) std::swap(order[p], order[q]);
    }
    for (size_t p = 0; p < order.size(); ++p)
        if (order[p]) order[p]->set_sibling_index(static_cast<int>(p));
    // Has to come after the loop, which would otherwise move the carpet again; it lies beneath
    // everything whatever its height.
    if (miri_interiol[carpet]) miri_interiol[carpet]->set_as_first_sibling();
}

void RoomPreview::show_pose(bool dog, size_t body_frame, size_t worn_frame) {
    const PetFrames& frames = dog ? dog_frames_ : cat_frames_;
    show_pet_frame(dog ? miri_dog : miri_cat, frames.body[body_frame]);
    auto& worn_images = dog ? miri_dog_clothes : miri_cat_clothes;
    // A worn picture that does not exist leaves the image with the one it already shows, so an
    // item with a single picture does not vanish.
    for (size_t k = 0; k < 3; ++k)
        if (frames.worn[k][worn_frame]) show_pet_frame(worn_images[k], frames.worn[k][worn_frame]);
}

engine::Routine RoomPreview::wait_mri(GameObject* row) {
    // Each factor applies to the scale read at the start, so the steps do not multiply and the
    // last factor, 1.0, restores it. Six steps of 0.02 seconds delay the panel by about 0.12
    // seconds.
    const float s = row->local_scale().x;
    for (float factor : {1.05f, 1.1f, 1.2f, 1.1f, 1.05f, 1.0f}) {
        row->set_local_scale(s * factor);
        co_await engine::seconds(0.02);
    }
    show(see_rank_win, true);
}

engine::Routine RoomPreview::sit_ani() {
    for (size_t j = 0;; j = (j + 1) % 12) {
        // Twelve body frames at 0.1 seconds make a loop of about 1.2 seconds; the clothes have two
        // pictures and use the second in frames 2, 3, 8 and 9. The loop has no end of its own and
        // runs until its handle is stopped.
        show_pose(true, j, j == 2 || j == 3 || j == 8 || j == 9 ? 1 : 0);
        co_await engine::seconds(0.1);
    }
}

engine::Routine RoomPreview::bread_ani() {
    show_pose(false, 0, 0);
    co_await engine::seconds(0.3);
    while (true) {
        // Each of these two frames is held for about 2 seconds, 20 waits of 0.1.
        for (size_t frame : {1, 2}) {
            show_pose(false, frame, 1);
            for (int step = 0; step < 20; ++step) co_await engine::seconds(0.1);
        }
        // A roll of 61 or more adds frame 3 for about 10 seconds; a lower one goes straight back
        // to frame 1.
        if (engine::effect_random().range_int(0, 100) >= 61) {
            show_pose(false, 3, 1);
            for (int step = 0; step < 100; ++step) co_await engine::seconds(0.1);
        }
    }
}

engine::Routine RoomPreview::back_ani_rank(bool s_grade, bool dog) {
    engine::Random& random = engine::effect_random();
    while (true) {
        // Checked in every round, so switching effects off also ends sparkles already running. The
        // routine empties its own handle because nobody else learns that it ended.
        if (!logo::effect) {
            (dog ? ani_dog_grade : ani_cat_grade) = {};
            co_return;
        }
        // A round that gets no sparkle draws nothing and tries again after the usual wait.
        if (GameObject* sparkle = RoomPools::take(&RoomPools::GetPooledObject_grade)) {
            sparkle->set_parent(dog ? dog_back : cat_back);
            sparkle->set_active(true);
            auto* image = sparkle->get_component<engine::Image>();
            // Sparkles are pooled, so colour, position and picture are set on every take instead
            // of relying on what the last use left.
            if (image) image->color = {1, 1, 1, 1};
            sparkle->set_local_position({static_cast<float>(random.range_int(-40, 40)),
                                         static_cast<float>(random.range_int(-50, 40)), 0});
            if (image)
                image->set_sprite((s_grade ? S_sp : R_sp)[static_cast<size_t>(random.range_int(0, 2))]);
        }
        co_await engine::seconds(0.3);
    }
}

void RoomPreview::out_miri_click() {
    // draw_header does not touch the bar when there is no rank, so it is put back here; otherwise
    // an opening without a rank would show the bar of the last ranked one.
    if (miri_rank_bar) miri_rank_bar->set_sprite(miri_rank_sp[3]);
    RoomPools::reset_sparkles();
    sound_script::PlayAudioClip(btn_sound, btn_sound.name(), "sound", 1.0f, false);
    for (engine::RoutineHandle* handle : {&ani_dog_grade, &ani_cat_grade, &cat_ani, &dog_ani}) {
        if (*handle) handle->stop();
        *handle = {};
    }
    show(see_rank_win, false);
    if (Ads::scrip) Ads::scrip->show_banner();
}
