/*
 * Shows a note while nothing it watches is active: check decides at once on enabling, and watch
 * repeats it at each end of frame.
 */
#include "core/EmptyNote.h"

#include "engine/object/GameObject.h"

void EmptyNote::on_enable() {
    check();
    start_routine(watch());
}

void EmptyNote::check() {
    if (!note) return;
    bool filled = false;
    for (const engine::GameObject* o : watched) filled = filled || (o && o->active_self());
    if (rows) {
        for (const engine::GameObject* row : rows->children()) filled = filled || row->active_self();
    }
    // Equal values mean the note is the wrong way round; otherwise it is left alone.
    if (note->active_self() == filled) note->set_active(!filled);
}

// Ends with the window's hiding; on_enable starts it again.
engine::Routine EmptyNote::watch() {
    for (;;) {
        co_await engine::end_of_frame();
        check();
    }
}
