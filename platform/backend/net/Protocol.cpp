/*
 * Turns requests, replies, pushed events and operator commands into JSON frames and back, and
 * frames into CBOR bytes and back. A sender builds a frame and passes it to encode; a receiver
 * passes the bytes to decode and, once they are accepted, hands the frame to the function that
 * reads its kind. decode looks only at size, depth, version and the presence of a kind, so the
 * other members are checked, or given fallbacks, where they are read.
 */
#include "platform/backend/net/Protocol.h"

#include <algorithm>

#include "platform/backend/PeerValues.h"

namespace backend::wire {

namespace {

using json = nlohmann::json;

// Builds the value as the library's own reader would, but stops at a nesting deeper than max_depth:
// the reader recurses once per level, so an unbounded frame could exhaust the stack.
class BoundedReader {
  public:
    // With false the library's builder records a parse error instead of throwing it, and failed()
    // reports it.
    explicit BoundedReader(json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const std::string& text) {
        return dom_.number_float(value, text);
    }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    // The depth is tested first, so a container past the bound never reaches the builder;
    // returning false ends the parse.
    bool start_object(std::size_t size) { return deeper() && dom_.start_object(size); }
    bool key(std::string& value) { return dom_.key(value); }
    bool end_object() { return shallower() && dom_.end_object(); }
    bool start_array(std::size_t size) { return deeper() && dom_.start_array(size); }
    bool end_array() { return shallower() && dom_.end_array(); }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& why) {
        return dom_.parse_error(at, token, why);
    }
    bool too_deep() const { return too_deep_; }
    bool failed() const { return dom_.is_errored(); }

  private:
    // The outermost map is level 1, so with max_depth 32 the 33rd open container is refused. The
    // parse stops there, which leaves too_deep_ set for decode to read.
    bool deeper() {
        too_deep_ = ++depth_ > max_depth;
        return !too_deep_;
    }
    bool shallower() {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
    bool too_deep_ = false;
};

Decoded refuse(std::string status, std::string message) {
    return {json(), std::move(status), std::move(message)};
}

}  // namespace

// Takes the frame by value to add the version to its own copy. The frame must be a map (or null,
// which becomes one), as setting a member of anything else throws.
Bytes encode(json frame) {
    frame["v"] = version;
    return json::to_cbor(frame);
}

Decoded decode(std::string_view bytes, size_t max_bytes) {
    if (bytes.size() > max_bytes) return refuse("400", "frame too large");
    json frame;
    BoundedReader reader(frame);
    bool read = false;
    try {
        // The final true is strict mode: bytes left over after the first value make the parse
        // fail.
        read = json::sax_parse(bytes.begin(), bytes.end(), &reader, json::input_format_t::cbor, true);
    } catch (const json::exception&) {
        read = false;
    }
    // Asked before the general failure, since a parse stopped for depth also returns false and
    // would be reported as bad CBOR.
    if (reader.too_deep()) return refuse("400", "frame nested too deeply");
    if (!read || reader.failed()) return refuse("400", "frame is not CBOR");
    if (!frame.is_object()) return refuse("400", "frame is not a map");
    const auto v = frame.find("v");
    if (v == frame.end() || !v->is_number_integer()) return refuse("400", "frame has no version");
    // The version is judged before the kind, so a peer speaking another version gets "505" even if
    // its frames have no kind.
    if (v->get<int64_t>() != version)
        return refuse("505", "protocol version " + v->dump() + " is not spoken here");
    const auto kind = frame.find("kind");
    if (kind == frame.end() || !kind->is_string()) return refuse("400", "frame has no kind");
    return {std::move(frame), "", ""};
}

json call_frame(int64_t id, const Request& request) {
    return {{"kind", "call"},
            {"id", id},
            {"call", request.call},
            {"args", request.args},
            {"token", request.token}};
}

// Does not look at "kind", so the caller has to pick out the call frames first. A missing token
// reads as "", the same as before login, but one of the wrong type refuses the request.
std::optional<Request> request_of(const json& frame) {
    const auto call = frame.find("call"), args = frame.find("args"), token = frame.find("token");
    if (call == frame.end() || !call->is_string()) return std::nullopt;
    if (args == frame.end() || !args->is_object()) return std::nullopt;
    if (token != frame.end() && !token->is_string()) return std::nullopt;
    return Request{call->get<std::string>(), *args, token == frame.end() ? "" : token->get<std::string>()};
}

json answer_frame(int64_t id, const Reply& reply) {
    return {{"kind", "answer"},          {"id", id},           {"status", reply.status_code},
            {"message", reply.message},  {"body", reply.body}, {"delay", reply.delay_polls},
            {"answered", reply.answered}};
}

Reply reply_of(const json& frame) {
    const std::string kind = text_member(frame, "kind");
    // An unanswered reply with an empty status, so is_success() is false.
    if (kind != "answer" && kind != "refused") return Reply{false, "", "no answer"};
    Reply reply;
    // A refused frame carries no such member, hence the fallback true: a refusal is an answer that
    // failed, not a lost line.
    reply.answered = flag_member(frame, "answered", true);
    reply.status_code = text_member(frame, "status");
    reply.message = text_member(frame, "message");
    const auto body = frame.find("body");
    // A body that is missing or not a map leaves the empty map Reply starts with, so callers can
    // look up members either way.
    if (body != frame.end() && body->is_object()) reply.body = *body;
    reply.delay_polls = static_cast<int>(whole_member(frame, "delay", 0, 0, 10'000));
    return reply;
}

json pushed_frame(const Pushed& pushed) {
    // The event's own kind travels as "event" because "kind" already names the type of frame.
    return {{"kind", "pushed"}, {"event", pushed.kind}, {"body", pushed.body}};
}

std::optional<Pushed> pushed_of(const json& frame) {
    if (text_member(frame, "kind") != "pushed") return std::nullopt;
    const auto event = frame.find("event"), body = frame.find("body");
    if (event == frame.end() || !event->is_string() || body == frame.end() || !body->is_object())
        return std::nullopt;
    return Pushed{event->get<std::string>(), *body};
}

json refused_frame(const json& id, const std::string& status, const std::string& message) {
    json frame = {{"kind", "refused"}, {"status", status}, {"message", message}};
    // The id is JSON so that a caller who never learned it can pass null; it is then left out of
    // the frame.
    if (id.is_number_integer()) frame["id"] = id;
    return frame;
}

json operator_frame(int64_t id, const std::string& key, const std::vector<std::string>& args) {
    return {{"kind", "operator"}, {"id", id}, {"key", key}, {"args", args}};
}

json operator_answer_frame(int64_t id, const OperatorAnswer& answer) {
    return {{"kind", "operator_answer"},
            {"id", id},
            {"code", answer.code},
            {"out", answer.out},
            {"err", answer.err}};
}

OperatorAnswer operator_answer_of(const json& frame) {
    const std::string kind = text_member(frame, "kind");
    // A refusal becomes a failed command: status "400" with message "frames are binary" gives code
    // 1 and "400 frames are binary" on err.
    if (kind == "refused")
        return {1, "", text_member(frame, "status") + " " + text_member(frame, "message") + "\n"};
    if (kind != "operator_answer") return {1, "", "no answer from the server\n"};
    // An exit code is a byte to the shell that prints it.
    return {static_cast<int>(whole_member(frame, "code", 1, 0, 255)), text_member(frame, "out"),
            text_member(frame, "err")};
}

}  // namespace backend::wire
