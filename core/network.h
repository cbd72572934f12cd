#pragma once
// network: the check that guards every feature that needs the internet. It asks
// the device's connection state only; no request is sent.
#include "engine/object/Component.h"

class network : public engine::Component {
  public:
    // True when the internet is reachable; otherwise shows message 10 and returns
    // false.
    static bool check();
    // The connection state alone, without the message. Without a platform to ask,
    // the game is offline.
    static bool reachable();
    // Message 10, the connection lost: also where a backend call went unanswered ("408": the server is
    // gone or silent).
    static void show_offline_message();
};
