#include "app/Options.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// Matched exactly, capitals included: "korean" is refused. Without the option the language stays
// empty, and GameHost then takes it from the locale.
const char* const known_languages[] = {"Korean", "Japanese", "English", "Thai"};

}  // namespace

std::string usage() {
    return "usage: fenlowe [--headless] [--script FILE|-] [--data-dir DIR] [--seed N]\n"
           "               [--device-time yyyy-MM-dd-HH-mm-ss] [--server-time yyyy-MM-dd-HH-mm-ss]\n"
           "               [--language Korean|Japanese|English|Thai]\n"
           "               [--backend [wss://]HOST:PORT[,HOST:PORT...]] [--backend-ca FILE]\n"
           "               [--first-scene NAME] [--help]\n"
           "FENLOWE_BACKEND=[wss://]HOST:PORT[,...] in the environment plays on that server unless "
           "--backend\n"
           "says another. Several servers of one group are tried in turn, the next when one is lost.\n"
           "Over wss:// the server's certificate is checked against the system's, or those of --backend-ca\n"
           "(or FENLOWE_BACKEND_CA=FILE in the environment).\n"
           "Without --headless the game opens a window. Headless it reads one command a line (from FILE,\n"
           "or standard input) and prints one answer a line; a line may say what its command must\n"
           "answer (COMMAND -> ANSWER), and the first answer that differs ends the run with exit code 1.\n";
}

// Only works out a path and creates nothing. An empty variable counts as unset, so with
// XDG_DATA_HOME empty the folder under HOME is used, and with both empty one under the current
// directory.
std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "fenlowe";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "fenlowe";
    }
    return std::filesystem::current_path() / "fenlowe-data";
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.data_dir = default_data_dir();
    std::string certificate_authority;
    // Held apart from o.backend, which may not exist yet or may be replaced by a later --backend.
    if (const char* trusted = std::getenv("FENLOWE_BACKEND_CA"); trusted) certificate_authority = trusted;
    // The setting for a player who always plays on one server; the command line still decides.
    if (const char* server = std::getenv("FENLOWE_BACKEND"); server && *server) {
        o.backend = backend::parse_endpoint(server);
        // A malformed value ends the parse here, before the arguments are looked at, so even a
        // valid --backend does not get past it.
        if (!o.backend) {
            error = "FENLOWE_BACKEND takes HOST:PORT or wss://HOST:PORT, or several comma-separated";
            return std::nullopt;
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the current option's value and moves i onto it, so that the loop does not read
        // it as an option. The next argument is taken whatever it looks like: "--data-dir
        // --headless" names a folder "--headless". At the end of the list it sets error itself,
        // and callers only have to return.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--serve") {
            // Serving implies headless, as --script does below.
            o.serve = o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            o.show_help = true;
        } else if (a == "--script") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.script = *v;
            o.headless = true;
        } else if (a == "--data-dir") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.data_dir = *v;
        } else if (a == "--seed") {
            auto* v = value();
            if (!v) return std::nullopt;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), o.seed);
            // Both tests are needed: ec catches text that does not start with a number or does not
            // fit the seed's type, and p catches trailing characters. For "12x" the conversion
            // succeeds with 12 but stops at the x, short of the end.
            if (ec != std::errc() || p != v->data() + v->size()) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (a == "--device-time") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.device_time = engine::DateTime::parse(*v);
            if (!o.device_time) {
                error = "--device-time takes yyyy-MM-dd-HH-mm-ss";
                return std::nullopt;
            }
        } else if (a == "--server-time") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.server_time = engine::DateTime::parse(*v);
            if (!o.server_time) {
                error = "--server-time takes yyyy-MM-dd-HH-mm-ss";
                return std::nullopt;
            }
        } else if (a == "--true-time") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.true_time = engine::DateTime::parse(*v);
            if (!o.true_time) {
                error = "--true-time takes yyyy-MM-dd-HH-mm-ss";
                return std::nullopt;
            }
        } else if (a == "--backend") {
            auto* v = value();
            if (!v) return std::nullopt;
            // Replaces the whole endpoint that FENLOWE_BACKEND may have set; the two are not
            // merged.
            o.backend = backend::parse_endpoint(*v);
            if (!o.backend) {
                error = "--backend takes HOST:PORT or wss://HOST:PORT, or several comma-separated";
                return std::nullopt;
            }
        } else if (a == "--backend-ca") {
            auto* v = value();
            if (!v) return std::nullopt;
            // An empty value clears what the environment gave, and the check after the loop is
            // then skipped.
            certificate_authority = *v;
        } else if (a == "--first-scene") {
            auto* v = value();
            if (!v) return std::nullopt;
            o.first_scene = *v;
        } else if (a == "--language") {
            auto* v = value();
            if (!v) return std::nullopt;
            bool known = false;
            for (const char* l : known_languages) known = known || *v == l;
            if (!known) {
                error = "--language takes Korean, Japanese, English or Thai";
                return std::nullopt;
            }
            o.language = *v;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (!certificate_authority.empty()) {
        // Checked after the loop because --backend-ca may come before --backend. A file named by
        // the environment falls under the same rule: with no backend, or one without TLS, the
        // parse fails.
        if (!o.backend || !o.backend->tls) {
            error = "--backend-ca goes with a wss:// backend";
            return std::nullopt;
        }
        o.backend->certificate_authority = certificate_authority;
    }
    return o;
}

// Writes options in the form parse_options reads, each value as an argument of its own, so spaces
// need no quoting. The script, serve and help settings are not carried over; a run started by
// --script passes on only the headless mode it implied.
std::vector<std::string> to_args(const Options& o) {
    std::vector<std::string> args;
    if (o.headless) args.push_back("--headless");
    // The folder and seed are written even when they hold defaults, so the reader does not work
    // out its own. Optional settings are left out when unset, and a reader then falls back on its
    // own defaults and environment.
    args.insert(args.end(), {"--data-dir", o.data_dir.string(), "--seed", std::to_string(o.seed)});
    if (o.device_time) args.insert(args.end(), {"--device-time", o.device_time->to_text()});
    if (o.server_time) args.insert(args.end(), {"--server-time", o.server_time->to_text()});
    if (!o.language.empty()) args.insert(args.end(), {"--language", o.language});
    if (o.true_time) args.insert(args.end(), {"--true-time", o.true_time->to_text()});
    if (!o.first_scene.empty()) args.insert(args.end(), {"--first-scene", o.first_scene});
    if (o.backend) args.insert(args.end(), {"--backend", o.backend->text()});
    // Written only along with a backend, since parse_options refuses a certificate file on its
    // own.
    if (o.backend && !o.backend->certificate_authority.empty())
        args.insert(args.end(), {"--backend-ca", o.backend->certificate_authority});
    return args;
}

}  // namespace app
