/*
 * Runs the message popup as a small state machine over notice_up_, the waiting_ queue and the
 * display routine ani. A message goes straight to the text and restarts the routine, unless a
 * notice stands or others wait, in which case it is queued. Closing a notice puts the first queued
 * message on screen and starts the routine, which then works through the rest.
 */
#include "core/alram.h"

#include <string>

#include "core/logo.h"
#include "core/message_table.h"
#include "core/recovery_notice.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void alram::awake() { current = this; }

void alram::start() { tell_recoveries(); }

void alram::on_destroy() {
    if (current == this) current = nullptr;
}

// Asked for at start and before any message, so that a message asked by a component that starts first
// waits behind the notice instead of being cut by it.
void alram::tell_recoveries() {
    if (!engine::Engine::exists()) return;
    const auto recoveries = engine::current_engine().take_recoveries();
    if (recoveries.empty()) return;
    auto outcome = engine::DatabaseRecovery::Outcome::restored;
    for (const auto& recovery : recoveries) {
        engine::log("message recovered " + recovery.file.filename().string());
        // One file started fresh decides the wording for all; files that were restored never set
        // it back.
        if (recovery.outcome == engine::DatabaseRecovery::Outcome::started_fresh) outcome = recovery.outcome;
    }
    alram_notice(recovery_notice::text(outcome, logo::language));
}

void alram::alram_start(int txt) {
    tell_recoveries();
    Waiting message;
    if (auto wording = message_table::text(txt, logo::language)) message.wording = std::string(*wording);
    message.log_line = "message " + std::to_string(txt);
    // The queue can hold messages after the notice has closed, while earlier ones are showing, so
    // it is tested too; otherwise a new message would jump ahead.
    if (notice_up_ || !waiting_.empty()) {
        waiting_.push_back(std::move(message));
        return;
    }
    show(message);
    restart_display();
}

void alram::alram_notice(std::string_view wording) {
    notice_up_ = true;
    // Without this stop, the running routine would hide the notice when its 2 seconds ran out.
    // Messages still queued stay in waiting_ until close_notice.
    if (ani.running()) ani.stop();
    ani = {};
    if (alram_txt) alram_txt->text = std::string(wording);
    if (close_btn) close_btn->set_active(true);
    if (alram_obj) alram_obj->set_active(true);
    buzz();
}

void alram::close_notice() {
    if (!notice_up_) return;
    notice_up_ = false;
    if (close_btn) close_btn->set_active(false);
    if (waiting_.empty()) {
        if (alram_obj) alram_obj->set_active(false);
        return;
    }
    show_next_waiting();
    restart_display();
}

void alram::show(const Waiting& message) {
    if (message.wording && alram_txt) alram_txt->text = *message.wording;
    engine::log(message.log_line);
}

void alram::buzz() { sound_script::PlayAudioClip(buzz_sound, buzz_sound.name(), "sound", 1.0f, false); }

void alram::show_next_waiting() {
    show(waiting_.front());
    waiting_.pop_front();
}

void alram::restart_display() {
    if (ani.running()) {
        if (alram_obj) alram_obj->set_active(false);
        ani.stop();
    }
    ani = {};
    ani = start_routine(alram_ani());
}

engine::Routine alram::alram_ani() {
    buzz();
    if (alram_obj) alram_obj->set_active(true);
    co_await engine::seconds(2.0);
    // The queue is read again after each wait, so messages added meanwhile are shown too. Two left
    // in it add 4 seconds.
    while (!waiting_.empty()) {
        show_next_waiting();
        buzz();
        co_await engine::seconds(2.0);
    }
    if (alram_obj) alram_obj->set_active(false);
    ani = {};
}
