#pragma once
// The house banner: a strip across the screen ("house_banner", kept across
// scene loads and drawn above them) at the top or the bottom edge, with a
// height in canvas units and one line of text.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/ads/Ads.h"

namespace platform {

class HouseBanner {
  public:
    static constexpr const char* object_name = "house_banner";

    HouseBanner(engine::Engine& engine, float height, std::string line)
        : engine_(engine), height_(height), line_(std::move(line)) {}

    // Made hidden; replaces one made before.
    void create(BannerPosition position);
    bool exists() const { return object() != nullptr; }
    void set_visible(bool visible);
    void move(BannerPosition position);
    void destroy();
    float height() const { return exists() ? height_ : 0; }

  private:
    engine::GameObject* object() const;

    engine::Engine& engine_;
    float height_;
    std::string line_;
    std::weak_ptr<engine::GameObject> object_;
};

}  // namespace platform
