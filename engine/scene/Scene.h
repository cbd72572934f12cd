#pragma once
// One loaded scene: a name, a build index, its root objects and the frame rate it runs at.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/time/Clock.h"

namespace engine {

class Scene {
  public:
    Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }
    // Frames a second while the scene is the active one; its builder may ask for another rate than the
    // engine's default, which the clock takes from the first frame after the build.
    int frames_per_second() const { return frames_per_second_; }
    void set_frames_per_second(int rate) { frames_per_second_ = rate; }

    // A new object, as the last child of parent (or the last root).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> root_objects() const;

    // Depth first in draw order. Without include_inactive, hidden objects and
    // everything under them are skipped.
    GameObject* find(std::string_view name, bool include_inactive = false) const;
    // "root/child/grandchild", inactive objects included.
    GameObject* find_path(std::string_view path) const;
    // Names used by more than one object of the scene.
    std::vector<std::string> duplicate_names() const;

  private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    int build_index_;
    int frames_per_second_ = Clock::default_frames_per_second;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
