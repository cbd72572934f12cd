#pragma once
// The build-index table and scene loading.
//
// Loading replaces the active scene at the end of the current frame: every
// object of the old scene is destroyed (objects kept across loads stay), the
// new scene's builder creates its objects, then all of them wake.
// An asynchronous load reports progress up to 0.9 and holds there until its
// activation is allowed; the scene then replaces the old one at the end of
// that frame and the progress becomes 1.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct AsyncSceneLoad {
    float progress = 0;
    bool allow_scene_activation = true;
    bool is_done = false;
};

class SceneManager {
  public:
    void register_scene(int build_index, std::string name, SceneBuilder builder);
    // Whether a scene is registered at the index.
    bool has_scene(int build_index) const;
    std::optional<int> index_of(std::string_view name) const;
    const std::string* name_of(int build_index) const;
    // Every registered build index, in order.
    std::vector<int> build_indices() const;

    // Both return false (and log) when no such scene is registered.
    bool load(std::string_view name);
    bool load(int build_index);
    std::shared_ptr<AsyncSceneLoad> load_async(int build_index);
    std::shared_ptr<AsyncSceneLoad> load_async(std::string_view name);

    // Called by the engine at the end of each frame: advances the
    // asynchronous load and returns the build index to activate, if any.
    std::optional<int> take_due_load();
    const SceneBuilder& builder(int build_index) const;

  private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Entry> table_;
    std::optional<int> pending_load_;
    std::shared_ptr<AsyncSceneLoad> async_;
    int async_index_ = -1;
};

}  // namespace engine
