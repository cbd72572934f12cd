#pragma once
// The house ad: a full-screen panel over the game ("house_ad", kept across
// scene loads and drawn above them) with a headline, the seconds left and a
// close button ("house_ad_close"). It plays for a number of real seconds, so a
// paused or slowed game does not stretch it. Played to its end it reports
// completed; closed before, skipped.
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "platform/ads/Ads.h"

namespace platform {

class HouseAdScreen : public engine::Component {
  public:
    static constexpr const char* object_name = "house_ad";
    static constexpr const char* close_button_name = "house_ad_close";

    // The engine's screen, made hidden at first use.
    static HouseAdScreen& find_or_create(engine::Engine& engine);

    bool busy() const { return static_cast<bool>(done_); }
    void play(const std::string& headline, double seconds, ShowDone done);
    // What the close button does.
    void close();

  private:
    engine::Routine count_down(double seconds);
    void finish(AdResult result);

    engine::Text* headline_ = nullptr;
    engine::Text* time_left_ = nullptr;
    ShowDone done_;
    engine::RoutineHandle countdown_;
};

}  // namespace platform
