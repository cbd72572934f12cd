#pragma once
// A test's way to take one answer: polls the client (or drains the transport) as the game's frames
// would until the answer is in; an unanswered one if none came within 30 s of the test machine's time.
#include <chrono>
#include <optional>
#include <thread>

#include "platform/backend/Client.h"
#include "platform/backend/Transport.h"

namespace answered_detail {
template <typename Done, typename Step>
void until_done(Done done, Step step) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (step(); !done() && std::chrono::steady_clock::now() < give_up; step())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}
}  // namespace answered_detail

inline backend::Result settled(backend::Client& client, const backend::Answer& answer) {
    answered_detail::until_done([&] { return answer.ready(); }, [&] { client.drain(); });
    return answer.ready() ? answer.value() : backend::Result{false, "408", "no answer within 30 s", {}};
}

inline backend::Reply answered(backend::Transport& line, backend::Request request) {
    std::optional<backend::Reply> answer;
    line.submit(std::move(request), [&answer](backend::Reply reply) { answer = std::move(reply); });
    answered_detail::until_done([&] { return answer.has_value(); }, [&] { line.drain(); });
    return answer.value_or(backend::Reply{false, "", "no answer within 30 s"});
}

// The same for a client made in the expression itself:
//     settled_on(new_client(), [&](backend::Client& c) { return c.get_server_time(); })
template <typename Ask>
backend::Result settled_on(backend::Client& client, Ask ask) {
    return settled(client, ask(client));
}
