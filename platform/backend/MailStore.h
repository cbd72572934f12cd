#pragma once
// Mail and notices. Each account has three post boxes, "coupon", "admin" and
// "rank"; a post carries one item (a name and a count, or an admin command
// whose argument is the post's content) and is claimed once. Coupon codes,
// redeemed for a UID, put a coupon post into that player's box.
//
// Calls: get_post_list ("postList": inDate, title, content, postItems),
// receive_post_item ("postItems": [{"item": {"item", "itemCount"}}]),
// get_notice_list ("rows": inDate, title, content as {"S": ..}).
//
// Claiming an admin post "uuid" (switch to the guest account named in its
// content) also lets the claiming install log into that account with its
// own install secret, since no two installs share a guest password.
#include <string>
#include <vector>

#include "platform/backend/AccountStore.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

struct Mail {
    std::string kind;  // "coupon", "admin" or "rank"
    std::string title, content, item;
    int64_t count = 0;
};

class MailStore {
  public:
    MailStore(ServiceDatabase& database, const ServerClock& clock, AccountStore& accounts);
    void register_calls(CallTable& calls);

    // "400" for an unknown kind or an empty item; returns the post's id.
    std::string post(const std::string& account, const Mail& mail);
    std::string add_notice(const std::string& title, const std::string& content);
    // Creates `codes` random codes, each good for `uses` redemptions.
    std::vector<std::string> create_coupons(const std::string& title, const std::string& item, int64_t count,
                                            int codes, int64_t uses);
    // "404" for an unknown code, "409" when this account redeemed it already,
    // "410" when its uses are spent.
    void redeem_coupon(const std::string& code, const std::string& account);

  private:
    static void check_kind(const std::string& kind);

    ServiceDatabase& database_;
    const ServerClock& clock_;
    AccountStore& accounts_;
};

}  // namespace backend
