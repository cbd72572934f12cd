#pragma once
// The backend's notices as the settings' notice window shows them: the newest of the list, which opens
// the window by itself once, the first time its date is seen.
#include <optional>
#include <string>

namespace backend {
struct Result;
}

namespace notices {

struct Notice {
    std::string in_date, title, content;
};

// The newest of a notice list's rows; none when the list failed, is empty or its first is no row.
std::optional<Notice> newest(const backend::Result& listed);

// A notice with a date the player has not seen opens its window by itself.
bool opens_by_itself(const Notice& notice, const std::string& last_seen);

}  // namespace notices
