#pragma once
// Draws a frame's DrawList with one SDL renderer: the canvas scaled to fit
// and letterboxed, images and projected meshes as textured triangles (so rotation, scale and fill
// amounts are one path), plain rectangles, placeholder cards with their
// names, and text. Shared by the window and the offscreen renderer.
//
// What later opaque images and rectangles cover is not drawn at all, and the
// atlas regions a frame needs are loaded together (side by side, off the
// frame's thread) before it is drawn. A painter that keeps frames waiting
// draws each frame once its regions are all loaded; one that does not (a
// window's) draws the last frame it could draw again while the regions of a
// newer one are still being decoded, so no frame waits for a decode. Regions
// no frame has drawn for a few seconds are let go. On a software renderer
// meshes are filled by our own filler, which costs a fraction of SDL's.
#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/CanvasView.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageMesh.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextRaster.h"
#include "engine/sdl/TextureStore.h"

namespace engine {

// How a text command is laid out at `k` pixels per object unit.
TextRequest text_request(const DrawCommand& c, float k);

class Painter {
  public:
    // `software_target`, when given, is the surface a software renderer draws into: meshes are then
    // filled into it directly (TriangleFill.h) instead of through the renderer's own geometry call.
    explicit Painter(SDL_Renderer* renderer, TextureStore::Wait wait = TextureStore::Wait::for_all,
                     std::function<SDL_Surface*()> software_target = {});

    void paint(const DrawList& list, int pixel_width, int pixel_height);

  private:
    // For each image command, the pixels that can show past the opaque
    // draws after it (empty: none); texts are drawn whole. paper is the part
    // of the canvas whose own background shows.
    std::vector<std::optional<PixelRect>> shown_parts(const DrawList& list, const CanvasView& view,
                                                      PixelRect& paper);
    // The whole pixels a command paints opaque, if it is an unturned opaque
    // sprite or rectangle; false otherwise.
    bool opaque_pixels(const DrawCommand& c, const CanvasView& view, PixelRect& covered);
    // Every sprite region of the frame, before the frame is looked at or drawn; false when some are
    // still on their way (never while waiting for all).
    bool load_textures(const DrawList& list, TextureStore::Wait wait);
    void draw(const DrawList& list, int pixel_width, int pixel_height);
    void draw_image(const DrawCommand& c, const CanvasView& view);
    void draw_placeholder(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max,
                          const std::vector<Polygon>& region);
    void draw_text(const DrawCommand& c, const CanvasView& view);
    // A projected mesh, each corner in its own colour.
    void draw_triangles(const DrawCommand& c, const CanvasView& view);
    void draw_mesh(const std::vector<MeshVertex>& mesh, const DrawCommand& c, const CanvasView& view,
                   SDL_Texture* texture, SDL_Rect frame, Color color);
    // A plain unturned rectangle in its colour, blended.
    void draw_rectangle(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max);
    // A whole textured rectangle; unrotated ones are copied, which filters
    // scaled textures even in the software renderer. An opaque frame (a
    // region that copies unblended) in an untinted copy is not blended.
    void draw_quad(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max, SDL_Texture* texture,
                   SDL_Rect frame, Color color, bool opaque_frame = false);
    bool clip_to(const DrawCommand& c, const CanvasView& view, const std::optional<PixelRect>& part);
    // Draws the triangles in vertices_, blended or not, filled straight into the software target when
    // there is one and the texture's pixels can be read.
    void render_geometry(SDL_Texture* texture, bool blend);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextRaster text_;
    TextureStore textures_;
    TextureStore::Wait wait_;
    std::optional<DrawList> last_drawn_;  // kept while frames do not wait
    std::vector<SDL_Vertex> vertices_;
    std::function<SDL_Surface*()> software_target_;
    SDL_Rect clip_{};  // the clip in force, as set on the renderer
};

}  // namespace engine
