#pragma once
// The one protocol between a game and a backend server. Every frame is one binary WebSocket message
// holding a CBOR map with the protocol version "v" and the frame's "kind"; relay bytes travel inside
// as CBOR byte strings.
//
//   game -> server   "call"      {id, call, args, token}                 one call of the service
//                    "operator"  {id, key, args: [text...]}              an operator command
//   server -> game   "answer"    {id, status, message, body, delay}      the call's reply
//                    "operator_answer" {id, code, out, err}
//                    "refused"   {id (when known), status, message}      a frame the server did not take
//                    "pushed"    {event, body}                           an event the service sends unasked
//
// Answers come in the order of the calls; pushed frames come between them as the service makes its
// events (a relay message, a match-making event, a friend's notice, Service.h), and the events a call
// makes for the caller come before its answer. A frame larger than max_frame_bytes is
// never read: the server closes the line with WebSocket close code 1009. Refusal statuses: "400" a
// frame that is not a CBOR map of the expected members, or nested deeper than max_depth; "505" another
// protocol version; and the access rules' own (AccessRules.h).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Transport.h"

namespace backend::wire {

inline constexpr int version = 1;
// What a game may send, and what it reads back (a page of rows can be large).
inline constexpr size_t max_frame_bytes = 1024 * 1024;
inline constexpr size_t max_answer_bytes = 64 * 1024 * 1024;
inline constexpr int max_depth = 32;

using Bytes = std::vector<uint8_t>;

// The frame with its version, as CBOR.
Bytes encode(nlohmann::json frame);

struct Decoded {
    nlohmann::json frame;  // a map with "kind" when accepted
    std::string status;    // "" when accepted, else why it was refused
    std::string message;
    bool accepted() const { return status.empty(); }
};
// Reads a frame from the other side, which is never trusted: bounded in size and depth.
Decoded decode(std::string_view bytes, size_t max_bytes = max_frame_bytes);

nlohmann::json call_frame(int64_t id, const Request& request);
// The request of a "call" frame; nothing when a member is missing or of the wrong type.
std::optional<Request> request_of(const nlohmann::json& frame);

nlohmann::json answer_frame(int64_t id, const Reply& reply);
// The reply an "answer" or "refused" frame carries; a frame of another kind is no answer.
Reply reply_of(const nlohmann::json& frame);

nlohmann::json pushed_frame(const Pushed& pushed);
// The event of a "pushed" frame; nothing when the frame is of another kind or its members are not a
// text event and a map body.
std::optional<Pushed> pushed_of(const nlohmann::json& frame);

nlohmann::json refused_frame(const nlohmann::json& id, const std::string& status, const std::string& message);

struct OperatorAnswer {
    int code = 1;
    std::string out, err;
};
nlohmann::json operator_frame(int64_t id, const std::string& key, const std::vector<std::string>& args);
nlohmann::json operator_answer_frame(int64_t id, const OperatorAnswer& answer);
OperatorAnswer operator_answer_of(const nlohmann::json& frame);

}  // namespace backend::wire
