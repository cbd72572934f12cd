// Opening a damaged prefs.sqlite: any bytes as the store's file open to a store whose entries read,
// or are refused with the store's own error; nothing crashes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::filesystem::path scratch_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fenlowe-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    const std::filesystem::path file = scratch_folder() / engine::PreferenceStore::file_name;
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + companion);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        engine::PreferenceStore store(file);
        (void)store.get_string("Money");
        (void)store.get_int("Money");
        store.set_int("Money", 1);
        if (store.get_int("Money") != 1) std::abort();
    } catch (const engine::PreferenceStoreError&) {
        // Refused as not a store: the caller's to recover from.
    }
    return 0;
}
