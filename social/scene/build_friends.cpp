// The friends window: its two tabs (the friend list with the received requests and the nickname field,
// and the message box), the message editor, the notice of something new and the loading labels. The
// rows are the window's own pools, in the tabs' scrolling lists.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/EmptyNote.h"
#include "core/in_language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "social/scene/SocialBuild.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// The language is chosen at the moment of the call, so a label gets the one in force while its
// window is being built. The result is an owned string that can be joined or passed on freely.
std::string words(std::string_view korean, std::string_view japanese, std::string_view other) {
    return std::string(in_language(korean, japanese, other));
}

const Place window_panel{{0, 40}, {980, 1500}};
const Place title_place{{0, 670}, {600, 80}};
const Place close_place{{420, 670}, {110, 90}};
const Place friends_tab{{-160, 560}, {300, 100}};
const Place message_tab{{160, 560}, {300, 100}};
// Centred at -90 and 1180 high, the body reaches from -680 up to 500, and the tabs above it begin
// at 510.
const Place tab_body{{0, -90}, {940, 1180}};
const Place list_place{{0, 60}, {920, 900}};
const Place count_place{{400, 560}, {160, 56}};
const Place editor_place{{0, 0}, {860, 620}};
const Place notice_place{{0, -690}, {700, 90}};
// The pooled rows are drawn four times their size, 900 by 120.
constexpr float row_scale = 4, row_width = 225, row_height = 30, row_gap = 130;

// What a row's button says.
std::string row_button_label(const std::string& part) {
    struct Label {
        const char *part, *korean, *japanese, *english;
    };
    // A button part without an entry here falls through to the empty label, so a new kind of
    // button in build_row needs its line in this table.
    static const Label labels[] = {
        {"visit", "방문", "訪問", "Visit"},   {"message", "쪽지", "手紙", "Write"},
        {"delete", "삭제", "削除", "Delete"}, {"accept", "수락", "承認", "Accept"},
        {"reject", "거절", "拒否", "Refuse"}, {"reply", "답장", "返信", "Reply"},
    };
    for (const Label& label : labels) {
        if (part == label.part) return words(label.korean, label.japanese, label.english);
    }
    return "";
}

// A row of the window: its texts and buttons at the positions the rows read (child 1 of a friend row and
// child 0 of a message row are only spacers), each part at its x in the row.
struct RowPart {
    const char* name;
    float x;
};
// The order of the parts becomes the order of the row's children, which is why a spacer can't
// simply be dropped: without it the visit button would move from child 2 to child 1.
void build_row(GameObject& row, std::initializer_list<RowPart> parts) {
    // A row is built from nothing but its object, so it makes its own kit from that object's
    // scene, with the pictures of room_atlas.
    Kit kit(*row.scene(), room_atlas);
    // The same numbers as row_width and row_height, which scroll_rows uses to place the rows;
    // change them together.
    row.set_size({225, 30});
    for (const RowPart& part : parts) {
        std::string name = part.name;
        const float x = part.x;
        if (name == "nick" || name == "label" || name == "talk") {
            kit.text(name, &row, {{x, 0}, {90, 28}}, "", 10);
        } else if (name == "spacer") {
            kit.object(name, &row, {{x, 0}, {1, 1}});
        } else {
            // The label hangs under the button and not under the row, so it doesn't shift the
            // positions of the row's children.
            engine::Button& button = kit.button(name, &row, {{x, 0}, {40, 26}}, {}, "", palette::butter);
            kit.text(name + "_label", &button.game_object(), {{0, 0}, {40, 20}}, row_button_label(name), 9);
        }
    }
}

// The rows' templates and their lists, which the tabs' scrolling lists take in.
void build_rows(Kit& kit, friends& window, GameObject& parent) {
    // The templates and groups are filled in before make_rows, so that it finds them ready. Both
    // groups start under the holder and move into their tabs in scroll_rows.
    FriendRows& rows = window.rows;
    rows.PoolObj_friends = {
        "friend_row", [](GameObject& o) {
            // The children are counted in this order: nick 0, spacer 1, visit 2, message 3, delete
            // 4.
            build_row(o, {{"nick", -90}, {"spacer", -45}, {"visit", 0}, {"message", 45}, {"delete", 90}});
        }};
    rows.PoolObj_re_friends = {"request_row", [](GameObject& o) {
                                   // The sender's name inside the row, and the two answers well apart.
                                   build_row(o, {{"label", -55}, {"accept", 30}, {"reject", 85}});
                               }};
    rows.PoolObj_message = {
        "message_row", [](GameObject& o) {
            build_row(o, {{"spacer", -90}, {"nick", -45}, {"talk", 0}, {"reply", 45}, {"delete", 90}});
        }};
    rows.friends_group = &kit.object("friends_group", &parent);
    rows.message_group = &kit.object("message_group", &parent);
    rows.make_rows();
}

// A list that scrolls its pooled rows, one under another.
void scroll_rows(Kit& kit, GameObject& tab, GameObject* rows, const std::string& name) {
    // The panel cuts off rows that scroll out of it, and it takes the pointer itself so that a
    // drag can begin between two rows.
    engine::Image& viewport = kit.panel(name, &tab, list_place, palette::mint);
    viewport.raycast_target = true;
    viewport.game_object().add_component<engine::Mask>();
    if (!rows) return;
    rows->set_parent(&viewport.game_object());
    rows->set_size({list_place.size.x, 0});
    // With the pivot at the top middle and the position at 900 / 2 = 450, the list hangs from the
    // panel's top edge and grows downwards.
    rows->set_pivot({0.5f, 1});
    rows->set_local_position({0, list_place.size.y / 2, 0});
    // The layout measures each row at its own size; the gaps and paddings make up for the scale.
    auto& layout = rows->add_component<engine::LayoutGroup>(engine::LayoutGroup::Kind::vertical);
    // (920 - 225) / 2 = 347.5 puts the unscaled row in the middle; drawn 900 wide it then leaves
    // 10 on both sides.
    layout.padding_left = (list_place.size.x - row_width) / 2;
    // A row drawn 120 high passes its measured 30 by 45 at the top, so 45 + 10 = 55 keeps the
    // first one 10 below the edge.
    layout.padding_top = (row_height * row_scale - row_height) / 2 + 10;
    layout.padding_bottom = row_gap;
    // 130 - 30 = 100 between measured rows gives a step of 130, and so 10 between rows drawn 120
    // high.
    layout.spacing = row_gap - row_height;
    layout.fit_content = true;
    auto& scroll = viewport.game_object().add_component<engine::ScrollRect>();
    scroll.content = rows;
}

// Shared by the nickname field and the message editor, so the limit of 64 characters holds for
// both.
engine::InputField& input(Kit& kit, GameObject& parent, const std::string& name, Place place,
                          const std::string& hint) {
    engine::InputField& entry = kit.field(name, &parent, place, palette::white, 36, hint);
    entry.character_limit = 64;
    return entry;
}

void build_friend_tab(Kit& kit, friends& window, GameObject& panel) {
    GameObject& tab = kit.object("frands_win", &panel, tab_body);
    window.frands_win = &tab;
    GameObject* rows = window.rows.friends_group;
    scroll_rows(kit, tab, rows, "friend_list");
    // scroll_rows returns nothing, so the list is looked up by the name just given to it; the two
    // names must stay the same for the lookup to succeed.
    GameObject& list = *kit.scene().find("friend_list", true);
    window.wait_txt_f = &kit.text("friend_wait_txt", &list, {{0, 240}, {600, 60}},
                                  words("불러오는 중...", "読み込み中...", "Loading..."))
                             .game_object();
    // Once loaded, a list with no one on it says how to fill it.
    auto& empty = list.add_component<EmptyNote>();
    empty.note = &kit.text("friend_none", &list, {{0, 0}, {820, 160}},
                           words("아직 친구가 없어요.\n닉네임으로 친구를 신청해 보세요!",
                                 "まだフレンドがいません。\nニックネームで申請してみましょう!",
                                 "No friends yet.\nAsk someone by their nickname!"),
                           38)
                      .game_object();
    empty.watched = {window.wait_txt_f};
    empty.rows = rows;
    window.friend_num = &kit.text("friend_num", &tab, count_place, "0/20", 36);
    engine::InputField& nickname = input(kit, tab, "friend_nickname", {{-130, -500}, {620, 100}},
                                         words("친구 닉네임", "フレンドのニックネーム", "Friend's nickname"));
    window.input_[1] = &nickname;
    // The handler refers to the window and the field themselves, which belong to the scene, so it
    // stays valid after this function returns. The nickname is read at the press, not now.
    nickname.submit_button = &kit.button(
        "friend_request", &tab, {{330, -500}, {240, 100}},
        [&window, &nickname](GameObject&) { window.request(nickname.text()); },
        words("친구 신청", "申請", "Request"), palette::butter);
}

void build_message_tab(Kit& kit, friends& window, GameObject& panel) {
    GameObject& tab = kit.object("message_win", &panel, tab_body, false);
    window.message_win = &tab;
    scroll_rows(kit, tab, window.rows.message_group, "message_list");
    // This label hangs on the tab, the friends' one on its list. Since the list is centred 60 up,
    // 300 here and 240 there are the same height.
    window.wait_txt = &kit.text("message_wait_txt", &tab, {{0, 300}, {600, 60}},
                                words("불러오는 중...", "読み込み中...", "Loading..."))
                           .game_object();
    window.message_num = &kit.text("message_num", &tab, {{0, -500}, {300, 60}}, "0/20", 36);
}

void build_editor(Kit& kit, friends& window, GameObject& panel) {
    engine::Image& editor = kit.window("message_sand_win", &panel, editor_place, palette::butter);
    window.message_sand_win = &editor.game_object();
    kit.picture("message_letter", window.message_sand_win, {{-300, 230}, {100, 80}});
    kit.text("message_sand_title", window.message_sand_win, {{0, 230}, {700, 70}},
             words("메시지 쓰기", "メッセージを書く", "Write a message"), 44);
    engine::InputField& text = input(kit, *window.message_sand_win, "message_write", {{0, 40}, {760, 200}},
                                     words("하고 싶은 말", "メッセージ", "Your message"));
    window.input_[0] = &text;
    text.submit_button = &kit.button(
        "message_send", window.message_sand_win, {{0, -200}, {300, 100}},
        [&window, &text](GameObject&) { window.sand_message_after(text.text()); },
        words("보내기", "送る", "Send"), palette::cream);
    kit.button(
        "message_sand_close", window.message_sand_win, {{370, 250}, {90, 80}},
        [&window](GameObject&) { window.on_btn("message_sand_close"); }, "X", palette::cream);
}

}  // namespace

// The component sits on a holder beside the panel, so hiding the panel leaves the component's
// object alone. build_rows has to run before the tabs: they take over its two groups, and with a
// null group a list would get no rows.
friends& build_friends_window(Kit& kit, HomeSceneParts& parts) {
    GameObject& holder = kit.object("friends_window", &parts.canvas);
    friends& window = holder.add_component<friends>();
    window.btn_sound = scene_kit::sound("click");
    const engine::Sprite chosen = kit.art("friends_tab_0", friends_tab.size);
    const engine::Sprite plain = kit.art("friends_tab_1", friends_tab.size);
    window.tap_sp = {chosen, plain, chosen, plain};
    build_rows(kit, window, holder);

    engine::Image& panel = kit.window("friends_win", &parts.canvas, window_panel, palette::cream);
    window.win = &panel.game_object();
    kit.picture("friends_badge", window.win, {{-400, 670}, {110, 110}});
    kit.text("friends_title", window.win, title_place, words("친구", "フレンド", "Friends"), 52);
    kit.button(
        "friends_close", window.win, close_place, [&window](GameObject&) { window.on_btn("friends_close"); },
        "X", palette::butter);
    engine::Button& friend_button = kit.art_button(
        "tap_f", window.win, friends_tab, [&window](GameObject&) { window.on_btn("friends"); },
        words("친구", "フレンド", "Friends"), "friends_tab_0");
    engine::Button& message_button = kit.art_button(
        "tap_m", window.win, message_tab, [&window](GameObject&) { window.on_btn("message"); },
        words("메시지", "メッセージ", "Messages"), "friends_tab_1");
    window.tap_f = friend_button.game_object().get_component<engine::Image>();
    window.tap_m = message_button.game_object().get_component<engine::Image>();
    build_friend_tab(kit, window, *window.win);
    build_message_tab(kit, window, *window.win);
    build_editor(kit, window, *window.win);
    engine::Image& notice = kit.panel("friends_alram", window.win, notice_place, palette::blush, false);
    window.alram_ = &notice.game_object();
    kit.text("friends_alram_text", window.alram_, {{0, 0}, {660, 90}},
             words("새 소식이 왔어요!", "新しいお知らせ!", "Something new for you!"), 40);
    // The room's button sends the same name as the friends tab, so both take one path through
    // on_btn.
    parts.friends_button.add_listener([&window](GameObject&) { window.on_btn("friends"); });
    return window;
}
