#pragma once
// Textures of one SDL renderer: the sprites' own regions of their atlases,
// loaded on first use, and the soft card drawn for placeholder sprites.
//
// Only the regions a frame shows are kept, each with a one-pixel border of
// its atlas so that filtering at its edges reads what it read in the whole
// atlas. A region is read from its own file when the atlas has one for it
// (RegionCut.h), or else cut from the whole sheet, on the decoder's threads;
// the regions are converted to the renderer's own pixel format, so drawing
// copies them without a conversion. On a software renderer they are streaming
// textures, whose pixels the painter reads to fill meshes itself.
//
// The store counts the frames it serves (begin_frame): a frame that asks for a
// region keeps it, and release_unused_for lets go of every region no frame has
// asked for lately, so that what a scene left behind does not stay loaded.
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/RegionDecoder.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class TextureStore {
  public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    struct Region {
        SDL_Texture* texture = nullptr;  // null (reported once) when the atlas cannot be read
        SDL_Rect frame{};                // the sprite's pixels within the texture
        bool opaque = false;             // every pixel of the frame fully opaque
        // An opaque frame that the renderer copies reading only the frame's own pixels: such a copy
        // needs no blending while its tint is opaque, and the software renderer then scales it
        // straight onto the target instead of through two images of its own.
        bool copies_unblended = false;
    };
    // The region, loaded now if it was not.
    const Region& region(const SpriteData& sprite);

    // Whether a frame that needs regions not loaded yet waits for them or is told they are not ready.
    enum class Wait { for_all, for_none };
    // Asks for the regions of a frame: those not loaded yet are decoded side by side, off this thread,
    // and become textures in the order they finish. With Wait::for_none it returns at once, having
    // made textures of what has finished, and says whether every region asked for is ready.
    bool load_all(const std::vector<const SpriteData*>& sprites, Wait wait = Wait::for_all);

    // How much of the art's detail regions decoded from now on keep: the pixels of the window a canvas
    // unit fills, in quarters up to 1 (a region at another detail is decoded anew; the old one goes
    // with the frames that no longer draw it).
    void set_detail(float pixels_per_unit);

    // Starts the next frame: the regions it asks for are the ones it keeps.
    void begin_frame() { ++frame_; }
    // Lets go of every region not asked for in this frame or the `frames` before it.
    void release_unused_for(uint64_t frames);
    size_t loaded_regions() const { return regions_.size(); }

    // The placeholder card as two white masks, tinted when drawn: its face
    // and its outline. Corners are `card_corner` pixels of `card_size`.
    static constexpr int card_size = 96, card_corner = 32, card_outline = 6;
    SDL_Texture* card_face();
    SDL_Texture* card_outline_ring();

  private:
    using Key = std::tuple<std::string, int, int, int, int, int>;  // atlas path, frame, detail in quarters
    struct Kept {
        Region region;
        uint64_t last_frame = 0;  // the last frame that asked for it
    };
    Key key_of(const SpriteData& sprite) const;
    // Queues the regions neither loaded nor on their way: a job of their own for those with a file,
    // one a sheet for the rest.
    void ask_for(const std::vector<const SpriteData*>& sprites);
    void keep_finished(bool wait_for_all);
    // Whether every region of the sprites is loaded; those loaded are kept by this frame.
    bool mark_used(const std::vector<const SpriteData*>& sprites);
    void keep(const std::string& sheet, const RegionDecoder::Ask& ask, float detail, RegionDecoder::Cut& cut,
              const std::string& error);
    // A texture of the surface's pixels that a lock lends back as they are (a software renderer's
    // streaming texture), so that meshes can be filled from it straight (TriangleFill.h).
    SDL_Texture* streaming_copy(SDL_Surface* surface);
    static void let_decoded_atlases_go();
    SDL_Texture* make_card(bool ring);

    SDL_Renderer* renderer_;
    bool software_;  // reads only a copy's source rectangle, never the border around it
    RegionDecoder decoder_;
    std::map<Key, Kept> regions_;
    std::set<Key> pending_;                          // queued or being decoded
    std::set<std::string, std::less<>> unreadable_;  // atlases reported once
    uint64_t frame_ = 0;
    int detail_quarters_ = 4;
    SDL_Texture* card_face_ = nullptr;
    SDL_Texture* card_ring_ = nullptr;
};

}  // namespace engine
