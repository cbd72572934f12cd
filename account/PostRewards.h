#pragma once
// What a mail post pays. A post carries one item, a name and a count; the box it came in (coupon, admin
// or rank) decides which items it may pay. Coins, rubies, skin tickets and ad-skip tickets are added to
// the profile, the four drinks and the gold bone go into the cash-item bag, and the admin box can also
// take away ("mcoin", "mruby", "mskin", never below 0) and switch or reset the account. Every post is
// read with bounds: an item list that is empty or a count that is not a positive whole number pays
// nothing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace backend {
struct Result;
}

namespace post_rewards {

enum class Box { coupon, admin, rank };
const char* name_of(Box box);

// A post of the mailbox as its list gives it.
struct Post {
    std::string in_date, title, content;
    nlohmann::json listed_items;
};
// The posts of a list answer that carry their date; none when the list failed or is no list.
std::vector<Post> posts_in(const backend::Result& listed);

struct Item {
    std::string name;
    int count = 0;
};

// The first item of a post's "postItems"; none for an empty list or a bad entry.
std::optional<Item> first_item(const nlohmann::json& post_items);

// Whether the player can take the item now: a cash-bag item needs a slot that holds it or an empty one.
bool can_take(const Item& item);

// What the account does after the item was applied.
enum class Then { nothing, reboot, reset };

struct Outcome {
    // The reward popup: an entry of the account's reward icons and the text.
    std::optional<std::pair<size_t, std::string>> popup;
    Then then = Then::nothing;
    // An admin account command ("mcoin", "mruby", "mskin", "uuid", "login_type", "reset") was applied.
    bool command_applied = false;
};

// Applies the item of a post of `box`; `content` is the post's content (an admin command's argument).
Outcome apply(Box box, const Item& item, const std::string& content, const std::string& language);

// An admin account command's argument as it may be applied: "login_type" only "uuid", "google" or
// "apple", "uuid" only a guest id of letters, digits, '-' and '_' (1 to 64 of them).
bool command_argument_ok(const std::string& command, const std::string& argument);

// The ruby price of each skin ticket a "mskin" post takes that the player does not have.
inline constexpr int missing_ticket_rubies = 400;

}  // namespace post_rewards
