/*
 * Runs the operator's text commands against a service. run_operator_command looks the name up in
 * the table, checks the remaining arguments as text and calls the handler, which writes its
 * results to out. Handlers report a wrong argument by throwing Usage, and the service can refuse
 * with CallError; both are caught there and become a line on err and an exit code. To keep Usage's
 * promise that nothing has changed, a handler has to check its arguments before it first writes to
 * the service.
 */
#include "platform/backend/OperatorCommands.h"

#include <functional>
#include <map>
#include <optional>

#include "engine/core/WholeNumber.h"
#include "platform/backend/CallError.h"
#include "platform/backend/RequestTexts.h"
#include "platform/backend/SeedRoom.h"
#include "platform/backend/ServerTime.h"

namespace backend {

namespace {

using Args = std::vector<std::string>;

// A bad argument: the command prints why and has changed nothing.
struct Usage {
    std::string why;
};

// Rows stored before every text was checked may still hold bytes that are not UTF-8: they print as
// U+FFFD instead of stopping the listing.
std::string printable(const nlohmann::json& value) {
    // The indent of -1 keeps a value on one line, so a listing has one line per row.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int64_t integer(const std::string& text, const char* what, int64_t min, int64_t max) {
    auto value = engine::parse_whole_number(text, min, max);
    if (!value)
        throw Usage{std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max)};
    return *value;
}

// min and max count the command's own name: expect(args, 3, 3) means two arguments after it.
// args[0] is there because run_operator_command turns away an empty list.
void expect(const Args& args, size_t min, size_t max) {
    if (args.size() < min || args.size() > max) throw Usage{"wrong number of arguments for " + args[0]};
}

std::string account(Service& service, const std::string& target) {
    auto found = service.accounts().find(target);
    if (!found) throw Usage{"no player " + target};
    return *found;
}

// The status code of an answer, with its message when it was refused.
std::string answer(const Reply& reply) {
    return reply.is_success() || reply.message.empty() ? reply.status_code
                                                       : reply.status_code + " " + reply.message;
}

// PLAYER's call naming OTHER, as if made on PLAYER's own device.
void as_player(Service& service, const Args& args, const char* call, std::ostream& out) {
    expect(args, 3, 3);
    // A refusal that comes back as a reply is printed like a success, and the command then still
    // ends with 0.
    out << answer(service.act_as(account(service, args[1]), call, {{"inDate", account(service, args[2])}}))
        << '\n';
}

std::string room_row(Service& service, const std::string& player) {
    // The owner is read as text wrapped in an object, as in {"owner_inDate": {"S": "key"}}. The
    // defaults let a row without an owner pass as no match instead of throwing.
    for (const auto& row : service.tables().all_rows(room_table)) {
        if (row.value("owner_inDate", nlohmann::json::object()).value("S", "") == player)
            return row["inDate"].value("S", "");
    }
    throw Usage{"no room of " + player};
}

int64_t epoch_from(const std::string& text) {
    // The first form that fits wins. Bare digits that neither date form takes are epoch seconds,
    // so "86400" is one day after the epoch.
    if (auto civil = engine::DateTime::parse(text)) return civil->to_epoch_seconds();
    if (auto utc = parse_utc_time(text)) return utc->to_epoch_seconds();
    if (auto seconds = engine::parse_whole_number(text)) return *seconds;
    throw Usage{"time must be yyyy-MM-dd-HH-mm-ss, an ISO UTC time or epoch seconds"};
}

void players(Service& service, const Args& args, std::ostream& out) {
    expect(args, 1, 1);
    for (const auto& player : service.accounts().players()) {
        const char* state = player.withdrawn ? "withdrawn" : player.suspended ? "suspended" : "active";
        // The nickname is printed as a JSON string, so a tab or line break in it is escaped and
        // cannot split the columns. A player without one shows "".
        out << player.uid << '\t' << printable(nlohmann::json(player.nickname.value_or(""))) << '\t'
            << player.in_date << '\t' << state << '\n';
    }
}

void post(Service& service, const Args& args, std::ostream& out) {
    expect(args, 6, 7);
    // Mail's fields do not follow the order of the command: after the title comes the content,
    // which is the last argument and empty when left out, then the item and count.
    Mail mail{args[1], args[3], args.size() == 7 ? args[6] : "", args[4],
              integer(args[5], "COUNT", 0, 1000000000)};
    if (mail.kind != "admin" && mail.kind != "rank") throw Usage{"post kind is admin or rank"};
    if (mail.item.empty()) throw Usage{"ITEM must not be empty"};
    std::vector<std::string> targets;
    // The word "all" is tested before the lookup, so a player with that nickname has to be named
    // by UID or account key. Withdrawn players get no mail from it.
    if (args[2] == "all") {
        for (const auto& player : service.accounts().players())
            if (!player.withdrawn) targets.push_back(player.in_date);
    } else {
        targets.push_back(account(service, args[2]));
    }
    // Targets are gathered before the first mail goes out, so an unknown player stops the command
    // with nothing posted.
    for (const auto& target : targets) out << service.mail().post(target, mail) << '\n';
}

void coupon(Service& service, const Args& args, std::ostream& out) {
    if (args.size() >= 2 && args[1] == "redeem") {
        expect(args, 4, 4);
        service.mail().redeem_coupon(args[2], account(service, args[3]));
        return;
    }
    if (args.size() < 2 || args[1] != "create") throw Usage{"coupon create ... or coupon redeem ..."};
    expect(args, 5, 7);
    int64_t count = integer(args[4], "COUNT", 0, 1000000000);
    // CODES and USES both default to 1, so the shortest create makes one code with one use.
    int codes = static_cast<int>(args.size() > 5 ? integer(args[5], "CODES", 1, 10000) : 1);
    int64_t uses = args.size() > 6 ? integer(args[6], "USES", 1, 1000000) : 1;
    if (args[3].empty()) throw Usage{"ITEM must not be empty"};
    for (const auto& code : service.mail().create_coupons(args[2], args[3], count, codes, uses))
        out << code << '\n';
}

void fail(Service& service, const Args& args, std::ostream& out) {
    // clear and list are two words long, which keeps them apart from setting a fault on a call, as
    // that takes three or four.
    if (args.size() == 2 && args[1] == "clear") return service.faults().clear_all();
    if (args.size() == 2 && args[1] == "list") {
        for (const auto& [call, fault] : service.faults().all())
            out << call << '\t'
                << (fault.mode == Fault::Mode::error ? fault.code : FaultTable::mode_text(fault.mode)) << '\t'
                << fault.polls << '\t' << fault.times << '\n';
        return;
    }
    expect(args, 3, 4);
    if (args[2] == "ok") return service.faults().clear(args[1]);
    auto mode = FaultTable::mode_from_text(args[2]);
    // Delay has a command of its own that takes a number of polls, so the word is refused here.
    if (!mode || *mode == Fault::Mode::delay)
        throw Usage{"CODE is a three-digit status code, none, missing or ok"};
    // 0 stands for TIMES left out; the range starts at 1, so it cannot be typed.
    int times = static_cast<int>(args.size() > 3 ? integer(args[3], "TIMES", 1, 1000000) : 0);
    service.faults().set(args[1], Fault{*mode, args[2], 0, times});
}

void delay(Service& service, const Args& args, std::ostream&) {
    expect(args, 2, 4);
    int polls = static_cast<int>(args.size() > 2 ? integer(args[2], "POLLS", 1, 1000000) : 50);
    int times = static_cast<int>(args.size() > 3 ? integer(args[3], "TIMES", 1, 1000000) : 0);
    service.faults().set(args[1], Fault{Fault::Mode::delay, "", polls, times});
}

void server_clock(Service& service, const Args& args, std::ostream& out) {
    expect(args, 1, 3);
    const char* outside = "the server clock shows times from 1970-01-01 to 9999-12-31 only";
    if (args.size() == 3 && args[1] == "set") {
        if (!service.server_clock().set(epoch_from(args[2]))) throw Usage{outside};
    } else if (args.size() == 3 && args[1] == "add") {
        // 100 years of 365 days are 3153600000 seconds, more than a 32-bit int holds, so the
        // product needs its LL. The clock may still refuse the time that results.
        if (!service.server_clock().add(
                integer(args[2], "SECONDS", -100LL * 365 * 86400, 100LL * 365 * 86400)))
            throw Usage{outside};
    } else if (args.size() != 1) {
        throw Usage{"server-clock set TIME or server-clock add SECONDS"};
    }
    // Reached after set and add as well as for the bare command, so the operator sees the time now
    // in force.
    out << format_utc_time(service.server_clock().now()) << '\n';
}

// The table is built on the first call and kept. Its handlers get the service as an argument and
// capture nothing, so one table serves whichever service is passed.
const std::map<std::string, std::function<void(Service&, const Args&, std::ostream&)>>& commands() {
    static const std::map<std::string, std::function<void(Service&, const Args&, std::ostream&)>> table = {
        {"players", players},
        {"post", post},
        {"coupon", coupon},
        {"fail", fail},
        {"delay", delay},
        {"server-clock", server_clock},
        {"notice",
         [](Service& s, const Args& a, std::ostream& out) {
             expect(a, 3, 3);
             out << s.mail().add_notice(a[1], a[2]) << '\n';
         }},
        {"suspend",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 2, 2);
             s.accounts().set_suspended(account(s, a[1]), true);
         }},
        {"unsuspend",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 2, 2);
             s.accounts().set_suspended(account(s, a[1]), false);
         }},
        {"board",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 4, 7);
             LeaderboardStore::Rule rule = LeaderboardStore::any_score;
             // Options may come in either order after the column. --most also takes the next
             // argument, which is why at moves on inside its branch; as the last word, without a
             // number, it ends in the usage error. The form --most N --per-match gives the 7 that
             // expect allows.
             for (size_t at = 4; at < a.size(); ++at) {
                 if (a[at] == "--per-match") {
                     rule.raised_by_matches = true;
                 } else if (a[at] == "--most" && at + 1 < a.size()) {
                     rule.most = static_cast<double>(integer(
                         a[++at], "--most", 0, static_cast<int64_t>(LeaderboardStore::largest_score)));
                 } else {
                     throw Usage{"board takes --most N and --per-match after its column"};
                 }
             }
             s.leaderboards().define(a[1], a[2], a[3], rule);
         }},
        {"nickname",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 3, 3);
             s.accounts().set_nickname(account(s, a[1]), a[2]);
         }},
        {"seed",
         [](Service& s, const Args& a, std::ostream& out) {
             expect(a, 4, 4);
             int64_t score = integer(a[3], "SCORE", -1000000000, 1000000000);
             // The score and the board are checked before create_player, so a mistyped board name
             // does not leave a new player behind.
             if (!s.leaderboards().exists(a[1])) throw Usage{"no leaderboard " + a[1]};
             std::string player = s.accounts().create_player(a[2]);
             s.leaderboards().seed(a[1], player, static_cast<double>(score));
             s.tables().insert_row(room_table, player, seed_room(score, seed_look_of(a[2])));
             out << player << '\n';
         }},
        {"room",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 4, 4);
             std::string player = account(s, a[1]);
             std::string row = room_row(s, player);
             // Text that reads as a whole number is stored as a number: "12" becomes 12, while
             // "12a" stays text.
             auto number = engine::parse_whole_number(a[3]);
             nlohmann::json value = number ? nlohmann::json(*number) : nlohmann::json(a[3]);
             s.tables().update_row(room_table, row, player, {{a[2], value}});
         }},
        {"request",
         [](Service& s, const Args& a, std::ostream& out) { as_player(s, a, "send_friend_request", out); }},
        {"accept",
         [](Service& s, const Args& a, std::ostream& out) { as_player(s, a, "accept_friend_request", out); }},
        {"message",
         [](Service& s, const Args& a, std::ostream& out) {
             expect(a, 4, 4);
             out << answer(s.act_as(account(s, a[1]), "send_message",
                                    {{"inDate", account(s, a[2])}, {"content", a[3]}}))
                 << '\n';
         }},
        {"logs",
         [](Service& s, const Args& a, std::ostream& out) {
             expect(a, 1, 1);
             for (const auto& line : s.tables().game_logs()) out << line << '\n';
         }},
        {"rows",
         [](Service& s, const Args& a, std::ostream& out) {
             expect(a, 2, 2);
             for (const auto& row : s.tables().all_rows(a[1])) out << printable(row) << '\n';
         }},
        {"status",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 2, 2);
             s.info().set_status(a[1]);
         }},
        {"version",
         [](Service& s, const Args& a, std::ostream&) {
             expect(a, 3, 3);
             s.info().set_latest_version(a[1], a[2]);
         }},
    };
    return table;
}

}  // namespace

const char* operator_usage() {
    return "commands:\n"
           "  players\n"
           "  post admin|rank TARGET TITLE ITEM COUNT [CONTENT]   (TARGET: UID, nickname, account key or "
           "all)\n"
           "  notice TITLE CONTENT\n"
           "  coupon create TITLE ITEM COUNT [CODES [USES]]\n"
           "  coupon redeem CODE UID\n"
           "  suspend TARGET | unsuspend TARGET\n"
           "  board BOARD TABLE COLUMN [--most N] [--per-match]   (scores 0 to N; raised only by matches "
           "won)\n"
           "  nickname PLAYER NICKNAME   (staff nicknames too, which players cannot take)\n"
           "  seed BOARD NICKNAME SCORE   (the player also gets a room in rank_Info)\n"
           "  room PLAYER COLUMN VALUE    (one column of the player's rank_Info row)\n"
           "  request PLAYER OTHER | accept PLAYER OTHER | message PLAYER OTHER TEXT\n"
           "  rows TABLE\n"
           "  logs\n"
           "  fail CALL CODE|none|missing|ok [TIMES] | fail list | fail clear\n"
           "  delay CALL [POLLS [TIMES]]\n"
           "  server-clock [set TIME | add SECONDS]\n"
           "  status 0|2\n"
           "  version VERSION 1|2\n";
}

// Returns 0 for a command that ran, 2 for a mistake in the command line and 1 for other refusals
// by the service. Exceptions other than Usage and CallError pass on to the caller.
int run_operator_command(Service& service, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    if (args.empty()) {
        err << operator_usage();
        return 2;
    }
    auto command = commands().find(args[0]);
    if (command == commands().end()) {
        err << "unknown command " << args[0] << "\n" << operator_usage();
        return 2;
    }
    try {
        // Checked here for the handlers in common, before one runs. Counting starts at 1 because
        // args[0] has already matched a known name, so argument 1 in the message is the first word
        // after the command.
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i].size() > max_text_bytes || !is_valid_utf8(args[i]))
                throw Usage{"argument " + std::to_string(i) + " is not valid UTF-8 of at most " +
                            std::to_string(max_text_bytes) + " bytes"};
        }
        command->second(service, args, out);
        return 0;
    } catch (const Usage& usage) {
        err << usage.why << '\n';
        return 2;
    } catch (const CallError& refused) {
        err << refused.status_code() << ' ' << refused.what() << '\n';
        // A "400" means an argument was found wrong, so it ends like a Usage error; a refusal such
        // as "404" ends with 1.
        return refused.status_code() == "400" ? 2 : 1;
    }
}

}  // namespace backend
