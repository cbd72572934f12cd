/*
 * Builds the reminder from the pets' names and the adoption flags, then replaces whatever
 * notifications were scheduled with this one.
 */
#include "home/Reminder.h"

#include "core/LocalPushManager.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "home/RoomCalls.h"

ReminderText reminder_text() {
    std::string dog = logo::dog_name, cat = logo::cat_name;
    std::string text;
    if (logo::dog_first == 1 && logo::cat_first == 1) {
        text = dog + std::string(in_language("(이)랑 ", "と ", " and ")) + cat +
               std::string(in_language("(이)가 기다리고 있어요", "が待っています。", " is waiting for you"));
    } else {
        // The cat's name is the fallback: it is used whenever the dog is not adopted, even if the
        // cat isn't either.
        text = (logo::dog_first == 1 ? dog : cat) +
               std::string(in_language("(이)가 기다리고 있어요", "が待っています。", " is waiting for you"));
    }
    return {std::string(in_language("펜로우", "フェンロウ", "Fenlowe")), text};
}

void schedule_reminder() {
    // Cancelling has to come first, or it would remove the new reminder as well.
    LocalPushManager::CancelAllNotifications();
    ReminderText reminder = reminder_text();
    LocalPushManager::SendNotification(reminder.title, reminder.text, room::now().plus_seconds(24 * 3600));
}
