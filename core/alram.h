#pragma once
// alram: the one-line message popup of a scene. Callers name a message of the message table by its
// number; the popup shows it in the player's language for 2 seconds with a buzz. A new message
// replaces the one showing at once and counts its 2 seconds afresh. Every message shown writes the
// engine-log line "message N".
//
//     if (alram::current) alram::current->alram_start(5);
//
// A notice is the one thing a new message does not replace: it stays, with its OK button
// "message_close", until the player closes it, and the messages asked meanwhile wait in their order; once
// it is closed they show one after another, 2 seconds each (a message asked while they show joins the
// end). The first popup that starts or is asked for a message after the game recovered damaged files at
// start-up shows such a notice (recovery_notice.h; the gravest outcome of them all), with one engine-log
// line "message recovered FILE" for each file.
//
// The component sits on an object that stays shown; the popup object it shows and hides is its own
// field, so hiding the popup never ends the display sequence.
#include <deque>
#include <optional>
#include <string>
#include <string_view>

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
    // The notice's OK button, shown only while a notice stands.
    engine::GameObject* close_btn = nullptr;
    engine::RoutineHandle ani;
    engine::AudioClip buzz_sound;

    // Shows message `txt`. A number outside the table keeps the text shown last; the popup still runs.
    void alram_start(int txt);
    // Shows a wording of its own until the player closes it.
    void alram_notice(std::string_view wording);
    // The notice's OK: closes it and shows what waited behind it.
    void close_notice();
    bool notice_up() const { return notice_up_; }
    engine::Routine alram_ani();

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    // A message asked for while a notice stood: its wording (none keeps the text shown last) and its
    // log line.
    struct Waiting {
        std::optional<std::string> wording;
        std::string log_line;
    };

    void tell_recoveries();
    void show(const Waiting& message);
    void show_next_waiting();
    void buzz();
    void restart_display();

    bool notice_up_ = false;
    std::deque<Waiting> waiting_;
};
