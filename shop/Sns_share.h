#pragma once
// Sns_share: the share button of the home room. A press hands the game's store page to the system
// share sheet; the first share the sheet reports as done pays 100 rubies, once per profile. The sheet may
// answer any time after it opens; a poll reads its answer every 0.1 s until it is "Shared" or
// "NotShared", and a new press starts a new poll.
#include <string>

#include "engine/object/Component.h"

class Sns_share : public engine::Component {
  public:
    // The last outcome the share sheet reported: "" while none, else "Shared", "NotShared" or "Unknown".
    static inline std::string shar_result;
    engine::RoutineHandle check_ani;

    void sns_btn();
    engine::Routine TakeScreenshotAndShare();
    engine::Routine check();
};
