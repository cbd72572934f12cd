/*
 * Builds the account's part of the home room: one google component, the windows it drives, its
 * rows in the settings and its buttons on the hub. The builders create the controls, store in the
 * component the ones it must later show, hide or fill, and give each button a handler that calls
 * back into it. The component therefore has to exist before any builder runs. At the end the
 * windows are put in order among the canvas's children. The home scene reaches this code through
 * build, which extend_home_scene registers.
 */
#include "account/scene/AccountScene.h"

#include <string_view>
#include <tuple>

#include "account/SendQueueMgr.h"
#include "account/google.h"
#include "core/SceneKit.h"
#include "core/in_language.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/HomeSceneParts.h"
#include "home/SystemDialog.h"

namespace {

using engine::GameObject;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout.
const Place window_panel{{0, 80}, {860, 760}};
const Place notice_panel{{0, 80}, {900, 1100}};
// Under the hub's level heart, the player's own counter; wide enough for the longest name the window takes.
const Place hub_nickname{{-420, 806}, {240, 40}};
// The size is used twice, for the button and for the picture on it, so the icon fills the button.
const Place notice_button{{495, 200}, {60, 60}};
constexpr engine::Color veil{0, 0, 0, 0.35f};
constexpr engine::Color panel_colour = palette::cream;
constexpr engine::Color row_colour = palette::butter;

// A label in the player's language.
std::string words(std::string_view korean, std::string_view japanese, std::string_view other) {
    return std::string(in_language(korean, japanese, other));
}

// A window over the room: a veil that takes every tap behind it, and the panel its controls sit on.
GameObject& window(Kit& kit, const std::string& name, GameObject& canvas, Place panel) {
    GameObject& veil_object = kit.cover(name, &canvas, full_screen, veil, false).game_object();
    // The panel is returned because controls are placed on it. Its parent is the veil, which the
    // builders store as the window, so showing or hiding that one object takes the panel and its
    // controls along.
    return kit.panel(name + "_panel", &veil_object, panel, panel_colour).game_object();
}

// Three ways in, each calling the same method that login_scrip calls for its route.
void build_login_window(Kit& kit, google& account, GameObject& canvas) {
    GameObject& panel = window(kit, "login_win", canvas, window_panel);
    account.login_win = panel.parent();
    kit.text("login_title", &panel, {{0, 260}, {760, 80}}, words("로그인", "ログイン", "Log in"), 48);
    // The handlers hold the account by reference; it is a component of the same scene as these
    // buttons.
    kit.button(
        "google_login", &panel, {{0, 120}, {600, 110}}, [&account](GameObject&) { account.GoogleLogin(); },
        words("구글", "グーグル", "Google"), row_colour);
    kit.button(
        "apple_login", &panel, {{0, -20}, {600, 110}}, [&account](GameObject&) { account.StartAppleLogin(); },
        words("애플", "アップル", "Apple"), row_colour);
    kit.button(
        "guest_login", &panel, {{0, -160}, {600, 110}}, [&account](GameObject&) { account.uuid_login(); },
        words("게스트", "ゲスト", "Guest"), row_colour);
    // Kept because open_login_win decides at each opening whether the window may be closed.
    account.login_close =
        &kit.button(
                "login_close", &panel, {{360, 320}, {110, 90}},
                [&account](GameObject&) { account.close_login_win(); }, "X", row_colour, false)
             .game_object();
}

void build_nickname_window(Kit& kit, google& account, GameObject& canvas) {
    GameObject& panel = window(kit, "nickname_win", canvas, window_panel);
    account.nickname_win = panel.parent();
    kit.text("nickname_title", &panel, {{0, 260}, {760, 80}},
             words("닉네임을 정해주세요", "ニックネームを決めてください", "Choose a nickname"), 44);
    engine::InputField& input =
        kit.field("nickname_input", &panel, {{0, 80}, {640, 110}}, palette::white, 40);
    // Set before the button is made, whose handler reads the text through this pointer at the time
    // of the press.
    account.nickname_input = &input;
    input.submit_button = &kit.button(
        "nickname_ok", &panel, {{0, -140}, {360, 110}},
        [&account](GameObject&) { account.setNickname(account.nickname_input->text()); },
        words("확인", "確認", "OK"), row_colour);
    // Kept so that Nickname can show it for a rename, which may be abandoned, and Nickname_exit
    // can hide it again. login_after opens the window without showing it, since the first name has
    // to be chosen.
    account.nickname_exit =
        &kit.button(
                "nickname_exit", &panel, {{360, 320}, {110, 90}},
                [&account](GameObject&) { account.Nickname_exit(); }, "X", row_colour, false)
             .game_object();
}

void build_notice_window(Kit& kit, google& account, GameObject& canvas) {
    GameObject& panel = window(kit, "notice_win", canvas, notice_panel);
    account.notice_win = panel.parent();
    kit.picture("notice_badge", &panel, {{0, 340}, {120, 120}}, "notice_icon");
    account.notice_title =
        &kit.text("notice_title", &panel, {{0, 460}, {760, 80}}, words("공지사항", "お知らせ", "Notice"), 44);
    account.notice_content = &kit.text("notice_content", &panel, {{0, 20}, {800, 600}}, "", 34);
    // The content and the "no new notice" text lie over the same place. The content starts hidden,
    // and newest_notice swaps the two when a notice arrives.
    account.notice_content->game_object().set_active(false);
    account.notice_none = &kit.text("notice_none", &panel, {{0, 20}, {760, 200}},
                                    words("새로운 공지사항이 없어요.", "新しいお知らせはありません。",
                                          "There is no new notice."),
                                    40)
                               .game_object();
    kit.button(
        "notice_close", &panel, {{0, -440}, {300, 100}}, [&account](GameObject&) { account.Notice_close(); },
        words("닫기", "閉じる", "Close"), row_colour);
}

// The cloud save's question and its wait window with the progress and the result.
void build_cloud_windows(Kit& kit, google& account, GameObject& canvas) {
    GameObject& panel = window(kit, "save_load_win", canvas, window_panel);
    account.save_load_win = panel.parent();
    kit.picture("save_load_cloud", &panel, {{0, 290}, {200, 140}}, "cloud_save");
    account.alram_txt = &kit.text("save_load_txt", &panel, {{0, 40}, {760, 360}}, "", 38);
    // The save and load buttons share one position, so only one of them should be shown at a time.
    // Index 0 saves and index 1 loads.
    account.buy_btn[0] = &kit.button(
                                 "save_ok", &panel, {{0, -250}, {360, 110}},
                                 [&account](GameObject&) { account.SaveToCloud_btn(); },
                                 words("저장", "保存", "Save"), row_colour)
                              .game_object();
    account.buy_btn[1] = &kit.button(
                                 "load_ok", &panel, {{0, -250}, {360, 110}},
                                 [&account](GameObject&) { account.OnSavedGameDataRead(); },
                                 words("불러오기", "読み込み", "Load"), row_colour)
                              .game_object();
    // Goes to the same onclick as the settings' save and load buttons, which is why the pressed
    // object is passed along.
    kit.button(
        "save_load_close", &panel, {{360, 320}, {110, 90}},
        [&account](GameObject& pressed) { account.onclick(pressed); }, "X", row_colour, false);

    // This window has no button, so its veil holds off taps until the account hides it.
    GameObject& wait_panel = window(kit, "wait_win", canvas, {{0, 80}, {700, 360}});
    account.wait_win = wait_panel.parent();
    account.wait_txt = &kit.text("wait_txt", &wait_panel, {{0, 0}, {640, 200}}, "Please wait", 44);
    account.btn_sound = scene_kit::sound("click");
}

void build_settings_rows(Kit& kit, google& account, GameObject& settings) {
    // Opens the login window with its close button, as the player can keep the present account.
    account.connect_btn = &kit.button(
                                  "connect_btn", &settings, {{-300, -330}, {260, 90}},
                                  [&account](GameObject&) { account.open_login_win(true); },
                                  words("계정 연동", "連動する", "Connect"), row_colour)
                               .game_object();
    kit.button(
        "uid_btn", &settings, {{0, -330}, {260, 90}}, [&account](GameObject&) { account.UID_btn(); },
        words("UID 복사", "UIDコピー", "Copy UID"), row_colour);
    kit.button(
        "email_btn", &settings, {{300, -330}, {260, 90}}, [&account](GameObject&) { account.Email_click(); },
        words("문의하기", "お問い合わせ", "Support"), row_colour);
    kit.button(
        "nickname_btn", &settings, {{300, -590}, {260, 80}}, [&account](GameObject&) { account.Nickname(); },
        words("닉네임 변경", "名前変更", "Rename"), row_colour);
    // Both buttons share one handler. The names "save" and "load" stay on the objects, so onclick
    // can tell which was pressed.
    for (auto [name, x, label] : {std::tuple{"save", -300, words("저장하기", "セーブ", "Cloud save")},
                                  std::tuple{"load", 0, words("불러오기", "ロード", "Cloud load")}})
        kit.button(
            name, &settings, {{static_cast<float>(x), 600}, {260, 80}},
            [&account](GameObject& pressed) { account.onclick(pressed); }, label, row_colour);
    // Empty until login_after writes the uid into it.
    account.uid_text = &kit.text("uid_text", &settings, {{-150, -570}, {560, 50}}, "", 28);
    account.connect_text = &kit.text("connect_text", &settings, {{-150, -620}, {560, 50}}, "", 28);
    account.nick_texts[1] = &kit.text("setting_nick_text", &settings, {{-150, -400}, {560, 50}}, "", 30);
}

// The room's dialog becomes the account's: its buttons answer through the account, and the room's own
// handler is left with nothing to show.
void take_over_system_dialog(google& account, SystemDialog& dialog) {
    // The pointers are copied to the account before the dialog's own are cleared below; the other
    // way round the window would be lost to both.
    account.alram_win = dialog.alram_win;
    account.alram_text = dialog.alram_text;
    account.alram_ok = dialog.ok;
    account.alram_close = dialog.close;
    dialog.alram_win = dialog.ok = dialog.close = nullptr;
    dialog.alram_text = nullptr;
    // The listener is added to the button and replaces none, so the dialog must already have let
    // go of its window. A dialog without an OK or close button just gets no listener for it.
    if (auto* ok = account.alram_ok ? account.alram_ok->get_component<engine::Button>() : nullptr)
        ok->add_listener([&account](GameObject& pressed) { account.alram_win_ok(pressed); });
    if (auto* close = account.alram_close ? account.alram_close->get_component<engine::Button>() : nullptr)
        close->add_listener([&account](GameObject&) { account.close_ask_win(); });
}

// The send-queue manager lives for the whole run, from the room's first build on.
void make_send_queue_manager() {
    // The room can be built more than once in a run, for example after a reboot, and a second
    // build must not add a second manager.
    if (SendQueueMgr::current) return;
    engine::Engine::current().create_object("SendQueueMgr").add_component<SendQueueMgr>();
}

}  // namespace

namespace account_scene {

// Has to be called before the home scene is built, or the room comes up without the account.
void extend_home_scene() { HomeSceneExtensions::add(build); }

// The order matters in places: the component comes before the builders that write into it, and the
// dialog is taken over before the last loop, which places alram_win with the other windows.
void build(HomeSceneParts& parts) {
    make_send_queue_manager();
    Kit kit(parts.scene, room_atlas);
    GameObject& canvas = parts.canvas;
    google& account = kit.object("google", &canvas).add_component<google>();
    // Starts at 1, so slot 0 stays without a picture. The index is the one a mail popup carries: 2
    // loads "reward_coin". The icon list has 9 entries, so get_rubu_sp must not grow beyond that
    // without new names here.
    for (size_t k = 1; k < account.get_rubu_sp.size(); ++k) {
        static const char* const icons[] = {"",          "ruby",  "coin",  "energy",     "ad_skip",
                                            "gold_bone", "bacas", "heart", "skin_ticket"};
        account.get_rubu_sp[k] = kit.art(std::string("reward_") + icons[k], {120, 120});
    }
    account.nick_texts[0] = &kit.text("nick_text", &parts.hud, hub_nickname, "", 22);
    // A name of the widest letters keeps to its one line rather than falling onto the pet's card.
    account.nick_texts[0]->wrap = false;
    // Under the room's side column of icons, one of them.
    engine::Button& notice = kit.button(
        "notice_btn", &parts.hud, notice_button, [&account](GameObject&) { account.NoticeOne(); }, "",
        palette::cream);
    kit.picture("notice_picture", &notice.game_object(), {{0, 0}, notice_button.size}, "notice_icon");
    // Without a settings window its rows are skipped and the pointers they would fill are not set
    // here, which is why login_after checks uid_text before writing to it.
    if (GameObject* settings = parts.scene.find("setting_win", true))
        build_settings_rows(kit, account, *settings);
    build_notice_window(kit, account, canvas);
    build_login_window(kit, account, canvas);
    build_nickname_window(kit, account, canvas);
    build_cloud_windows(kit, account, canvas);
    if (GameObject* holder = parts.scene.find("SystemDialog", true)) {
        if (auto* dialog = holder->get_component<SystemDialog>()) take_over_system_dialog(account, *dialog);
    }
    // The button belongs to the room; the account only adds its own answer to the press.
    parts.coupon_button.add_listener([&account](GameObject&) { account.coupon_btn(); });

    // The account's windows and its dialog answer over the room, under the message and reward popups.
    GameObject* popups = parts.scene.find("reward_popup", true);
    for (GameObject* top : {account.notice_win, account.login_win, account.nickname_win,
                            account.save_load_win, account.wait_win, account.alram_win}) {
        // alram_win is null when the room had no dialog to take over.
        if (!top) continue;
        // A sibling index only means something among children of the same parent, so a window
        // placed elsewhere is left where it is.
        if (top->parent() != &canvas) continue;
        // Going last first makes the index below exact. From [hud, notice, popup] the window moves
        // to [hud, popup, notice]; the popup is now at 1, and putting the window at 1 gives [hud,
        // notice, popup]. Each later window lands just before the popup, so it ends above the
        // earlier ones, with alram_win on top.
        top->set_as_last_sibling();
        // When there is no reward popup on the canvas, the windows simply stay last.
        if (popups && popups->parent() == &canvas) top->set_sibling_index(popups->sibling_index());
    }
}

}  // namespace account_scene
