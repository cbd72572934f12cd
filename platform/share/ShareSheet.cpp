/*
 * Gives each outcome its fixed text; undetermined, like a value outside the enum, ends at
 * "Unknown".
 */
#include "platform/share/ShareSheet.h"

namespace platform {

std::string_view share_outcome_name(ShareOutcome outcome) {
    switch (outcome) {
        case ShareOutcome::shared:
            return "Shared";
        case ShareOutcome::not_shared:
            return "NotShared";
        case ShareOutcome::undetermined:
            break;
    }
    return "Unknown";
}

}  // namespace platform
