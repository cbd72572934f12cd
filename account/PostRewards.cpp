/*
 * Turns the backend's post list into posts, a post's JSON into one item, and that item into
 * changes of the profile. apply first asks pays_in whether the box may pay the item; a name it
 * does not pay is tried as a command, and only in the admin box. The wording table serves both as
 * the list of payable names and as the source of the popup's text and icon. Rebooting and
 * resetting are not done here but handed back in the Outcome.
 */
#include "account/PostRewards.h"

#include <algorithm>
#include <charconv>

#include "account/AnswerTexts.h"
#include "core/BoundedSum.h"
#include "core/logo.h"
#include "platform/backend/Result.h"

namespace post_rewards {

namespace {

// Accepts the count as a text or as a JSON integer and sends both through the same check. The
// whole text must be a number from 1 to the largest int: "12" passes, while "", "12a", "0", "-3"
// and "3000000000" give nothing.
std::optional<int> positive_count(const nlohmann::json& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_integer()) {
        text = std::to_string(value.get<int64_t>());
    } else {
        return std::nullopt;
    }
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count <= 0) return std::nullopt;
    return count;
}

// These four names are kept in the pocket's slots, which can run out; the other payable items are
// plain counters.
bool is_cash_item(const std::string& name) {
    return name == "hungry" || name == "all" || name == "energy" || name == "feel";
}

// The slot a cash item goes into: the first that holds it, else the first empty one before that.
std::optional<size_t> cash_slot(const std::string& name) {
    std::optional<size_t> empty;
    for (size_t i = 0; i < logo::pocket_cash.size(); ++i) {
        if (logo::pocket_cash[i] == name) return i;
        // The search goes on after an empty slot, since the item may be held further along. With
        // slots "", "all", the item "all" goes to slot 1 and "energy" to slot 0.
        if (!empty && logo::pocket_cash[i].empty()) empty = i;
    }
    return empty;
}

struct Wording {
    const char* name;
    size_t icon;
    const char* korean_before;
    const char* korean_after;
    const char* other;  // after the count
};

// Null means the name is not a payable item, which is what pays_in tests.
const Wording* wording(const std::string& name) {
    static const Wording table[] = {
        {"coin", 2, "코인", "개", "Coin"},
        {"ruby", 1, "루비", "개", "Ruby"},
        {"skin", 8, "스킨변경티켓 ", "개", " Skin change ticket"},
        {"ad_skip", 4, "광고 스킵권", "개", "Ad skip ticket"},
        {"hungry", 5, "황금뼈다귀", "개", "Gold bone"},
        {"all", 6, "s바카스", "개", "Bacas drink"},
        {"energy", 3, "에너지드링크", "개", "Energy drink"},
        {"feel", 7, "고급하트병", "개", " Luxury\nHeart potion"},
    };
    for (const Wording& w : table)
        if (name == w.name) return &w;
    return nullptr;
}

// The name must be in the table, as the pointer is used unchecked; apply calls this only after
// pays_in has agreed. For 5 coins the Korean text is "코인5개", the rank box's "Coin5" and the other
// boxes' "5Coin".
std::pair<size_t, std::string> popup_of(Box box, const Item& item, const std::string& language) {
    const Wording& w = *wording(item.name);
    const std::string n = std::to_string(item.count);
    if (language == "Korean") return {w.icon, w.korean_before + n + w.korean_after};
    if (box == Box::rank) return {w.icon, w.other + n};
    return {w.icon, n + w.other};
}

// Stops at zero: taking 30 from 20 leaves 0.
void take_away(ProfileInt& value, int count) { value = std::max(0, int(value) - count); }

// In the rank box other names pay nothing, even those in the table.
bool pays_in(Box box, const std::string& name) {
    if (box == Box::rank) return name == "coin" || name == "ruby";
    return wording(name) != nullptr;
}

}  // namespace

// The expected shape is [{"item": {"item": "coin", "itemCount": "5"}}]. Entries after the first
// are not read, and a missing or mistyped part gives nothing instead of an exception.
std::optional<Item> first_item(const nlohmann::json& post_items) {
    if (!post_items.is_array() || post_items.empty()) return std::nullopt;
    const nlohmann::json& entry = post_items.front();
    if (!entry.is_object()) return std::nullopt;
    const auto inner = entry.find("item");
    if (inner == entry.end() || !inner->is_object()) return std::nullopt;
    const auto name = inner->find("item");
    const auto count = inner->find("itemCount");
    if (name == inner->end() || !name->is_string() || count == inner->end()) return std::nullopt;
    const std::optional<int> n = positive_count(*count);
    if (!n || name->get<std::string>().empty()) return std::nullopt;
    return Item{name->get<std::string>(), *n};
}

// Uses the same slot search as apply, so with an unchanged pocket a yes here means apply finds a
// slot.
bool can_take(const Item& item) { return !is_cash_item(item.name) || cash_slot(item.name).has_value(); }

// Checks the content of the two sign-in commands; other commands pass, as apply does not use their
// content. A uuid has 1 to 64 characters from letters, digits, "-" and "_".
bool command_argument_ok(const std::string& command, const std::string& argument) {
    if (command == "login_type") return argument == "uuid" || argument == "google" || argument == "apple";
    if (command != "uuid") return true;
    if (argument.empty() || argument.size() > 64) return false;
    return std::all_of(argument.begin(), argument.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

Outcome apply(Box box, const Item& item, const std::string& content, const std::string& language) {
    Outcome outcome;
    const std::string& name = item.name;
    if (pays_in(box, name)) {
        if (name == "coin") {
            logo::coin += item.count;
        } else if (name == "ruby") {
            logo::ruby += item.count;
        } else if (name == "skin") {
            logo::skin_ticket += item.count;
        } else if (name == "ad_skip") {
            logo::ad_skip += item.count;
        } else {
            const std::optional<size_t> slot = cash_slot(name);
            // With no slot the profile stays as it was and the outcome has no popup.
            if (!slot) return outcome;
            logo::pocket_cash[*slot] = name;
            add_bounded(logo::pocket_cash_num[*slot], item.count);
            logo::pocket_cash_set();
        }
        outcome.popup = popup_of(box, item, language);
        return outcome;
    }
    if (box != Box::admin) return outcome;
    // Set ahead of the chain and taken back in its last branch, so a new command's branch need not
    // set it.
    outcome.command_applied = true;
    if (name == "mcoin") {
        take_away(logo::coin, item.count);
    } else if (name == "mruby") {
        take_away(logo::ruby, item.count);
    } else if (name == "mskin") {
        // Worked out before the tickets are taken, since afterwards the balance no longer tells
        // what was lacking. Taking 5 from 3 tickets leaves 0 and costs 2 times
        // missing_ticket_rubies, down to no less than zero rubies.
        const int missing = std::max(0, item.count - int(logo::skin_ticket));
        take_away(logo::skin_ticket, item.count);
        take_away(logo::ruby, missing * missing_ticket_rubies);
    } else if ((name == "uuid" || name == "login_type") && command_argument_ok(name, content)) {
        // Reached only with an accepted argument, so a refused one changes nothing. The uuid
        // command also sets the login type, which login_rules::route sends to the guest account.
        logo::token_login_check = false;
        if (name == "uuid") {
            logo::login_type = "uuid";
            logo::uuid = content;
        } else {
            logo::login_type = content;
        }
        outcome.then = Then::reboot;
    } else if (name == "reset") {
        outcome.then = Then::reset;
    } else {
        outcome.command_applied = false;
    }
    return outcome;
}

const char* name_of(Box box) { return box == Box::coupon ? "coupon" : box == Box::admin ? "admin" : "rank"; }

// A failed or malformed list gives the same empty result as a list without posts.
std::vector<Post> posts_in(const backend::Result& listed) {
    std::vector<Post> posts;
    const auto list = listed.json.find("postList");
    if (!listed.is_success() || list == listed.json.end() || !list->is_array()) return posts;
    for (const nlohmann::json& post : *list) {
        // Posts without an "inDate" are left out. One without "postItems" stays in the list with a
        // JSON null, from which first_item gets nothing.
        if (!post.is_object() || answer_texts::member(post, "inDate").empty()) continue;
        posts.push_back({answer_texts::member(post, "inDate"), answer_texts::member(post, "title"),
                         answer_texts::member(post, "content"), post.value("postItems", nlohmann::json())});
    }
    return posts;
}

}  // namespace post_rewards
