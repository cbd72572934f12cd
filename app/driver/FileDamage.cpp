/*
 * Carries out a script's damage words on files in the data folder. damage_file cuts the words at
 * each " and " and hands the pieces in order to damage_one, which splits a piece on white space,
 * checks it and changes the file at once. The first refusal ends the run, and damages done before
 * it stay done.
 */
#include "app/driver/FileDamage.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace app {

namespace {

constexpr const char* usage = "restart takes truncate FILE BYTES, garbage FILE BYTES or remove FILE";
constexpr std::streamoff garbage_from = 4096;

std::optional<uintmax_t> byte_count(const std::string& text) {
    uintmax_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be digits: "12k" stops at the k and is refused, as are an empty word and
    // a number past uintmax_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> damage_one(const std::filesystem::path& data_folder, std::string_view words) {
    std::istringstream in{std::string(words)};
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    if (parts.size() < 2 || parts[1].find('/') != std::string::npos || parts[1] == "..") return usage;
    const std::filesystem::path file = data_folder / parts[1];
    std::error_code error;
    if (parts[0] == "remove" && parts.size() == 2) {
        if (!std::filesystem::remove(file, error)) return "no file " + parts[1];
        return std::nullopt;
    }
    const auto bytes = parts.size() == 3 ? byte_count(parts[2]) : std::nullopt;
    if (!bytes || (parts[0] != "truncate" && parts[0] != "garbage")) return usage;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return "no file " + parts[1];
    if (parts[0] == "truncate") {
        // Capped at the present size, since resize_file would otherwise lengthen the file: 9000 on
        // a 5000 byte file leaves 5000.
        std::filesystem::resize_file(file, std::min(*bytes, size), error);
        if (error) return "cannot cut " + parts[1] + ": " + error.message();
        return std::nullopt;
    }
    // Opened for reading too, because out alone would empty the file first.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!out) return "cannot write " + parts[1];
    // A file of 4096 bytes is overwritten from 0, one of 4097 from 4096.
    out.seekp(size > static_cast<uintmax_t>(garbage_from) ? garbage_from : 0);
    for (uintmax_t i = 0; i < *bytes; ++i) out.put(static_cast<char>(0xA5 ^ (i * 7)));
    if (!out) return "cannot write " + parts[1];
    return std::nullopt;
}

}  // namespace

std::optional<std::string> damage_file(const std::filesystem::path& data_folder, std::string_view words) {
    constexpr std::string_view joint = " and ";
    while (true) {
        const size_t end = words.find(joint);
        if (auto refused = damage_one(data_folder, words.substr(0, end))) return refused;
        if (end == std::string_view::npos) return std::nullopt;
        words.remove_prefix(end + joint.size());
    }
}

}  // namespace app
