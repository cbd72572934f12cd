/*
 * Shows two boards page by page from caches and asks the backend just for what they lack. A button
 * sets the offset rank_btn_num and starts a loader coroutine, get_rank or get_dog_rank, which
 * hides the page rows, fills the cache if needed and draws through draw_page. The handle
 * rank_loding tells that a loader runs: opening a board stops it and starts anew, while paging
 * ignores the press. A press on a row adds the offset to find the board place, whose room is
 * fetched, kept and handed to the preview.
 */
#include "social/rank.h"

#include <charconv>

#include "core/logo.h"
#include "core/seams/Account.h"
#include "core/seams/Ads.h"
#include "core/sound_script.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "home/seams/RoomShop.h"
#include "platform/backend/Client.h"
#include "shop/ShopSettings.h"
#include "social/RoomPreview.h"

namespace {

// What the own row shows for a board the player has no entry on: the place past every listed one, and
// (on the race board) no wins yet.
constexpr const char* unranked_place = "9999";
constexpr const char* no_wins = "0";

// Text that does not start with a number leaves value at 0, which draw_medal treats like any place
// below second.
int rank_number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void show(engine::GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}

void set_text(engine::Text* text, const std::string& content) {
    if (text) text->text = content;
}

void set_sprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->set_sprite(sprite);
}

void hide_banner() {
    if (Ads::scrip) Ads::scrip->hide_banner();
}

}  // namespace

void rank::awake() {
    scrip = this;
    RoomSocial::current = this;
    logo::temp_rank = 0;
    rank_btn_num = 0;
}

void rank::on_destroy() {
    if (scrip == this) scrip = nullptr;
    if (RoomSocial::current == this) RoomSocial::current = nullptr;
}

void rank::play_button_sound() {
    sound_script::PlayAudioClip(btn_sound, btn_sound.name(), "sound", 1.0f, false);
}

// A running loader is stopped first, because two of them could draw different pages into the same
// rows.
void rank::start_loader(engine::Routine loader) {
    if (rank_loding) rank_loding.stop();
    rank_loding = start_routine(std::move(loader));
}

void rank::click_rank(const std::string& btn_name) {
    room::close_pet_windows();
    if (btn_name == "icon" && Ads::scrip) Ads::scrip->show_banner();
    play_button_sound();
    show(rank_win, true);
    rank_btn_num = 0;
    show(group[0], true);
    show(group[1], false);
    start_loader(get_rank(0));
}

void rank::click_spots_rank() {
    play_button_sound();
    rank_btn_num = 0;
    show(group[0], false);
    show(group[1], true);
    start_loader(get_dog_rank(0));
}

void rank::close_rank() {
    hide_banner();
    play_button_sound();
    show(rank_win, false);
}

void rank::page(bool sport_view, int step) {
    play_button_sound();
    if (rank_loding) return;
    if (step < 0) {
        // From offset 12 this loads the page at 6. From 0 it gives -6, which is set back to 0 and
        // loads nothing.
        rank_btn_num -= page_size;
        if (rank_btn_num < 0) {
            rank_btn_num = 0;
            return;
        }
    } else {
        // A hidden sixth row means the page came out short, so there is no further one to turn to.
        const Slot& last = (sport_view ? sport : another)[page_size - 1];
        if (!last.row || !last.row->active_self()) return;
        // From 48 the step goes to 54, the last page; at 54 the test 54 > 53 stops it.
        if (rank_btn_num > last_offset - 1) return;
        rank_btn_num += page_size;
    }
    rank_loding = start_routine(sport_view ? get_dog_rank(rank_btn_num) : get_rank(rank_btn_num));
}

void rank::click_rank_up() { page(false, -1); }
void rank::click_rank_down() { page(false, 1); }
void rank::sport_rank_up() { page(true, -1); }
void rank::sport_rank_down() { page(true, 1); }

void rank::help() {
    play_button_sound();
    for (engine::GameObject* panel : help_win) show(panel, true);
}

void rank::help_close() {
    play_button_sound();
    for (engine::GameObject* panel : help_win) show(panel, false);
}

void rank::draw_medal(Slot& slot, const std::string& rank_text) {
    const int place = rank_number(rank_text);
    // Places 1 and 2 take sprites 0 and 1 and hide the number. Place 3 and everything else, a 0
    // from unreadable text included, take sprite 2 and show it.
    const size_t sprite = place == 1 ? 0 : place == 2 ? 1 : 2;
    if (slot.rank) show(&slot.rank->game_object(), sprite == 2);
    set_sprite(slot.medal, score_sp[sprite]);
    set_sprite(slot.bar, bar_sp[sprite]);
}

void rank::draw_row(Slot& slot, int index, const BoardPlace& place) {
    draw_medal(slot, place.rank);
    // The player's own line is marked by comparing nicknames. index has to be 0 to 5, as
    // my_rank_win has no entry for the seventh row.
    show(my_rank_win[static_cast<size_t>(index)], place.nickname == std::string(logo::nickcname));
    show(slot.row, true);
    if (slot.row) start_routine(rank_ani(slot.row));
    set_text(slot.rank, place.rank);
    set_text(slot.nickname, place.nickname);
    set_text(slot.score, place.score);
}

// Slots past the drawn ones stay hidden, as the loader left them. With num 54 and a run of 4,
// slots 0 to 3 show cache places 54 to 57.
void rank::draw_page(std::array<Slot, 7>& slots, const BoardCache& cache, int num) {
    const int drawn = cache.read_run(num, page_size);
    for (int i = 0; i < drawn; ++i) draw_row(slots[static_cast<size_t>(i)], i, cache.at(num + i));
}

engine::Routine rank::get_rank(int num) {
    set_sprite(btn[0], btn_sp[1]);
    set_sprite(btn[1], btn_sp[0]);
    for (int i = 0; i < page_size; ++i) show(another[static_cast<size_t>(i)].row, false);
    backend::Client* client = Account::client();
    // A page found in the cache needs no call. A failed answer is not stored, so the next visit
    // asks again.
    if (client && !deco_board.read(num)) {
        backend::Result answer = co_await client->get_leaderboard(shop_settings::deco_board, page_size, num);
        if (answer.is_success()) deco_board.store(num, answer.rows(), page_size);
    }
    draw_page(another, deco_board, num);
    // An empty my_rank means the place is not known yet. A 404 leaves it empty, so the next load
    // asks again; once it is set, the own row stays as it was drawn.
    if (client && my_rank.empty()) {
        backend::Result own = co_await client->get_my_leaderboard_rank(shop_settings::deco_board);
        Slot& slot = another[6];
        bool drawn = false;
        if (own.status_code == "404") {
            if (slot.rank) show(&slot.rank->game_object(), true);
            set_text(slot.rank, unranked_place);
            drawn = true;
        } else if (own.is_success() && !own.rows().empty()) {
            my_rank = column_text(own.rows()[0], "rank");
            draw_medal(slot, my_rank);
            set_text(slot.rank, my_rank);
            drawn = !my_rank.empty();
        }
        if (drawn) {
            show(slot.row, true);
            set_text(slot.nickname, logo::nickcname);
            set_text(slot.score, std::to_string(RoomShop::deco_num));
        }
    }
    // The pause keeps paging closed a moment longer, and keeps a loader served wholly from the
    // cache from ending before its handle is stored in rank_loding.
    co_await engine::seconds(0.2);
    rank_loding = {};
}

engine::Routine rank::get_dog_rank(int num) {
    for (int i = 0; i < page_size; ++i) show(sport[static_cast<size_t>(i)].row, false);
    backend::Client* client = Account::client();
    // A 404 is kept here as "x", so it is not asked for again; another failure leaves the text
    // empty and the next load tries once more.
    if (client && sport_my_rank.empty()) {
        backend::Result own = co_await client->get_my_leaderboard_rank(shop_settings::sport_board);
        if (own.status_code == "404") {
            sport_my_rank = dog_score = "x";
        } else if (own.is_success() && !own.rows().empty()) {
            sport_my_rank = column_text(own.rows()[0], "rank");
            dog_score = column_text(own.rows()[0], "score");
        }
    }
    Slot& own_slot = sport[6];
    if (sport_my_rank == "x") {
        if (own_slot.rank) show(&own_slot.rank->game_object(), true);
        set_sprite(own_slot.medal, score_sp[2]);
        set_sprite(own_slot.bar, bar_sp[2]);
    } else {
        draw_medal(own_slot, sport_my_rank);
    }
    show(own_slot.row, true);
    // "x" marks the missing entry for the loader; the player reads the row as the decoration board's.
    const bool unranked = sport_my_rank == "x";
    set_text(own_slot.rank, unranked ? unranked_place : sport_my_rank);
    set_text(own_slot.nickname, logo::nickcname);
    set_text(own_slot.score, unranked ? no_wins : dog_score);
    set_sprite(btn[2], btn_sp[1]);
    set_sprite(btn[3], btn_sp[0]);
    if (client && !sport_board.read(num)) {
        backend::Result answer = co_await client->get_leaderboard(shop_settings::sport_board, page_size, num);
        if (answer.is_success()) sport_board.store(num, answer.rows(), page_size);
    }
    draw_page(sport, sport_board, num);
    co_await engine::seconds(0.2);
    rank_loding = {};
}

engine::Routine rank::rank_ani(engine::GameObject* row) {
    // The row folds shut and opens again: its height in hundredths of its width, a step a frame.
    const engine::Vec3 start = row->local_scale();
    // The height comes from the starting width while x and z are read anew, so a step changes the
    // height alone.
    auto fold = [&](int hundredths) {
        const engine::Vec3 now = row->local_scale();
        row->set_local_scale({now.x, start.x * static_cast<float>(hundredths) / 100.0f, now.z});
    };
    // Goes through 100, 85, 70, 55, 40, 25, and the loop below through 10, 25, 40, 55, 70, 85.
    // Full height is not among the steps, so the scale is put back from start.x afterwards.
    for (int f = 100; f > 10; f -= 15) {
        fold(f);
        co_await engine::next_frame();
    }
    for (int f = 10; f < 100; f += 15) {
        fold(f);
        co_await engine::next_frame();
    }
    row->set_local_scale(start.x);
    co_await engine::next_frame();
}

void rank::miri_click(int row) { open_room(false, row); }

void rank::miri_sport_click(int row) { open_room(true, row); }

void rank::open_room(bool sport_view, int row) {
    play_button_sound();
    start_routine(show_room(sport_view, row));
}

engine::Routine rank::show_room(bool sport_view, int row) {
    // Row 2 on the page at offset 12 is place 14. It is worked out before the wait, so turning the
    // page meanwhile does not change whose room opens.
    const int place = row + rank_btn_num;
    const BoardCache& board = sport_view ? sport_board : deco_board;
    std::vector<std::optional<RoomSnapshot>>& rooms = sport_view ? sport_rooms : deco_rooms;
    if (!preview || !board.read(place) || place >= static_cast<int>(rooms.size())) co_return;
    if (!rooms[static_cast<size_t>(place)]) {
        backend::Client* client = Account::client();
        if (!client) co_return;
        const backend::Filter owner{{"owner_inDate", board.at(place).account}};
        const backend::Result answer = co_await client->get_rows(shop_settings::snapshot_table, owner, 1);
        if (!answer.is_success()) co_return;
        // The lists may have been read again meanwhile.
        if (!board.read(place) || place >= static_cast<int>(rooms.size())) co_return;
        // A found room is reused at the next press; an answer without one stores an empty entry,
        // so the next press asks again.
        rooms[static_cast<size_t>(place)] = first_snapshot(answer.json);
    }
    const std::optional<RoomSnapshot>& room = rooms[static_cast<size_t>(place)];
    if (!room || !preview) co_return;
    const BoardPlace& player = board.at(place);
    const Slot& slot = (sport_view ? sport : another)[static_cast<size_t>(row)];
    preview->open(*room, {player.rank, player.nickname, player.score, "", sport_view}, slot.row);
}

void rank::out_miri_click() {
    if (preview) preview->out_miri_click();
}
