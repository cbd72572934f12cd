/*
 * Answers questions about the machine, with an id that is looked for in memory, then in the data
 * folder, then made from random bytes. Whatever id() finds or makes is kept in id_, so later calls
 * neither read the file nor draw bytes again. Without a data folder file_ stays empty, which turns
 * off both reading and writing.
 */
#include "platform/device/LocalDevice.h"

#include <openssl/rand.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/AtomicWrite.h"

namespace platform {

namespace {

constexpr size_t id_bytes = 16;

// Upper-case hex fails here, so ids must be written with the lower-case digits that id() uses.
bool is_id(const std::string& text) {
    return text.size() == id_bytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

void system_random_bytes(std::span<unsigned char> buffer) {
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
}

std::string desktop_model() {
    utsname machine{};
    if (::uname(&machine) != 0) return "Desktop";
    return std::string("Desktop (") + machine.machine + ")";
}

LocalDevice::LocalDevice(std::filesystem::path data_folder, DeviceFacts facts, RandomBytes random)
    : facts_(std::move(facts)), random_(std::move(random)) {
    if (!data_folder.empty()) file_ = data_folder / file_name;
}

std::optional<std::string> LocalDevice::stored_id() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_);
    // Room for 32 digits and the newline. A file with a 33rd digit keeps 33 characters and fails
    // is_id; a file that cannot be opened yields none and fails too.
    std::string text(id_bytes * 2 + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!is_id(text)) return std::nullopt;
    return text;
}

std::string LocalDevice::id() {
    if (id_) return *id_;
    if (auto stored = stored_id()) return *(id_ = stored);

    std::array<unsigned char, id_bytes> bytes{};
    random_(bytes);
    static constexpr char digits[] = "0123456789abcdef";
    std::string made;
    for (unsigned char b : bytes) {
        // High half first: the byte 0x3f becomes "3f".
        made += digits[b >> 4];
        made += digits[b & 0xf];
    }
    if (!file_.empty()) {
        try {
            engine::write_file_atomically(file_, made + "\n");
        } catch (const std::system_error& e) {
            engine::log(std::string("device id kept for this run only: ") + e.what());
        }
    }
    return *(id_ = made);
}

}  // namespace platform
