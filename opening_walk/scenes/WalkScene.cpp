// The walk scene: what it shows, where, and which of its objects the walk drives.
#include <string>

#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "core/fall_sc.h"
#include "home/PetLooks.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "opening_walk/take_a_walk.h"
#include "opening_walk/view/HoldButton.h"
#include "opening_walk/view/SpotCollider.h"
#include "opening_walk/view/SpotMarker.h"
#include "opening_walk/view/ViewCamera.h"
#include "opening_walk/webcam.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Scene;
using engine::Text;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

// The flat view's picture reaches 3500 units past each side and 2529 past the top and the bottom,
// as far as the arrows scroll it.
const Place back_group_place{{0, 0}, {8080, 6978}};
// A Place is an offset `at` from the parent and a `size`; the layout counts y upwards, so the
// balances at 880 are near the top and the controls at -700 near the bottom.
const Place spot_button_place{{0, 0}, {170, 170}};
const Place marker_place{{0, 0}, {200, 200}};
const Place pet_place{{0, 0}, {300, 300}};
const Place worn_place{{0, 0}, {300, 300}};
const Place dust_place{{0, -120}, {340, 140}};
const engine::Vec2 leaf_size{60, 60};

const Place coin_icon_place{{-460, 880}, {90, 90}};
const Place coin_txt_place{{-270, 880}, {260, 80}};
const Place ruby_icon_place{{20, 880}, {90, 90}};
const Place ruby_txt_place{{200, 880}, {240, 80}};
// The spot count and its clock sit on a plate of their own: the park's flowers scroll under them.
const Place counter_plate_place{{-195, 760}, {530, 96}};
// The count spans x -450 to -210 and the clock -190 to 70, both within the plate's -460 to 70.
// Widening or moving either one means adjusting counter_plate_place too.
const Place num_txt_place{{-330, 760}, {240, 80}};
const Place time_txt_place{{-60, 760}, {260, 80}};
const Place plus_place{{160, 760}, {100, 100}};
const Place effect_place{{460, 760}, {110, 110}};
const Place help_place{{460, 630}, {110, 110}};
// The bottom controls stand clear of the banner the walk moves to the screen's bottom edge.
const Place place_setting_place{{-430, -700}, {160, 140}};
const Place return_place{{430, -700}, {160, 140}};

// The group is just as large as its arrows need: 160 + 70 = 230 to each side gives 460, and 140 +
// 70 = 210 up and down gives 420.
const Place direct_group_place{{0, -570}, {460, 420}};
const Place right_place{{160, 0}, {140, 140}};
const Place left_place{{-160, 0}, {140, 140}};
const Place up_place{{0, 140}, {140, 140}};
const Place down_place{{0, -140}, {140, 140}};

const Place window_place{{0, 0}, {860, 900}};
const Place window_title_place{{0, 330}, {800, 100}};
// The two choices span -350 to -30 and 30 to 350, which leaves a gap of 60 between them and 80 to
// the window's edges at 430.
const Place window_left_button{{-190, 20}, {320, 320}};
const Place window_right_button{{190, 20}, {320, 320}};
const Place window_close_place{{0, -330}, {300, 120}};
const Place video_time_place{{0, 0}, {300, 100}};
// The text reaches from 320 down to -240, and the close button's upper edge is at -270, so a
// taller text box would run into the button.
const Place help_text_place{{0, 40}, {780, 560}};
// The camera notice stands above the help window that the first walk opens with it, below the counters.
const Place notice_place{{0, 560}, {800, 180}};
// The notice spans y 470 to 650. The window's top edge is at 450 and the counter plate's lower
// edge at 712, so there is little room to grow either way.
const Place notice_text_place{{0, 0}, {770, 160}};
const Place button_label_place{{0, 0}, {300, 100}};

constexpr const char* walk_atlas = "walk";
// The alpha of 0.75 lets the covered button show through dimly while the remaining minutes stand
// on top.
const Color overlay_color{0.2f, 0.2f, 0.25f, 0.75f};

const char* const help_text =
    "화면의 구덩이를 누르면 아이가 땅을 파서 코인과 루비를 찾아요.\n"
    "구덩이는 20분마다 하나씩, 다섯 개까지 다시 생겨요.\n"
    "+ 버튼으로 루비나 광고로 다섯 개를 채울 수 있어요.";
const char* const notice_text = "카메라 권한이 없어 평면 화면으로 산책해요.";

// Makes a plain coloured panel without a sprite. Callers that want a picture set the sprite on the
// returned Image, as the holes do at once and the background does in take_a_walk::awake.
Image& picture(Kit& kit, const std::string& name, GameObject* parent, Place place,
               Color color = palette::white) {
    return kit.panel(name, parent, place, color);
}

// The caption becomes a child text named after the button, so it moves and hides with it. The
// object is returned so that callers can restyle its Image or switch it off.
GameObject& button(Kit& kit, const std::string& name, GameObject* parent, Place place,
                   std::function<void(GameObject&)> pressed, const std::string& caption = "") {
    GameObject& o = kit.button(name, parent, place, std::move(pressed), "", palette::blush).game_object();
    if (!caption.empty()) kit.text(name + "_txt", &o, button_label_place, caption, 52);
    return o;
}

// Windows made here share window_place; a caller that needs another size changes it afterwards. An
// empty title adds no title text.
GameObject& window(Kit& kit, const std::string& name, GameObject* parent, const std::string& title) {
    GameObject& o = kit.window(name, parent, window_place).game_object();
    if (!title.empty()) kit.text(name + "_title", &o, window_title_place, title, 56);
    return o;
}

// The prefab's builder runs later, when a pool makes an object, so it captures the name by value.
// The drop is no raycast target, so that it does not take taps meant for what lies under it.
engine::Prefab drop(const std::string& name) {
    return {name, [name](GameObject& o) {
                o.set_size({40, 40});
                auto& image = o.add_component<Image>(scene_kit::art(walk_atlas, name, {40, 40}));
                image.raycast_target = false;
            }};
}

}  // namespace

// Creates the objects and fills in the fields of take_a_walk and webcam. take_a_walk::awake reads
// many of these fields, such as the sprites, prefabs and groups, so they must be set before it
// runs. Order of creation matters too: later children of the same parent lie above earlier ones
// and get the tap first. The button handlers hold the walk by reference, so it has to live as long
// as the buttons do.
void build_walk_scene(Scene& scene) {
    Kit kit(scene, walk_atlas);
    GameObject& root = kit.canvas(palette::mint);

    // The camera view's 3-D space: the camera the gyroscope turns, the picture's own camera, the spots.
    auto& main_camera = scene.create("camera").add_component<ViewCamera>();
    auto& picture_camera = scene.create("Cam").add_component<ViewCamera>();
    GameObject& spots_3d = scene.create("place_group");

    GameObject& screen = picture(kit, "objScreen", &root, full_screen, palette::sky).game_object();
    screen.set_active(false);
    // The size is the visible 1080 by 1920 plus the scroll range on both sides: 1080 + 2 * 3500 =
    // 8080 and 1920 + 2 * 2529 = 6978. The sprite is left open here because the season decides it
    // when the walk starts.
    Image& background = picture(kit, "back_group", &root, back_group_place);
    background.game_object().set_active(false);

    // The two views keep their spots apart: markers that stand for 3-D spots go here, the tappable
    // buttons of the flat view into the next group. Both lie below the pet, which is created after
    // them.
    GameObject& marks = kit.object("place_marks", &root, full_screen);
    GameObject& flat_spots = kit.object("place_easy", &root, full_screen);
    // The walker shows its skin's frames once the walk starts; the frames are the room's, loaded here too
    // for a walk opened on its own.
    pet_looks::load_skins();
    // Both kinds are dressed, because which pet walks is read from logo::pet only when the walk
    // runs.
    pet_looks::dress(PetKind::dog);
    pet_looks::dress(PetKind::cat);
    GameObject& pet = kit.sprite_picture("take_a_walk", &root, pet_place).game_object();
    // The walk component sits on the pet's own picture, so the worn layers and the dust made below
    // as children follow the pet wherever it moves.
    auto& walk = pet.add_component<take_a_walk>();
    walk.camera = &main_camera;
    walk.back_group = &background.game_object();
    // Four pictures, one per season; awake picks one with an index from 0 to 3.
    walk.back_sp = kit.frames<4>("walk_back", back_group_place.size);
    walk.btn_sound = scene_kit::sound("click");
    walk.dig_1 = scene_kit::sound("dig_1");
    walk.dig_2 = scene_kit::sound("dig_2");
    walk.coin_sound = scene_kit::sound("coin");
    walk.ruby_Get = scene_kit::sound("ruby_get");
    walk.buy_ruby = scene_kit::sound("reward");

    auto dig_button = [&walk](GameObject& pressed) { walk.place_click_btn(pressed); };
    // Each index gets three objects: a 3-D spot with a collider, a marker picture tied to that
    // spot and the main camera, and a flat button. Spots and flat buttons start hidden, and
    // take_a_walk::place_check shows as many as the stock holds in the view in use.
    for (size_t i = 0; i < walk.place.size(); ++i) {
        GameObject& spot = scene.create("place_" + std::to_string(i), &spots_3d);
        // take_a_walk::update digs only at a hit object with this tag, and it takes the index from
        // the number in the object's name. Changing the tag or the "place_" names here breaks
        // digging in the camera view.
        spot.set_tag("item");
        spot.add_component<SpotCollider>();
        spot.set_active(false);
        walk.place[i] = &spot;
        Image& hole = picture(kit, "place_mark_" + std::to_string(i), &marks, marker_place);
        hole.sprite = kit.art("hole", marker_place.size);
        auto& mark = hole.game_object().add_component<SpotMarker>();
        mark.spot = spot.get_component<SpotCollider>();
        mark.camera = &main_camera;
        // The flat button's name is the bare index, and the handler receives nothing but the
        // pressed object.
        GameObject& flat = button(kit, std::to_string(i), &flat_spots, spot_button_place, dig_button);
        Image& flat_hole = *flat.get_component<Image>();
        flat_hole.sprite = kit.art("hole", spot_button_place.size);
        // button() tints its image blush; white brings back the hole's own colours.
        flat_hole.color = palette::white;
        flat.set_active(false);
        walk.place_easy[i] = &flat;
    }

    // The three layers have the pet's size of 300 by 300 and its centre, so their frames line up
    // with the body. Clothes come first and the hat last, so that the hat lies on top.
    walk.clothes = &kit.sprite_picture("clothes", &pet, worn_place);
    walk.neck = &kit.sprite_picture("neck", &pet, worn_place);
    walk.hat = &kit.sprite_picture("hat", &pet, worn_place);
    walk.dust = &kit.picture("dust", &pet, dust_place).game_object();
    walk.dust->set_active(false);

    // Coins and rubies share this group: awake gives it to both pools. As it is created before the
    // balances, the drops pass beneath their icons and numbers.
    walk.coin_group = &kit.object("coin_group", &root, full_screen);
    walk.falling_group = &kit.object("falling_group", &root, full_screen);
    walk.PoolObj_coin = drop("coin");
    walk.PoolObj_cashani = drop("ruby");
    // The kit is local to this function and gone when the pool builds a leaf, so the builder
    // captures nothing and loads the eight frames through scene_kit with the atlas name.
    walk.PoolObj_falling = {"leaf", [](GameObject& o) {
                                o.set_size(leaf_size);
                                o.add_component<Image>().raycast_target = false;
                                o.add_component<fall_sc>().falling_sp =
                                    scene_kit::frames<8>(walk_atlas, "leaf", leaf_size);
                            }};

    // The balances and the spot count.
    walk.coin_icon = &kit.picture("coin_icon", &root, coin_icon_place, "coin").game_object();
    walk.coin_txt = &kit.text("coin_txt", &root, coin_txt_place, "0", 52);
    walk.ruby_icon = &kit.picture("ruby_icon", &root, ruby_icon_place, "ruby").game_object();
    walk.ruby_txt = &kit.text("ruby_txt", &root, ruby_txt_place, "0", 52);
    kit.plate("counter_plate", &root, counter_plate_place);
    // The text is only a start value; write_count replaces it with the real stock.
    walk.num_txt = &kit.text("num_txt", &root, num_txt_place, "5/5", 52);
    walk.time_txt = &kit.text("time_txt", &root, time_txt_place, "00:00", 52);

    // Five buttons share this handler: plus, effect, buy_ruby, video and close. Onclick is given
    // just the pressed object to tell them apart, so treat their names as part of the contract.
    auto on_click = [&walk](GameObject& pressed) { walk.Onclick(pressed); };
    auto help_click = [&walk](GameObject& pressed) { walk.help_click(pressed); };
    button(kit, "plus", &root, plus_place, on_click, "+");
    // The order counts: awake shows entry 0 when effects are on and entry 1 when they are off.
    walk.effect_sp = {kit.art("effect_on", effect_place.size), kit.art("effect_off", effect_place.size)};
    walk.effect_img = button(kit, "effect", &root, effect_place, on_click).get_component<Image>();
    button(kit, "help", &root, help_place, help_click, "?");
    kit.art_button(
        "place_setting", &root, place_setting_place,
        [&walk](GameObject& pressed) { walk.place_setting(pressed); }, "", "walk_reset");
    kit.art_button(
        "return", &root, return_place, [&walk](GameObject&) { walk.return_(); }, "", "walk_home");

    // The flat view's arrows, under the spots: a spot over an arrow takes the tap.
    walk.direct_group = &kit.object("direct_group", &root, direct_group_place);
    walk.direct_group->set_active(false);
    const std::pair<const char*, Place> arrows[] = {
        {"right", right_place}, {"left", left_place}, {"up", up_place}, {"down", down_place}};
    // The direction's name is used twice, as the object's name and to find its picture, so "left"
    // loads "arrow_left". HoldButton reports press and release separately, which lets scrolling
    // last as long as the finger stays down.
    for (const auto& [arrow, place] : arrows) {
        Image& arrow_image = kit.cover(arrow, walk.direct_group, place, palette::white);
        arrow_image.sprite = kit.art(std::string("arrow_") + arrow, place.size);
        GameObject& o = arrow_image.game_object();
        auto& hold = o.add_component<HoldButton>();
        hold.on_press = [&walk](GameObject& pressed) { walk.on_direction(pressed); };
        hold.on_release = [&walk](GameObject& pressed) { walk.off_direction(pressed); };
    }
    // The arrows were created after the spots and would lie above them. Taking over the index of
    // flat_spots puts the group right below it and moves flat_spots up by one.
    walk.direct_group->set_sibling_index(flat_spots.sibling_index());

    // The refill window; the ad cooldown covers its video button while it runs.
    walk.plus_win = &window(kit, "plus_win", &root, "5/5");
    button(kit, "buy_ruby", walk.plus_win, window_left_button, on_click, "50");
    button(kit, "video", walk.plus_win, window_right_button, on_click, "AD");
    // The cover has the video button's place and is created after it, so it lies on top. The
    // minutes are its child, and take_a_walk::video_timer shows and hides both by switching the
    // cover alone.
    walk.video_timer_obj =
        &kit.cover("video_timer_obj", walk.plus_win, window_right_button, overlay_color).game_object();
    walk.video_time_txt =
        &kit.text("video_time_txt", walk.video_timer_obj, video_time_place, "0 Min", 52, palette::white);
    walk.video_timer_obj->set_active(false);
    button(kit, "close", walk.plus_win, window_close_place, on_click, "X");

    walk.ad_skip_win = &window(kit, "ad_skip_win", &root, "");
    button(
        kit, "use_ad_skip", walk.ad_skip_win, window_left_button,
        [&walk](GameObject&) { walk.use_ad_skip(); }, "티켓");
    button(
        kit, "show_ad", walk.ad_skip_win, window_right_button, [&walk](GameObject&) { walk.show_ad(); },
        "AD");
    button(
        kit, "close_ad_skip", walk.ad_skip_win, window_close_place,
        [&walk](GameObject&) { walk.close_ad_skip(); }, "X");

    // No title here: the help text reaches up to 320, and a title would start at 280 and overlap
    // it.
    walk.help_win = &window(kit, "help_win", &root, "");
    kit.text("help_text", walk.help_win, help_text_place, help_text, 44);
    button(kit, "help_close", walk.help_win, window_close_place, help_click, "X");

    auto& camera_view = scene.create("webcam").add_component<webcam>();
    camera_view.Cam = &picture_camera;
    camera_view.main_camera = &main_camera;
    camera_view.objScreen = &screen;
    camera_view.win_sound = scene_kit::sound("buzz");
    camera_view.win = &window(kit, "win", &root, "");
    // window() always builds at window_place, 860 by 900, so the notice is moved and shrunk to its
    // own place afterwards.
    camera_view.win->set_local_position(notice_place.at);
    camera_view.win->set_size(notice_place.size);
    kit.text("win_text", camera_view.win, notice_text_place, notice_text, 44);
    build_message_popup(scene, root);
}
