#pragma once
// The operator tool serving a fresh data folder on a free loopback port (`serve --port 0`) for one test,
// stopped with SIGTERM when the test ends; and the tool's commands run against it. The store options
// (`--store CONNECTION --schema NAME`) put its tables on a PostgreSQL server.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/net/Endpoint.h"
#include "tests/support/TempFolder.h"

class ServedBackend {
  public:
    explicit ServedBackend(std::string tool, const std::vector<std::string>& store_options = {})
        : tool_(std::move(tool)) {
        int out[2];
        if (pipe(out) != 0) return;
        const std::string data = (folder / "server").string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<std::string> words{tool_, "--data", data};
            words.insert(words.end(), store_options.begin(), store_options.end());
            words.insert(words.end(), {"serve", "--port", "0"});
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(tool_.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        // "listening on 127.0.0.1:PORT" once it listens.
        FILE* printed = fdopen(out[0], "r");
        char line[128] = {};
        if (fgets(line, sizeof line, printed)) {
            std::string text(line);
            text = text.substr(0, text.find('\n'));
            endpoint =
                backend::parse_endpoint(text.substr(text.rfind(' ') + 1)).value_or(backend::Endpoint{});
        }
        fclose(printed);
    }
    ~ServedBackend() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    ServedBackend(const ServedBackend&) = delete;
    ServedBackend& operator=(const ServedBackend&) = delete;

    bool running() const { return pid_ > 0 && endpoint.port != 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

    // Runs `fenlowe-backend --server ... ARGUMENTS`; its exit code, with what it printed added to `printed`.
    int tool(const std::string& arguments, std::string& printed) const {
        const std::string command = tool_ + " --data '" + (folder / "server").string() + "' --server " +
                                    endpoint.text() + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) printed += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder folder;
    backend::Endpoint endpoint;

  private:
    std::string tool_;
    pid_t pid_ = -1;
};
