/*
 * One stored root path serves all lookups; it is searched for on first use and can be replaced
 * later.
 */
#include "engine/files/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path find_default_root() {
    if (const char* env = std::getenv("FENLOWE_ASSET_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder and stops before the file system's root: for
        // /opt/game/bin/run it tries /opt/game/bin, /opt/game and /opt.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "catalogs", ec)) return dir / "assets";
        }
    }
    return "/usr/share/fenlowe/assets";
}

std::filesystem::path& root_storage() {
    static std::filesystem::path root = find_default_root();
    return root;
}

}  // namespace

void set_asset_root(std::filesystem::path root) { root_storage() = std::move(root); }

// The reference is to the stored path itself, so it shows a later set_asset_root too.
const std::filesystem::path& asset_root() { return root_storage(); }

std::filesystem::path asset_path(std::string_view relative) { return root_storage() / relative; }

}  // namespace engine
