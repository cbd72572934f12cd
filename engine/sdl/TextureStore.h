#pragma once
// Textures of one SDL renderer: atlas images by path, loaded on first use,
// and the soft card drawn for placeholder sprites.
#include <SDL.h>

#include <map>
#include <string>

namespace engine {

class TextureStore {
  public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Null (reported once) when the image cannot be read.
    SDL_Texture* image(const std::string& path);

    // The placeholder card as two white masks, tinted when drawn: its face
    // and its outline. Corners are `card_corner` pixels of `card_size`.
    static constexpr int card_size = 96, card_corner = 32, card_outline = 6;
    SDL_Texture* card_face();
    SDL_Texture* card_outline_ring();

  private:
    SDL_Texture* make_card(bool ring);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*, std::less<>> images_;
    SDL_Texture* card_face_ = nullptr;
    SDL_Texture* card_ring_ = nullptr;
};

}  // namespace engine
