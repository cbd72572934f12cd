// The mailbox's posts: any answer text as a post's item list, in any box, with any content as an admin
// command's argument. An item is read only with a name and a positive count; paying it never takes a
// balance below 0, a box pays only its own items, and an account command switches the account only to
// a sound login type or guest id.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "account/PostRewards.h"
#include "core/logo.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

using post_rewards::Box;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "post_items: %s\n", what.c_str());
    std::abort();
}

}  // namespace

// The first byte picks the box (and, with 0x04, Korean); after it, the item list's text and, after a
// zero byte, the post's content.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const FuzzLog fresh_log;
    const FreshProfile profile;
    const Box box = static_cast<Box>(data[0] % 3);
    const std::string language = data[0] & 0x04 ? "Korean" : "English";
    const auto pieces = fuzz_pieces(data + 1, size - 1, 2);
    const std::string content = pieces.size() > 1 ? std::string(pieces[1]) : "";

    const nlohmann::json items = nlohmann::json::parse(pieces[0], nullptr, false);
    const std::optional<post_rewards::Item> item = post_rewards::first_item(items);
    if (!item) return 0;
    if (item->name.empty() || item->count <= 0)
        fail("an item read without a name or a count: " + items.dump());

    (void)post_rewards::can_take(*item);
    const post_rewards::Outcome outcome = post_rewards::apply(box, *item, content, language);
    for (const ProfileInt* balance : {&logo::coin, &logo::ruby, &logo::skin_ticket, &logo::ad_skip})
        if (int(*balance) < 0) fail("a balance went below 0 by " + item->name);
    if (outcome.popup && box == Box::rank && item->name != "coin" && item->name != "ruby")
        fail("the rank box paid " + item->name);
    if ((outcome.command_applied || outcome.then != post_rewards::Then::nothing) && box != Box::admin)
        fail("a command applied from a box other than admin");
    const std::string login_type = logo::login_type, uuid = logo::uuid;
    if (!login_type.empty() && !post_rewards::command_argument_ok("login_type", login_type))
        fail("the account was switched to login type " + login_type);
    if (!uuid.empty() && !post_rewards::command_argument_ok("uuid", uuid))
        fail("the account was switched to a bad guest id");
    return 0;
}
