// The room preview's panel: the header over another player's room, the room itself (wall, floor, the
// ten pieces, the two pets with what they wear and their sparkle anchors) and the close button.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "social/scene/SocialBuild.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

const Place panel_place{{0, 40}, {980, 1500}};
const Place header_bar{{0, 610}, {900, 120}};
const Place medal_place{{-370, 610}, {96, 110}};
const Place close_place{{420, 690}, {110, 90}};
// The room is drawn at a smaller scale through a window in the panel.
const Place view_place{{0, -60}, {920, 1100}};
constexpr float room_scale = 0.8f;
// Low enough that the floor reaches the window's bottom edge.
const engine::Vec3 room_at{0, -120, 0};
// The wall, its window, the wainscot and the floor in the room's frame, as the home room lays them out.
const Place wall_place{{0, 755}, {1080, 710}};
const Place window_place{{0, 540}, {400, 260}};
const Place wainscot_place{{0, 350}, {1080, 100}};
const Place floor_place{{0, -120}, {1080, 840}};
const engine::Vec2 pet_size{300, 300};
// Each placed piece's picture: the room image on it (none: the room's own piece), and its pivot.
struct PiecePicture {
    int image;
    engine::Vec2 pivot = {0.5f, 0.5f};
};
constexpr PiecePicture piece_pictures[10] = {{0}, {1}, {3}, {4}, {5}, {6}, {-1}, {7, {0.5f, 0.1f}}, {8}, {9}};

engine::Image& room_image(Kit& kit, RoomPreview& preview, const std::string& name, GameObject* parent,
                          Place place, size_t index) {
    // Its picture comes from the snapshot when the preview opens.
    engine::Image& image = kit.panel(name, parent, place, scene_kit::palette::white, false);
    preview.miri_interiol_img[index] = &image;
    return image;
}

void build_pet(Kit& kit, RoomPreview& preview, GameObject& layer, bool dog) {
    const std::string pet = dog ? "dog" : "cat";
    engine::Image& body = kit.panel("miri_" + pet, &layer, {{0, 0}, pet_size}, palette::white, false);
    (dog ? preview.miri_dog : preview.miri_cat) = &body;
    auto& worn = dog ? preview.miri_dog_clothes : preview.miri_cat_clothes;
    for (size_t k = 0; k < 3; ++k)
        worn[k] = &kit.panel("miri_" + pet + "_clothes_" + std::to_string(k), &body.game_object(), {},
                             palette::white, false);
    (dog ? preview.dog_back : preview.cat_back) = &kit.object(pet + "_back", &body.game_object());
}

}  // namespace

RoomPreview& build_room_preview(Kit& kit, HomeSceneParts& parts) {
    // The preview's sequences run on a holder that stays active, so they start before the panel shows.
    RoomPreview& preview = kit.object("room_preview", &parts.canvas).add_component<RoomPreview>();
    engine::Image& panel = kit.window("see_rank_win", &parts.canvas, panel_place, palette::cream);
    GameObject& window = panel.game_object();
    preview.see_rank_win = &window;
    preview.btn_sound = scene_kit::sound("click");
    for (size_t k = 0; k < 3; ++k) {
        preview.miri_rank_sp[k] = kit.art("rank_medal_" + std::to_string(k), medal_place.size);
        preview.miri_rank_sp[3 + k] = kit.art("rank_bar_" + std::to_string(k), header_bar.size);
    }
    preview.score_img_sp = {kit.art("deco_icon", {60, 60}), kit.art("race_icon", {60, 60})};
    preview.R_sp = {scene_kit::art(room_atlas, "sparkle_r_0", {40, 40}),
                    scene_kit::art(room_atlas, "sparkle_r_1", {40, 40})};
    preview.S_sp = {scene_kit::art(room_atlas, "sparkle_s_0", {40, 40}),
                    scene_kit::art(room_atlas, "sparkle_s_1", {40, 40})};

    // The room, clipped to its window.
    engine::Image& view = kit.panel("miri_view", &window, view_place, palette::ink);
    view.game_object().add_component<engine::Mask>();
    GameObject& room = kit.object("miri_room", &view.game_object());
    room.set_local_position(room_at);
    room.set_local_scale(room_scale);
    room_image(kit, preview, "miri_wall", &room, wall_place, 11);
    Kit room_art(kit.scene(), room_atlas);
    room_art.picture("miri_window", &room, window_place, "window");
    room_art.picture("miri_wainscot", &room, wainscot_place, "wainscot");
    room_image(kit, preview, "miri_floor", &room, floor_place, 10);
    GameObject& layer = kit.object("miri_layer", &room);
    for (size_t k = 0; k < 10; ++k) {
        GameObject& piece = kit.object("miri_interiol_" + std::to_string(k), &layer);
        preview.miri_interiol[k] = &piece;
        const PiecePicture& picture = piece_pictures[k];
        if (picture.image < 0) {
            room_art.picture("miri_interior_6", &piece, {{0, 0}, {160, 200}}, "interior_6");
            continue;
        }
        engine::Image& image = room_image(kit, preview, "miri_interiol_img_" + std::to_string(picture.image),
                                          &piece, {}, static_cast<size_t>(picture.image));
        image.game_object().set_pivot(picture.pivot);
    }
    preview.miri_interiol[10] = &kit.object("miri_interiol_10", &layer);
    build_pet(kit, preview, layer, true);
    build_pet(kit, preview, layer, false);

    // The header: medal and bar, rank, nickname, level, score, and the pets' names under the room.
    preview.miri_rank_bar = &kit.picture("miri_rank_bar", &window, header_bar, "rank_bar_2");
    preview.miri_rank = &kit.picture("miri_rank", &window, medal_place, "rank_medal_2");
    preview.miri_text[0] = &kit.text("miri_text_0", &window, medal_place, "", 30);
    preview.miri_text[1] = &kit.text("miri_text_1", &window, {{-90, 610}, {380, 60}}, "", 40);
    preview.miri_text[2] = &kit.text("miri_text_2", &window, {{150, 610}, {100, 60}}, "", 34);
    preview.score_img = &kit.picture("score_img", &window, {{250, 610}, {60, 60}}, "deco_icon");
    preview.miri_text[3] = &kit.text("miri_text_3", &window, {{350, 610}, {140, 60}}, "", 40);
    preview.miri_text[4] = &kit.text("miri_text_4", &window, {{-230, -660}, {400, 60}}, "", 40);
    preview.miri_text[5] = &kit.text("miri_text_5", &window, {{230, -660}, {400, 60}}, "", 40);
    kit.button(
        "miri_close", &window, close_place, [&preview](GameObject&) { preview.out_miri_click(); }, "X",
        palette::butter);
    return preview;
}
