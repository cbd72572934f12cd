// fenlowe-backend --data FOLDER [--store CONNECTION] COMMAND ...: the
// operator's tool for the local backend service, on the same database the
// game uses: the SQLite file in the folder, or the PostgreSQL database that
// the libpq connection text names.
#include <chrono>
#include <iostream>
#include <sstream>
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

std::string usage() {
    return std::string("usage: fenlowe-backend --data FOLDER [--store CONNECTION] COMMAND ...\n") +
           backend::operator_usage();
}

// A mistake on the command line is told in one line; --help gives the rest.
int refuse(const std::string& why) {
    std::cerr << "fenlowe-backend: " << why << " (fenlowe-backend --help lists the commands)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string data;
    backend::StoreChoice store;
    size_t at = 0;
    for (; at < args.size() && args[at].rfind("-", 0) == 0; ++at) {
        if (args[at] == "--help" || args[at] == "-h") {
            std::cout << usage();
            return 0;
        }
        if (args[at] == "--store") {
            if (++at == args.size()) return refuse("--store needs a PostgreSQL connection text");
            store.postgres = args[at];
            continue;
        }
        if (args[at] != "--data") return refuse("unknown option " + args[at]);
        if (++at == args.size()) return refuse("--data needs a folder");
        data = args[at];
    }
    if (data.empty()) return refuse("--data FOLDER comes first");
    if (at == args.size()) return refuse("no command given");
    try {
        SystemClock clock;
        backend::Service service(data, clock, store);
        std::ostringstream why;
        int code = backend::run_operator_command(service, {args.begin() + static_cast<long>(at), args.end()},
                                                 std::cout, why);
        if (code == 2) return refuse(why.str().substr(0, why.str().find('\n')));
        std::cerr << why.str();
        return code;
    } catch (const std::exception& failure) {
        std::cerr << "fenlowe-backend: " << failure.what() << '\n';
        return 1;
    }
}
