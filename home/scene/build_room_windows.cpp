// The room's own windows: the help pages, the second pet's adoption, the title of the first entry, the
// review panel, the system dialog, and the sparkles around a pet of a high grade.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/SystemDialog.h"
#include "home/UI.h"
#include "home/grade_alone_ani.h"
#include "home/grade_ani.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "home/scene/RoomStyle.h"
#include "home/title_pet.h"
#include "pets/Dog.h"
#include "pets/cat.h"

namespace {

using engine::GameObject;
using room_style::close_place;
using room_style::row_colour;
using room_style::small_window;
using room_style::window_colour;
using room_style::window_place;
using scene_kit::Place;

// One sentence for each help page, in page order. build_room_windows shows entry k on page k and,
// for all but the last, again as the label of a contents button, so those texts have to fit both
// the 820 by 600 page text and the 640 by 100 label.
const char* help_pages[] = {
    "먹이: 사료는 밥그릇에 붓고, 간식은 아이들에게 끌어다 주세요.",
    "침대를 누르면 아이를 재우거나 깨울 수 있어요.",
    "목욕: 비누로 거품을 내고 샤워기로 헹궈 주세요.",
    "편집 버튼을 누르면 가구를 옮길 수 있어요: 초록은 놓을 수 있고, 빨강은 겹쳐요.",
    "아이들과 즐거운 시간 보내세요!",
};
constexpr size_t help_page_count = std::size(help_pages);

// Hangs a sparkle emitter on a pet. The emitter and its group are children of the pet's object, so
// they move with it, and the prefix keeps the two pets' objects apart by name, as in dog_sparkles
// and cat_sparkles. The body image must exist by now, since its object is taken here.
void sparkles(HomeBuild& b, Pet& pet, engine::Image* body, const std::string& prefix) {
    auto& emitter = b.kit.object(prefix + "_sparkles", &pet.game_object()).add_component<grade_ani>();
    emitter.star = &body->game_object();
    emitter.back_group = &b.kit.object(prefix + "_sparkle_group", &pet.game_object(), {{0, 60}});
    // A name and a recipe for one sparkle, not a finished object. The lambda captures nothing, so
    // it can still run after this function has returned.
    emitter.PoolObj_back = {
        prefix + "_sparkle", [](GameObject& o) {
            o.set_size({40, 40});
            auto& image = o.add_component<engine::Image>(scene_kit::art(room_atlas, "sparkle", {40, 40}));
            // Sparkles appear around the pet; keeping them out of raycasts stops them from taking
            // taps aimed at it.
            image.raycast_target = false;
            o.add_component<grade_alone_ani>();
        }};
    emitter.R_sp = {scene_kit::art(room_atlas, "sparkle_r_0", {40, 40}),
                    scene_kit::art(room_atlas, "sparkle_r_1", {40, 40})};
    emitter.S_sp = {scene_kit::art(room_atlas, "sparkle_s_0", {40, 40}),
                    scene_kit::art(room_atlas, "sparkle_s_1", {40, 40})};
}

}  // namespace

// Builds the windows under b.canvas and stores pointers to their parts in the components that run
// them. b.ui, b.hub, b.dialog, b.dog, b.kitty and both pets' body images are dereferenced on the
// way, so they must all be set before this call.
void build_room_windows(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    // The button callbacks capture the components themselves, not b, so the components must live
    // as long as the buttons can be pressed.
    UI& ui = *b.ui;
    menu& hub = *b.hub;
    // Five buttons share this callback, and the pressed object is all that the handler is given to
    // tell them apart.
    auto help = [&ui](GameObject& o) { ui.help(o); };
    auto help_choice = [&ui](GameObject& o) { ui.help_choice(o); };

    GameObject& help_win = kit.panel("help_win", b.canvas, window_place, window_colour, false).game_object();
    ui.help_win = &help_win;
    ui.help_pages = help_page_count;
    // The pages are stacked at one place, so they can be read only one at a time; help_obj[k]
    // holds the page with sentence k.
    for (size_t k = 0; k < help_page_count; ++k) {
        GameObject& page =
            kit.object("help_page_" + std::to_string(k), &help_win, {{0, 150}, {860, 700}}, false);
        kit.text("help_page_text_" + std::to_string(k), &page, {{0, 0}, {820, 600}}, help_pages[k], 42);
        ui.help_obj[k] = &page;
    }
    ui.page = &kit.text("page", &help_win, {{0, -330}, {200, 60}}, "", 36);
    kit.button("prev_btn", &help_win, {{-320, -330}, {160, 100}}, help, "<");
    kit.button("next_btn", &help_win, {{320, -330}, {160, 100}}, help, ">");
    kit.button("help_close", &help_win, close_place, help, "X");
    kit.button("skip", &help_win, {{-200, -520}, {300, 100}}, help, "건너뛰기", row_colour);
    kit.button("wait", &help_win, {{200, -520}, {300, 100}}, help, "다음", row_colour);
    GameObject& contents =
        kit.panel("help_choice_win", &help_win, {{0, 100}, {860, 800}}, window_colour, false).game_object();
    ui.help_choice_win = &contents;
    // The buttons count from 1 but the sentences from 0: help_choice_1 carries sentence 0 and
    // help_choice_4 sentence 3, while the closing sentence gets no button. Each row sits 130 below
    // the one before, at 300, 170, 40 and -90, which leaves 20 between buttons 110 high.
    for (size_t k = 1; k < help_page_count; ++k) {
        const std::string name = "help_choice_" + std::to_string(k);
        // The page's sentence wraps inside the button, clear of its round ends.
        GameObject& choice =
            kit.button(name, &contents, {{0, 300.0f - 130 * static_cast<float>(k - 1)}, {700, 110}},
                       help_choice, "", row_colour)
                .game_object();
        kit.text(name + "_label", &choice, {{0, 0}, {640, 100}}, help_pages[k - 1], 32);
    }
    // A child of help_win, not of the contents list, so hiding the list does not hide this button
    // with it.
    ui.help_choice_win_close = &kit.button("help_choice_win_close", &help_win, {{-320, 520}, {160, 100}},
                                           help_choice, "목록", row_colour, false)
                                    .game_object();

    GameObject& adopt = kit.panel("adopt_win", b.canvas, small_window, window_colour, false).game_object();
    ui.adopt_win = &adopt;
    ui.adopt_txt = &kit.text("adopt_txt", &adopt, {{0, 110}, {760, 240}}, "", 38);
    // The callback passes only the currency word. The price in the label is plain text that does
    // not reach _adopt, so a new price must be changed there and here.
    kit.button(
        "adopt_ruby", &adopt, {{-170, -150}, {300, 110}}, [&ui](GameObject&) { ui._adopt("ruby"); },
        "루비 777개", row_colour);
    kit.button(
        "adopt_coin", &adopt, {{170, -150}, {300, 110}}, [&ui](GameObject&) { ui._adopt("coin"); },
        "111,111 코인", row_colour);
    kit.button(
        "adopt_close", &adopt, {{320, 200}, {100, 90}}, [&ui](GameObject&) { ui.close(); }, "X");

    GameObject& review = kit.panel("review", b.canvas, small_window, window_colour, false).game_object();
    ui.review = &review;
    kit.text("review_text", &review, {{0, 100}, {760, 200}}, "아이들과 즐거우신가요? 게임을 평가해 주세요!",
             40);
    kit.button(
        "review_go", &review, {{-180, -150}, {300, 110}}, [&ui](GameObject&) { ui.review_go(); }, "평가하기",
        row_colour);
    kit.button(
        "review_out", &review, {{180, -150}, {300, 110}}, [&ui](GameObject&) { ui.review_out(); }, "나중에",
        row_colour);
    ui.sp[0] = scene_kit::art(room_atlas, "ruby_icon", {64, 64});
    ui.btn = scene_kit::sound("click");

    // The title of the first entry after the boot.
    GameObject& title =
        kit.panel("title_win", b.canvas, {{0, 0}, {1080, 1920}}, {1, 0.97f, 0.93f, 0.97f}, false)
            .game_object();
    hub.title_win = &title;
    auto& titles = title.add_component<title_pet>();
    // The dog's side is centred on x -250 and the cat's on 250: titles 400 wide span -450 to -50
    // and 50 to 450, leaving a gap of 100.
    titles.dog_title = &kit.picture("dog_title", &title, {{-250, 300}, {400, 160}}, "dog_title_0");
    titles.cat_title = &kit.picture("cat_title", &title, {{250, 300}, {400, 160}}, "cat_title_0");
    // Three layers per pet lie exactly on top of each other to form one figure. The number k is in
    // the object's name only; every layer starts with the picture of layer 0.
    for (size_t k = 0; k < 3; ++k) {
        titles.dog_clothes[k] = &kit.picture("dog_title_layer_" + std::to_string(k), &title,
                                             {{-250, -50}, {360, 360}}, "dog_title_layer_0");
        titles.cat_clothes[k] = &kit.picture("cat_title_layer_" + std::to_string(k), &title,
                                             {{250, -50}, {360, 360}}, "cat_title_layer_0");
    }
    // This loop and the next three take their length from title_pet's own arrays, so enlarging an
    // array there calls for more numbered art in the atlas, from 0 up without gaps.
    for (size_t k = 0; k < titles.dog_clothes_sp.size(); ++k)
        titles.dog_clothes_sp[k] =
            scene_kit::art(room_atlas, "dog_title_layer_" + std::to_string(k), {360, 360});
    for (size_t k = 0; k < titles.cat_clothes_sp.size(); ++k)
        titles.cat_clothes_sp[k] =
            scene_kit::art(room_atlas, "cat_title_layer_" + std::to_string(k), {360, 360});
    for (size_t k = 0; k < titles.dog_title_sp.size(); ++k)
        titles.dog_title_sp[k] = scene_kit::art(room_atlas, "dog_title_" + std::to_string(k), {400, 160});
    for (size_t k = 0; k < titles.cat_title_sp.size(); ++k)
        titles.cat_title_sp[k] = scene_kit::art(room_atlas, "cat_title_" + std::to_string(k), {400, 160});
    kit.button(
        "title", &title, {{0, -600}, {420, 130}}, [&hub](GameObject& o) { hub.on_btn(o); }, "시작",
        row_colour);

    // Dog and cat keep their body picture in differently named fields, and sparkles sees only the
    // shared Pet type, so the picture is passed separately.
    sparkles(b, *b.dog, b.dog->dog_img, "dog");
    sparkles(b, *b.kitty, b.kitty->cat_img, "cat");

    // The system dialog answers over everything but the popups.
    SystemDialog& dialog = *b.dialog;
    GameObject& box = kit.panel("alram_win", b.canvas, small_window, window_colour, false).game_object();
    dialog.alram_win = &box;
    dialog.alram_text = &kit.text("alram_text", &box, {{0, 100}, {760, 240}}, "", 40);
    // Neither callback passes on which question was asked, so the dialog itself has to remember
    // it.
    dialog.ok = &kit.button(
                        "alram_ok", &box, {{-180, -150}, {300, 110}},
                        [&dialog](GameObject&) { dialog.ok_btn(); }, "OK", row_colour)
                     .game_object();
    dialog.close = &kit.button(
                           "alram_close", &box, {{180, -150}, {300, 110}},
                           [&dialog](GameObject&) { dialog.close_btn(); }, "취소", row_colour)
                        .game_object();
}
