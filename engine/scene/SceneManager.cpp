/*
 * Keeps the table of scenes and turns load requests into at most one build index a frame. A
 * request only records what is wanted; nothing changes until take_due_load hands the index to the
 * engine, which then fetches the builder for it. A plain load and an asynchronous one are held
 * apart and can both be waiting.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

void SceneManager::register_scene(int build_index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its name and builder.
    table_[build_index] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::has_scene(int build_index) const { return table_.contains(build_index); }

std::vector<int> SceneManager::build_indices() const {
    std::vector<int> indices;
    for (const auto& [index, entry] : table_) indices.push_back(index);
    return indices;
}

std::optional<int> SceneManager::index_of(std::string_view name) const {
    for (auto& [index, entry] : table_) {
        // The map is ordered by build index, so of two scenes with the same name the lower index
        // is found.
        if (entry.name == name) return index;
    }
    return std::nullopt;
}

const std::string* SceneManager::name_of(int build_index) const {
    auto it = table_.find(build_index);
    return it == table_.end() ? nullptr : &it->second.name;
}

bool SceneManager::load(std::string_view name) {
    auto index = index_of(name);
    if (!index) {
        log("scene '" + std::string(name) + "' is not in the build");
        return false;
    }
    return load(*index);
}

bool SceneManager::load(int build_index) {
    if (!has_scene(build_index)) {
        log("no scene with build index " + std::to_string(build_index));
        return false;
    }
    // A second load before the frame ends overwrites the first: the last request wins.
    pending_load_ = build_index;
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::load_async(int build_index) {
    auto operation = std::make_shared<AsyncSceneLoad>();
    if (!has_scene(build_index)) {
        log("no scene with build index " + std::to_string(build_index));
        return operation;  // never finishes, as a missing scene never loads
    }
    async_ = operation;
    async_index_ = build_index;
    return operation;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::load_async(std::string_view name) {
    auto index = index_of(name);
    if (!index) {
        log("scene '" + std::string(name) + "' is not in the build");
        return std::make_shared<AsyncSceneLoad>();
    }
    return load_async(*index);
}

std::optional<int> SceneManager::take_due_load() {
    // A plain load goes first, and the asynchronous one makes no progress in that call.
    if (pending_load_) {
        int index = *pending_load_;
        pending_load_.reset();
        return index;
    }
    if (async_) {
        // The build happens at activation; until then the load creeps up to
        // 0.9 a tenth per frame and holds there.
        if (async_->progress < 0.9f) {
            async_->progress = std::min(0.9f, async_->progress + 0.1f);
            // Sums of 0.1f are inexact, so a value this close is set to exactly 0.9f, which ends
            // the creeping. From 0 that takes nine calls, and the tenth is the earliest that can
            // activate.
            if (async_->progress > 0.89f) async_->progress = 0.9f;
            return std::nullopt;
        }
        if (!async_->allow_scene_activation) return std::nullopt;
        async_->progress = 1.0f;
        async_->is_done = true;
        async_.reset();
        return async_index_;
    }
    return std::nullopt;
}

// The index must be registered, or at() throws std::out_of_range.
const SceneBuilder& SceneManager::builder(int build_index) const { return table_.at(build_index).builder; }

}  // namespace engine
