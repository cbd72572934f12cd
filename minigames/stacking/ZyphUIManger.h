#pragma once
// ZyphUIManger: one screen open at a time, plus one modal screen over it, each found by its name. Opening a
// screen hides the open one and remembers it, so Back returns there (and a second Back comes back again);
// Back with nothing to return to opens the main screen. A name that is not in the list is logged
// ("Screen does not exist") and changes nothing; a name listed twice keeps its first screen.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

struct UIScreen {
    std::string screenName;
    engine::GameObject* screenGameObj = nullptr;
};

// The stacking game's screens.
enum class UIScreensList { HomeScreen, HUD, SkinsShop, GameOver, ContinueGame, BuyPopUp, Help };
const char* screen_name(UIScreensList screen);

class ZyphUIManger : public engine::Component {
  public:
    std::vector<UIScreen> UIScreens;
    engine::GameObject* lastScreen = nullptr;
    engine::GameObject* openScreen = nullptr;
    engine::GameObject* modalScreen = nullptr;
    std::map<std::string, engine::GameObject*> screensDictionary;
    // What Back opens when there is no screen to return to.
    std::string main_screen = "HomeScreen";

    void awake() override;
    virtual void AwakeInit() {}

    void OpenScreen(UIScreensList screen) { OpenScreen(screen_name(screen)); }
    void OpenScreen(const std::string& screenName);
    void Back();
    void OpenModal(UIScreensList screen) { OpenModal(screen_name(screen)); }
    void OpenModal(const std::string& screenName);
    void CloseModal();

  private:
    engine::GameObject* look_up(const std::string& screenName) const;
};
