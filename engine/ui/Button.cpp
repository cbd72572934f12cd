#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"

namespace engine {

void Button::click() {
    if (!interactable || !is_active_and_enabled()) return;
    // Listeners may add or remove listeners; run the ones present now.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(game_object());
}

}  // namespace engine
