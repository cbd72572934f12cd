#pragma once
// multi_event: the race hub in both race scenes. At its start it sends the race to the computer without
// internet, else (in "Multi" mode) registers the match service's handlers once per client and starts
// the live controller's match flow. Each frame it polls the service while a match connection is open;
// match events are handled only there, and every event goes to the live controller of logo::pet.
#include "engine/object/Component.h"

namespace backend {
class Client;
}

class multi_event : public engine::Component {
  public:
    void start() override;
    void update() override;

    // Adds the hub's handlers to a client's match events (once per client).
    static void register_handlers(backend::Client& client);
};
