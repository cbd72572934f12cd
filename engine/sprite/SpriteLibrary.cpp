/*
 * Turns atlas descriptions on disk into shared sprites and answers lookups by atlas and name. A
 * lookup through sprite() loads its atlas on first use, while find() searches just the atlases
 * loaded so far. load_atlas records a success in both atlases_ and load_order_, so the lookups may
 * use the map entry without checking for it. A failure goes into failed_ instead, and that atlas
 * is not read again.
 */
#include "engine/sprite/SpriteLibrary.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/files/AssetPath.h"

namespace engine {

namespace {

// Atlas descriptions come from disk, so every field is checked: a frame must
// have a name and lie inside the image, or it is left out.
struct ParsedAtlas {
    std::vector<SpriteData> frames;
    std::string error;
};

// A value of the wrong type counts as absent, so both take the fallback.
float number_or(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

ParsedAtlas parse_atlas(std::string_view atlas, const std::filesystem::path& json_path) {
    ParsedAtlas out;
    std::ifstream in(json_path);
    if (!in) {
        out.error = "missing";
        return out;
    }
    // With exceptions off, broken JSON gives a discarded value; that is not an object, so the next
    // check reports it.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
        out.error = "unreadable";
        return out;
    }
    auto image = doc.value("image", std::string(atlas) + ".png");
    // A name with a slash or two dots could lead the joined path out of the atlas folder, so the
    // whole atlas is refused.
    if (image.find('/') != std::string::npos || image.find("..") != std::string::npos) {
        out.error = "its image lies outside the atlas folder";
        return out;
    }
    std::string texture = (json_path.parent_path() / image).string();
    // An absent image size counts as 0, which no frame fits: the atlas then loads without sprites.
    float width = number_or(doc, "width", 0), height = number_or(doc, "height", 0);
    float scale = number_or(doc, "scale", 1);
    // The scale divides the native size below, so zero or less is replaced by 1.
    if (!(scale > 0)) scale = 1;
    for (const auto& f : doc["frames"]) {
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string()) continue;
        SpriteData d;
        d.name = f["name"].get<std::string>();
        d.atlas = std::string(atlas);
        d.texture = texture;
        // An absent position becomes -1 and an absent size 0; both fail the bounds test, so an
        // incomplete frame is dropped.
        d.x = static_cast<int>(number_or(f, "x", -1));
        d.y = static_cast<int>(number_or(f, "y", -1));
        d.width = static_cast<int>(number_or(f, "w", 0));
        d.height = static_cast<int>(number_or(f, "h", 0));
        bool inside = d.x >= 0 && d.y >= 0 && d.width > 0 && d.height > 0 && d.x + d.width <= width &&
                      d.y + d.height <= height;
        if (d.name.empty() || !inside) continue;
        if (auto p = f.find("pivot");
            p != f.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number()) {
            d.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        }
        // Pixels divided by the scale: a frame 200 pixels wide at scale 2 is 100 canvas units
        // wide.
        d.native_size = {static_cast<float>(d.width) / scale, static_cast<float>(d.height) / scale};
        out.frames.push_back(std::move(d));
    }
    return out;
}

}  // namespace

SpriteLibrary& SpriteLibrary::current() { return Engine::current().module<SpriteLibrary>(); }

bool SpriteLibrary::load_atlas(std::string_view atlas) {
    if (has_atlas(atlas)) return true;
    if (std::find(failed_.begin(), failed_.end(), atlas) != failed_.end()) return false;
    auto parsed = parse_atlas(atlas, asset_path("atlases/" + std::string(atlas) + ".json"));
    if (!parsed.error.empty()) {
        failed_.emplace_back(atlas);
        log("sprites: atlas " + std::string(atlas) + ": " + parsed.error);
        return false;
    }
    Atlas& loaded = atlases_[std::string(atlas)];
    for (auto& frame : parsed.frames) {
        // The name is copied out first because the next call also moves the frame that holds it,
        // and the order in which arguments are evaluated is not fixed.
        std::string name = frame.name;
        // When two frames share a name, the first one in the file is kept.
        loaded.sprites.try_emplace(std::move(name), std::make_shared<const SpriteData>(std::move(frame)));
    }
    load_order_.emplace_back(atlas);
    return true;
}

std::vector<std::string> SpriteLibrary::atlas_names() const { return load_order_; }

std::vector<std::string> SpriteLibrary::sprite_names(std::string_view atlas) const {
    std::vector<std::string> names;
    if (auto it = atlases_.find(atlas); it != atlases_.end()) {
        for (const auto& [name, sprite] : it->second.sprites) names.push_back(name);
    }
    return names;
}

Sprite SpriteLibrary::sprite(std::string_view atlas, std::string_view name) {
    if (!load_atlas(atlas)) return {};
    const auto& sprites = atlases_.find(atlas)->second.sprites;
    auto it = sprites.find(name);
    return it == sprites.end() ? Sprite{} : it->second;
}

// Goes by load order, since walking the map would let the alphabet decide between atlases that
// share a sprite name.
Sprite SpriteLibrary::find(std::string_view name) const {
    for (const auto& atlas : load_order_) {
        const auto& sprites = atlases_.find(atlas)->second.sprites;
        if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    }
    return {};
}

// An atlas that fails to load and a name it lacks both come back empty, so either ends in a
// placeholder.
Sprite SpriteLibrary::sprite_or_placeholder(std::string_view atlas, std::string_view name, Vec2 size) {
    if (Sprite found = sprite(atlas, name)) return found;
    return placeholder(atlas, name, size);
}

// The size is part of the cache key but not of the reported name: asking for one missing sprite at
// 160 x 160 and again at 100 x 100 makes two placeholders but one log line.
Sprite SpriteLibrary::placeholder(std::string_view atlas, std::string_view name, Vec2 size) {
    std::string missing = std::string(atlas) + '/' + std::string(name);
    std::string key = missing + '@' + std::to_string(size.x) + 'x' + std::to_string(size.y);
    auto it = placeholders_.find(key);
    if (it == placeholders_.end())
        it = placeholders_.emplace(key, Sprite::placeholder(std::string(name), size)).first;
    if (missing_.insert(missing).second) log("sprites: placeholder " + missing);
    return it->second;
}

}  // namespace engine
