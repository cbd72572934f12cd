#pragma once
// The sprites the game can show, by name. Atlases are loaded by name from the
// asset folder: atlases/<name>.json lists the frames of atlases/<name>.png.
// A missing sprite is an empty Sprite; sprite_or_placeholder gives a labelled
// stand-in instead, so that art missing at run time still shows with its name.
// Each stand-in is logged once and kept in placeholder_names(), so a test can
// list every name the art lacks.
//
// The running engine owns one library (Engine::module<SpriteLibrary>());
// SpriteLibrary::current() reaches it.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class SpriteLibrary : public EngineModule {
  public:
    SpriteLibrary() = default;
    explicit SpriteLibrary(Engine&) {}

    static SpriteLibrary& current();

    // Loads an atlas once; false (and a log line) when its files are missing
    // or unreadable. Frames that do not fit inside the image are skipped.
    bool load_atlas(std::string_view atlas);
    bool has_atlas(std::string_view atlas) const { return atlases_.contains(std::string(atlas)); }
    std::vector<std::string> atlas_names() const;
    std::vector<std::string> sprite_names(std::string_view atlas) const;

    // A sprite of one atlas, loading the atlas on first use.
    Sprite sprite(std::string_view atlas, std::string_view name);
    // A sprite by name in any loaded atlas, the earliest loaded first.
    Sprite find(std::string_view name) const;
    // The sprite, or a placeholder of the given size named after it. The same
    // request gives the same placeholder, so sprites still compare equal.
    Sprite sprite_or_placeholder(std::string_view atlas, std::string_view name, Vec2 size = {160, 160});
    // The labelled stand-in itself, for a sprite the caller knows is missing.
    Sprite placeholder(std::string_view atlas, std::string_view name, Vec2 size);
    // "atlas/name" of every stand-in made so far, sorted.
    std::vector<std::string> placeholder_names() const { return {missing_.begin(), missing_.end()}; }

  private:
    struct Atlas {
        std::map<std::string, Sprite, std::less<>> sprites;
    };
    std::map<std::string, Atlas, std::less<>> atlases_;
    std::vector<std::string> load_order_;
    std::vector<std::string> failed_;  // reported once
    std::map<std::string, Sprite, std::less<>> placeholders_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
