#pragma once
// What one frame shows, in draw order, independent of any back end. The
// engine fills it from the object tree; a renderer turns it into pixels.
// Coordinates are canvas units (origin at the centre, y up).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform2D.h"
#include "engine/render/TextMarkup.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

struct ClipRect {
    Vec2 min, max;  // axis-aligned, canvas units
};

// A corner of a projected triangle: canvas units, its colour, and where it
// samples the sprite (u left to right, v top to bottom, 0-1).
struct TriangleVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct DrawCommand {
    enum class Kind { image, text, triangles };
    Kind kind = Kind::image;
    Transform2D transform;         // object space to canvas space
    Vec2 rect_min, rect_max;       // the object's rectangle in object space
    Color color;                   // clamped to 0-1
    std::optional<ClipRect> clip;  // from masking ancestors
    // image
    Sprite sprite;  // empty: a plain rectangle in color
    bool filled = false;
    FillMethod fill_method = FillMethod::horizontal;
    int fill_origin = 0;
    bool fill_clockwise = true;
    float fill_amount = 1;
    bool preserve_aspect = false;
    // text: the letters to draw, their markup taken out into colour spans
    std::string text;
    std::vector<ColorSpan> color_spans;
    std::string font;
    int font_size = 0;
    bool bold = false, italic = false, wrap = true;
    TextAlign alignment = TextAlign::middle_center;
    float line_spacing = 1;
    bool caret = false;
    // triangles: three corners each, already on the canvas (the transform is
    // the identity and the rectangle their bounds); sprite as for an image
    std::vector<TriangleVertex> triangles;
    const void* source = nullptr;  // the graphic that made it
};

class DrawList {
  public:
    void add(DrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }

    // The clip in force while the tree walk is inside a masking object.
    std::optional<ClipRect> current_clip;

  private:
    std::vector<DrawCommand> commands_;
};

class Engine;
// Walks the engine's active objects in draw order.
DrawList build_draw_list(const Engine& engine);

// A back end that shows or saves frames.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void present(const DrawList& list) = 0;
    // Writes the last presented frame as a PNG; false with a reason on failure.
    virtual bool save_png(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
