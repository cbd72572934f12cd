/*
 * Checks a link, then hands it to the launcher as one argument of xdg-open. True means that the
 * opener was started, not that it managed to show the link.
 */
#include "platform/url/LocalUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

bool launch_detached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call; the cast only fits the C
    // signature.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The spawned program finds the end of its arguments by this null pointer.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, with 0 for success.
    int failed = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    // The opener may live as long as the browser it starts; wait for it aside.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool LocalUrlOpener::open(std::string_view url) {
    if (!is_openable_url(url)) {
        engine::log("link refused: only http, https and mailto links are opened");
        return false;
    }
    if (!launcher_({"xdg-open", std::string(url)})) {
        engine::log("link not opened: the desktop's opener could not be started");
        return false;
    }
    return true;
}

}  // namespace platform
