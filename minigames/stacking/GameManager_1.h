#pragma once
// GameManager_1: the stacking game's event hub. Its four events call their subscribers in the order they
// subscribed; a subscriber may leave by its token. The hub raises GameInitialized when the scene starts
// (and on InitGame), GameStarted on StartGame and GameOver on EndGame or a miss; nothing raises
// GameContinued. At set-up it reads the save record again from its file.
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Component.h"

class GameEvent {
  public:
    using Callback = std::function<void()>;
    int subscribe(Callback callback);
    void unsubscribe(int token);
    void raise() const;

  private:
    std::vector<std::pair<int, Callback>> subscribers_;
    int next_token_ = 1;
};

class GameManager_1 : public engine::Component {
  public:
    static inline GameManager_1* Instance = nullptr;

    GameEvent GameInitialized, GameStarted, GameContinued, GameOver;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void InitGame() { GameInitialized.raise(); }
    void StartGame() { GameStarted.raise(); }
    void EndGame() { GameOver.raise(); }
};
