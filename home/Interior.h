#pragma once
// Interior: the room's ten movable furniture objects. It puts them at their saved places when the room
// is built, keeps the draw order of furniture and pets by their height (the lower on the screen, the
// further in front), and runs the edit mode: the player drags pieces around, each piece's hit box turns
// red over another piece or a wall and green on free floor, and "done" saves the layout only when no
// piece overlaps, "close" throws the changes away and "reset" goes back to the first layout.
//
// Room objects: 0 dog cushion, 1 bowl, 2 dog toilet, 3 ball, 4 squeaky toy, 5 carpet (always drawn
// behind everything), 6 a piece no pet uses (never checked for overlap), 7 cat cushion, 8 cat toilet,
// 9 scratcher.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {
class Image;
}

class Interior : public engine::Component {
public:
    static inline Interior* script = nullptr;
    static constexpr int obj_num = 10;

    // A hit box on free floor, and over another piece or a wall (colours on the 255 scale).
    static constexpr engine::Color green{0, 255, 0, 0.3f};
    static constexpr engine::Color red{255, 0, 0, 0.3f};

    // Scene fields.
    engine::GameObject* Cat = nullptr;
    engine::GameObject* dog = nullptr;
    engine::GameObject* win = nullptr;  // the edit panel; the edit mode is open while it shows
    engine::GameObject* btn_icon = nullptr;
    std::array<engine::GameObject*, 15> Obj_act{};  // where each pet stands for each activity
    std::array<engine::GameObject*, obj_num> Obj{};
    std::array<engine::Image*, obj_num> space{};  // hit box i, a child of room object i
    engine::AudioClip btn_sound;

    // "interior" opens the edit mode; "done", "close" and "reset" leave it.
    void btn_click(const std::string& btn);
    void Ondrag(int num);
    void Enddrag();
    // Re-sorts the draw order of the furniture and the owned pets.
    void set_obj_y();
    void set_obj_color(float alpha);
    // Shows each owned pet again and restarts its decision loop.
    void set_pet();
    engine::Routine button_ani(engine::GameObject& btn);

    void awake() override;
    void on_destroy() override;

private:
    void open_edit_mode();
    void save_layout();
    void leave_edit_mode();
    void show_edit_panel(bool shown);
    void place_saved(bool skip_unsaved);
    void place_pets_on_anchors();
    engine::RoutineHandle pulse_;
};
