#pragma once
// Small JSON documents the platform layer keeps in the data folder. What is on
// disk is untrusted: a missing, oversized, unparsable or too deeply nested file
// reads as nothing, and the caller falls back to its defaults.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file);

// Written atomically (engine::write_file_atomically); throws std::system_error.
void write_json_file(const std::filesystem::path& file, const nlohmann::json& document);

}  // namespace platform
