/*
 * Reading turns a file it cannot use into an empty optional, while writing lets exceptions reach
 * the caller.
 */
#include "platform/files/JsonFile.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/files/AtomicWrite.h"

namespace platform {

namespace {

// Far above anything the platform writes; keeps a damaged file from eating memory.
constexpr std::uintmax_t max_file_bytes = 1 << 20;
constexpr int max_depth = 8;

}  // namespace

std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file) {
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    // The size is checked before anything is loaded; exactly 1048576 bytes still passes.
    if (error || size > max_file_bytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    bool too_deep = false;
    auto document = nlohmann::json::parse(
        text,
        [&too_deep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Returning false only makes the parser drop values, so the flag is what marks the
            // whole document as refused. A number inside eight nested arrays reports depth 8 and
            // passes; inside nine it reports 9.
            if (depth > max_depth) too_deep = true;
            return !too_deep;
        },
        /*allow_exceptions=*/false);
    if (too_deep || document.is_discarded()) return std::nullopt;
    return document;
}

void write_json_file(const std::filesystem::path& file, const nlohmann::json& document) {
    engine::write_file_atomically(file, document.dump(2) + "\n");
}

}  // namespace platform
