#pragma once
// fenlowe-backend --data FOLDER serve [--address A] [--port P] [--public] [--threads N (4)]
// [--quotas ROWS,BYTES,LOGS] (what one account may write a minute; 0 leaves one unbounded): the service
// on FOLDER served to games over the network until SIGINT or SIGTERM. It prints "listening on A:P" once
// it listens (a second server on FOLDER is refused: one SQLite file has one server, and servers on one
// PostgreSQL store each have a folder of their own), and writes the operator key that `--server` commands
// need to FOLDER/operator.key.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/Clock.h"
#include "platform/backend/ServiceDatabase.h"

namespace fenlowe_backend {

inline constexpr const char* operator_key_file = "operator.key";
// Held by the serving process while it runs: a second `serve` on the folder is refused.
inline constexpr const char* serve_lock_file = "serve.lock";

// Exit codes as the other commands': 0 stopped by a signal, 1 could not serve, 2 bad arguments.
int serve(const std::filesystem::path& data, const backend::Clock& clock, const backend::StoreChoice& store,
          const std::vector<std::string>& args, std::string& why);

}  // namespace fenlowe_backend
