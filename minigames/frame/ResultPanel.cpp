// The frame's objects and the game-over panel: what they show, where, and which calls they make.
#include "minigames/frame/ResultPanel.h"

#include <string>
#include <string_view>

#include "core/File_Load.h"
#include "core/SharedServices.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/game_manager.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

const Place panel_place{{0, 40}, {920, 1160}};
const Place headline_place{{0, 440}, {800, 130}};
// Above the card's score plate, clear of its edge.
const Place score_title_place{{0, 312}, {600, 70}};
const Place score_place{{0, 200}, {700, 120}};
const Place coin_icon_place{{-250, 40}, {110, 110}};
const Place coin_title_place{{-60, 70}, {260, 60}};
const Place coins_place{{-60, 10}, {260, 90}};
const Place level_bonus_place{{220, 40}, {240, 80}};
const Place video_place{{0, -170}, {560, 220}};
const Place video_icon_place{{-190, 0}, {130, 130}};
const Place video_text_place{{70, 0}, {360, 200}};
// Mirrors exit_place about the card's middle: the inner edges lie at -215 + 185 = -30 and 215 -
// 185 = 30, which leaves 60 between the buttons.
const Place new_game_place{{-215, -430}, {370, 150}};
const Place exit_place{{215, -430}, {370, 150}};

const Place skip_place{{0, 0}, {820, 640}};
const Place skip_text_place{{0, 160}, {720, 200}};
const Place use_skip_place{{-190, -90}, {330, 140}};
const Place watch_place{{190, -90}, {330, 140}};
const Place close_skip_place{{0, -240}, {300, 110}};

// wording fills these members by position, so their order must match the order of its list.
struct Wording {
    std::string score, coins, again, exit, skip_question, use_skip, watch, close;
};

// The language is read once, while the frame is built; these labels keep it for as long as the
// scene's objects live.
Wording wording() {
    const auto in = [](std::string_view korean, std::string_view english) {
        return std::string(in_language(korean, "", english));
    };
    return {in("점수", "Score"),
            in("코인", "Coins"),
            in("다시하기", "Again"),
            in("나가기", "Exit"),
            in("광고 스킵권을 사용할까요?", "Use an ad-skip ticket?"),
            in("스킵권 사용", "Use ticket"),
            in("광고 보기", "Watch ad"),
            in("닫기", "Close")};
}

}  // namespace

namespace minigame_frame {

ResultPanel build_frame(Kit& game_kit, GameObject& canvas) {
    // A second kit on the same scene, so that the pictures below come from the shared atlas while
    // the game's own kit keeps its atlas.
    Kit kit(game_kit.scene(), frame_atlas);
    const Wording words = wording();
    ResultPanel result;

    // The catalogs, for the experience table of the result's level-up.
    auto& catalogs = kit.object("File_Load", &canvas).add_component<File_Load>();
    // The cast assigns only the CatalogDocuments part of the component; what File_Load itself adds
    // is left as it was.
    static_cast<CatalogDocuments&>(catalogs) = CatalogDocuments::from_assets();
    catalogs.scenes = "game";

    // Made ahead of the panel because the button callbacks below refer to it.
    game_manager& frame = kit.object("game_manager", &canvas, {}).add_component<game_manager>();
    result.frame = &frame;

    GameObject& panel =
        kit.cover("game_over_panel", &canvas, scene_kit::full_screen, {0.2f, 0.16f, 0.14f, 0.45f}, false)
            .game_object();
    result.panel = &panel;
    // The panel's texts and buttons hang under this card, so a game shows or hides them all by
    // switching the panel alone.
    GameObject& card = kit.picture("result_card", &panel, panel_place, "result_panel").game_object();
    result.headline = &kit.text("headline", &card, headline_place, "", 76);
    kit.text("score_title", &card, score_title_place, words.score, 44);
    // The "0" matters: a game may write the score only when it changes, as the card match does on
    // a found pair, and a round without points then still shows a number.
    result.score = &kit.text("gameOverScoreText", &card, score_place, "0", 96);
    kit.picture("coin_icon", &card, coin_icon_place, "coin");
    kit.text("coin_title", &card, coin_title_place, words.coins, 36);
    result.coins = &kit.text("gameOverCoinText", &card, coins_place, "0", 64);
    // The same text bonus_text gives for level 0; coin_sum replaces it when the game works out its
    // coins.
    result.level_bonus = &kit.text("coin_plus_text", &card, level_bonus_place, "0.0%", 40);

    // The offer: its icon first, its text second (the frame writes child 1).
    result.video_btn = &kit.art_button("video_btn", &card, video_place, {}, "", "offer_button");
    GameObject& offer = result.video_btn->game_object();
    kit.picture("video_icon", &offer, video_icon_place, "video");
    kit.text("video_text", &offer, video_text_place, "", 34, {0, 0, 0, 1});
    offer.set_active(false);

    result.new_game = &kit.art_button(
        "new_game", &card, new_game_place,
        [&frame](GameObject&) {
            sound_script::PlayAudioClip(scene_kit::sound("click"), "click", "sound", 1.0f, false);
            frame.restart();
        },
        words.again, "button_again");
    // exit_to_room is called on the class, so this callback needs no capture.
    result.exit = &kit.art_button(
        "exit", &card, exit_place, [](GameObject&) { game_manager::exit_to_room(); }, words.exit,
        "button_exit");

    GameObject& skip = kit.window("ad_skip_win", &canvas, skip_place, palette::white).game_object();
    // Replaces the window's picture with art made for the same size the window was placed with;
    // both read skip_place, so they change together.
    skip.get_component<engine::Image>()->sprite = kit.art("ad_skip_panel", skip_place.size);
    // Gives the frame its handle on the window, which is a child of the canvas and not of the
    // panel, so hiding the panel does not hide it.
    frame.ad_skip_win = &skip;
    kit.text("ad_skip_text", &skip, skip_text_place, words.skip_question, 44);
    kit.art_button(
        "use_ad_skip", &skip, use_skip_place, [&frame](GameObject&) { frame.use_ad_skip(); }, words.use_skip,
        "button_again");
    kit.art_button(
        "show_ad", &skip, watch_place, [&frame](GameObject&) { frame.show_ad(); }, words.watch,
        "button_exit");
    kit.art_button(
        "close_ad_skip", &skip, close_skip_place, [&frame](GameObject&) { frame.close_ad_skip(); },
        words.close, "button_exit");

    // Added to the canvas after the panel and the skip window, which puts this layer over both.
    frame.coin_plus = &kit.object("coin_plus", &canvas, scene_kit::full_screen);
    // The popup last, over the panel: the offer pressed offline says so through it.
    build_message_popup(kit.scene(), canvas);
    kit.scene().set_frames_per_second(frames_per_second);
    // Returned by value, but the pointers in it lead to objects the scene holds, so a game may use
    // its copy only while they exist.
    return result;
}

}  // namespace minigame_frame
