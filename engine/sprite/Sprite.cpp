#include "engine/sprite/Sprite.h"

namespace engine {

Sprite Sprite::placeholder(std::string name, Vec2 size) {
    auto data = std::make_shared<SpriteData>();
    data->name = std::move(name);
    data->native_size = size;
    data->width = static_cast<int>(size.x);
    data->height = static_cast<int>(size.y);
    data->placeholder = true;
    return Sprite(std::move(data));
}

// The result is a reference, so the empty case needs a string that outlives the call.
const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

}  // namespace engine
