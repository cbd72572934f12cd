/*
 * Sends the decoration score to the backend as two independent chains of requests, one for the
 * room snapshot row and one for the score row with its leaderboard entry. upload starts both and
 * returns; the rest happens in the callbacks of the answers. A chain with a stored row id updates
 * directly, and one without looks the row up first and inserts it if there is none. The chains
 * share the row ids kept in logo and a single waiting score, which refused fills on status 408 and
 * the line-back handler sends again.
 */
#include "shop/DecoUpload.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "core/WornItems.h"
#include "core/list_text.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "engine/core/Log.h"
#include "platform/backend/Client.h"
#include "platform/backend/OncePerClient.h"
#include "shop/ShopSettings.h"

namespace {

using Json = nlohmann::json;
using backend::Client;
using backend::Result;

// The highest index of a list whose state is "select", 0 for none.
int selected(std::span<const std::string> states) {
    // The last match wins: "buy", "select", "", "select" gives 3. A result of 0 can also mean that
    // item 0 is selected.
    int found = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] == "select") found = static_cast<int>(i);
    }
    return found;
}

// Items 3, 0 and 2 give "3&0&2"; a pet that is not adopted gives "0&0&0", whatever is still stored
// as worn.
std::string worn_text(bool adopted, int clothes, int neck, int hat) {
    if (!adopted) clothes = neck = hat = 0;
    return std::to_string(clothes) + "&" + std::to_string(neck) + "&" + std::to_string(hat);
}

// Takes the name by reference because the dot is meant to stay in the profile, not just in the
// record.
std::string name_or_dot(ProfileText& name) {
    if (std::string(name).empty()) name = ".";
    return name;
}

// The separator also follows the last value, so 4 and 7 become "4&7&" and an empty list gives an
// empty text.
template <class List>
std::string each_followed_by_amp(const List& values) {
    std::string text;
    for (const auto& v : values) {
        // Floats go through list_text's own formatting, since std::to_string would write them with
        // six decimals.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            text += list_text::format_float(v) + "&";
        } else {
            text += std::to_string(v) + "&";
        }
    }
    return text;
}

// An upload that met a silent or lost service: the newest score waits and goes again, whole, once the
// line is back (a later upload of its own takes its place).
std::optional<int>& waiting_upload() {
    // One slot serves both tables. If both chains go unanswered they store the same score twice,
    // and a single upload still covers them.
    static std::optional<int> deco;
    return deco;
}

void send_again_when_back(Client& client) {
    // A token comes back on the first registration for a client; later uploads stop here, so the
    // handlers do not pile up and send the same score several times.
    const auto token = backend::first_registration(client, "deco upload");
    if (!token) return;
    client.line_back() += [token] {
        // Takes the score and empties the slot in one step, so a line that comes back twice sends
        // it once.
        const std::optional<int> deco = std::exchange(waiting_upload(), std::nullopt);
        if (deco) DecoUpload::upload(*deco);
    };
}

// A refused step is logged (the table, the step and the service's answer) and otherwise left to the
// steps above: the row data itself stays out of the log. Unanswered, the whole upload waits for the line.
bool refused(const Result& answer, const std::string& table, const char* step, const Json& record) {
    if (answer.is_success()) return false;
    engine::log("deco upload: " + table + " " + step + " refused, " + answer.status_code + " " +
                answer.message);
    // Both kinds of record carry the score column, so either chain can recover the score from the
    // record it was sending.
    if (answer.status_code == "408" && record.contains(shop_settings::deco_column)) {
        const Json& deco = record[shop_settings::deco_column];
        if (deco.is_number_integer()) waiting_upload() = deco.get<int>();
    }
    return true;
}

// Looks up the player's own row of a table; found(id) when there is one, else none().
void find_row(Client& client, const std::string& table, const Json& record,
              std::function<void(const std::string&)> found, std::function<void()> none) {
    // The callbacks run when the answer arrives, after this function has returned. That is why the
    // record and both functions are moved or copied into the lambda, while callers hold the client
    // by reference and need it to outlive the request.
    client.get_my_rows(table, 1).then(
        [table, record, found = std::move(found), none = std::move(none)](const Result& answer) {
            // Handled ahead of the empty-id test: an unanswered look-up says nothing about whether
            // a row exists, and going on to none() could insert a second one.
            if (answer.status_code == "408") return void(refused(answer, table, "look-up", record));
            std::string id = answer.is_success() ? answer.row_in_date() : "";
            if (id.empty()) {
                none();
            } else {
                found(id);
            }
        });
}

// Declared ahead because update_snapshot and place_snapshot call each other. look_again ends that
// circle: upload passes true for a stored id, and the update after a look-up passes false, so a
// refused update leads to one new look-up at the most.
void update_snapshot(Client& client, const std::string& id, const Json& record, bool look_again);

// Finds the snapshot row, or inserts the record as a new one, and keeps its id.
void place_snapshot(Client& client, const Json& record) {
    find_row(
        client, shop_settings::snapshot_table, record,
        [&client, record](const std::string& id) {
            logo::rank_indate = id;
            update_snapshot(client, id, record, false);
        },
        [&client, record] {
            client.insert_row(shop_settings::snapshot_table, record).then([record](const Result& made) {
                // The id is kept after a successful insert, which lets the next upload skip the
                // look-up.
                if (!refused(made, shop_settings::snapshot_table, "insert", record))
                    logo::rank_indate = made.row_in_date();
            });
        });
}

void update_snapshot(Client& client, const std::string& id, const Json& record, bool look_again) {
    client.update_row(shop_settings::snapshot_table, id, client.account_in_date(), record)
        .then([&client, record, look_again](const Result& answer) {
            // refused has to stay the first operand, since it also logs the answer and stores the
            // waiting score. A 408 does not start a look-up, because the line-back handler repeats
            // the whole upload.
            if (refused(answer, shop_settings::snapshot_table, "update", record) && look_again &&
                answer.status_code != "408")
                place_snapshot(client, record);
        });
}

void update_board(Client& client, const std::string& id, const Json& record, bool look_again);

// Finds the score row, or inserts it, then lists the player on the leaderboard with it.
void place_ranking(Client& client, const Json& record) {
    find_row(
        client, shop_settings::ranking_table, record,
        [&client, record](const std::string& id) {
            logo::ranking_indate = id;
            update_board(client, id, record, false);
        },
        [&client, record] {
            client.insert_row(shop_settings::ranking_table, record)
                .then([&client, record](const Result& made) {
                    // Stops here without a row, as the leaderboard update needs the id of an
                    // existing one.
                    if (refused(made, shop_settings::ranking_table, "insert", record)) return;
                    logo::ranking_indate = made.row_in_date();
                    update_board(client, made.row_in_date(), record, false);
                });
        });
}

void update_board(Client& client, const std::string& id, const Json& record, bool look_again) {
    // The board is updated through the ranking row: the call names the board, the table, the row
    // id and the record with the score column.
    client.update_my_leaderboard_score(shop_settings::deco_board, shop_settings::ranking_table, id, record)
        .then([&client, record, look_again](const Result& answer) {
            if (!refused(answer, shop_settings::deco_board, "score update", record)) {
                engine::log("deco board: the score is listed");
                return;
            }
            if (look_again && answer.status_code != "408") place_ranking(client, record);
        });
}

}  // namespace

Json DecoUpload::snapshot(int deco) {
    using L = logo;
    // The position in this list is the only thing that tells a reader of the text which furniture
    // a number belongs to, from the dog's cushion first to the wall last. Reordering it would
    // change the meaning of rows already stored.
    const std::array<int, 11> room{selected(L::cousion),     selected(L::bowl),       selected(L::toilet),
                                   selected(L::toy),         selected(L::bbok),       selected(L::carpet),
                                   selected(L::cat_cousion), selected(L::cat_toilet), selected(L::scratcher),
                                   selected(L::floor),       selected(L::wall)};
    Json record = Json::object();
    record["deco"] = deco;
    record["dog"] = name_or_dot(L::dog_name);
    record["cat"] = name_or_dot(L::cat_name);
    record["level"] = int(L::level);
    record["dog_clothes"] = worn_text(L::dog_first == 1, WornItems::clothes_select, WornItems::neck_select,
                                      WornItems::hat_select);
    record["cat_clothes"] = worn_text(L::cat_first == 1, WornItems::cat_clothes_select,
                                      WornItems::cat_neck_select, WornItems::cat_hat_select);
    record["interiol_img"] = each_followed_by_amp(room);
    record["interiol_x"] = each_followed_by_amp(L::interior_location_x);
    record["interiol_y"] = each_followed_by_amp(L::interior_location_y);
    record["cat_skin"] = int(L::cat_skin);
    record["dog_skin"] = int(L::dog_skin);
    record["cat_grade"] = int(L::cat_grade);
    record["dog_grade"] = int(L::dog_grade);
    return record;
}

void DecoUpload::upload(int deco) {
    Client* client = Account::client();
    if (!client) {
        engine::log("deco upload skipped: not signed in");
        return;
    }
    engine::log("deco upload " + std::to_string(deco));
    // This upload carries the newest score: one still waiting for the line has nothing left to send.
    waiting_upload().reset();
    // Registered before the first request goes out, so the handler is in place when an answer
    // turns out to be lost.
    send_again_when_back(*client);
    const Json record = snapshot(deco);
    // An empty stored id means the row is not known yet, and the chain starts with the look-up
    // instead of the update.
    const std::string snapshot_id = logo::rank_indate;
    if (snapshot_id.empty()) {
        place_snapshot(*client, record);
    } else {
        update_snapshot(*client, snapshot_id, record, true);
    }

    // Holds the score column alone, unlike the snapshot, which describes the whole room.
    const Json score{{shop_settings::deco_column, deco}};
    const std::string ranking_id = logo::ranking_indate;
    if (ranking_id.empty()) {
        place_ranking(*client, score);
    } else {
        update_board(*client, ranking_id, score, true);
    }
}
