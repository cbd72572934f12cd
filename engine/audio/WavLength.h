#pragma once
// Reads how long a PCM WAV file plays, from its header alone. The file is
// untrusted: anything malformed gives no length instead of a guess.
#include <filesystem>
#include <optional>

namespace engine {

std::optional<double> wav_length_seconds(const std::filesystem::path& file);

}  // namespace engine
