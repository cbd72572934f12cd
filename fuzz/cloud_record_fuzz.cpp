// The cloud save record: any three column texts as a record from the backend. A record is read whole or
// refused; what it restores stays within the bounds its rules give, and the profile it leaves is one
// the record's writer can write and its reader read back.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "account/CloudRecord.h"
#include "core/logo.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "cloud_record: %s\n", what.c_str());
    std::abort();
}

}  // namespace

// The three columns, separated by zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    const FreshProfile profile;
    const auto pieces = fuzz_pieces(data, size, 3);
    cloud_record::Texts texts;
    for (size_t c = 0; c < pieces.size(); ++c) texts[c] = std::string(pieces[c]);

    const auto restore = cloud_record::parse(texts);
    if (!restore) return 0;
    logo::transaction([&] { restore->apply(); });
    if (logo::level < 0 || logo::level > logo::max_level) fail("a level out of bounds was restored");
    for (const ProfileFloat* need :
         {&logo::hungry, &logo::energy, &logo::feel, &logo::dirty, &logo::cat_hungry, &logo::cat_energy,
          &logo::cat_feel, &logo::cat_dirty}) {
        const float value = *need;
        if (!std::isfinite(value) || value < 0.0f || value > 1.0f) fail("a need out of bounds was restored");
    }
    for (float progress : logo::training)
        if (!std::isfinite(progress) || progress < 0.0f || progress > 1.0f)
            fail("a training progress out of bounds was restored");
    if (!cloud_record::parse(cloud_record::write_profile()))
        fail("the restored profile writes a record its reader refuses");
    return 0;
}
