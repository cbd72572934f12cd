#pragma once
// The answer of a backend call: a slot the client fills inside its once-a-frame poll, never on the
// spot. Game code awaits it in a routine,
//
//     const backend::Result friends = co_await client.get_friend_list();
//
// or hands it a callback with then(). Every call is answered: a call the service never answered is
// filled with status "408" once the line gives it up.
#include "engine/routine/Later.h"
#include "platform/backend/Result.h"

namespace backend {

using Answer = engine::Later<Result>;

}  // namespace backend
