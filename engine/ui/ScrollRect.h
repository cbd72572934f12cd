#pragma once
// A scroll view: dragging inside the viewport moves the content object along
// the enabled axes, within the content's bounds. The content is a child of the
// viewport; the scroll view places it so that its top-left corner sits at the
// viewport's top-left corner, moved by how far it has been scrolled.
// normalized_position is 0 at the start (top or left) and 1 at the end.
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  public:
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // null: the scroll view's own object
    bool horizontal = false;
    bool vertical = true;
    Scrollbar* vertical_scrollbar = nullptr;
    Scrollbar* horizontal_scrollbar = nullptr;
    float scroll_step = 60;
    std::function<void(Vec2)> on_value_changed;

    // 0..1 along each axis (x: left to right, y: top to bottom).
    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 position);

    void on_begin_drag(PointerEventData&) override {}
    void on_drag(PointerEventData& event) override;
    void on_end_drag(PointerEventData&) override {}
    void on_scroll(PointerEventData& event, float steps) override;
    void late_update() override;

  private:
    Vec2 scroll_range() const;
    void move_content(Vec2 delta);
    void place_content();
    Vec2 scrolled_{};  // how far the content has moved left (x) and up (y)
};

}  // namespace engine
