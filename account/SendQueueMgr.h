#pragma once
// SendQueueMgr: the life of the backend's send queue. One lives for the whole run: the first made keeps
// itself across scene loads and starts the queue unless the login started it first (only the first
// start installs an exception handler); a copy made in a later scene finds one running and goes away.
// Every frame it hands the finished calls' answers to the game; it pauses the queue while the app is in
// the background and stops it when the app quits.
#include <string>

#include "engine/object/Component.h"

class SendQueueMgr : public engine::Component {
  public:
    static inline SendQueueMgr* current = nullptr;

    static void ExceptionEvent(const std::string& e);

    void awake() override;
    void update() override;
    void on_application_pause(bool paused) override;
    void on_destroy() override;
};
