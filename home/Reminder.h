#pragma once
// The reminder notification: at the first room entry after each start of the game every scheduled
// notification is cancelled and one reminds the player of the pets a day later.
#include <string>

// The reminder's title and text in the player's language, for the owned pets.
struct ReminderText {
    std::string title;
    std::string text;
};
ReminderText reminder_text();

void schedule_reminder();
