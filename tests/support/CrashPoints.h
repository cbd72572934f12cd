#pragma once
// Kills a change at each of its durable writes in turn. The change runs in a child process on a file
// store holding a copy of the current profile; the store's commit hook ends the child with SIGKILL
// right after its n-th commit, for n = 1, 2, ... until a run gets through without being killed. After
// each run the store file is opened afresh - what the next start would find - and the keys the change
// touches must hold either all their values from before it or all their values from its finished run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace crash_points {

// The keys' values as stored; nullopt where a key is missing. (A value's tag and salt index are written
// in the value's own transaction, always; a value written again unchanged counts as unchanged.)
inline std::vector<std::optional<engine::PrefValue>> snapshot(const engine::PreferenceStore& store,
                                                              const std::vector<std::string>& keys) {
    std::vector<std::optional<engine::PrefValue>> seen;
    for (const auto& key : keys) {
        const auto* entry = store.entry(key);
        seen.push_back(entry ? std::optional(*entry) : std::nullopt);
    }
    return seen;
}

// Runs `change` killed at each commit as above and checks `keys`; returns the number of commits the
// finished run made, at most most_commits. `folder` holds one store file per run.
//
// A change that the game follows with writes of its own to the same keys (the pets' needs go on
// ticking after the catch-up) names the key it always writes, keys[0] then stands for "committed":
// a run killed before keys[0] changed must hold every key as before.
struct Options {
    int most_commits = 40;
    bool first_key_marks_the_commit = false;
};

inline int kill_at_each_commit(const std::filesystem::path& folder, const std::vector<std::string>& keys,
                               const std::function<void()>& change, Options options = {}) {
    engine::PreferenceStore& current = engine::prefs();
    const auto entries = current.all_entries();
    const auto before = snapshot(current, keys);
    std::vector<std::vector<std::optional<engine::PrefValue>>> killed_states;
    for (int point = 1; point <= options.most_commits; ++point) {
        const auto file = folder / ("crash_" + std::to_string(point) + ".sqlite");
        pid_t child = fork();
        if (child < 0) ADD_FAILURE() << "fork failed";
        if (child == 0) {
            engine::PreferenceStore store(file);
            store.set_entries(entries);
            int commits = 0;
            store.set_commit_hook([&] {
                if (++commits == point) raise(SIGKILL);
            });
            engine::set_current_prefs(&store);
            try {
                change();
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        engine::PreferenceStore after(file);
        const auto seen = snapshot(after, keys);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            killed_states.push_back(seen);
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the change itself failed";
        EXPECT_NE(seen, before) << "the finished change wrote none of its keys";
        for (size_t k = 0; k < killed_states.size(); ++k) {
            const auto& state = killed_states[k];
            const bool committed =
                options.first_key_marks_the_commit ? state.front() != before.front() : state == seen;
            EXPECT_TRUE(state == before || committed)
                << "killed after commit " << k + 1 << ", the change is partly there";
        }
        return point - 1;
    }
    ADD_FAILURE() << "the change did not finish within " << options.most_commits << " commits";
    return options.most_commits;
}

}  // namespace crash_points
