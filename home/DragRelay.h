#pragma once
// Hands the drag events of its object to the handlers the scene wires: the start of a drag, every move
// and the release.
#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

class DragRelay : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    using Handler = std::function<void(engine::GameObject& dragged)>;
    Handler begin, drag, end;

    void on_begin_drag(engine::PointerEventData&) override {
        if (begin) begin(game_object());
    }
    void on_drag(engine::PointerEventData&) override {
        if (drag) drag(game_object());
    }
    void on_end_drag(engine::PointerEventData&) override {
        if (end) end(game_object());
    }
};
