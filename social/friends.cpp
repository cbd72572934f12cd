/*
 * Turns button presses and backend notices into coroutines that ask the backend, wait, and then
 * fill pooled rows. A load empties its rows, draws them in list order and keeps their keys in
 * arrays under the same slot numbers; a row button passes its slot back, and slot_ok checks it
 * before the key is looked up. temp is raised while friends_list runs, and a counter per list lets
 * an older overlapping load give up. update connects the notices once there is a client, and their
 * handlers reach the window through the static script pointer set in awake.
 */
#include "social/friends.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/alram.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Account.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/backend/Client.h"
#include "platform/backend/OncePerClient.h"
#include "platform/backend/ServerTime.h"
#include "shop/ShopSettings.h"
#include "social/BoardCache.h"
#include "social/RoomPreview.h"
#include "social/RoomSnapshot.h"

namespace {

using Json = nlohmann::json;

// The friends achievement's counter.
constexpr size_t friends_achievement = 13;

void show(engine::GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}

// The rows of a list answer; none when it failed (and the network message when it went unanswered).
Json rows_of(const backend::Result& answer) {
    if (answer.status_code == "408") network::show_offline_message();
    return answer.is_success() ? answer.rows() : Json::array();
}

// The first `list_size` rows of a list.
size_t shown_rows(const Json& rows) { return std::min(rows.size(), static_cast<size_t>(friends::list_size)); }

// "row"."inDate" of a user read: the player's account key; "" when the answer has none.
std::string account_key(const backend::Result& user) {
    if (!user.is_success() || !user.json.is_object()) return "";
    auto row = user.json.find("row");
    if (row == user.json.end() || !row->is_object()) return "";
    auto key = row->find("inDate");
    if (key == row->end() || !key->is_string()) return "";
    const std::string text = key->get<std::string>();
    // A key longer than 64 characters counts as no key, so callers have just the empty string to
    // test for.
    return text.size() <= 64 ? text : "";
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// A sent request is withdrawn once the day two days after it was sent has passed: only the calendar
// days count, not the time of day.
bool request_overdue(const std::string& created_at, const engine::DateTime& now) {
    const auto created = backend::parse_utc_time(created_at);
    if (!created) return false;
    // A request sent on 10 March at 15:00 device time falls due on 12 March at 15:00. It is kept
    // through the whole of 12 March and counts as overdue from 00:00 on 13 March.
    const engine::DateTime due =
        engine::Engine::current().device_clock().utc_to_local(*created).plus_seconds(2 * 86400);
    auto day_of_year = [](const engine::DateTime& t) {
        return (engine::DateTime{t.year, t.month, t.day}.to_epoch_seconds() -
                engine::DateTime{t.year, 1, 1}.to_epoch_seconds()) /
               86400;
    };
    // Day numbers compare only within one year. With a due date of 31 December (364) and now on 1
    // January (0) the day test would say not overdue, so across years the year alone decides.
    if (due.year == now.year) return day_of_year(due) < day_of_year(now);
    return due.year < now.year;
}

// The handlers look up friends::script when a notice comes instead of holding a window, so a
// notice that comes after on_destroy finds null and is ignored, and a window created later is
// served by the same registration.
void register_notices(backend::Client& client) {
    const auto token = backend::first_registration(client, "friends");
    if (!token) return;
    backend::Notifications& notices = client.notifications();
    // A notice that comes while temp is set is dropped, not queued, so no load starts on top of
    // the running one.
    notices.friend_request_accepted += [token](const backend::Notice&) {
        if (friends* window = friends::script; window && !window->temp) window->on_notice("accepted");
    };
    notices.friend_request_received += [token](const backend::Notice&) {
        engine::log("friend");
        if (friends* window = friends::script; window && !window->temp) window->on_notice("request");
    };
    notices.message_received += [token](const backend::Notice&) {
        engine::log("message");
        if (friends* window = friends::script; window && !window->temp) window->on_notice("message");
    };
}

}  // namespace

void friends::awake() {
    script = this;
    rows.window = this;
}

void friends::start() { click = temp = false; }

// Cleared only if it still names this window, because the awake of a newer one may already have
// replaced it.
void friends::on_destroy() {
    if (script == this) script = nullptr;
}

void friends::update() {
    // The notices are connected once the player is signed in, which the login may finish after the
    // room started; the service pushes them from then on.
    backend::Client* client = Account::client();
    // update runs again and again, so asked() keeps the connection from being requested twice. The
    // handlers go in before connect, so that no notice arrives with nobody listening.
    if (!client || client->notifications().asked()) return;
    register_notices(*client);
    client->notifications().connect();
}

// An accepted request reloads the friends through start_ani and shows no mark; a new request or
// message reloads its own list and switches alram_ on.
void friends::on_notice(const std::string& kind) {
    if (kind == "accepted") {
        start_routine(start_ani());
        return;
    }
    if (kind == "request") {
        start_routine(friends_list("re"));
    } else {
        start_routine(message_ani());
    }
    show(alram_, true);
}

void friends::play_button_sound() {
    sound_script::PlayAudioClip(btn_sound, btn_sound.name(), "sound", 1.0f, false);
}

void friends::show_message(int number) {
    if (alram::current) alram::current->alram_start(number);
}

void friends::show_count(engine::Text* label, int count) {
    if (label) label->text = std::to_string(count) + "/20";
}

void friends::on_btn(const std::string& btn) {
    play_button_sound();
    if (btn == "friends") {
        room::close_pet_windows();
        if (frands_win && frands_win->active_self() && win && win->active_self()) return;
        // The first opening loads the list even while a request's own load runs: the calls answer later
        // than the frame, so a request that came before the window opened must not keep the friends out.
        if (!click) {
            // start_ani sets click, so this runs once until start clears it; later openings show
            // the rows as they were last filled.
            Request_list();
            start_routine(start_ani());
        }
        if (tap_f) tap_f->set_sprite(tap_sp[0]);
        if (tap_m) tap_m->set_sprite(tap_sp[3]);
        show(win, true);
        show(frands_win, true);
        show(message_win, false);
    } else if (btn == "message") {
        if (message_win && message_win->active_self()) return;
        start_routine(message_ani());
        if (tap_f) tap_f->set_sprite(tap_sp[1]);
        if (tap_m) tap_m->set_sprite(tap_sp[2]);
        show(frands_win, false);
        show(message_win, true);
    } else if (btn == "message_sand_close") {
        show(alram_, false);
        show(message_sand_win, false);
    } else if (btn == "friends_close") {
        for (engine::GameObject* shown : {alram_, win, frands_win, message_win}) show(shown, false);
    }
}

void friends::Request_list() {
    if (Account::client()) start_routine(withdraw_overdue_requests());
}

engine::Routine friends::withdraw_overdue_requests() {
    backend::Client* client = Account::client();
    if (!client) co_return;
    const Json list = rows_of(co_await client->get_sent_request_list());
    engine::log("send_friends" + std::to_string(list.size()));
    const auto now = engine::DateTime::parse(GameClock::sever_time());
    if (!now || !(client = Account::client())) co_return;
    for (const Json& row : list) {
        // The revoke calls are sent without waiting for their answers; a request still on the list
        // is tried again at the next run.
        if (request_overdue(column_text(row, "createdAt"), *now))
            client->revoke_sent_request(column_text(row, "inDate"));
    }
}

// Empties the rows at once but loads a second later, so that calls in quick succession end in one
// load. Two calls half a second apart take numbers 1 and 2; the first wakes, finds 2 as the newest
// and ends, and the second loads.
engine::Routine friends::start_ani() {
    click = true;
    const int load = ++friend_loads_;
    rows.friends_reset("all");
    co_await engine::seconds(1);
    if (load == friend_loads_) co_await friends_list("all");
}

// status is taken by value because the coroutine outlives the caller's argument; a reference could
// dangle after the first wait. Any status but "all" skips the friend list and loads the received
// requests alone.
engine::Routine friends::friends_list(std::string status) {
    backend::Client* client = Account::client();
    if (!client) co_return;
    temp = true;
    if (status == "all") {
        const Json list = rows_of(co_await client->get_friend_list());
        engine::log("friends_list");
        // The count is that of the whole answer, while at most list_size rows are drawn: 23
        // entries would fill 20 rows and read "23/20".
        const int count = static_cast<int>(list.size());
        logo::achievement_num[friends_achievement] = count;
        // Emptied again after the wait, since another load may have drawn rows meanwhile; the rows
        // have to start empty for row i to match key i.
        rows.friends_reset("all");
        for (size_t i = 0; i < shown_rows(list); ++i) {
            friends_nickname[i] = column_text(list[i], "nickname");
            friends_indate[i] = column_text(list[i], "inDate");
            show(rows.GetPooledObject_friends(friends_nickname[i]), true);
        }
        show_count(friend_num, count);
        show(wait_txt_f, false);
        // With the friend list full the received requests are not loaded. This path leaves early,
        // so it has to lower temp itself.
        if (count >= list_size) {
            temp = false;
            co_return;
        }
    }
    co_await received_f();
    temp = false;
}

engine::Routine friends::received_f() {
    backend::Client* client = Account::client();
    if (!client) co_return;
    const int load = ++request_loads_;
    rows.friends_r_reset("all");
    const Json list = rows_of(co_await client->get_received_request_list());
    // Two loads may overlap (a request arriving while the window opens): the last one alone fills the
    // rows, so that each request shows once, in its own slot.
    if (load != request_loads_) co_return;
    rows.friends_r_reset("all");
    for (size_t i = 0; i < shown_rows(list); ++i) {
        friends_re_indate[i] = column_text(list[i], "inDate");
        show(rows.GetPooledObject_re_f(column_text(list[i], "nickname")), true);
    }
}

engine::Routine friends::message_ani() {
    const int load = ++message_loads_;
    rows.message_reset("all");
    co_await engine::seconds(1);
    if (load == message_loads_) co_await message_list();
}

engine::Routine friends::message_list() {
    temp = false;
    backend::Client* client = Account::client();
    if (!client) co_return;
    const Json list = rows_of(co_await client->get_received_message_list());
    rows.message_reset("all");
    // Clipped to the drawn rows, unlike the friend count. del_message and sand_message_after count
    // down from it without a new load.
    message_amount = static_cast<int>(shown_rows(list));
    for (size_t i = 0; i < shown_rows(list); ++i) {
        message_indate[i] = column_text(list[i], "inDate");
        show(rows.GetPooledObject_message(column_text(list[i], "senderNickname"),
                                          column_text(list[i], "content")),
             true);
    }
    show_count(message_num, message_amount);
    show(wait_txt, false);
}

// Blanks around the name are refused, not trimmed away: "ann " trims to "ann", differs from the
// input and gives message 26, as does an empty name.
void friends::request(const std::string& txt) {
    const std::string nickname = trimmed(txt);
    if (nickname != txt || nickname.empty()) {
        show_message(26);
        return;
    }
    start_routine(ask_friend(nickname));
}

engine::Routine friends::ask_friend(std::string nickname) {
    // 37 is the failure message and stands unless a step below replaces it, so a missing client or
    // a failed check still ends with a message.
    int message = 37;
    backend::Client* client = Account::client();
    backend::Result checked;
    if (client) checked = co_await client->check_nickname_duplication(nickname);
    if (checked.status_code == "408") network::show_offline_message();
    // The duplicate check serves as a search: 409 means the nickname is taken, so a player with
    // that name exists. A free name gives another status and ends with 37.
    if (client && checked.status_code == "409") {
        const std::string key = account_key(co_await client->get_user_by_nickname(nickname));
        play_button_sound();
        const backend::Result asked = co_await client->send_friend_request(key);
        message = asked.status_code == "412" ? 39 : asked.is_success() ? 38 : 37;
    }
    show_message(message);
    if (input_[1]) input_[1]->set_text_without_notify("");
}

void friends::apply(int num) {
    play_button_sound();
    if (!slot_ok(num) || !Account::client()) return;
    start_routine(accept(num));
}

engine::Routine friends::accept(int num) {
    backend::Client* client = Account::client();
    const backend::Result accepted =
        co_await client->accept_friend_request(friends_re_indate[static_cast<size_t>(num)]);
    if (accepted.status_code == "412") {
        show_message(33);
        co_return;
    }
    if (!accepted.is_success()) co_return;
    rows.friends_reset("all");
    rows.friends_r_reset(std::to_string(num));
    show_message(34);
    // If temp is set a load is already running, so none is started on top of it.
    if (!temp) co_await friends_list("all");
}

// The row goes at once and the answer is not awaited. The key stays in its slot, so the other
// requests keep their numbers.
void friends::reject(int num) {
    play_button_sound();
    backend::Client* client = Account::client();
    if (!slot_ok(num) || !client) return;
    rows.friends_r_reset(std::to_string(num));
    client->reject_friend_request(friends_re_indate[static_cast<size_t>(num)]);
}

void friends::breach(int num) {
    play_button_sound();
    backend::Client* client = Account::client();
    if (!slot_ok(num) || !client) return;
    rows.friends_reset(std::to_string(num));
    // The key is handed over by value because a reload may write another friend into this slot
    // while the call runs.
    start_routine(break_friendship(friends_indate[static_cast<size_t>(num)]));
}

engine::Routine friends::break_friendship(std::string in_date) {
    backend::Client* client = Account::client();
    if (client && (co_await client->break_friend(in_date)).is_success()) show_message(35);
}

void friends::sand_message_befor(const std::string& nick, int message_num) {
    temp_meesage_num = message_num;
    play_button_sound();
    // Cleared before the lookup, so that a failed one cannot leave the previous receiver in place.
    temp_indate.clear();
    start_routine(open_message_to(nick));
}

engine::Routine friends::open_message_to(std::string nick) {
    backend::Client* client = Account::client();
    if (client) temp_indate = account_key(co_await client->get_user_by_nickname(nick));
    // The window opens even when the lookup gave no key; sand_message_after then finds temp_indate
    // empty and shows 37.
    show(message_sand_win, true);
}

void friends::sand_message_after(const std::string& txt) {
    play_button_sound();
    show(message_sand_win, false);
    backend::Client* client = Account::client();
    if (temp_indate.empty() || !client) {
        show_message(37);
        return;
    }
    show_message(36);
    std::string answered;
    // A valid slot means this message answers a received one. Its key moves out of the slot and
    // its row goes at once, so a later del_message on the slot finds no key to delete. The count
    // is lowered before it is shown: 5 becomes "4/20".
    if (slot_ok(temp_meesage_num)) {
        const size_t slot = static_cast<size_t>(temp_meesage_num);
        answered = message_indate[slot];
        message_indate[slot].clear();
        show_count(message_num, --message_amount);
        rows.message_reset(std::to_string(slot));
    }
    // The answered message goes only once the answer is out.
    client->send_queue().enqueue(
        [receiver = temp_indate, txt, answered](backend::Client& sender) {
            // The queue may run this later, so it works on captured copies of the receiver, the
            // text and the key; the window's fields can belong to another message by then.
            backend::Answer sent = sender.send_message(receiver, txt);
            sent.then([&sender, answered](const backend::Result& result) {
                // If sending fails, the answered message stays on the backend and the next
                // message_list shows it again.
                if (result.is_success() && !answered.empty()) sender.delete_received_message(answered);
            });
            return sent;
        },
        [](const backend::Result& sent) { engine::log("message sent " + sent.status_code); });
    if (input_[0]) input_[0]->set_text_without_notify("");
}

void friends::del_message(int num) {
    play_button_sound();
    backend::Client* client = Account::client();
    if (!slot_ok(num) || !client) return;
    const size_t slot = static_cast<size_t>(num);
    show_count(message_num, --message_amount);
    rows.message_reset(std::to_string(num));
    if (!message_indate[slot].empty()) client->delete_received_message(message_indate[slot]);
    message_indate[slot].clear();
}

void friends::miri_click(int num) {
    play_button_sound();
    if (!slot_ok(num) || !Account::client() || !preview) return;
    start_routine(visit(static_cast<size_t>(num)));
}

engine::Routine friends::visit(size_t slot) {
    backend::Client* client = Account::client();
    const backend::Filter owner{{"owner_inDate", friends_indate[slot]}};
    const backend::Result answer = co_await client->get_rows(shop_settings::snapshot_table, owner, 1);
    if (!answer.is_success() || !preview) co_return;
    const std::optional<RoomSnapshot> room = first_snapshot(answer.json);
    if (!room) {
        // A friend who never furnished has no room to show yet: say so rather than do nothing.
        if (alram::current)
            alram::current->alram_notice(in_language("아직 꾸민 방이 없는 친구예요.",
                                                     "まだお部屋を飾っていない友達です。",
                                                     "Your friend has not decorated a room yet."));
        co_return;
    }
    RoomPreview::Header header;
    header.nickname = friends_nickname[slot];
    // A snapshot without a level or score leaves the field blank, so that it does not read as 0.
    header.level = room->level ? std::to_string(*room->level) : "";
    header.score = room->deco ? std::to_string(*room->deco) : "";
    preview->open(*room, header, nullptr);
}
