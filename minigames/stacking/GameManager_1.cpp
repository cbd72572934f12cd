/*
 * Publishes the hub in awake and raises GameInitialized from start, so a component that subscribes
 * in between hears that first raise.
 */
#include "minigames/stacking/GameManager_1.h"

#include "minigames/stacking/PlayerDataHandler.h"

int GameEvent::subscribe(Callback callback) {
    subscribers_.emplace_back(next_token_, std::move(callback));
    return next_token_++;
}

void GameEvent::unsubscribe(int token) {
    std::erase_if(subscribers_, [token](const auto& entry) { return entry.first == token; });
}

void GameEvent::raise() const {
    // A subscriber may change the list; this raise calls those there when it began.
    const auto called = subscribers_;
    for (const auto& entry : called) entry.second();
}

void GameManager_1::awake() {
    Instance = this;
    PlayerDataHandler::Create();
}

void GameManager_1::start() { InitGame(); }

void GameManager_1::on_destroy() {
    // Another hub may have taken Instance since, so only its own pointer is cleared.
    if (Instance == this) Instance = nullptr;
}
