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

void alram::start() {
    if (!engine::Engine::exists()) return;
    // With several files recovered, the last one's wording stays; every one is logged.
    for (const auto& recovery : engine::current_engine().take_recoveries()) {
        engine::log("message recovered " + recovery.file.filename().string());
        alram_show(recovery_notice::text(recovery.outcome, logo::language));
    }
}

void alram::on_destroy() {
    if (current == this) current = nullptr;
}

void alram::alram_start(int txt) {
    if (auto wording = message_table::text(txt, logo::language); wording && alram_txt) {
        alram_txt->text = std::string(*wording);
    }
    engine::log("message " + std::to_string(txt));
    restart_display();
}

void alram::alram_show(std::string_view wording) {
    if (alram_txt) alram_txt->text = std::string(wording);
    restart_display();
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
    sound_script::PlayAudioClip(buzz_sound, buzz_sound.name(), "sound", 1.0f, false);
    if (alram_obj) alram_obj->set_active(true);
    co_await engine::seconds(2.0);
    if (alram_obj) alram_obj->set_active(false);
    ani = {};
}
