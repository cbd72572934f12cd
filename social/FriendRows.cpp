/*
 * Builds three pools of list rows up front and lends the rows out one at a time, setting texts and
 * button handlers at the moment of lending. A getter takes the first free row, binds its index,
 * and the nickname where a message may be written, into the listeners and returns the row still
 * hidden for the caller to show. Resetting hides rows and drops their listeners, which frees them
 * again. A lent row must be shown before the next request to the same pool, or that request
 * returns the same row and adds a second set of listeners.
 */
#include "social/FriendRows.h"

#include <charconv>

#include "core/in_language.h"
#include "engine/object/Pool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/FriendsWindow.h"

namespace {

// The child positions of each kind of row: its label, its message text and its buttons in the order the
// getters wire them.
struct RowLayout {
    int label;
    // -1 where this kind of row has no message text; named_child turns it into null.
    int message;
    // The getters address buttons by entry, not by child position: entry 0 of a friend row is
    // child 3, its message button.
    std::vector<int> buttons;
};
const RowLayout friend_layout{0, -1, {3, 2, 4}};  // message, visit, delete
const RowLayout request_layout{0, -1, {1, 2}};    // accept, reject
const RowLayout message_layout{1, 2, {3, 4}};     // reply, delete

const RowLayout& layout_of(const std::string& suffix) {
    if (suffix == "friend") return friend_layout;
    if (suffix == "request") return request_layout;
    return message_layout;
}

engine::GameObject* named_child(engine::GameObject& row, int index) {
    // The negative index has to be caught before the cast, which would turn -1 into a huge
    // position.
    return index < 0 ? nullptr : row.child(static_cast<size_t>(index));
}

}  // namespace

void FriendRows::wire(engine::Button* button, std::function<void(FriendsWindow&)> call) {
    if (!button) return;
    // The listener holds a pointer to this object, which must therefore stay at its address while
    // rows are wired. `window` is read at the click, so it may be set or cleared after wiring.
    button->add_listener([this, call = std::move(call)](engine::GameObject&) {
        if (window) call(*window);
    });
}

// Rows are appended, so a second call would add a second set to each pool. Requests stand in the
// friends' list and use the friends' amount, but are numbered in their own pool.
void FriendRows::make_rows() {
    make_friend_rows(PoolObjs_friends, PoolObj_friends, friends_group, PoolAmount_friends, "friend");
    make_friend_rows(PoolObjs_message, PoolObj_message, message_group, PoolAmount_message, "message");
    make_friend_rows(PoolObjs_re_friends, PoolObj_re_friends, friends_group, PoolAmount_friends, "request");
}

void FriendRows::make_friend_rows(std::vector<FriendRow>& pool, const engine::Prefab& prefab,
                                  engine::GameObject* parent, int amount, const std::string& suffix) {
    const RowLayout& layout = layout_of(suffix);
    for (int i = 0; i < amount; ++i) {
        // The copy's number equals its index in the pool: the fourth friend row is named
        // "3friend".
        engine::GameObject& o = engine::pool::make_copy(prefab, parent, std::to_string(i) + suffix);
        o.set_local_scale(4);
        o.set_active(true);
        o.set_local_position({});
        engine::pool::name_parts_after(o, o.name());
        FriendRow row{&o, nullptr, nullptr, {}};
        if (engine::GameObject* label = named_child(o, layout.label))
            row.label = label->get_component<engine::Text>();
        if (engine::GameObject* message = named_child(o, layout.message)) {
            row.message = message->get_component<engine::Text>();
        }
        for (int b : layout.buttons) {
            engine::GameObject* button = named_child(o, b);
            // A missing button is stored as null instead of being skipped, so the later buttons
            // keep their entries; wiring and resetting both pass over null.
            row.buttons.push_back(button ? button->get_component<engine::Button>() : nullptr);
        }
        pool.push_back(std::move(row));
    }
}

// Reports the row's index through `number`, which stays as it was when no row is free. The pointer
// leads into the vector, so it holds only until the pool grows.
FriendRows::FriendRow* FriendRows::free_row(std::vector<FriendRow>& pool, int& number) {
    for (size_t i = 0; i < pool.size(); ++i) {
        // A row shown in a closed window is still taken.
        if (engine::pool::is_free(*pool[i].row, engine::pool::Free::hidden_self)) {
            number = static_cast<int>(i);
            return &pool[i];
        }
    }
    return nullptr;
}

engine::GameObject* FriendRows::GetPooledObject_friends(const std::string& nick) {
    int r = 0;
    FriendRow* row = free_row(PoolObjs_friends, r);
    if (!row) return nullptr;
    if (row->label) row->label->text = nick;
    // The nickname is captured by copy because the click comes long after the argument is gone; -1
    // marks a new message, not a reply.
    wire(row->buttons[0], [nick](FriendsWindow& w) { w.sand_message_befor(nick, -1); });
    wire(row->buttons[1], [r](FriendsWindow& w) { w.miri_click(r); });
    wire(row->buttons[2], [r](FriendsWindow& w) { w.breach(r); });
    return row->row;
}

engine::GameObject* FriendRows::GetPooledObject_re_f(const std::string& nick) {
    int r = 0;
    FriendRow* row = free_row(PoolObjs_re_friends, r);
    if (!row) return nullptr;
    // The prefix carries the opening bracket and the closing one is added here: "Bo" becomes
    // "Request(Bo)" in English.
    if (row->label) row->label->text = std::string(in_language("친구요청(", "", "Request(")) + nick + ")";
    wire(row->buttons[0], [r](FriendsWindow& w) { w.apply(r); });
    wire(row->buttons[1], [r](FriendsWindow& w) { w.reject(r); });
    return row->row;
}

engine::GameObject* FriendRows::GetPooledObject_message(const std::string& nick, const std::string& talk) {
    int r = 0;
    FriendRow* row = free_row(PoolObjs_message, r);
    if (!row) return nullptr;
    if (row->label) row->label->text = nick;
    if (row->message) row->message->text = talk;
    // Passing the row number instead of -1 makes this a reply: in row 2 the window is told to
    // answer message 2.
    wire(row->buttons[0], [nick, r](FriendsWindow& w) { w.sand_message_befor(nick, r); });
    wire(row->buttons[1], [r](FriendsWindow& w) { w.del_message(r); });
    return row->row;
}

void FriendRows::reset_rows(std::vector<FriendRow>& pool, const std::string& status) {
    auto reset = [](FriendRow& row) {
        row.row->set_active(false);
        for (engine::Button* button : row.buttons) {
            // Listeners add up, so a row lent again without this step would also run the handlers
            // of its former entry.
            if (button) button->remove_all_listeners();
        }
    };
    if (status == "all") {
        for (FriendRow& row : pool) reset(row);
        return;
    }
    int number = -1;
    auto [end, error] = std::from_chars(status.data(), status.data() + status.size(), number);
    // The whole text must be one number: "7" passes, while "7x", an empty text or an overflowing
    // number changes nothing.
    if (error != std::errc() || end != status.data() + status.size()) return;
    // A well-formed number outside the pool, such as "-1" or "20" with 20 rows, is ignored as
    // well.
    if (number >= 0 && number < static_cast<int>(pool.size())) reset(pool[static_cast<size_t>(number)]);
}

void FriendRows::friends_reset(const std::string& status) { reset_rows(PoolObjs_friends, status); }
void FriendRows::friends_r_reset(const std::string& status) { reset_rows(PoolObjs_re_friends, status); }
void FriendRows::message_reset(const std::string& status) { reset_rows(PoolObjs_message, status); }
