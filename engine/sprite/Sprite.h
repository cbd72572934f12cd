#pragma once
// A sprite: a named rectangle of an atlas texture with a pivot and a native
// size in canvas units. A placeholder sprite stands in for art the assets
// lack: it draws as a labelled, outlined card so the name is seen on screen.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct SpriteData {
    std::string name;
    std::string atlas;                        // atlas name; empty for placeholders
    std::string texture;                      // path of the atlas PNG
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the texture
    Vec2 pivot{0.5f, 0.5f};
    Vec2 native_size{100, 100};
    bool placeholder = false;
};

// A shared, immutable sprite; an empty Sprite is "no sprite".
class Sprite {
  public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}
    static Sprite placeholder(std::string name, Vec2 size = {160, 160});

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    Vec2 native_size() const { return data_ ? data_->native_size : Vec2{0, 0}; }
    const SpriteData* data() const { return data_.get(); }
    bool operator==(const Sprite& other) const { return data_ == other.data_; }

  private:
    std::shared_ptr<const SpriteData> data_;
};

}  // namespace engine
