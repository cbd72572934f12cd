#pragma once
// A headless engine with an empty canvas for the services every scene holds. Each test starts with the
// player's language English, sound and music on, and reads the engine log from its start.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logo.h"
#include "engine/Engine.h"

class ServiceTest : public testing::Test {
  protected:
    explicit ServiceTest(engine::EngineConfig config = {}) : engine(std::move(config)) {}

    void SetUp() override {
        logo::language = "English";
        canvas.set_size({1080, 1920});
    }

    // The log lines written so far that start with prefix.
    std::vector<std::string> log_lines(std::string_view prefix) {
        std::vector<std::string> found;
        for (const std::string& line : engine.log().all_lines()) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }

    bool shown(std::string_view name) const { return engine.find(name) != nullptr; }

    engine::Engine engine;
    engine::GameObject& canvas = engine.create_object("Canvas");
};
