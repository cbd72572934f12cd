#pragma once
// What every text of a request must be before any handler sees it: valid UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF) of at most max_text_bytes. The call name, the token, every
// string value and every object key of the arguments, however deeply they sit, are checked; relay
// bytes (JSON binary values) are not text and pass. The service refuses a request that breaks this
// with "400", the code it answers every bad argument with, and changes nothing.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"
#include "platform/backend/Transport.h"

namespace backend {

inline constexpr size_t max_text_bytes = 64 * 1024;

using engine::is_valid_utf8;

// Why the request's texts are refused (naming the argument), or nothing when they all pass.
std::optional<std::string> refused_text(const Request& request);

}  // namespace backend
