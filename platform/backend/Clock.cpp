/*
 * Turns the clock's UTC seconds into the text of their day.
 */
#include "platform/backend/Clock.h"

#include "engine/core/DateTime.h"

namespace backend {

std::string Clock::today() const {
    return engine::DateTime::from_epoch_seconds(now_utc_seconds()).date_text();
}

}  // namespace backend
