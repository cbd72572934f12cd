// The match-3 scene: what it shows, where, and which of its objects the game drives.
#include "minigames/match3/MatchThreeScene.h"

#include <array>
#include <string>

#include "core/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/match3/BeamLine.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/EffectPool.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/OffTimer.h"
#include "minigames/match3/SoundController.h"
#include "minigames/match3/StarGenerator.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;
using match3::EffectPool;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "3matching";
// Each Place is a position and a size, and a child's position counts from its parent:
// title_text_place lies inside the title, the caption and the score inside the score board. Moving
// score_board_place therefore carries both labels along.
const Place title_place{{-230, 845}, {520, 150}};
const Place title_text_place{{0, 6}, {360, 110}};
const Place score_board_place{{-230, 650}, {520, 170}};
const Place score_caption_place{{0, 42}, {440, 56}};
const Place score_place{{0, -26}, {440, 90}};
const Place combo_place{{250, 650}, {440, 130}};
const Place time_back_place{{0, 450}, {940, 80}};
const Place time_fill_place{{18, 0}, {840, 40}};
const Place board_place{{0, -170}, {920, 920}};
// Seven 120-unit blocks with six 6-unit gaps between them span 7 x 120 + 6 x 6 = 876, which fits
// the board's 920. A change to the cells, the block or the gap needs that sum checked again, and
// the full-length sweeps in effect_looks repeat the 920.
constexpr int board_cells = 7;
constexpr int block_size = 120;
constexpr int block_spacing = 6;
const Vec2 star_size{60, 60};
constexpr int star_count = 40;
// The stars twinkle above the banner the frame moves to the screen's bottom edge.
const Place star_field_place{{0, 110}, {1080, 1700}};

// One effect's prefab and pool, laid out as data for build_effects. kind picks the slot in
// EffectPool::pools and copies becomes that pool's size. seconds is how long a shown copy stays
// before OffTimer hides it; 0 means no timer is added, as for effect_burst. The 49 beams equal 7 x
// 7, the number of cells on the board.
struct EffectLook {
    EffectPool::Kind kind;
    const char* sprite;
    Vec2 size;
    Vec2 pivot;
    int copies;
    float seconds;
};
// Column sweeps hang from the board's top edge, where they are placed.
const std::array<EffectLook, 8> effect_looks{{
    {EffectPool::horizontal, "effect_row", {920, 120}, {0.5f, 0.5f}, 4, 0.4f},
    {EffectPool::horizontal3, "effect_rows", {920, 380}, {0.5f, 0.5f}, 2, 0.4f},
    {EffectPool::vertical, "effect_column", {120, 920}, {0.5f, 1}, 4, 0.4f},
    {EffectPool::vertical3, "effect_columns", {380, 920}, {0.5f, 1}, 2, 0.4f},
    {EffectPool::box, "effect_box", {400, 400}, {0.5f, 0.5f}, 4, 0.4f},
    {EffectPool::box_and_box, "effect_box_big", {650, 650}, {0.5f, 0.5f}, 2, 0.45f},
    {EffectPool::ultimate, "effect_burst", {320, 320}, {0.5f, 0.5f}, 2, 0},
    {EffectPool::ultimate_line, "effect_beam", {100, 22}, {0.5f, 0.5f}, 49, 0.3f},
}};

// block_sprites turns a position in these two lists into a sprite index, so reordering either one
// would give blocks another picture.
const char* const colour_names[] = {"red", "green", "blue", "yellow"};
const char* const item_names[] = {"", "_row", "_column", "_box"};

// The texts go by position: Korean, English, Japanese, Thai. The calls to words below take Korean,
// Japanese, English instead.
const play_windows_kit::HelpText help_text{
    "블록을 옆 칸으로 밀어서\n같은 색 블록 3개를\n한 줄로 맞춰 보세요!",
    "Slide the blocks to make\nthree of the same color!",
    "ブロックをスライドさせて、同じ色の3つを作ろう!",
    "เลื่อนให้บล็อกสีเดียวกันเรียงติด3อันขึ้นไป",
};

// Index 0 is the ultimate block, which has a single picture; the others sit at 1 + 4 x colour +
// item, where item 0 is the plain block. Blue (2) with a column (2) gives 1 + 8 + 2 = 11,
// "block_blue_column", and yellow with a box gives 16, the last of the 17.
std::array<engine::Sprite, 17> block_sprites(const Kit& kit) {
    std::array<engine::Sprite, 17> sprites;
    const Vec2 size{block_size, block_size};
    sprites[0] = kit.art("block_ultimate", size);
    for (int colour = 0; colour < 4; ++colour) {
        for (int item = 0; item < 4; ++item)
            sprites[static_cast<size_t>(1 + 4 * colour + item)] =
                kit.art(std::string("block_") + colour_names[colour] + item_names[item], size);
    }
    return sprites;
}

// The sprites are fetched once, here, and the lambda keeps its own copy, so it can still build
// blocks after this function has returned and the Kit is gone.
engine::Prefab block_template(const Kit& kit) {
    return {"block", [sprites = block_sprites(kit)](GameObject& cell) {
                cell.set_size({block_size, block_size});
                // A new block shows sprites[1], plain red, until another sprite is set on its
                // image.
                auto& image = cell.add_component<engine::Image>(sprites[1]);
                auto& block = cell.add_component<match3::Block>();
                block.blockSprites = sprites;
                block.mImage = &image;
            }};
}

// The effects lie over the board's blocks, in the board's own units.
void build_effects(Kit& kit, GameObject& canvas, EffectPool& pool) {
    // A sibling of the board at the same place, not its child, so the board's Mask does not cut
    // the effects off.
    GameObject& effects = kit.object("effects", &canvas, board_place);
    for (const EffectLook& look : effect_looks) {
        EffectPool::Pool& kind = pool.pools[look.kind];
        kind.container = &kit.object(std::string(look.sprite) + "_container", &effects, {{0, 0}, {0, 0}});
        kind.size = look.copies;
        // Both look and the sprite are copied into the lambda, for the same reason as in
        // block_template: it must not depend on the Kit when it runs.
        kind.prefab = {look.sprite, [look, sprite = kit.art(look.sprite, look.size)](GameObject& o) {
                           o.set_size(look.size);
                           // The pivot is the point of the effect that sits at its position: {0.5,
                           // 1} is the middle of the top edge, so a 920-high column sweep reaches
                           // down over the board's full height.
                           o.set_pivot(look.pivot);
                           // A sweep can span the whole board; if it took touches, drags meant for
                           // the blocks beneath would land on it.
                           o.add_component<engine::Image>(sprite).raycast_target = false;
                           if (look.kind == EffectPool::ultimate_line) o.add_component<match3::BeamLine>();
                           // A timer of 0 seconds would hide the burst as soon as it appeared, so
                           // that kind gets none and stays until other code hides it.
                           if (look.seconds > 0)
                               o.add_component<match3::OffTimer>().activeFalseTime = look.seconds;
                       }};
    }
}

// Each source sits on a child object of its own. The object owns the component; the caller only
// borrows the pointer.
engine::AudioSource* source(Kit& kit, GameObject& parent, const std::string& name) {
    return &kit.object(name, &parent).add_component<engine::AudioSource>();
}

// Must fill the controller before its start() runs, which draws from loopClips and uses loopSource
// at once. Kinds with two clips can vary from play to play, the rest repeat their single clip.
// With four beep sources, four beeps can sound together; a fifth takes over the first source.
void build_sounds(Kit& kit, match3::SoundController& sounds) {
    GameObject& o = sounds.game_object();
    sounds.loopSource = source(kit, o, "loopSource");
    sounds.loopClips = {scene_kit::sound("match3_music_0"), scene_kit::sound("match3_music_1")};
    for (int n = 0; n < 4; ++n)
        sounds.beepSources.push_back(source(kit, o, "beepSource" + std::to_string(n)));
    sounds.beepClips = {scene_kit::sound("match3_beep")};
    sounds.beepDownSource = source(kit, o, "beepDownSource");
    sounds.beepDownClips = {scene_kit::sound("match3_beep_down")};
    sounds.crackSource = source(kit, o, "crackSource");
    sounds.crackClips = {scene_kit::sound("match3_crack")};
    sounds.dribbleSource = source(kit, o, "dribbleSource");
    sounds.dribbleClips = {scene_kit::sound("match3_dribble")};
    sounds.startButtonSource = source(kit, o, "startButtonSource");
    sounds.startButtonClips = {scene_kit::sound("match3_start_0"), scene_kit::sound("match3_start_1")};
}

}  // namespace

// Creates the scene's objects and hands the MatchContainer pointers to those it drives: labels,
// time bar, effect pool, sounds, covers and result panel. The pointers are usable only while those
// objects exist, whereas the Kit lives just for this call.
void build_match_three_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& canvas = kit.canvas();
    kit.picture("background", &canvas, scene_kit::full_screen);

    // StarGenerator scatters its stars over its own object's size, here 1080 x 1700, so this place
    // limits x to -540..540 and y to -850..850.
    auto& stars = kit.object("stars", &canvas, star_field_place).add_component<match3::StarGenerator>();
    stars.starPrefab = {"star", [sprite = kit.art("star", star_size)](GameObject& o) {
                            o.set_size(star_size);
                            o.add_component<engine::Image>(sprite).raycast_target = false;
                        }};
    stars.poolSize = star_count;

    GameObject& title = kit.picture("title", &canvas, title_place).game_object();
    kit.text("title_text", &title, title_text_place,
             play_windows_kit::words("블록 맞추기", "ブロックパズル", "3 Match"), 48);
    GameObject& score_board = kit.picture("score_board", &canvas, score_board_place).game_object();
    kit.text("score_caption", &score_board, score_caption_place,
             play_windows_kit::words("점수", "スコア", "SCORE"), 36);
    engine::Text& score = kit.text("score_text", &score_board, score_place, "0", 64);
    engine::Text& combo = kit.text("combo_text", &canvas, combo_place, "", 64);
    // Fully transparent at first, so the label stays unseen until its alpha is raised.
    combo.color.a = 0;
    GameObject& time_back = kit.picture("time_back", &canvas, time_back_place).game_object();
    engine::Image& time_fill = kit.picture("time_fill", &time_back, time_fill_place, "time_bar");
    time_fill.filled = true;

    engine::Image& board_image = kit.picture("board", &canvas, board_place);
    board_image.raycast_target = true;  // the board takes the drags that swap its blocks
    GameObject& board = board_image.game_object();
    board.add_component<engine::Mask>();  // new blocks wait above it unseen
    auto& game = board.add_component<match3::MatchContainer>();
    game.rowSize = game.columnSize = board_cells;
    game.blockSize = block_size;
    game.blockSpacing = block_spacing;
    game.block_template = block_template(kit);
    game.scoreLabel = &score;
    game.comboLabel = &combo;
    game.time_fill = &time_fill;

    auto& pool = kit.object("EffectPool", &canvas).add_component<EffectPool>();
    build_effects(kit, canvas, pool);
    game.effectPool = &pool;
    auto& sounds = kit.object("SoundController", &canvas).add_component<match3::SoundController>();
    build_sounds(kit, sounds);
    game.soundController = &sounds;

    // no_touch_win takes the cover's object, while objRect takes the cover component itself. The
    // first is clear and spans just the board, the second is cream and spans the whole screen.
    game.no_touch_win = &kit.cover("no_touch_win", &canvas, board_place, palette::clear, false).game_object();
    game.objRect = &kit.cover("start_cover", &canvas, scene_kit::full_screen, palette::cream);
    game.gameover_sound = scene_kit::sound("game_over");
    game.coin_sound = scene_kit::sound("coin");

    // The windows and the frame come after the scene's own objects; build_frame also gives back
    // the panel that the game keeps in result.
    play_windows_kit::build(kit, canvas, help_text);
    game.result = minigame_frame::build_frame(kit, canvas);
}
