/*
 * Shows and hides objects by name through a map that awake fills from the public list. The history
 * is just two pointers, the open screen and the one before it; the modal has its own, so opening
 * or closing it leaves Back's target alone.
 */
#include "minigames/stacking/ZyphUIManger.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

const char* screen_name(UIScreensList screen) {
    switch (screen) {
        case UIScreensList::HomeScreen:
            return "HomeScreen";
        case UIScreensList::HUD:
            return "HUD";
        case UIScreensList::SkinsShop:
            return "SkinsShop";
        case UIScreensList::GameOver:
            return "GameOver";
        case UIScreensList::ContinueGame:
            return "ContinueGame";
        case UIScreensList::BuyPopUp:
            return "BuyPopUp";
        case UIScreensList::Help:
            return "Help";
    }
    return "";
}

void ZyphUIManger::awake() {
    // Screens added to the list after this loop are not found by name.
    for (const UIScreen& screen : UIScreens)
        screensDictionary.emplace(screen.screenName, screen.screenGameObj);
    // The map is complete before the hook runs, so an override can already open a screen.
    AwakeInit();
}

engine::GameObject* ZyphUIManger::look_up(const std::string& screenName) const {
    const auto found = screensDictionary.find(screenName);
    if (found != screensDictionary.end()) return found->second;
    engine::log("error: Screen does not exist");
    return nullptr;
}

void ZyphUIManger::OpenScreen(const std::string& screenName) {
    engine::GameObject* screen = look_up(screenName);
    if (screen == nullptr) return;
    if (openScreen != nullptr) {
        openScreen->set_active(false);
        lastScreen = openScreen;
    }
    screen->set_active(true);
    openScreen = screen;
}

void ZyphUIManger::Back() {
    if (lastScreen == nullptr) {
        OpenScreen(main_screen);
        return;
    }
    lastScreen->set_active(true);
    if (openScreen != nullptr) openScreen->set_active(false);
    // After HomeScreen then HUD, one Back shows HomeScreen and remembers HUD; the next reverses
    // that.
    std::swap(lastScreen, openScreen);
}

void ZyphUIManger::OpenModal(const std::string& screenName) {
    engine::GameObject* screen = look_up(screenName);
    if (screen == nullptr) return;
    screen->set_active(true);
    modalScreen = screen;
}

void ZyphUIManger::CloseModal() {
    // The pointer is kept, so a second call just deactivates the same object again.
    if (modalScreen != nullptr) modalScreen->set_active(false);
}
