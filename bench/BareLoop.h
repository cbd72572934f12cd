#pragma once
// A bare SDL2 loop drawing what a frame of the game draws, nothing else: the frame's sprites copied
// from their atlases to the same pixel rectangles, its plain rectangles filled and its projected
// meshes filled as the same triangles, on a software renderer of the same size. The engine drawing
// the same commands (`drawn_by_both`) is held against it.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace bench {

class BareLoop {
  public:
    explicit BareLoop(int width = 1080, int height = 1920);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // Draws the commands of the list it draws too (the first frame also loads their atlases whole).
    void draw(const engine::DrawList& list);
    size_t draws() const { return draws_; }

  private:
    SDL_Texture* texture_of(const std::string& path);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertices_;
    size_t draws_ = 0;  // in the last frame
};

// The frame's commands the bare loop draws too: sprites from their atlases, unturned plain rectangles
// and meshes, without its texts and placeholder cards.
engine::DrawList drawn_by_both(const engine::DrawList& list);

}  // namespace bench
