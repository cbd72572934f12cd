#include "pets/PetMessage.h"

#include <string>

#include "engine/core/Log.h"

// Until the shared message popup is in the build, a message is the log line the popup writes.
void show_pet_message(int number) { engine::log("message " + std::to_string(number)); }
