// fenlowe-backend --data FOLDER COMMAND ...: the operator's tool for the
// local backend service, on the same database the game uses.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "platform/backend/OperatorCommands.h"
#include "platform/backend/Service.h"

namespace {

// The tool runs outside the game, so it keeps time by the system clock.
class SystemClock : public backend::Clock {
  public:
    int64_t now_utc_seconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || args[0] != "--data") {
        std::cerr << "usage: fenlowe-backend --data FOLDER COMMAND ...\n" << backend::operator_usage();
        return 2;
    }
    try {
        SystemClock clock;
        backend::Service service(args[1], clock);
        return backend::run_operator_command(service, {args.begin() + 2, args.end()}, std::cout, std::cerr);
    } catch (const std::exception& failure) {
        std::cerr << "fenlowe-backend: " << failure.what() << '\n';
        return 1;
    }
}
