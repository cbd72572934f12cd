/*
 * Turns one incoming frame of a connection into one reply frame, and keeps the table of which
 * connection holds which session token. A frame is decoded and checked for an integer id, then
 * goes by its kind to a service call or an operator command; refusals and caught exceptions become
 * reply frames too. The token, connection and operator tables share one mutex, taken in short
 * blocks and let go before the session store is leased or a call or command runs. A connection has
 * to be opened before its frames are taken, and closing it gives its tokens back.
 */
#include "platform/backend/net/ServerGate.h"

#include <sstream>

#include "engine/core/Log.h"
#include "platform/backend/OperatorCommands.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/net/AccessRules.h"

namespace backend {

ServerGate::ServerGate(Service& service, std::string operator_key)
    : service_(service), operator_key_(std::move(operator_key)) {
    // Runs before this gate has opened a connection or claimed a token, so no claim made through
    // it can be among those forgotten.
    service_.sessions().forget_earlier_runs();
}

ConnectionId ServerGate::open(PushSink pushes, const std::string& peer, bool may_operate) {
    const ConnectionId connection = service_.connect(peer);
    service_.set_push_sink(connection, std::move(pushes));
    if (!may_operate) {
        std::lock_guard hold(lock_);
        // The set holds the exceptions, so a connection missing from it may send operator frames.
        // The entry is made before the id is returned, so the caller can't present a frame ahead
        // of it.
        not_for_the_operator_.insert(connection);
    }
    return connection;
}

void ServerGate::close(ConnectionId connection) {
    service_.disconnect(connection);
    {
        std::lock_guard hold(lock_);
        // The owner entries are found through the connection's own list, so this must come before
        // that list is erased.
        for (const auto& token : tokens_[connection]) token_owner_.erase(token);
        tokens_.erase(connection);
        not_for_the_operator_.erase(connection);
    }
    auto held = service_.lease_store();
    // The store's claims go separately from the table's, under the store lease and with the gate's
    // lock already free.
    service_.sessions().release_all(connection);
}

wire::Bytes ServerGate::take(ConnectionId connection, std::string_view bytes) {
    wire::Decoded decoded = wire::decode(bytes);
    if (!decoded.accepted())
        return wire::encode(wire::refused_frame(nullptr, decoded.status, decoded.message));
    const nlohmann::json& frame = decoded.frame;
    const std::string kind = frame["kind"].get<std::string>();
    const auto id = frame.find("id");
    // Checked before the kind, because both handlers read the id as an integer without looking
    // again. An id of "7", a string, is refused with a null id.
    if (id == frame.end() || !id->is_number_integer())
        return wire::encode(wire::refused_frame(nullptr, "400", "frame has no id"));
    if (kind == "call") return wire::encode(call(connection, frame));
    if (kind == "operator") return wire::encode(operator_command(connection, frame));
    return wire::encode(wire::refused_frame(*id, "400", "unknown frame kind " + kind));
}

nlohmann::json ServerGate::call(ConnectionId connection, const nlohmann::json& frame) {
    const auto id = frame["id"].get<int64_t>();
    const auto request = wire::request_of(frame);
    if (!request) return wire::refused_frame(id, "400", "a call needs call, args and token");
    // Comes before the claim, so a request refused here leaves its token unclaimed.
    if (auto refused = refused_by_access_rules(*request)) return wire::answer_frame(id, *refused);
    try {
        if (auto why = claim(connection, request->token); !why.empty())
            return wire::refused_frame(id, "403", why);
        Reply reply = service_.handle(connection, *request);
        // A token the call issued belongs to this connection before its answer leaves, so no other
        // line can present it first.
        if (const auto issued = reply.body.find("token");
            reply.is_success() && issued != reply.body.end() && issued->is_string())
            claim(connection, issued->get<std::string>());
        return wire::answer_frame(id, reply);
    } catch (const std::exception& broken) {
        return fault(id, broken);
    }
}

nlohmann::json ServerGate::fault(int64_t id, const std::exception& broken) {
    // A fault of the service (its database, say) answers this frame only, and the server goes on.
    engine::log(std::string("backend server: a frame failed inside the service: ") + broken.what());
    return wire::refused_frame(id, "500", broken.what());
}

// Looks in this gate's table first and asks the store only about a token not found there.
std::string ServerGate::claim(ConnectionId connection, const std::string& token) {
    if (token.empty()) return "";
    const char* taken = "the session belongs to another connection";
    {
        std::lock_guard hold(lock_);
        const auto owner = token_owner_.find(token);
        if (owner != token_owner_.end()) return owner->second == connection ? "" : taken;
    }
    // Not one of this server's: the store says whose it is, across the group.
    auto held = service_.lease_store();
    if (!service_.sessions().claim(connection, token)) return taken;
    std::string released;
    {
        std::lock_guard hold(lock_);
        auto& tokens = tokens_[connection];
        // The list is in order of claiming, and using a known token again does not move it. With
        // max_tokens at 4, claiming a fifth token drops the first one claimed.
        if (tokens.size() >= max_tokens) {
            released = tokens.front();
            token_owner_.erase(released);
            tokens.pop_front();
        }
        tokens.push_back(token);
        token_owner_[token] = connection;
    }
    // An empty string means nothing was dropped, since empty tokens return early and never enter
    // the table. The store lease from above is still held here.
    if (!released.empty()) service_.sessions().release(connection, released);
    return "";
}

nlohmann::json ServerGate::operator_command(ConnectionId connection, const nlohmann::json& frame) {
    const auto id = frame["id"].get<int64_t>();
    {
        std::lock_guard hold(lock_);
        // Tested before the key, so a barred line gets "403" whether or not its key is right.
        if (not_for_the_operator_.count(connection))
            return wire::refused_frame(id, "403", "operator commands come over loopback or TLS");
    }
    const auto key = frame.find("key"), args = frame.find("args");
    if (key == frame.end() || !key->is_string() || !same_secret(key->get<std::string>(), operator_key_))
        return wire::refused_frame(id, "401", "not the operator key");
    std::vector<std::string> words;
    if (args != frame.end() && args->is_array())
        for (const auto& word : *args) {
            if (!word.is_string())
                return wire::refused_frame(id, "400", "an operator command is a list of words");
            words.push_back(word.get<std::string>());
        }
    // Missing args, args that are not an array and an empty array all end up here.
    if (words.empty()) return wire::refused_frame(id, "400", "an operator command is a list of words");
    std::ostringstream out, err;
    wire::OperatorAnswer answer;
    {
        auto held = service_.lease_store();
        try {
            answer.code = run_operator_command(service_, words, out, err);
        } catch (const std::exception& broken) {
            return fault(id, broken);
        }
    }
    answer.out = out.str();
    answer.err = err.str();
    return wire::operator_answer_frame(id, answer);
}

}  // namespace backend
