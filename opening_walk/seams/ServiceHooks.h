#pragma once
// What the opening and the walk use of the shared services that are not in the tree yet: the sound
// player, the message popup, the game clock, the season and the pets' walk frames. Each is a hook with
// a stand-in that is safe on a desktop; the services put their own calls here once they land
// (sound_script::PlayAudioClip, alram::alram_start, google::sever_time and sever_time_walk,
// back_check::fall_num, the frames of resco_sc).
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/sprite/Sprite.h"

struct ServiceHooks {
    // Plays a clip on a sound object named `name`; kind "bgm" is music, any other kind a sound.
    // Stand-in: silence.
    static inline std::function<void(const std::string& clip, const std::string& name, const std::string& kind,
                                     float volume, bool loop)>
        play_audio_clip = [](const std::string&, const std::string&, const std::string&, float, bool) {};

    // Shows message `id` of the message table. Stand-in: the engine-log line "message N".
    static inline std::function<void(int id)> alram_start = [](int id) {
        engine::log("message " + std::to_string(id));
    };

    // The game clock as "yyyy-MM-dd-HH-mm-ss": the cached server time, and the server time fetched
    // afresh. Stand-in: the device's local time for both, as the clock reads offline.
    static inline std::function<std::string()> sever_time = [] {
        return engine::Engine::current().device_clock().now_local().to_text();
    };
    static inline std::function<std::string()> sever_time_walk = [] { return sever_time(); };

    // The season: 0, 2, 4 or 6. Stand-in: the first season.
    static inline std::function<int()> fall_num = [] { return 0; };

    // Frame `index` of the pet sprite registry's table `table` ("digging_sprite", "dog_clothes_digging",
    // "sit_sprite", ...). Stand-in: a placeholder card named after the table and the index.
    static inline std::function<engine::Sprite(std::string_view table, int index)> walk_frame =
        [](std::string_view table, int index) {
            return engine::Sprite::placeholder(std::string(table) + "_" + std::to_string(index), {300, 300});
        };

    // Gives a falling decoration of the walk its behaviour (the room's fall_sc): it drifts, turns and
    // hides itself. While no behaviour is given the walk lets nothing fall, so its pool never fills with
    // decorations that would never leave the screen.
    static inline std::function<void(engine::GameObject& decoration)> falling_decoration;
};
