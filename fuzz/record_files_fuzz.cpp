// The mini-games' record files: any bytes read as a record or as nothing, and a record read writes a
// stream that reads back to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "minigames/car_chase/GameData.h"
#include "minigames/stacking/PlayerData.h"

namespace {

template <class Record>
void check(std::string_view bytes) {
    const auto read = Record::from_bytes(bytes);
    if (!read) return;
    const std::string written = read->to_bytes();
    const auto again = Record::from_bytes(written);
    if (!again || again->to_bytes() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check<GameData>(bytes);
    check<PlayerData>(bytes);
    return 0;
}
