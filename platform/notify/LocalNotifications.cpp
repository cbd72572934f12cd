/*
 * Changes the record in memory first, then writes the whole of it to the file. Registering and
 * scheduling take effect only if the write succeeds: otherwise the copy taken beforehand is put
 * back and the failure goes out as a NotificationError. A cancel stays in force in memory even
 * when it cannot be written.
 */
#include "platform/notify/LocalNotifications.h"

#include <system_error>

#include "engine/core/Log.h"
#include "platform/files/JsonFile.h"

namespace platform {

LocalNotifications::LocalNotifications(std::filesystem::path data_folder) {
    if (data_folder.empty()) return;
    file_ = data_folder / file_name;
    // A first run has no file yet; leaving here keeps that from being logged as an unreadable
    // record.
    if (!std::filesystem::exists(file_)) return;
    if (auto document = read_json_file(file_)) {
        record_ = NotificationRecord::from_json(*document);
    } else {
        engine::log("notifications: the record is unreadable; starting with none");
    }
}

void LocalNotifications::register_channel(const NotificationChannel& channel) {
    NotificationRecord before = record_;
    record_.register_channel(channel);
    try {
        save();
    } catch (const std::system_error& e) {
        record_ = before;
        throw NotificationError(e.what());
    }
}

void LocalNotifications::schedule(const ScheduledNotification& notification) {
    NotificationRecord before = record_;
    // An unknown channel throws here, before the list changes, so that path needs no restoring.
    record_.schedule(notification);
    try {
        save();
    } catch (const std::system_error& e) {
        record_ = before;
        throw NotificationError(e.what());
    }
}

void LocalNotifications::cancel_all() {
    record_.cancel_all();
    try {
        save();
    } catch (const std::system_error& e) {
        // Cancelling has no failure to report; the next successful write brings the file in line.
        engine::log(std::string("notifications: cannot record the cancel: ") + e.what());
    }
}

void LocalNotifications::save() {
    if (!file_.empty()) write_json_file(file_, record_.to_json());
}

}  // namespace platform
