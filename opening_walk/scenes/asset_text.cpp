/*
 * Reads a whole asset in binary mode, so line endings stay as stored; a file that cannot be opened
 * yields an empty string.
 */
#include "opening_walk/scenes/asset_text.h"

#include <fstream>
#include <sstream>

#include "engine/files/AssetPath.h"

std::string read_asset_text(std::string_view relative_path) {
    std::ifstream file(engine::asset_path(relative_path), std::ios::binary);
    if (!file) return "";
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}
