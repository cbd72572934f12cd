#pragma once
// EmptyNote: a line that tells the player a window has nothing in it yet (a bag with no items, a friend
// list with no friends), shown only while none of what it watches is: the objects it names, and every
// child of `rows`. It looks at the end of every frame its own object is shown, after the frame's
// sequences, so that every way a window fills or empties (a purchase, a pool refresh, a list load) keeps
// it right in the frame it happens, without telling it.
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class EmptyNote : public engine::Component {
  public:
    engine::GameObject* note = nullptr;
    std::vector<engine::GameObject*> watched;
    engine::GameObject* rows = nullptr;

    void on_enable() override;

  private:
    void check();
    engine::Routine watch();
};
