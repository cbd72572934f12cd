#pragma once
// A component that notes events with the frame they happened in ("12:begin"), for tests of what runs
// when, and a world with one such recorder on one object.
#include <string>
#include <vector>

#include "engine/Engine.h"

struct FrameRecorder : engine::Component {
    std::vector<std::string> events;
    void note(const std::string& e) {
        events.push_back(std::to_string(engine::Engine::current().clock().frame_count()) + ":" + e);
    }
};

struct RecorderWorld {
    engine::Engine engine;
    engine::GameObject& object = engine.create_object("walker");
    FrameRecorder& recorder = object.add_component<FrameRecorder>();
};
