/*
 * Drives the backend's send queue from component callbacks: awake starts it, update polls it,
 * pause and destroy halt it. Each callback after awake first checks that this instance is current,
 * and the queue is looked up afresh each time, because the backend may not exist.
 */
#include "account/SendQueueMgr.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/backend/Backend.h"

namespace {

backend::SendQueue* queue() {
    backend::Backend* running = backend::current();
    return running ? &running->client().send_queue() : nullptr;
}

}  // namespace

void SendQueueMgr::awake() {
    if (current && current != this) {
        // The copy never becomes current, so its own on_destroy returns early and does not stop
        // the queue the first instance runs.
        engine::Engine::current().destroy(game_object());
        return;
    }
    current = this;
    engine::Engine::current().dont_destroy_on_load(game_object());
    backend::SendQueue* sending = queue();
    if (sending && !sending->is_started()) sending->start(true, &SendQueueMgr::ExceptionEvent);
}

void SendQueueMgr::ExceptionEvent(const std::string& e) { engine::log("send queue exception: " + e); }

void SendQueueMgr::update() {
    if (current != this) return;
    backend::Backend* running = backend::current();
    // A backend that exists but whose queue has not started gets neither poll from here.
    if (!running || !running->client().send_queue().is_started()) return;
    // The queue's answers come in the client's poll, which every scene's frame needs.
    running->client().poll();
    running->client().send_queue().poll();
}

void SendQueueMgr::on_application_pause(bool paused) {
    if (current != this) return;
    backend::SendQueue* sending = queue();
    if (!sending) return;
    if (paused) {
        sending->pause();
    } else {
        sending->resume();
    }
}

void SendQueueMgr::on_destroy() {
    if (current != this) return;
    current = nullptr;
    if (backend::SendQueue* sending = queue()) sending->stop();
}
