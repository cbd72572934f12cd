#pragma once
// The operator tool serving a fresh data folder on a free loopback port (`serve --port 0`) for one test,
// stopped with SIGTERM when the test ends (or killed outright and started again on the same port and
// folder mid-test); and the tool's commands run against it. The store options
// (`--store CONNECTION --schema NAME`) put its tables on a PostgreSQL server. Served over TLS, it has
// a throwaway certificate of its own, which its endpoint trusts.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/net/Endpoint.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificate.h"

// How the server is served, beyond its store.
struct Serving {
    bool tls = false;
    // More options of `serve`.
    std::vector<std::string> options;
    // The server process's address-space limit (RLIMIT_AS) in bytes; 0 for none.
    rlim_t address_space = 0;
};

class ServedBackend {
  public:
    explicit ServedBackend(std::string tool, const std::vector<std::string>& store_options = {},
                           Serving serving = {})
        : tool_(std::move(tool)), store_options_(store_options), serving_(std::move(serving)) {
        if (serving_.tls) certificate_.emplace(folder.path(), "server");
        launch(0);
    }
    ~ServedBackend() { stop(SIGTERM); }
    ServedBackend(const ServedBackend&) = delete;
    ServedBackend& operator=(const ServedBackend&) = delete;

    // Ends the server at once, as a crash or a power cut would: no goodbye on its lines.
    void kill_hard() { stop(SIGKILL); }
    // Serves the same data folder again on the same port; whether it listens.
    bool restart() {
        stop(SIGTERM);
        launch(endpoint.port);
        return running();
    }

    bool running() const { return pid_ > 0 && endpoint.port != 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

    // Runs `fenlowe-backend --server ... ARGUMENTS`; its exit code, with what it printed added to `printed`.
    int tool(const std::string& arguments, std::string& printed) const {
        std::string command =
            tool_ + " --data '" + (folder / "server").string() + "' --server " + endpoint.text();
        if (certificate_) command += " --server-ca '" + certificate_->certificate.string() + "'";
        command += " " + arguments + " 2>&1";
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
    void launch(uint16_t port) {
        int out[2];
        if (pipe(out) != 0) return;
        const std::string data = (folder / "server").string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<std::string> words{tool_, "--data", data};
            words.insert(words.end(), store_options_.begin(), store_options_.end());
            words.insert(words.end(), {"serve", "--port", std::to_string(port)});
            if (certificate_)
                words.insert(words.end(), {"--tls-cert", certificate_->certificate.string(), "--tls-key",
                                           certificate_->key.string()});
            words.insert(words.end(), serving_.options.begin(), serving_.options.end());
            if (serving_.address_space) {
                const rlimit limit{serving_.address_space, serving_.address_space};
                setrlimit(RLIMIT_AS, &limit);
            }
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(tool_.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        // "listening on 127.0.0.1:PORT" (or wss://127.0.0.1:PORT) once it listens.
        FILE* printed = fdopen(out[0], "r");
        char line[128] = {};
        if (fgets(line, sizeof line, printed)) {
            std::string text(line);
            text = text.substr(0, text.find('\n'));
            endpoint =
                backend::parse_endpoint(text.substr(text.rfind(' ') + 1)).value_or(backend::Endpoint{});
            if (certificate_) endpoint.certificate_authority = certificate_->certificate.string();
        }
        fclose(printed);
    }
    void stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    std::string tool_;
    std::vector<std::string> store_options_;
    Serving serving_;
    std::optional<TestCertificate> certificate_;
    pid_t pid_ = -1;
};
