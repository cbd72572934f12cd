#pragma once
// Friends, friend requests and messages between accounts. Accounts are
// named by their key ("inDate"). A player keeps at most max_friends friends
// and max_requests open requests each way; beyond that requests and accepts
// answer "412". Messages go to friends only.
//
// Calls: get_friend_list, get_sent_request_list, get_received_request_list,
// send_friend_request, accept_friend_request, reject_friend_request,
// revoke_sent_request, break_friend, send_message,
// get_received_message_list, delete_received_message.
#include <string>

#include "platform/backend/AccountStore.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/NotificationHub.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class FriendStore {
  public:
    static constexpr int64_t max_friends = 20;
    static constexpr int64_t max_requests = 20;
    static constexpr size_t max_message_bytes = 1000;

    FriendStore(ServiceDatabase& database, const ServerClock& clock, AccountStore& accounts,
                NotificationHub& notifications);
    void register_calls(CallTable& calls);

  private:
    int64_t count(const char* sql, const std::string& account);
    bool exists(const char* sql, const std::string& a, const std::string& b);
    nlohmann::json people(const char* sql, const std::string& account, int64_t limit);
    void notify(const std::string& to, const char* type, const std::string& from);

    Reply send_request(const CallContext& context, const nlohmann::json& args);
    Reply accept_request(const CallContext& context, const nlohmann::json& args);
    Reply send_message(const CallContext& context, const nlohmann::json& args);

    ServiceDatabase& database_;
    const ServerClock& clock_;
    AccountStore& accounts_;
    NotificationHub& notifications_;
};

}  // namespace backend
