#pragma once
// What the fuzz targets share.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/logo.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

// A log of its own for one run: the process-wide one keeps every line ever written.
class FuzzLog {
  public:
    FuzzLog() { engine::set_current_log(&log_); }
    ~FuzzLog() { engine::set_current_log(nullptr); }
    FuzzLog(const FuzzLog&) = delete;
    FuzzLog& operator=(const FuzzLog&) = delete;

  private:
    engine::Log log_;
};

// A fresh profile of its own for one run, kept in memory, with the lists in their start state.
class FreshProfile {
  public:
    FreshProfile() {
        engine::set_current_prefs(&store_);
        logo::clear_lists();
    }
    ~FreshProfile() { engine::set_current_prefs(nullptr); }
    FreshProfile(const FreshProfile&) = delete;
    FreshProfile& operator=(const FreshProfile&) = delete;

  private:
    engine::PreferenceStore store_;
};

// Splits a fuzzer's bytes into the texts a target feeds: pieces separated by a zero byte, so that one
// input can stand for several stored entries.
inline std::vector<std::string_view> fuzz_pieces(const uint8_t* data, size_t size, size_t most) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < most) {
        const size_t zero = bytes.find('\0');
        if (zero == std::string_view::npos) break;
        pieces.push_back(bytes.substr(0, zero));
        bytes.remove_prefix(zero + 1);
    }
    pieces.push_back(bytes);
    return pieces;
}
