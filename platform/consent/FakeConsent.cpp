/*
 * Runs on_form before dismissed, so the callback finds the scripted answer already written.
 */
#include "platform/consent/FakeConsent.h"

namespace platform {

void FakeConsent::show_form_if_required(ConsentDone dismissed) {
    if (required) {
        ++forms_;
        if (on_form) on_form();
    }
    dismissed(form_error);
}

}  // namespace platform
