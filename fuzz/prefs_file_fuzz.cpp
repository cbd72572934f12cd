// Opening a damaged prefs.sqlite as the game does: any bytes as the store's file, with no last-good copy
// beside it, open to a store that reads, takes writes and transactions, and opens again cleanly with
// them. A damaged file is kept aside; the start never fails and nothing crashes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* today = "2026-03-01";

fs::path scratch_folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "fenlowe-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// The last run's file, its log, its last-good copy and the damaged copies all go.
void empty_folder(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "prefs_file: %s\n", what.c_str());
    std::abort();
}

void use(engine::PreferenceStore& store) {
    (void)store.all_entries();
    (void)store.get_string("Money");
    (void)store.get_int("Money");
    store.set_int("Money", 1);
    store.transaction([&] {
        store.set_string("pocket", "food_1&");
        store.set_int("pocket_num", 2);
    });
    if (store.get_int("Money") != 1 || store.get_int("pocket_num") != 2) fail("a write did not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    const fs::path folder = scratch_folder();
    empty_folder(folder);
    const fs::path file = folder / engine::PreferenceStore::file_name;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        {
            engine::PreferenceStore store(file, today);
            if (store.recovery() && !fs::exists(store.recovery()->damaged_copy))
                fail("the damaged file was not kept: " + store.recovery()->describe());
            use(store);
        }
        engine::PreferenceStore again(file, today);
        if (again.recovery()) fail("a clean run left a damaged file: " + again.recovery()->describe());
        if (again.get_int("Money") != 1 || again.get_string("pocket") != "food_1&")
            fail("the writes did not last");
    } catch (const std::exception& e) {
        fail(std::string("opening threw: ") + e.what());
    }
    return 0;
}
