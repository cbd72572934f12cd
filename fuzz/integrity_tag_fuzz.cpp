// The integrity tag reader on entries as anything could have left them in the store: a value, its tag
// and its salt index of any type and text. Whatever they hold, a read gives a value or the default.
#include <cstdint>
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/core/WholeNumber.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The first byte of a piece picks the entry's type: whole number, float or text.
void store_raw(engine::PreferenceStore& store, const std::string& key, std::string_view piece) {
    if (piece.empty()) return;
    const std::string_view rest = piece.substr(1);
    switch (piece[0] % 3) {
        case 0:
            store.set_int(key, static_cast<int32_t>(
                                   engine::parse_whole_number(rest, INT32_MIN, INT32_MAX).value_or(0)));
            break;
        case 1: {
            float value = 0;
            for (size_t i = 0; i < rest.size() && i < sizeof value; ++i)
                reinterpret_cast<char*>(&value)[i] = rest[i];
            store.set_float(key, value);
            break;
        }
        default:
            store.set_string(key, rest);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    engine::PreferenceStore store;
    engine::set_current_prefs(&store);
    const auto pieces = fuzz_pieces(data, size, 3);
    store_raw(store, "K", pieces[0]);
    if (pieces.size() > 1) store_raw(store, "K_encryption_check", pieces[1]);
    if (pieces.size() > 2) store_raw(store, "K_used_key", pieces[2]);
    (void)EncryptedPlayerPrefs::GetInt("K", 7);
    (void)EncryptedPlayerPrefs::GetFloat("K", 7.0f);
    (void)EncryptedPlayerPrefs::GetString("K", "seven");
    engine::set_current_prefs(nullptr);
    return 0;
}
