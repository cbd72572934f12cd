// The mailbox: coupon, admin and rank posts, claimed at login and paid at once.
#include "account/PostRewards.h"
#include "account/google.h"
#include "core/buy_effect.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "home/RoomCalls.h"
#include "home/seams/RoomShop.h"
#include "platform/backend/Backend.h"

namespace {

using backend::PostKind;
using post_rewards::Box;
using post_rewards::name_of;
using post_rewards::posts_in;
using Post = google::Post;

}  // namespace

// Claims a post when the bag can take what it lists, and pays it; a post left unclaimed stays.
engine::Routine google::claim_post(PostKind kind, Box box, Post post, std::string title) {
    const auto listed = post_rewards::first_item(post.listed_items);
    // The bag is checked against the listing, before the claim. A listing without a readable item
    // is not held back here; the claim's own answer is checked for one below.
    if (listed && !post_rewards::can_take(*listed)) {
        engine::log(std::string("mail: ") + name_of(box) + " post kept, the bag is full");
        co_return;
    }
    backend::Client* client = signed_in_client();
    if (!client) co_return;
    const backend::Result claimed = co_await client->receive_post_item(kind, post.in_date);
    if (!claimed.is_success()) co_return;
    // What gets paid is read from the answer to the claim, not from the listing that was checked
    // above.
    const auto item = post_rewards::first_item(claimed.json.value("postItems", nlohmann::json()));
    if (!item) {
        engine::log(std::string("mail: ") + name_of(box) + " post without a readable item skipped");
        co_return;
    }
    // The reward is applied before the log, the shop refresh and the popup, so these show the
    // state after payment.
    const post_rewards::Outcome paid = post_rewards::apply(box, *item, post.content, logo::language);
    engine::log(std::string("mail: ") + name_of(box) + " " + item->name + " " + std::to_string(item->count));
    if (paid.command_applied) {
        Account::game_log("admin_command",
                          {{"item", item->name}, {"count", item->count}, {"content", post.content}});
    }
    if (paid.popup) {
        if (RoomShop::shop_scrip) RoomShop::shop_scrip->setting_item();
        // popup->first is an index into get_rubu_sp, which the scene builder fills from 1 up, and
        // popup->second is the text beside the icon.
        if (buy_effect::current)
            buy_effect::current->effect_start(title, get_rubu_sp[paid.popup->first], paid.popup->second);
    }
    // Comes last because a reboot loads another scene. Only Then::reset also wipes the saved data.
    if (paid.then != post_rewards::Then::nothing) reboot(paid.then == post_rewards::Then::reset);
}

// Empties three boxes in turn: up to 10 coupon posts, then up to 5 admin and 5 rank posts. Each
// claim is awaited, so posts are paid one after another.
engine::Routine google::Post_Get() {
    room::hub_click();
    backend::Client* client = signed_in_client();
    if (!client) co_return;
    const std::string coupon_title(in_language("쿠폰 보상", "クーポン報酬", "Coupon Rewards"));
    const std::vector<Post> coupons = posts_in(co_await client->get_post_list(PostKind::coupon, 10));
    for (const Post& post : coupons) co_await claim_post(PostKind::coupon, Box::coupon, post, coupon_title);
    // The client is asked for again after the waits, since the session may have ended during them.
    if (!(client = signed_in_client())) co_return;
    const std::vector<Post> admin = posts_in(co_await client->get_post_list(PostKind::admin, 5));
    for (const Post& post : admin) {
        co_await claim_post(PostKind::admin, Box::admin, post, post.title);
        // Spaces the posts, so that one popup has at least a second before the next.
        co_await engine::seconds(1);
    }
    if (!(client = signed_in_client())) co_return;
    const std::vector<Post> rank = posts_in(co_await client->get_post_list(PostKind::rank, 5));
    for (const Post& post : rank) {
        co_await claim_post(PostKind::rank, Box::rank, post, post.title);
        logo::sport_num = 0;
        co_await engine::seconds(1);
    }
}

void google::reboot(bool reset) {
    // The setting is text, so it is compared with the word "false" and not tested as a flag.
    if (std::string(logo::baner_video_st) == "false") Ads::release_banner();
    engine::Engine& engine = engine::Engine::current();
    if (reset) {
        // On a reset the send queue is stopped before the prefs are deleted. start_backend starts
        // it again if it is not running; a plain reboot leaves both alone.
        if (backend::Backend* running = backend::current()) running->client().send_queue().stop();
        engine.prefs().delete_all();
    }
    engine.scenes().load("logo");
}
