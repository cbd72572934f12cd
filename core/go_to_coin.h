#pragma once
// go_to_coin: a coin (or a heart) flying to its counter: straight at 0.3 room units a step, a coin sound
// on arrival (a heart, named "heart" or "heart" and its number in its pool, lands silently), then it
// hides. The target is the object named taget_name, or "temp_taget" when the scene has none of that
// name; it is looked up again at every flight, so a counter that moved is still found.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

class go_to_coin : public engine::Component {
  public:
    std::string taget_name;
    engine::Vec3 taget{};
    engine::RoutineHandle ani;
    engine::AudioClip coin_sound;

    void start() override;
    void update() override;
    engine::Routine go_move();

  private:
    void find_target();
};
