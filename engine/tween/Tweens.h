#pragma once
// Tweens of one object: its local position, its scale, and the alpha or colour of its graphic (the
// object's own Image or Text), each from the value it has when the tween starts to a target, over
// seconds of scaled game time along an easing curve.
//
//     co_await finished(tweens(block).scale(0, 0.3, Ease::in_out_sine));
//     tweens(label).alpha(0, 0.3, Ease::in_out_sine, [&] { label_shown = false; });
//
// A tween is a routine of the object's Tweens component: it steps once a frame from the frame after it
// starts, reads the engine clock (so a time scale slows or stops it, and the same frames give the same
// values), lands exactly on its target in the frame its time runs out (the frame a `seconds` wait of the
// same length started with it resumes, and before that wait), then calls its on-complete callback. The
// handle it returns is awaited with `finished(handle)` and stopped with `stop()`. Hiding or destroying
// the object ends its tweens where they stand, without their callbacks, and a hidden object's tween does
// not start; a tween of no length lands at once; tweens of one value started
// over each other both run, the later started writing last.
#include <functional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Graphic;

class Tweens : public Component {
  public:
    using Done = std::function<void()>;

    RoutineHandle move(Vec3 to, double seconds, Ease ease, Done on_complete = {});
    RoutineHandle scale(Vec3 to, double seconds, Ease ease, Done on_complete = {});
    RoutineHandle scale(float to, double seconds, Ease ease, Done on_complete = {});
    // The object's graphic; an object without one is a fault (std::logic_error).
    RoutineHandle alpha(float to, double seconds, Ease ease, Done on_complete = {});
    RoutineHandle colour(Color to, double seconds, Ease ease, Done on_complete = {});
    // Ends every running tween of the object where it stands.
    void kill_all() { stop_all_routines(); }

  private:
    RoutineHandle run(double seconds, Ease ease, std::function<void(float)> apply, Done on_complete);
    Graphic& graphic() const;
};

// The object's Tweens, added on first use.
Tweens& tweens(GameObject& object);

}  // namespace engine
