#pragma once
// A test's way to take one answer off a transport: submits the request and drains until its answer
// arrives (an unanswered Reply if none came within 30 s of the test machine's time).
#include <chrono>
#include <optional>
#include <thread>

#include "platform/backend/Transport.h"

inline backend::Reply answered(backend::Transport& line, backend::Request request) {
    std::optional<backend::Reply> answer;
    line.submit(std::move(request), [&answer](backend::Reply reply) { answer = std::move(reply); });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (line.drain(); !answer && std::chrono::steady_clock::now() < give_up; line.drain())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return answer.value_or(backend::Reply{false, "", "no answer within 30 s"});
}
