#pragma once
// The home room with the shop, headless: a fresh profile as the boot writes it on a first run, with the
// dog adopted (and the cat where a test says so), fake platform seams, a local backend in a temporary
// folder and a guest signed in on it (SignedInAccount), over a line a test can slow or silence. Tests drive
// it as a player does: taps on named objects or at places, the clock and the scripted ads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "platform/FakeServices.h"
#include "platform/backend/Backend.h"
#include "tests/support/LaggyLine.h"
#include "tests/support/TempFolder.h"

class ShopRoomTest : public testing::Test {
  protected:
    ShopRoomTest();
    ~ShopRoomTest() override;

    // The boot's first-run profile, then whatever `profile` sets, then the room and two frames.
    void open_room(const std::function<void()>& profile = {});
    void frames(int count);
    void seconds(double duration);
    // A tap at the middle of the first shown object of that name (the test fails when there is none).
    void tap(std::string_view name);
    void tap_at(engine::Vec2 point);
    engine::GameObject* shown(std::string_view name) const;
    bool is_shown(std::string_view name) const { return shown(name) != nullptr; }
    std::string text(std::string_view name) const;
    // The engine-log lines written since the last call that start with prefix.
    std::vector<std::string> new_log(std::string_view prefix);
    // The messages of the message popup shown since the last call.
    std::vector<int> messages();

    // What a tap on a shown button does, wherever it is scrolled to.
    void press(std::string_view name);
    // Opens the shop on a main tab and one of its sub-tabs (the tabs share names with objects of the room,
    // so they are tapped by their place).
    void open_shop(const std::string& tab = "cash", const std::string& sub_tab = "");
    // The shop's row list: item `index` of a category answers from row `row`.
    std::string row_label(int row) const { return text("price_" + std::to_string(row)); }

    TempFolder folder;
    engine::Engine engine;
    platform::FakeServices fakes;
    platform::UseServices use_fakes{fakes.services};
    backend::ManualClock server_clock{1772359200};  // 2026-03-01 10:00 UTC
    // The client's line, as quick as the embedded service until a test slows it or silences it.
    std::shared_ptr<LaggyLine::Knobs> line = std::make_shared<LaggyLine::Knobs>();
    backend::Backend backend{folder.path(), server_clock, std::nullopt, LaggyLine::wrap(line)};

  private:
    size_t log_read_ = 0;
};
