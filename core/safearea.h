#pragma once
// safearea: fits the interface into the screen's safe area and makes room for a top banner ad. It sits
// on the root object of the interface. When its object is created it anchors that object's rectangle to
// the safe area, as fractions of the screen laid over the parent's rectangle (the canvas), then keeps
// the menu bar from sinking below its floor marker.
//
// The engine has no anchored rectangles, so the component keeps the anchors and the offsets from them
// (in canvas units, as a banner moves the top edge) and places the object's rectangle from them.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

// A rectangle of the screen in pixels, from its bottom-left corner.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class safearea : public engine::Component {
  public:
    // The live instance.
    static inline safearea* scrip = nullptr;
    // The safe area of the device's screen; while empty, the whole screen is safe.
    static inline std::function<ScreenRect()> screen_safe_area;

    engine::GameObject* canvas = nullptr;
    // The room's menu bar (may be empty), a marker on it, and the lowest place it may take.
    engine::GameObject* menu = nullptr;
    engine::GameObject* menu_check = nullptr;
    engine::GameObject* floor_check = nullptr;

    static inline engine::Vec2 newAnchorMin{0, 0};
    static inline engine::Vec2 newAnchorMax{1, 1};
    // The component's own object, whose rectangle follows the anchors.
    static inline engine::GameObject* rect = nullptr;
    // Distances of the rectangle's corners from their anchors, canvas units.
    engine::Vec2 offset_min{0, 0};
    engine::Vec2 offset_max{0, 0};

    // Moves the interface's top edge down by temp_y for a top banner, or back up.
    void ad_set(float temp_y);
    void ad_remove(float temp_y);
    // The same for every interface of the scene, those set up later (a window shown for the first time)
    // included; a scene starts with none moved.
    static void ad_set_all(float temp_y);

    void awake() override;
    void on_destroy() override;

  private:
    void place_rect();
    void keep_menu_above_floor();
    static inline std::vector<safearea*> live_;
    static inline float banner_shift_ = 0;
};

// Makes an interface root of a full-screen object: its pivot moves to its top edge, without moving it or
// anything on it, and a safearea keeps that edge below a top banner, so that what it holds moves down
// with it.
void hang_from_top_edge(engine::GameObject& root);
