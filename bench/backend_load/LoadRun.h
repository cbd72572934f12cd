#pragma once
// A bounded load on the backend: pairs of simulated players, each pair on
// its own thread, refresh their login, save, read leaderboard
// pages and relay messages to each other in a matched room until the time
// is up (the clock starts once every pair is signed up and matched). Every save the
// service acknowledged is written to an acknowledgement stream ("ROW VALUE"
// lines), so that a run killed in the middle can be checked row by row.
//
// The players reach the service through make_transport, so the same run
// drives an in-process service or a server over the network.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Transport.h"

namespace backend::load {

struct LoadSettings {
    int clients = 200;
    double seconds = 60;
    // Player names start with this, so that a second run on one store makes new accounts.
    std::string run_name = "load";
};

struct LoadStats {
    // Latencies in microseconds by kind of call: "login", "save", "leaderboard", "relay".
    std::map<std::string, std::vector<int64_t>> latencies;
    int64_t failures = 0;
    // Calls that went unanswered while the line was down and were asked again until answered.
    int64_t asked_again = 0;
    // What the first failed call answered.
    std::string first_failure;
    double seconds = 0;
};

using TransportMaker = std::function<std::unique_ptr<Transport>()>;

// Makes the accounts of the run's players ahead of it (false when one fails): a server counts every new
// account against the address it comes from, which for these players is loopback for all.
bool make_players(const LoadSettings& settings, const TransportMaker& make_transport);

// ack_fd < 0: no acknowledgements written.
LoadStats run_load(const LoadSettings& settings, const TransportMaker& make_transport, int ack_fd);

// "KIND count N, N/s, p50 X ms, p90 .., p99 .., max .." lines.
std::string report(const LoadStats& stats);

}  // namespace backend::load
