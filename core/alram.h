#pragma once
// alram: the one-line message popup of a scene. Callers name a message of the message table by its
// number; the popup shows it in the player's language for 2 seconds with a buzz. A new message
// replaces the one showing at once and counts its 2 seconds afresh; there is no queue. Every message
// shown writes the engine-log line "message N".
//
//     if (alram::current) alram::current->alram_start(5);
//
// The first popup that starts after the game recovered a damaged file at start-up tells the player so
// (recovery_notice.h), with the engine-log line "message recovered FILE".
//
// The component sits on an object that stays shown; the popup object it shows and hides is its own
// field, so hiding the popup never ends the display sequence.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

class alram : public engine::Component {
  public:
    // The live popup: the most recently created one of the running scene, none between scenes.
    static inline alram* current = nullptr;

    engine::GameObject* alram_obj = nullptr;
    engine::Text* alram_txt = nullptr;
    engine::RoutineHandle ani;
    engine::AudioClip buzz_sound;

    // Shows message `txt`. A number outside the table keeps the text shown last; the popup still runs.
    void alram_start(int txt);
    // Shows a wording of its own, the same way.
    void alram_show(std::string_view wording);
    engine::Routine alram_ani();

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    void restart_display();
};
