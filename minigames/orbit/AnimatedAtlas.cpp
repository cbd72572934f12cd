/*
 * Turns elapsed clock time into a tile number each update and rewrites the quad's four texture
 * corners to match, so playback follows the clock rather than the number of frames drawn.
 */
#include "minigames/orbit/AnimatedAtlas.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/MeshRenderer3D.h"

void AnimatedAtlas::start() {
    renderer_ = game_object().get_component<engine::MeshRenderer3D>();
    startTime = engine::Engine::current().clock().time();
    show(0);
}

void AnimatedAtlas::update() {
    const int tiles = tileX * tileY;
    const double shown = (engine::Engine::current().clock().time() - startTime) * framesPerSecond;
    const int tile = static_cast<int>(shown) % tiles;
    show(tile);
    if (tile == tiles - 1) engine::Engine::current().destroy(game_object());
}

void AnimatedAtlas::show(int tile) {
    if (!renderer_ || renderer_->mesh.uvs.size() != 4) return;
    const float width = 1.0f / static_cast<float>(tileX), height = 1.0f / static_cast<float>(tileY);
    // The column is the remainder and the row the quotient: on a 4 x 3 sheet, tile 6 gives left
    // 0.5 and top 1/3.
    const float left = static_cast<float>(tile % tileX) * width;
    const float top = static_cast<float>(tile / tileX) * height;
    renderer_->mesh.uvs = {
        {left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}};
}
