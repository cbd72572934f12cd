/*
 * Keeps channels and notifications in two lists and turns them into JSON and back. Loading judges
 * each entry by itself, so a malformed one is dropped and its neighbours stay. The key names in
 * to_json() must match those the entry readers look up, or saved entries would be left out at the
 * next load.
 */
#include "platform/notify/NotificationRecord.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

using nlohmann::json;

// A missing key and a value of another type both give nullopt; an empty string counts as present.
std::optional<std::string> text_of(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int> whole_of(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    auto value = it->get<int64_t>();
    // Checked before narrowing to int: 1000 passes, 1001 gives nullopt. A channel registered with
    // a number outside this range is saved but left out when loaded again.
    if (value < -1000 || value > 1000) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<NotificationChannel> channel_from(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto id = text_of(entry, "id");
    auto name = text_of(entry, "name");
    auto description = text_of(entry, "description");
    auto importance = whole_of(entry, "importance");
    auto visibility = whole_of(entry, "lock_screen_visibility");
    // The defaults in NotificationChannel are not used here: an entry without "importance" is
    // dropped, not given 3.
    if (!id || !name || !description || !importance || !visibility) return std::nullopt;
    return NotificationChannel{*id, *name, *importance, *description, *visibility};
}

std::optional<ScheduledNotification> notification_from(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto channel = text_of(entry, "channel");
    auto title = text_of(entry, "title");
    auto text = text_of(entry, "text");
    auto small_icon = text_of(entry, "small_icon");
    auto large_icon = text_of(entry, "large_icon");
    auto fire_text = text_of(entry, "fire_time");
    if (!channel || !title || !text || !small_icon || !large_icon || !fire_text) return std::nullopt;
    // The text must be in a form that DateTime::parse reads back from to_text(); otherwise the
    // entry is dropped.
    auto fire_time = engine::DateTime::parse(*fire_text);
    if (!fire_time) return std::nullopt;
    // The values follow the order of the struct's fields. The first five are all strings, so
    // swapping two would still compile.
    return ScheduledNotification{*channel, *title, *text, *small_icon, *large_icon, *fire_time};
}

}  // namespace

void NotificationRecord::register_channel(const NotificationChannel& channel) {
    // Replacing in place keeps ids unique and leaves the channel at its old position in the list.
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
}

void NotificationRecord::schedule(const ScheduledNotification& notification) {
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](auto& c) { return c.id == notification.channel_id; });
    // Thrown before the push, so a refused notification leaves the list as it was. Scheduling the
    // same one twice stores it twice.
    if (!known) throw NotificationError("no notification channel '" + notification.channel_id + "'");
    scheduled_.push_back(notification);
}

json NotificationRecord::to_json() const {
    // Made an array explicitly, so that a record without channels is written as [] and not as
    // null.
    json channels = json::array();
    for (const auto& c : channels_) {
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"importance", c.importance},
                            {"description", c.description},
                            {"lock_screen_visibility", c.lock_screen_visibility}});
    }
    json scheduled = json::array();
    for (const auto& n : scheduled_) {
        scheduled.push_back({{"channel", n.channel_id},
                             {"title", n.title},
                             {"text", n.text},
                             {"small_icon", n.small_icon},
                             {"large_icon", n.large_icon},
                             {"fire_time", n.fire_time.to_text()}});
    }
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array of arrays.
    return {{"channels", channels}, {"scheduled", scheduled}};
}

NotificationRecord NotificationRecord::from_json(const json& document) {
    NotificationRecord record;
    if (!document.is_object()) return record;
    if (auto it = document.find("channels"); it != document.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Going through register_channel means that when an id appears twice in the document,
            // the later entry wins.
            if (auto channel = channel_from(entry)) record.register_channel(*channel);
        }
    }
    if (auto it = document.find("scheduled"); it != document.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Added directly, not through schedule(), which would throw out of the whole load if
            // the entry's channel had been dropped above.
            if (auto notification = notification_from(entry)) record.scheduled_.push_back(*notification);
        }
    }
    return record;
}

}  // namespace platform
