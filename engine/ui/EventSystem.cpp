/*
 * Turns raw pointer events into calls on UI handlers. A press does the hit test and remembers, as
 * weak references, which objects would take the release, the click and the drag. Moves may then
 * turn the press into a drag, which gives up the click, and the release delivers what is left and
 * clears the targets. The event data is shared across the whole gesture, so its press position and
 * pressed object last from press to release, while scrolling uses data of its own.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// The walk starts at the parent, so a mask limits what lies below its object and not the object's
// own hit.
bool clipped_by_masks(const GameObject& o, Vec2 p) {
    for (const GameObject* a = o.parent(); a; a = a->parent()) {
        if (auto* mask = a->get_component<Mask>(); mask && mask->enabled() && !a->contains_world_point(p))
            return true;
    }
    return false;
}

// Parents come before their children and siblings go in order. An inactive object hides its whole
// subtree, but one that is merely missed by the point does not: its children may reach outside it.
void collect_hits(const GameObject& o, Vec2 p, std::vector<GameObject*>& hits) {
    if (!o.active_self()) return;
    for (auto* g : o.get_components<Graphic>()) {
        if (g->enabled() && g->raycast_target && o.contains_world_point(p) && !clipped_by_masks(o, p)) {
            hits.push_back(const_cast<GameObject*>(&o));
            // One hit per object, however many graphics it has.
            break;
        }
    }
    for (GameObject* c : o.children()) collect_hits(*c, p, hits);
}

// The nearest object from o upwards with a live component implementing H.
template <class H>
std::pair<GameObject*, H*> handler_above(GameObject* o) {
    for (; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->is_active_and_enabled()) return {o, h};
        }
    }
    return {nullptr, nullptr};
}

// Unlike handler_above this doesn't climb: the target was chosen at the press or when the drag
// began. It checks again that the object is still active, since that may have changed since.
template <class H>
H* handler_on(GameObject* o) {
    if (!o || !o->active_in_hierarchy()) return nullptr;
    for (auto& c : o->components()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->is_active_and_enabled()) return h;
    }
    return nullptr;
}

std::weak_ptr<GameObject> weak_of(GameObject* o) { return o ? o->weak() : std::weak_ptr<GameObject>{}; }

}  // namespace

std::vector<GameObject*> EventSystem::raycast_all(Vec2 point) const {
    std::vector<GameObject*> hits;
    for (GameObject* root : engine_.draw_roots()) collect_hits(*root, point, hits);
    // Hits were gathered in drawing order, and what is drawn later lies on top, so the list is
    // reversed.
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::raycast(Vec2 point) const {
    auto hits = raycast_all(point);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::process(const std::vector<InputEvent>& events) {
    for (const auto& e : events) {
        switch (e.type) {
            case InputEvent::Type::pointer_down:
                pointer_down(e.position);
                break;
            case InputEvent::Type::pointer_move:
                pointer_move(e.position);
                break;
            case InputEvent::Type::pointer_up:
                pointer_up(e.position);
                break;
            case InputEvent::Type::scroll:
                scroll(e.position, e.scroll);
                break;
            default:
                break;
        }
    }
}

void EventSystem::pointer_down(Vec2 p) {
    pressed_ = true;
    data_ = {};
    data_.position = data_.press_position = p;
    data_.hit = raycast(p);
    auto [down_object, down] = handler_above<PointerDownHandler>(data_.hit);
    auto [click_object, click] = handler_above<PointerClickHandler>(data_.hit);
    press_target_ = weak_of(down_object);
    click_target_ = weak_of(click_object);
    GameObject* drag_object = handler_above<DragHandler>(data_.hit).first;
    // An object that handles dragging itself is preferred, even if one that only handles the
    // beginning of a drag is nearer to the hit.
    if (!drag_object) drag_object = handler_above<BeginDragHandler>(data_.hit).first;
    drag_candidate_ = weak_of(drag_object);
    drag_target_.reset();
    data_.pressed = click_object ? click_object : down_object;
    if (down) down->on_pointer_down(data_);
}

void EventSystem::pointer_move(Vec2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    if (!pressed_) return;
    auto candidate = drag_candidate_.lock();
    // The distance is measured from the press, not from the last move, so slow movement adds up.
    // With a threshold of 10, a move by (6, 8) has length exactly 10 and does not start a drag;
    // (6, 9) does.
    if (drag_target_.expired() && candidate && (p - data_.press_position).length() > drag_threshold) {
        drag_target_ = candidate;
        click_target_.reset();  // a drag is not a click
        data_.dragged = candidate.get();
        if (auto* h = handler_on<BeginDragHandler>(candidate.get())) h->on_begin_drag(data_);
    }
    // The move that begins a drag also delivers its first on_drag. The target is locked afresh
    // because the begin handler has run in between.
    if (auto dragged = drag_target_.lock()) {
        if (auto* h = handler_on<DragHandler>(dragged.get())) h->on_drag(data_);
    }
}

void EventSystem::pointer_up(Vec2 p) {
    if (!pressed_) return;
    // A release at a new place counts as a move first, so a quick flick can still become a drag.
    // This must come before pressed_ is cleared, or pointer_move would return early.
    if (p != data_.position) pointer_move(p);
    pressed_ = false;
    data_.position = p;
    data_.hit = raycast(p);
    // The locked pointers hold the objects until this function ends, even if one of the handlers
    // below lets go of them.
    auto pressed = press_target_.lock();
    auto dragged = drag_target_.lock();
    auto clicked = click_target_.lock();
    if (auto* h = handler_on<PointerUpHandler>(pressed.get())) h->on_pointer_up(data_);
    if (dragged) {
        // Drop goes to what lies under the pointer, below the dragged object itself.
        for (GameObject* hit : raycast_all(p)) {
            // The dragged object usually lies under the pointer itself, so it and its children are
            // passed over. A hit with no drop handler above it lets the search go on to the next
            // one down.
            if (hit == dragged.get() || hit->is_descendant_of(*dragged)) continue;
            if (auto [drop_object, drop] = handler_above<DropHandler>(hit); drop) {
                drop->on_drop(data_);
                break;
            }
        }
        if (auto* h = handler_on<EndDragHandler>(dragged.get())) h->on_end_drag(data_);
    } else if (clicked) {
        auto [now_object, click] = handler_above<PointerClickHandler>(data_.hit);
        // The release must lead to the same object as the press did. Both may hit different
        // children of one button and still click it.
        if (now_object == clicked.get() && click) click->on_pointer_click(data_);
    }
    press_target_.reset();
    click_target_.reset();
    drag_candidate_.reset();
    drag_target_.reset();
}

void EventSystem::scroll(Vec2 p, float steps) {
    PointerEventData d;
    d.position = p;
    d.hit = raycast(p);
    if (auto [object, h] = handler_above<ScrollHandler>(d.hit); h) h->on_scroll(d, steps);
}

}  // namespace engine
