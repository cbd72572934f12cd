#pragma once
// Textures of one SDL renderer: the sprites' own regions of their atlases,
// loaded on first use, and the soft card drawn for placeholder sprites.
//
// Only the regions a frame shows are kept, each with a one-pixel border of
// its atlas so that filtering at its edges reads what it read in the whole
// atlas; an atlas is decoded for the regions it must give and let go at once.
// The regions are converted to the renderer's own pixel format, so drawing
// copies them without a conversion.
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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
    const Region& region(const SpriteData& sprite);
    // Loads the regions not loaded yet; atlases that must be decoded are
    // decoded side by side, and the regions become textures in the order
    // given, whichever decode ends first.
    void load_all(const std::vector<const SpriteData*>& sprites);

    // The placeholder card as two white masks, tinted when drawn: its face
    // and its outline. Corners are `card_corner` pixels of `card_size`.
    static constexpr int card_size = 96, card_corner = 32, card_outline = 6;
    SDL_Texture* card_face();
    SDL_Texture* card_outline_ring();

  private:
    using Key = std::tuple<std::string, int, int, int, int>;  // atlas path, frame
    struct Cut {
        SDL_Surface* surface = nullptr;  // in the native format
        Region region;
    };
    struct Decoded {
        std::vector<Cut> cuts;  // one for each key asked, in order
        std::string error;
    };
    static Key key_of(const SpriteData& sprite);
    // Safe on any thread: touches no renderer.
    Decoded decode(const std::string& path, const std::vector<Key>& keys) const;
    void keep(const std::vector<Key>& keys, Decoded decoded);
    static void let_decoded_atlases_go();
    SDL_Texture* make_card(bool ring);

    SDL_Renderer* renderer_;
    Uint32 native_format_;
    bool software_;  // reads only a copy's source rectangle, never the border around it
    std::map<Key, Region> regions_;
    std::set<std::string, std::less<>> unreadable_;  // atlases reported once
    SDL_Texture* card_face_ = nullptr;
    SDL_Texture* card_ring_ = nullptr;
};

}  // namespace engine
