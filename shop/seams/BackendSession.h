#pragma once
// BackendSession: the signed-in backend client the shop's uploads go through, and the result poll that
// answers their callbacks. Signing in and polling are the account layer's work at the room's first
// start; until that layer is part of the game (RoomAccount::scrip is none), this stands in for it: the
// install logs in with its stored token, else as a guest account of its own (its id derived from the
// install's secret, its password that secret), and the component polls the client once a frame.
#include "engine/object/Component.h"

namespace backend {
class Client;
}

class BackendSession : public engine::Component {
  public:
    // The client, signed in; none without a backend or when signing in failed.
    static backend::Client* client();

    void update() override;
};
