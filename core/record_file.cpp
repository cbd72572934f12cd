/*
 * Finds, reads, replaces and sets aside small files, reporting failed steps through empty results
 * or false. A caller gets the path from in_data_folder(), passes it to read(), and calls
 * move_aside() when the bytes do not parse.
 */
#include "core/record_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicWrite.h"

namespace fs = std::filesystem;

namespace record_file {

std::optional<fs::path> in_data_folder(std::string_view name) {
    const fs::path& folder = engine::Engine::current().data_folder();
    if (folder.empty()) return std::nullopt;
    return folder / name;
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // The error is tested first because the size means nothing after a failure. The limit is
    // inclusive: 65536 bytes still pass.
    if (error || size > max_bytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool write(const fs::path& file, std::string_view bytes) {
    // Turns the helper's exceptions into a logged false, so callers need no handler for a failed
    // save.
    try {
        engine::write_file_atomically(file, bytes);
        return true;
    } catch (const std::exception& failure) {
        engine::log("warning: cannot write " + file.filename().string() + ": " + failure.what());
        return false;
    }
}

std::optional<fs::path> move_aside(const fs::path& file) {
    fs::path aside = file;
    aside += ".damaged";
    // Looks for a free name so that an earlier damaged copy is not overwritten: after
    // "gameData.sv.damaged" come "-2", "-3" and so on. Each try starts again from `file`, which
    // keeps the suffixes from piling up.
    for (int number = 2; fs::exists(aside); ++number) {
        aside = file;
        aside += ".damaged-" + std::to_string(number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        engine::log("warning: cannot move " + file.filename().string() + " aside: " + error.message());
        return std::nullopt;
    }
    engine::log("warning: " + file.filename().string() + " did not read as its record; kept as " +
                aside.filename().string());
    return aside;
}

}  // namespace record_file
